// while and do loops. The header of a while loop is executed again each time
// its body ends; a do loop's closing brace evaluates its condition (close_block).

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

// A body in braces on the header's own line, "while (c) { a; b; }": run
// whole here, and the rest of the line is consumed.
bool one_line_body(Simulator& sim, std::string_view text, bool condition)
{
    // Only braces of the loop's own text are its body's: "if (x) { a; while (c) b; }" has none.
    const auto open = text.find('{');
    if (open == std::string_view::npos) return false;
    const auto close = matching_brace(text, open);
    if (close == std::string_view::npos) return false;
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!condition) {
        sim.splitter.DoWhileLine[level] = -1;
        sim.splitter.SkipRest = true;
        return true;
    }
    blocks.BlockStartLine[level] = sim.lines.CurrentLine;
    const std::string body = trim(text.substr(open + 1, close - open - 1));
    if (!raise_level(sim)) return true;
    blocks.BlockStartLine[level + 1] = sim.lines.CurrentLine;
    if (!body.empty()) run_statements(sim, body);
    if (blocks.BlockLevel > level + 1 || statements_deferred(sim, level + 1)) {
        // Part of the body has to wait (a sketch function it called, a loop
        // inside it): a budget of one statement brings the position back to
        // the header once the kept statements have run.
        blocks.BodyBudget[level + 1] = 1;
        sim.splitter.SkipRest = false;  // an if of this body must not cut the function's first line
        if (blocks.BlockLevel == level + 1) blocks.PositionSet = true;
        return true;
    }
    if (blocks.BlockLevel == level + 1) leave_level(sim);
    sim.splitter.SkipRest = true;
    // A break in the body has closed the loop.
    if (blocks.BlockLevel == level && blocks.BlockKind[level] == kWhileLoop) {
        sim.lines.CurrentLine = blocks.BlockStartLine[level];
        blocks.PositionSet = true;  // the header runs again
    }
    return true;
}

// "while (c);" or "while (c) {}": nothing to run but the condition. The ";"
// may have been cut off by the statement splitter: then the line shows it.
bool empty_body(Simulator& sim, std::string_view text)
{
    std::string rest = sim.blocks.ConditionRest;
    std::erase(rest, ' ');
    if (rest == ";" || rest == "{}" || rest == "{};") return true;
    if (!rest.empty()) return false;
    const std::string own = trim(text);
    const std::string line = get_line(sim);
    const auto at = own.empty() ? std::string::npos : line.find(own);
    return at != std::string::npos && trim(std::string_view(line).substr(at + own.size())).starts_with(';');
}

// The while of an unbraced do loop, or a condition whose sketch function
// calls have just been replaced by their values, cannot be tested again alone.
bool can_wait(const Simulator& sim, int level)
{
    if (level > 0 && sim.blocks.BlockKind[level - 1] == kDoLoop) return false;
    return sim.calls.PendingCalls[level].count == 0;
}

void begin_wait(Simulator& sim, int level)
{
    auto& blocks = sim.blocks;
    blocks.Wait = WaitRecord{true, true, sim.lines.CurrentLine, sim.lines.CurrentTab, level, blocks.ConditionText, ""};
    blocks.PositionSet = true;
}

}  // namespace

bool keep_for_wait_end(Simulator& sim, const std::string& rest)
{
    auto& wait = sim.blocks.Wait;
    if (!wait.active || !wait.begun_now) return false;
    if (!wait.rest.empty()) wait.rest += " ";
    wait.rest += rest;
    return true;
}

WaitStep continue_wait(Simulator& sim)
{
    auto& blocks = sim.blocks;
    auto& wait = blocks.Wait;
    wait.begun_now = false;
    if (!wait.active) return WaitStep::NoWait;
    // An interrupt routine running elsewhere comes back here to wait on.
    if (wait.line != sim.lines.CurrentLine || wait.tab != sim.lines.CurrentTab || wait.level != blocks.BlockLevel)
        return WaitStep::NoWait;
    const int level = blocks.BlockLevel;
    const bool holds = is_true(sim, evaluate_argument(sim, wait.condition));
    if (blocks.BlockLevel != level || sim.lines.CurrentLine != wait.line) {
        // The condition entered a sketch function: the line runs again whole once it returns.
        wait.active = false;
        return WaitStep::Holding;
    }
    if (holds) return WaitStep::Holding;
    wait.active = false;
    const std::string rest = std::move(wait.rest);
    wait.rest.clear();
    if (!rest.empty()) execute_pooled(sim, rest);
    return WaitStep::Ended;
}

std::int64_t while_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    blocks.BlockTab[level] = sim.lines.CurrentTab;
    blocks.BlockKind[level] = kWhileLoop;
    const bool condition = evaluate_condition(sim, text) != 0;
    if (blocks.BlockLevel != level || sim.lines.CurrentLine != blocks.ConditionLine) return 0;
    if (level < kWhileLevels) blocks.WhileResult[level] = condition;
    if (can_wait(sim, level) && empty_body(sim, text)) {
        if (condition) begin_wait(sim, level);
        return 0;
    }
    if (one_line_body(sim, text, condition)) return 0;
    const bool body_of_loop = !condition && unbraced_body_of_loop_below(sim, level);
    take_branch(sim, text, condition ? -1 : 0);
    if (body_of_loop && blocks.BlockLevel == level) {
        blocks.BlockKind[level] = kPlainBlock;
        end_unbraced_body(sim, level);
    }
    return 0;
}

std::int64_t do_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    blocks.BlockStartLine[level] = sim.lines.CurrentLine;
    blocks.BlockKind[level] = kDoLoop;
    if (!raise_level(sim)) return 0;
    sim.calls.PendingCalls[blocks.BlockLevel].clear();
    const std::string rest = trim(text);
    if (!contains(rest, "{")) {
        find_next_line(sim);
        if (contains(get_line(sim), "{")) return 0;
    }
    if (contains(rest, "while")) {
        // do ... while on one line: the body, then the condition decides
        // whether the line runs again.
        const auto at = rest.find("while");
        std::string body = trim(std::string_view(rest).substr(0, at));
        if (body.starts_with('{')) body.erase(0, 1);
        if (body.ends_with('}')) body.pop_back();
        execute_pooled(sim, body);
        while (blocks.BlockLevel > level) leave_level(sim);
        const std::string condition = bracketed_part(std::string_view(rest).substr(at + 5));
        if (is_true(sim, evaluate_argument(sim, condition))) blocks.PositionSet = true;
        return 0;
    }
    const std::string after = text_after(rest, "{");
    if (!after.empty()) execute_pooled(sim, after);
    return 0;
}

}  // namespace pinwright
