#pragma once
// The text scanners every recogniser uses to take sketch text apart: split at a
// token, find a token outside quotes and brackets, split argument lists, check
// bracket balance and join continued lines. Positions are 1-based; 0 means
// "not found". Results are returned instead of kept in shared slots.

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// Leading and trailing characters of code 32 or below removed.
std::string trim(std::string_view text);
std::string trim_right(std::string_view text);

// The first place of `token` at or after `from` outside string and character
// literals; npos when there is none.
std::size_t find_code(std::string_view line, std::string_view token, std::size_t from = 0);

// Where the code of a line ends: the index of its "//" outside literals, or
// the line's length when it has none.
std::size_t code_end(std::string_view line);

// A character of a name: an ASCII letter, a digit or "_".
constexpr bool is_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One character of a scan that passes over string and character literals:
// true when text[i] belongs to a literal (its quotes included). `quote` holds
// the open literal's quote; an escaped character moves i past it.
constexpr bool skip_literal_char(std::string_view text, std::size_t& i, char& quote)
{
    const char c = text[i];
    if (quote) {
        if (c == '\\') ++i;
        else if (c == quote) quote = 0;
        return true;
    }
    if (c == '"' || c == '\'') {
        quote = c;
        return true;
    }
    return false;
}

// A plain name: letters, digits and "_" only, not empty.
bool is_plain_name(std::string_view text);
// Whether the text starts with the word, not followed by a name character.
bool starts_with_word(std::string_view text, std::string_view word);

struct Split {
    int position = 0;         // where the token stands, 0 when absent
    std::string before;       // trimmed text before the token (whole text when absent)
    std::string after;        // trimmed text after the token
    std::string before_raw;   // the same before trimming (split_at, split_at_last)
    std::string after_raw;
};

// First plain occurrence of the token.
Split split_at(std::string_view token, std::string_view text);
// First occurrence outside quotes and brackets; start_depth -1 finds the ")"
// closing a "(" at the start of the text.
Split find_outside(std::string_view token, std::string_view text, int start_depth = 0);
// Split at the last top-level occurrence; position > 0 when a split was made.
Split split_at_last(std::string_view token, std::string_view text);

// Length of the first statement of a list: up to and including its ";" at
// the top level, or the "}" closing the braced body of an if, else, for,
// while or switch that no else follows. The whole text when nothing ends it.
std::size_t first_statement_length(std::string_view text);

struct LastDelimiterSplit {
    bool found = false;
    std::string left;   // trimmed text before the last delimiter
    std::string tail;   // trimmed text after it
    std::string rest;   // tail when more than one character follows, else ""
};
LastDelimiterSplit split_at_last_delimiter(std::string_view delimiters, std::string_view text);

constexpr int kMaxArgs = 15001;

struct ArgSplit {
    int count = 0;                  // arguments found
    std::string head;               // text before the opening token (whole text when none)
    std::string tail;               // text behind the closing token
    std::vector<std::string> args;  // count entries
    bool overflow = false;          // more than kMaxArgs arguments; the rest were dropped
};
ArgSplit split_args(std::string_view text, std::string_view open, std::string_view close);
ArgSplit split_call(std::string_view text);

// Opens minus closes; reports "Mismatching %s=%d %s=%d brackets" when not 0.
struct BracketCheck {
    int balance = 0;
    bool closes_early = false;  // balance returned to 0 before the last character
};
BracketCheck check_brackets(Simulator& sim, std::string_view text, char open, char close);

// Adds the "{" and takes off the "}" of a line, outside literals.
int count_braces(std::string_view text, int running_count);

// A brace count kept over a text that grows at its end, so that each
// character is counted once however often the count is asked for.
struct BraceCount {
    int depth = 0;
    char quote = 0;        // the quote of a literal left open
    std::size_t next = 0;  // where counting goes on; past the end after an escape
};
// Counts the characters added since the last call; the depth, which is
// count_braces(text, 0) for the whole text.
int count_added_braces(std::string_view text, BraceCount& count);
// Index of the "}" matching the "{" at `open`, outside literals; npos when unmatched.
std::size_t matching_brace(std::string_view text, std::size_t open);
int paren_balance(std::string_view text);
int match_paren(std::string_view text);

// Line joining over the line store: these advance the current line.
std::string join_statement(Simulator& sim, std::string_view text);
std::string join_block(Simulator& sim, std::string_view text);
// Appends the following lines, each after `separator`, until the text holds
// `wanted` or the last line is taken.
void join_until_char(Simulator& sim, std::string& text, char wanted, std::string_view separator);
// The same until at least one "{" is open and the braces balance; true when
// any line was taken.
bool join_until_braces_close(Simulator& sim, std::string& text, std::string_view separator);
// The same until find_outside finds a ";" in the text.
void join_until_statement_end(Simulator& sim, std::string& text, std::string_view separator);

// Elements of a brace initialiser such as "{1, 2, 3};" (nested lists stay whole).
std::vector<std::string> brace_list(std::string_view text);

}  // namespace pinwright
