// Conditions of if, else if and while headers, and entering or skipping the
// body that follows them.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

namespace pinwright {

std::int64_t evaluate_condition(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    blocks.ConditionLine = sim.lines.CurrentLine;
    const std::string_view trimmed = trim_view(text);
    if (trimmed.empty() || trimmed == "{") {
        blocks.ConditionText.clear();
        blocks.ConditionRest = std::string(trimmed);
        return -1;
    }
    // The split depends on the text alone: kept per text.
    const ConditionSplit& split = sim.expression_cache.conditions.recall(trimmed, [](std::string_view header) {
        std::string condition(header);
        if (condition.front() == '(') condition.erase(0, 1);
        Split parts = find_outside(")", condition);
        if (parts.position == 0) parts = split_at(" ", condition);
        return ConditionSplit{trim(parts.before), trim(parts.after)};
    });
    blocks.ConditionText = split.condition;
    blocks.ConditionRest = split.rest;
    // Only truth matters; -1 is kept for "no condition".
    return is_true(sim, evaluate_argument(sim, blocks.ConditionText)) ? 1 : 0;
}

namespace {

void enter_branch(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    const auto open = text.find('{');
    const auto close = open == std::string_view::npos ? open : matching_brace(text, open);
    const bool one_line = close != std::string_view::npos;
    if (one_line) blocks.ConditionRest = trim(text.substr(open + 1, close - open - 1));
    blocks.BlockStartLine[level] = sim.lines.CurrentLine;
    auto& do_while_line = sim.splitter.DoWhileLine[level];
    if (do_while_line >= 0) {
        // The while of a do loop goes back to the do line.
        blocks.BlockStartLine[level] = do_while_line;
        do_while_line = -1;
    }
    if (open == std::string_view::npos || one_line) {
        if (blocks.BlockKind[level] == kIfElse) blocks.BlockStartLine[level] = sim.lines.CurrentLine;
        if (blocks.BlockKind[level] == kWhileLoop) {
            if (!contains(text, "}")) blocks.BodyBudget[level] = 2;
            if (get_line(sim).ends_with(';')) blocks.BodyBudget[level] = 1;
        }
    }
    const std::string rest = blocks.ConditionRest;
    if (!rest.empty()) {
        // A body braced on the condition's line is a block: its locals end
        // with it, unless part of it waits for a sketch function to return.
        const VariableTable::ScopeCounts before = sim.variables.scope_counts();
        run_statements(sim, rest);
        if (one_line && blocks.BlockLevel == level && !blocks.Deferred[level].active)
            sim.variables.cut_back(before);
    }
    if (!rest.empty() && !one_line) {
        const auto at = text.find(rest);
        if (at != std::string_view::npos) {
            const std::string after = trim(text.substr(at + rest.size()));
            if (!after.empty()) execute_pooled(sim, after);
        }
    }
    if (contains(text, "{}")) sim.lines.CurrentLine = blocks.BlockStartLine[level];
}

void skip_branch(Simulator& sim)
{
    auto& blocks = sim.blocks;
    const std::string line = get_line(sim);
    const auto first_brace = line.find('{');
    if (contains(line, "loop") && first_brace != std::string::npos &&
        line.find('{', first_brace + 1) != std::string::npos) {
        next_line(sim);
        skip_block(sim, get_line(sim), 1, "else");
    } else if (contains(line, ";")) {
        // Only a brace right after the condition opens this branch's block:
        // "int f(int n) { if (n == 0) return 0; return n + 1; }" goes on.
        const bool braced = trim(blocks.ConditionRest).starts_with('{');
        if (braced && contains(line, "{") && contains(line, "}")) sim.splitter.SkipRest = true;
        else if (braced && contains(line, "{")) skip_block(sim, line, 0, "else");
        else if (blocks.BlockKind[blocks.BlockLevel] == kWhileLoop) blocks.BodyBudget[blocks.BlockLevel] = 0;
    } else if (!contains(line, "{")) {
        // A body that is itself a header, or an if with else parts, is passed
        // over whole; a plain statement is left to the step's advance.
        const std::string next = line_text(sim, next_code_line(sim, sim.lines.CurrentLine));
        const bool header = !next.ends_with(';') && !contains(next, "{") && !contains(next, "}");
        if (header || starts_with_word(next, "if")) {
            skip_block(sim, line, 0, "else");
        } else {
            find_next_line(sim);
            const std::string body = get_line(sim);
            if (contains(body, "{")) skip_block(sim, body, 0, "else");
        }
    } else {
        skip_block(sim, line, 0, "else");
    }
    const int level = blocks.BlockLevel;
    if (valid_level(level)) sim.splitter.DoWhileLine[level] = -1;
}

// An if that is the unbraced body of a loop, with its own body on the next
// line, makes the loop body longer than one statement: the branch taken, or
// the else after a branch skipped, runs before the loop's header again.
void extend_loop_body(Simulator& sim, bool taken)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (blocks.BodyBudget[level] <= 0 || blocks.BlockKind[level] != kIfElse) return;
    const std::string header = get_line(sim);
    if (contains(header, "{")) return;
    const bool body_on_header = contains(header, ";");
    if (taken && body_on_header) return;
    if (!taken) {
        const int line = sim.lines.CurrentLine;
        const int body = body_on_header ? line : next_code_line(sim, line);
        if (body < 0 || !starts_with_word(line_text(sim, next_code_line(sim, body)), "else")) return;
    }
    ++blocks.BodyBudget[level];
}

}  // namespace

void take_branch(Simulator& sim, std::string_view text, std::int64_t flag)
{
    // A call inside the condition moved execution; the header runs again
    // once the call has returned its value.
    if (sim.lines.CurrentLine != sim.blocks.ConditionLine) return;
    if (!valid_level(sim.blocks.BlockLevel)) return;
    extend_loop_body(sim, flag != 0);
    if (flag != 0) enter_branch(sim, text);
    else skip_branch(sim);
}

}  // namespace pinwright
