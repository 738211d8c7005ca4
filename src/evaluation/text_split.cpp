// Splitting a text at a token: plainly, outside quotes and brackets, and at the
// last top-level occurrence.

#include "evaluation/text_scanners.h"

#include "evaluation/text_split_internal.h"

namespace pinwright {

namespace {

// Any byte with an unsigned value of 32 or less counts as blank, so bytes of 128 and above are
// never trimmed.
bool is_blank(char c) { return static_cast<unsigned char>(c) <= 32; }


// The pieces around a token found at index `at` (0-based).
Split make_split(std::string_view text, size_t at, size_t token_length) {
    Split s;
    s.position = static_cast<int>(at) + 1;
    s.before_raw = std::string(text.substr(0, at));
    s.after_raw = std::string(text.substr(at + token_length));
    s.before = trim(s.before_raw);
    s.after = trim(s.after_raw);
    return s;
}

}  // namespace

std::string_view trim_view(std::string_view text) {
    size_t first = 0;
    while (first < text.size() && is_blank(text[first])) ++first;
    size_t last = text.size();
    while (last > first && is_blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string trim(std::string_view text) { return std::string(trim_view(text)); }

std::string trim_right(std::string_view text) {
    size_t last = text.size();
    while (last > 0 && is_blank(text[last - 1])) --last;
    return std::string(text.substr(0, last));
}

bool is_plain_name(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!is_name_char(c)) return false;
    return true;
}

bool starts_with_word(std::string_view text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    return text.size() == word.size() || !is_name_char(text[word.size()]);
}

// Returns npos for an empty token rather than the 0 that find would give.
size_t plain_index(std::string_view token, std::string_view text) {
    if (token.empty()) return std::string_view::npos;
    return text.find(token);
}

bool needs_bracket_scan(std::string_view text) {
    return first_scan_trigger(text) != std::string_view::npos;
}

// Without the bracket scan, start_depth has no effect and the search is plain.
size_t outside_index(std::string_view token, std::string_view text, int start_depth,
                     bool bracket_scan) {
    if (!bracket_scan) return plain_index(token, text);
    OutsideScan scan;
    scan.parens = start_depth;
    return outside_index_from(token, text, 0, scan);
}

// The token is tested before the character's own bracket is counted, so a ")" token is found at
// the bracket that brings the depth back to 0. With start_depth -1 on "(a(b))", the leading "("
// brings parens to 0, the inner pair is passed at depth 1, and the last ")" is returned. Brackets
// are counted only outside literals.
size_t outside_index_from(std::string_view token, std::string_view text, size_t from,
                          OutsideScan& scan) {
    if (token.empty()) return std::string_view::npos;
    // Locals in the loop: this scan runs for most expressions evaluated.
    int parens = scan.parens, braces = scan.braces, brackets = scan.brackets;
    bool in_double = scan.in_double, in_single = scan.in_single;
    size_t found = std::string_view::npos;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        // A quote of the other kind inside a literal ("it's", '"') is just text.
        if (c == '"' && !in_single) in_double = !in_double;
        if (c == '\'' && !in_double) in_single = !in_single;
        if (c == token.front() && !in_double && parens <= 0 && braces <= 0 && brackets <= 0 &&
            text.compare(i, token.size(), token) == 0) {
            found = i;
            break;
        }
        if (in_double || in_single) continue;
        switch (c) {
            case '(': ++parens; break;
            case ')': --parens; break;
            case '{': ++braces; break;
            case '}': --braces; break;
            case '[': ++brackets; break;
            case ']': --brackets; break;
            default: break;
        }
    }
    // The state is written back even when nothing is found, so a later call on the grown text can
    // continue from text.size().
    scan = OutsideScan{parens, braces, brackets, in_double, in_single};
    return found;
}

// When the token is absent, position stays 0 and after is empty.
Split split_at(std::string_view token, std::string_view text) {
    const size_t at = plain_index(token, text);
    if (at != std::string_view::npos) return make_split(text, at, token.size());
    Split s;
    s.before = std::string(text);  // untrimmed, as callers of the plain split expect
    s.before_raw = s.before;
    return s;
}

Split find_outside(std::string_view token, std::string_view text, int start_depth) {
    // Text without any trigger character is split plainly, because there are no literals or
    // brackets for the scan to respect.
    if (!needs_bracket_scan(text)) return split_at(token, text);
    const size_t at = outside_index(token, text, start_depth, true);
    if (at != std::string_view::npos) return make_split(text, at, token.size());
    Split s;
    s.before = trim(text);
    s.before_raw = std::string(text);
    return s;
}

// For "a, b, c" and ",", the first split gives left "a", the search in " b, c" finds the second
// comma, and left becomes "a,b". Then nothing more is found in " c", so before is "a,b" and after
// is "c". The spaces around the inner tokens are lost because the pieces are trimmed.
Split split_at_last(std::string_view token, std::string_view text) {
    Split first = find_outside(token, text, 0);
    if (first.position == 0) return first;
    // Walk the top-level occurrences; the left part is rebuilt from trimmed pieces.
    // A rest needs the bracket scan only while it still holds a trigger character.
    const size_t last_trigger = last_scan_trigger(text);
    std::string left = first.before;
    size_t last_at = static_cast<size_t>(first.position - 1);
    size_t rest_start = last_at + token.size();
    while (true) {
        const std::string_view rest = text.substr(rest_start);
        // Each rest is searched from depth 0, because every earlier match stood at the top level.
        // Once rest_start is past the last trigger, a plain search gives the same answer.
        const bool scan = last_trigger != std::string_view::npos && rest_start <= last_trigger;
        const size_t at = outside_index(token, rest, 0, scan);
        if (at == std::string_view::npos) break;
        left += token;
        left += trim_view(rest.substr(0, at));
        last_at = rest_start + at;
        rest_start = last_at + token.size();
    }
    // make_split supplies after and the raw parts at the last match, but before is replaced with
    // the joined left part.
    Split s = make_split(text, last_at, token.size());
    s.before = std::move(left);
    return s;
}

// For "a.b" with ".", left is "a", tail is "b" and rest is empty because only one character
// follows. With no delimiter, found stays false and tail is the whole trimmed text.
LastDelimiterSplit split_at_last_delimiter(std::string_view delimiters, std::string_view text) {
    LastDelimiterSplit s;
    if (text.empty()) return s;
    const size_t at = delimiters.empty() ? std::string_view::npos : text.find_last_of(delimiters);
    const size_t after = at == std::string_view::npos ? 0 : at + 1;
    s.found = at != std::string_view::npos;
    if (s.found) s.left = trim(text.substr(0, at));
    s.tail = trim(text.substr(after));
    // More than one character behind the delimiter.
    if (text.size() - after > 1) s.rest = s.tail;
    return s;
}

// A backslash inside a literal skips the next character, so "\"" does not close a string.
std::size_t find_code(std::string_view line, std::string_view token, std::size_t from)
{
    if (token.empty()) return std::string_view::npos;
    char quote = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == token.front() && line.substr(i).starts_with(token)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t code_end(std::string_view line)
{
    const std::size_t at = find_code(line, "//");
    return at == std::string_view::npos ? line.size() : at;
}

}  // namespace pinwright

namespace pinwright {

namespace {

// Statements whose braced body ends them: "if (c) { a; } b;" is two statements.
bool ends_with_its_body(std::string_view statement) {
    // "else" is listed so that "else { ... }" also ends at its closing brace.
    static constexpr std::string_view kWords[] = {"if", "else", "for", "while", "switch"};
    for (const auto word : kWords)
        if (starts_with_word(statement, word)) return true;
    return false;
}

bool else_follows(std::string_view text, size_t from) {
    return from < text.size() && starts_with_word(trim_view(text.substr(from)), "else");
}

}  // namespace

// For "if (c) { a; } b;" the ";" inside the braces is ignored and the result is 13, just past the
// "}". For "if (c) a; else b;" the first ";" is passed because else follows, and the whole length
// of 17 is returned.
size_t first_statement_length(std::string_view text) {
    const bool body_ends = ends_with_its_body(trim_view(text));
    int parens = 0;
    int braces = 0;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++parens;
        } else if (c == ')') {
            --parens;
        } else if (c == '{') {
            ++braces;
        } else if (c == '}') {
            // A closing brace ends the statement only outside parentheses, and only for statements
            // that start with one of the listed words.
            if (--braces == 0 && parens == 0 && body_ends && !else_follows(text, i + 1)) return i + 1;
        } else if (c == ';' && parens == 0 && braces == 0) {
            // "if (c) a; else b;" is one statement.
            if (!(body_ends && else_follows(text, i + 1))) return i + 1;
        }
    }
    return text.size();
}

}  // namespace pinwright
