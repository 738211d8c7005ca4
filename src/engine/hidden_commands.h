#pragma once
// Commands written inside sketch comments: the board choice, breakpoints, the
// LCD's place, serial input and the stimulus file.

#include <string>
#include <string_view>
#include <unordered_set>

namespace pinwright {

class Simulator;

struct HiddenCommandState {
    // Lines whose commands ran since the reset. A line is read again on every
    // pass of a loop; its commands act once per reset, so that a breakpoint
    // comment does not undo the user's breakpoints on every pass.
    std::unordered_set<std::string> lines_run;
};

// Called with every line whose // comment the comment stripper removes: the
// commands in the comment run the first time the line is read after a reset.
void run_hidden_commands(Simulator& sim, std::string_view line);
// The same for a line whose "//" the caller has already found at `slashes`.
void run_comment_commands(Simulator& sim, std::string_view line, std::size_t slashes);

// Runs the commands in the text every time: the unit test's board rows.
void run_hidden_command_text(Simulator& sim, std::string_view text);

// The reset's part: every comment's commands run again when next read.
void forget_hidden_commands(Simulator& sim);

}  // namespace pinwright
