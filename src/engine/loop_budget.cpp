// Loop bodies written without braces have no closing brace to send the
// position back to the header; a statement budget counted down once per step
// does it instead.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/simulator.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {

// The caller's line still has to be completed with a returned value.
bool value_pending(const Simulator& sim, int level)
{
    const auto& pending = sim.calls.PendingCalls[level];
    return pending.count > 0 && pending.records[pending.count - 1].value_ready;
}

// The level holds the body of the loop one level down: any for loop, or a
// while loop whose body stands on its header's line.
bool body_of_header_below(const Simulator& sim, int level)
{
    const auto& blocks = sim.blocks;
    const int below = blocks.BlockKind[level - 1];
    if (below == kForLoop) return true;
    return below == kWhileLoop && blocks.BlockStartLine[level - 1] == blocks.BlockStartLine[level];
}

}  // namespace

bool unbraced_body_of_loop_below(Simulator& sim, int level)
{
    if (level <= 0) return false;
    const auto& blocks = sim.blocks;
    const int below = blocks.BlockKind[level - 1];
    if (below != kForLoop && below != kWhileLoop) return false;
    const int header = blocks.BlockStartLine[level - 1];
    return next_code_line(sim, header) == sim.lines.CurrentLine && !contains(line_text(sim, header), "{");
}

void end_unbraced_body(Simulator& sim, int level)
{
    auto& blocks = sim.blocks;
    blocks.BlockStartLine[level] = blocks.BlockStartLine[level - 1];
    blocks.BodyBudget[level] = 1;
}

void count_down_loop_body(Simulator& sim)
{
    auto& blocks = sim.blocks;
    int level = blocks.BlockLevel;
    if (!valid_level(level) || blocks.BodyBudget[level] <= 0) return;
    if (value_pending(sim, level) || statements_deferred(sim, level)) return;
    if (--blocks.BodyBudget[level] > 0) return;
    if (blocks.BlockStartLine[level] > 0) {
        sim.lines.CurrentLine = blocks.BlockStartLine[level];
        if (level > 0 && body_of_header_below(sim, level) && blocks.BlockKind[level] != kWhileLoop) {
            leave_level(sim);
            level = blocks.BlockLevel;
            if (blocks.BlockKind[level] == kForLoop) blocks.ForActive[level] = true;
        }
        blocks.PositionSet = true;
    }
    if (blocks.BlockKind[level] == kForLoop) sim.lines.CurrentLine = blocks.BlockStartLine[level];
}

}  // namespace pinwright
