// Bracket balance: the checked count used before treating a text as one call,
// and the plain counts used while gathering lines.

#include "evaluation/text_scanners.h"

#include "engine/error_report.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

BracketCheck check_brackets(Simulator& sim, std::string_view text, char open, char close) {
    BracketCheck result;
    int opens = 0, closes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) {
            ++opens;
            ++result.balance;
        } else if (text[i] == close) {
            ++closes;
            --result.balance;
            if (result.balance < 0) break;
            // A group that closes before the end, as in "(a)+(b)" or "f(x) + 1".
            if (result.balance == 0 && i + 1 < text.size()) result.closes_early = true;
        }
    }
    if (result.balance != 0) {
        char message[96];
        std::snprintf(message, sizeof message, "Mismatching %c=%d %c=%d brackets", open, opens,
                      close, closes);
        report_error(sim, message);
    }
    return result;
}

namespace {

// Walks the braces of a text outside character and string literals (as in
// '}' or "{") from where `count` stands; stops where a "}" brings the depth
// to 0 when `stop_at_zero` is set. The index stopped at, or npos.
size_t walk_braces(std::string_view text, BraceCount& count, bool stop_at_zero) {
    int depth = count.depth;
    char quote = count.quote;
    size_t i = count.next;
    size_t stopped = std::string_view::npos;
    for (; i < text.size(); ++i) {
        if (skip_literal_char(text, i, quote)) continue;
        const char c = text[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0 && stop_at_zero) {
            stopped = i++;
            break;
        }
    }
    count = BraceCount{depth, quote, i};
    return stopped;
}

}  // namespace

int count_added_braces(std::string_view text, BraceCount& count) {
    walk_braces(text, count, false);
    return count.depth;
}

int count_braces(std::string_view text, int running_count) {
    BraceCount count{running_count};
    return count_added_braces(text, count);
}

size_t matching_brace(std::string_view text, size_t open) {
    BraceCount count{0, 0, open};
    return walk_braces(text, count, true);
}

int paren_balance(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '(')) -
           static_cast<int>(std::count(text.begin(), text.end(), ')'));
}

int match_paren(std::string_view text) {
    if (text.empty()) return -1;
    const int length = static_cast<int>(text.size());
    int depth = 1;
    int position = 1;  // the opening parenthesis
    while (depth > 0) {
        ++position;
        if (position > length) break;  // unmatched: length + 1
        const char c = text[position - 1];
        if (c == ')') --depth;
        if (c == '(') ++depth;
    }
    return position;
}

}  // namespace pinwright
