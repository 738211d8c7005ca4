// if and else: the branch taken is remembered per level, so that an else met
// later (on a "} else {" line or a line of its own) knows whether to run.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/statement_splitter.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

// The "else ..." that follows a body written on the condition's own line:
// "(c) {a;} else {b;}" or "(c) a; else b;". "" when none follows.
std::string else_after_body(std::string_view body)
{
    const std::string rest = trim(body);
    std::size_t end = 0;
    if (rest.starts_with('{')) {
        int depth = 0;
        for (; end < rest.size(); ++end) {
            if (rest[end] == '{') ++depth;
            if (rest[end] == '}' && --depth == 0) break;
        }
        if (end == rest.size()) return {};
        ++end;
    } else {
        const Split parts = find_outside(";", rest);
        if (parts.position == 0) return {};
        end = static_cast<std::size_t>(parts.position);
    }
    std::string tail = trim(std::string_view(rest).substr(end));
    return starts_with_word(tail, "else") ? tail : std::string();
}

// A branch not taken whose else stands on the same line: the else runs now.
// The same, kept per text.
std::string trailing_else(Simulator& sim, std::string_view body)
{
    return sim.expression_cache.trailing_elses.recall(body, else_after_body);
}

void run_trailing_else(Simulator& sim, int line, const std::string& else_text)
{
    if (else_text.empty() || sim.lines.CurrentLine != line || sim.blocks.PositionSet) return;
    sim.splitter.SkipRest = false;
    execute_pooled(sim, else_text);
}

}  // namespace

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
    const std::string else_text = value == 0 ? trailing_else(sim, blocks.ConditionRest) : std::string();
    const int line = sim.lines.CurrentLine;
    take_branch(sim, text, value);
    if (value == 0) run_trailing_else(sim, line, else_text);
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
        const std::string else_text = value == 0 ? trailing_else(sim, blocks.ConditionRest) : std::string();
        if (sim.lines.CurrentLine == line) take_branch(sim, condition, value);
        if (value == 0) run_trailing_else(sim, line, else_text);
        return 0;
    }
    take_branch(sim, rest, value);
    return 0;
}

}  // namespace pinwright
