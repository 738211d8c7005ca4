// if and else: the branch taken is remembered per level, so that an else met
// later (on a "} else {" line or a line of its own) knows whether to run.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

std::int64_t if_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    sim.splitter.SkipRest = false;
    blocks.BlockKind[level] = kIfElse;
    const std::int64_t value = evaluate_condition(sim, text);
    if (blocks.BlockLevel != level) return 0;  // the condition entered a sketch function
    blocks.IfResult[level] = value;
    take_branch(sim, text, value);
    return 0;
}

std::int64_t else_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    const std::string rest = trim(text);
    blocks.ConditionLine = sim.lines.CurrentLine;
    blocks.ConditionText = rest;
    blocks.ConditionRest = rest;
    const std::int64_t taken_before = blocks.IfResult[level];
    if (taken_before == -1) {
        report_error(sim, "No if found for else!");
        return 0;
    }
    if (taken_before != 0) {
        take_branch(sim, rest, 0);
        return 0;
    }
    blocks.BlockKind[level] = kIfElse;
    std::int64_t value = -1;  // a plain else is always taken
    const int line = sim.lines.CurrentLine;
    if (starts_with_word(rest, "if")) {
        const std::string condition = rest.substr(2);
        value = evaluate_condition(sim, condition);
        if (blocks.BlockLevel != level) return 0;
        blocks.IfResult[level] = value;
        if (sim.lines.CurrentLine == line) take_branch(sim, condition, value);
        return 0;
    }
    take_branch(sim, rest, value);
    return 0;
}

}  // namespace pinwright
