// break, continue and goto: jumps by moving the position over the lines.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"

#include <algorithm>

namespace pinwright {

namespace {

constexpr std::string_view kNoStopWord = "\x01";

int brace_change(const std::string& line)
{
    return (contains(line, "{") ? 1 : 0) - (contains(line, "}") ? 1 : 0);
}

// Moves the block level by the braces passed over on the way to a label.
void shift_level(Simulator& sim, int target)
{
    target = std::clamp(target, 0, kMaxBlockLevel);
    while (sim.blocks.BlockLevel < target && raise_level(sim)) {}
    // The loops jumped out of are over.
    auto& blocks = sim.blocks;
    while (blocks.BlockLevel > target) {
        const int header = blocks.BlockLevel - 1;
        if (blocks.BlockKind[header] == kForLoop) restore_for_scope(sim, header);
        blocks.BlockKind[header] = kPlainBlock;
        blocks.ForActive[header] = false;
        leave_level(sim);
    }
}

}  // namespace

std::int64_t break_statement(Simulator& sim, std::string_view)
{
    auto& blocks = sim.blocks;
    if (blocks.BlockLevel < 1) return 0;
    leave_level(sim);
    // Out through the if bodies and plain blocks ("case 1: {") to the loop or switch.
    while (blocks.BlockLevel > 0 &&
           (blocks.BlockKind[blocks.BlockLevel] == kIfElse || blocks.BlockKind[blocks.BlockLevel] == kPlainBlock))
        leave_level(sim);
    const int level = blocks.BlockLevel;
    sim.lines.CurrentLine = blocks.BlockStartLine[level];
    select_tab(sim, blocks.BlockTab[level]);
    const bool body_of_loop = unbraced_body_of_loop_below(sim, level);
    skip_block(sim, get_line(sim), 0, kNoStopWord);
    const bool was_for = blocks.BlockKind[level] == kForLoop;
    if (was_for) {
        blocks.ForActive[level] = false;
        restore_for_scope(sim, level);
    }
    blocks.BlockKind[level] = kPlainBlock;
    blocks.BodyBudget[level] = 0;
    if (level + 1 < kLevelCount) blocks.BodyBudget[level + 1] = 0;
    // The loop or switch left was a loop's unbraced body: that loop goes on.
    const bool while_goes_on = was_for && resume_while_of_body(sim, level);
    if (!while_goes_on && body_of_loop) end_unbraced_body(sim, level);
    blocks.PositionSet = false;
    return 0;
}

std::int64_t continue_statement(Simulator& sim, std::string_view)
{
    auto& lines = sim.lines;
    while (lines.CurrentLine < last_line(sim)) {
        next_line(sim);
        if (contains(get_line(sim), "}")) break;
    }
    sim.blocks.PositionSet = true;
    return 0;
}

std::int64_t goto_statement(Simulator& sim, std::string_view text)
{
    if (contains(text, "(")) {
        sim.registers.Declined = 1;
        return 0;
    }
    auto& lines = sim.lines;
    const std::string label = trim(split_at(";", text).before) + ":";
    const int start_line = lines.CurrentLine;
    const int start_level = sim.blocks.BlockLevel;

    int level = start_level;
    while (lines.CurrentLine < last_line(sim)) {
        const std::string line = trim(get_line(sim));
        level += brace_change(line);
        next_line(sim);
        if (line.starts_with(label)) {
            shift_level(sim, level);
            sim.blocks.PositionSet = true;  // on the line after the label
            return 0;
        }
    }
    lines.CurrentLine = start_line;
    level = start_level;
    while (lines.CurrentLine > 0) {
        --lines.CurrentLine;
        const std::string line = trim(get_line(sim));
        level -= brace_change(line);
        if (line.starts_with(label)) {
            shift_level(sim, level);
            sim.blocks.PositionSet = true;  // on the label line itself
            return 0;
        }
    }
    lines.CurrentLine = start_line;
    report_error(sim, "Unable to find label: " + label);
    return 0;
}

}  // namespace pinwright
