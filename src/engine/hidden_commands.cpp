/*
 * Runs commands written in sketch comments. run_comment_commands takes the text after "//" and
 * passes over it unless it has a bracket and a command name. It runs a given line only once until
 * forget_hidden_commands clears the record. It then hands the comment to run_hidden_command_text,
 * which tries each of the five command parsers in turn. Board and breakpoint names are matched in
 * lower case; SimulateLCD, SerialIn and Stimulus only as written. A parser whose arguments cannot
 * be used reports a Sketch Error.
 */
#include "engine/hidden_commands.h"

#include "board/board_definition.h"
#include "board/board_keys.h"
#include "engine/breakpoints.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "engine/stimulus_schedule.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/serial_objects.h"

#include <cstdio>

namespace pinwright {

namespace {

constexpr auto npos = std::string_view::npos;

// The argument list after `name`, which the caller found at `at`.
ArgSplit arguments_at(std::string_view text, std::size_t at) { return split_call(text.substr(at)); }

void choose_board(Simulator& sim, std::string_view text, std::string_view lower)
{
    // The name is found in the lower-case copy, but the arguments are split from the original
    // text, so they keep their case.
    const auto at = lower.find("simulate(");
    if (at == npos) return;
    const ArgSplit args = arguments_at(text, at);
    if (args.count < 1 || !apply_script_board(sim, trim(args.args[0])))
        report_error(sim, "Sketch Error - picked up but could not parse a hidden code command Simulate..(");
}

// "breakpoint(LINE)", "breakpoint(LINE, TAB)" or "breakpoint(LINE, TAB, CONDITION)".
void set_breakpoint(Simulator& sim, std::string_view text, std::string_view lower)
{
    const auto open = lower.find('(');
    // Any text ending in "breakpoint" before the first "(" is accepted as the name.
    if (open == npos || !trim(lower.substr(0, open)).ends_with("breakpoint")) return;
    const ArgSplit args = arguments_at(text, open);
    if (args.count < 1 || trim(args.args[0]).empty()) return;
    // Lines are written 1-based and stored 0-based, so breakpoint(10) marks line index 9.
    const int line = static_cast<int>(evaluate_argument(sim, args.args[0])) - 1;
    // Without a second argument, the breakpoint goes on the tab now being run.
    const int tab = args.count >= 2 ? static_cast<int>(evaluate_argument(sim, args.args[1])) : sim.lines.CurrentTab;
    const std::string condition = args.count >= 3 ? trim(args.args[2]) : std::string();
    auto& table = sim.breakpoints;
    // The same line again takes its own slot back instead of toggling it off.
    int slot = table.NextBreakpointSlot;
    // Slots run from 1 to kBreakpointSlots. A slot already holding this line and tab is used in
    // preference to NextBreakpointSlot.
    for (int k = 1; k <= kBreakpointSlots; ++k)
        if (table.points[k].line == line && table.points[k].tab == tab) slot = k;
    table.place(slot, line, tab);
    table.points[slot].condition = condition;
    // Only a newly used slot advances the round-robin pointer: slot kBreakpointSlots wraps to 1,
    // and any other slot k moves it to k+1.
    if (slot == table.NextBreakpointSlot) table.NextBreakpointSlot = slot % kBreakpointSlots + 1;
    sim.host.refresh();
    if (condition.empty()) return;
    char position[64];
    // The position printed is the stored 0-based line and the tab number.
    std::snprintf(position, sizeof position, " at Line%d,tab%d", line, tab);
    sim.host.show_message("BreakPoint condition " + std::to_string(slot) + " is " + condition + position);
}

void place_lcd(Simulator& sim, std::string_view text)
{
    const auto at = text.find("SimulateLCD(");
    if (at == npos) return;
    const ArgSplit args = arguments_at(text, at);
    std::vector<std::string> values;
    for (const std::string& arg : args.args) values.push_back(trim(arg));
    if (!simulate_lcd_picture(sim, values)) report_error(sim, "Sketch Error - bad arg in hidden code command SimulateLCD..(");
    sim.host.refresh();
}

// The text between the parentheses as written: "\," stands for a comma.
void feed_serial(Simulator& sim, std::string_view text)
{
    const auto at = text.find("SerialIn(");
    if (at == npos) return;
    // open indexes the "(" that follows the name.
    const auto open = at + std::string_view("SerialIn").size();
    // The ")" that balances the "(", or the last one when none does.
    auto close = text.rfind(')');
    int depth = 0;
    // Counting starts at the "(" itself, so depth first becomes 1. The loop stops where depth
    // returns to 0: for SerialIn(a(b)c), that is the final ")".
    for (auto k = open; k < text.size(); ++k) {
        depth += text[k] == '(' ? 1 : text[k] == ')' ? -1 : 0;
        if (depth == 0) {
            close = k;
            break;
        }
    }
    // With no balancing bracket and no ")" after the "(", nothing can be taken.
    if (close == npos || close < open) {
        report_error(sim, "Sketch Error - picked up but could not parse a hidden code command SerialIn(");
        return;
    }
    // The text is passed on unchanged, "\," escapes included.
    set_serial_input_option(sim, text.substr(open + 1, close - open - 1));
}

void load_stimulus(Simulator& sim, std::string_view text)
{
    const auto at = text.find("Stimulus(");
    if (at == npos) return;
    const ArgSplit args = arguments_at(text, at);
    // A missing or blank first argument means there is no file name to load.
    const std::string name = args.count >= 1 ? trim(args.args[0]) : std::string();
    if (name.empty()) {
        report_error(sim, "Sketch Error - picked up but could not parse a hidden code command Stimulus(");
        return;
    }
    load_stimulus_file(sim, name);
}

bool names_a_command(std::string_view text, std::string_view lower)
{
    // Board and breakpoint words are matched in the lower-case copy; the other three must match as
    // written.
    for (std::string_view word : {"simulate(", "breakpoint"})
        if (lower.find(word) != npos) return true;
    for (std::string_view word : {"SimulateLCD(", "SerialIn(", "Stimulus("})
        if (text.find(word) != npos) return true;
    return false;
}

}  // namespace

void run_hidden_command_text(Simulator& sim, std::string_view text)
{
    // Each command is tried on the same text; one that fails does not stop the others.
    const std::string lower = lower_case(text);
    choose_board(sim, text, lower);
    set_breakpoint(sim, text, lower);
    place_lcd(sim, text);
    feed_serial(sim, text);
    load_stimulus(sim, text);
}

void run_hidden_commands(Simulator& sim, std::string_view line)
{
    const auto slashes = find_code(line, "//");
    if (slashes != npos) run_comment_commands(sim, line, slashes);
}

void run_comment_commands(Simulator& sim, std::string_view line, std::size_t slashes)
{
    const std::string_view comment = line.substr(slashes + 2);
    // Every command has its bracket: most comments are passed by without a copy.
    if (comment.find('(') == npos || !names_a_command(comment, lower_case(comment))) return;
    // The whole line, code included, is the key. Two identical lines anywhere in the sketch
    // therefore run their commands once between them.
    if (!sim.hidden.lines_run.insert(std::string(line)).second) return;
    run_hidden_command_text(sim, comment);
}

// Clearing the record lets each comment's commands run again the next time its line is read.
void forget_hidden_commands(Simulator& sim) { sim.hidden.lines_run.clear(); }

}  // namespace pinwright
