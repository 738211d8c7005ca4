#pragma once
// Small text and position helpers the control-flow handlers share.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

inline bool contains(std::string_view text, std::string_view token)
{
    return text.find(token) != std::string_view::npos;
}

// The trimmed text after the first occurrence of the token; "" when absent.
std::string text_after(std::string_view text, std::string_view token);

// The text inside the parentheses that open at the first "(" (matching
// bracket), trimmed; "" when there is none.
std::string bracketed_part(std::string_view text);
// The statement after a header's ")" on the same line, if any.
std::string statement_after_header(std::string_view text);

// Whether the level can index the per-level records.
bool valid_level(int level);

// A 64-bit truth value of the last evaluation: a float result counts by its fraction too.
bool is_true(const Simulator& sim, std::int64_t value);

// The last line of the current tab.
int last_line(const Simulator& sim);

// Drops the locals declared since a for loop's scope mark at that level.
void save_for_scope(Simulator& sim, int level);
void restore_for_scope(Simulator& sim, int level);

// A range-based for loop's pass has ended: a reference variable ("int &v")
// goes back into its element.
void close_range_pass(Simulator& sim, int level);

// A for loop at that level that was a while loop's unbraced body has ended
// (run out or broken out of): the while's header is tested next. False when
// the for was no while's body.
bool resume_while_of_body(Simulator& sim, int level);

// The statement on the current line is the whole unbraced body of the for or
// while loop one level down: the first code line after that loop's header,
// which has no brace.
bool unbraced_body_of_loop_below(Simulator& sim, int level);

// That statement has ended at this level: the loop's header runs next.
void end_unbraced_body(Simulator& sim, int level);

}  // namespace pinwright
