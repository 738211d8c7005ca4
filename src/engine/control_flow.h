#pragma once
// Control flow without compiled jumps: blocks, loops and branches move the
// execution position over the source lines, and each block level keeps a
// small record of what is open there (engine/block_records.h). A loop repeats
// because its closing brace sends the position back to the loop's header.
//
// Each statement handler gets the text that follows its word.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

std::int64_t if_statement(Simulator& sim, std::string_view text);
std::int64_t else_statement(Simulator& sim, std::string_view text);
std::int64_t while_statement(Simulator& sim, std::string_view text);
std::int64_t do_statement(Simulator& sim, std::string_view text);
std::int64_t for_statement(Simulator& sim, std::string_view text);
std::int64_t switch_statement(Simulator& sim, std::string_view text);
std::int64_t break_statement(Simulator& sim, std::string_view text);
std::int64_t continue_statement(Simulator& sim, std::string_view text);
std::int64_t goto_statement(Simulator& sim, std::string_view text);
std::int64_t return_statement(Simulator& sim, std::string_view text);
std::int64_t open_block(Simulator& sim, std::string_view text);   // "{"
std::int64_t close_block(Simulator& sim, std::string_view text);  // "}"

// Enters the next block level and takes its scope mark; false (reported)
// at the level limit, the level unchanged.
bool raise_level(Simulator& sim);
// Leaves the current block level: its locals are dropped.
void leave_level(Simulator& sim);

// The value of the condition of an if, else if or while header; notes the
// line, the condition and the text after it. -1 for an empty text or "{".
std::int64_t evaluate_condition(Simulator& sim, std::string_view text);
// Enters (flag not 0) or skips (flag 0) the body after a condition.
void take_branch(Simulator& sim, std::string_view text, std::int64_t flag);
// Moves the position over a braced block to the line of its closing brace.
// A "} <stop_word> {" line at the block's own depth is entered instead.
void skip_block(Simulator& sim, std::string_view text, int depth, std::string_view stop_word);
// The first line after `line` with code on it, or -1; and a line's trimmed text.
int next_code_line(Simulator& sim, int line);
std::string line_text(Simulator& sim, int line);

// The rest of a statement list whose first part began a wait: kept to run
// when the wait ends. False when no wait began.
bool keep_for_wait_end(Simulator& sim, const std::string& rest);
// At the start of a step: when a wait holds the current line, tests its
// condition instead of executing the line; when it fails, the statements
// kept after the loop run and the step moves on.
enum class WaitStep { NoWait, Holding, Ended };
WaitStep continue_wait(Simulator& sim);

// Runs a list of statements in turn (a body written on one line); the value
// is the first one's. A statement that calls a sketch function, or a loop that
// runs again, keeps itself and the rest at the level for a later step.
std::int64_t run_statements(Simulator& sim, std::string_view text);
// Whether statements of the current line are kept at the level.
bool statements_deferred(const Simulator& sim, int level);
// At the start of a step: runs the statements kept at the current level and
// line, with the values of the calls they waited for. False when none are kept.
bool resume_deferred_statements(Simulator& sim);

// Once per step: counts down the statements of an unbraced loop body and
// sends the position back to the loop's header when the body is done.
void count_down_loop_body(Simulator& sim);

}  // namespace pinwright
