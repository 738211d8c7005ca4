// The braces: "{" enters a block level; "}" leaves it and, by the kind of the
// block now current, loops back to a header, returns to a caller, or ends
// setup() and loop().

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/call_function.h"
#include "engine/error_report.h"
#include "engine/interrupt_entry.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

void clear_budgets(Simulator& sim)
{
    auto& blocks = sim.blocks;
    blocks.BodyBudget[blocks.BlockLevel] = 0;
    if (blocks.BlockLevel + 1 < kLevelCount) blocks.BodyBudget[blocks.BlockLevel + 1] = 0;
}

void execute_if_any(Simulator& sim, const std::string& text)
{
    if (!text.empty()) execute_pooled(sim, text);
}

// loop()'s body starts on its header line when statements follow the "{"
// there ("void loop() { tick(); }"): the next step runs them from that column.
// Otherwise the step's advance moves on to the first line of the body.
void start_loop_body(Simulator& sim)
{
    const std::string header = get_line(sim);
    if (!contains(header, "{") || text_after(header, "{").empty()) return;
    const std::string raw = real_line(sim);
    const auto brace = raw.find('{');
    if (brace == std::string::npos) return;
    auto& splitter = sim.splitter;
    const int level = sim.blocks.BlockLevel;
    splitter.StatementColumn[level] = static_cast<int>(brace) + 2;
    splitter.StatementEnd[level] = static_cast<int>(raw.size());
    splitter.ColumnPlaced = true;
    sim.blocks.PositionSet = true;
}

// The end of loop(): back to its first line.
void restart_loop(Simulator& sim)
{
    auto& blocks = sim.blocks;
    auto& lines = sim.lines;
    blocks.BlockKind[0] = kPlainBlock;
    blocks.BlockKind[1] = kPlainBlock;
    if (contains(get_line(sim), "}")) {
        lines.CurrentLine = lines.LoopStartLine;
        select_tab(sim, lines.LoopStartTab);
        blocks.BlockKind[0] = kFunctionBody;
    }
    // The locals of the pass just ended go with it.
    while (blocks.BlockLevel > 0) leave_level(sim);
    loop_pass_ended(sim);
    if (contains(get_line(sim), "{")) {
        raise_level(sim);
        start_loop_body(sim);
    }
}

// The end of setup(): loop() is called, and remembered as the place to restart.
void end_setup(Simulator& sim)
{
    auto& blocks = sim.blocks;
    auto& lines = sim.lines;
    sim.executor.SetupPhase = false;
    while (blocks.BlockLevel > 0) leave_level(sim);
    const std::string closing_line = get_line(sim);
    if (!call_function(sim, "loop", -1)) {
        report_error(sim, "Sketch Error - Unable to find loop()" + closing_line);
        return;
    }
    blocks.BlockStartLine[0] = lines.CurrentLine;
    blocks.BlockKind[0] = kFunctionBody;
    blocks.LoopEntered = true;
    lines.LoopStartLine = lines.CurrentLine;
    lines.LoopStartTab = lines.CurrentTab;
    if (lines.CurrentLine >= lines.line_count()) {
        report_error(sim, "Sketch Error - Unable to find loop()");
        hard_reset(sim);
        blocks.PositionSet = true;
        return;
    }
    start_loop_body(sim);
}

void loop_back(Simulator& sim, int kind)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    sim.lines.CurrentLine = blocks.BlockStartLine[level];
    if (sim.calls.CallMark[level]) sim.calls.CallMark[level] = false;
    else blocks.PositionSet = true;
    if (kind == kForLoop) blocks.ForActive[level] = true;
    // A braced loop that is the unbraced body of a loop below: going round
    // again is not the end of that body, so the step leaves its budget alone.
    const bool loop_below =
        level > 0 && (blocks.BlockKind[level - 1] == kForLoop || blocks.BlockKind[level - 1] == kWhileLoop);
    if (kind != kFunctionBody && loop_below && blocks.BodyBudget[level] > 0) ++blocks.BodyBudget[level];
    if (kind == kFunctionBody) return_to_caller(sim);
}

// A do loop's closing brace: its while condition decides.
void end_do_pass(Simulator& sim, const std::string& rest)
{
    auto& blocks = sim.blocks;
    std::string tail = rest;
    if (!contains(tail, "while")) {
        find_next_line(sim);
        tail = get_line(sim);
        if (!contains(tail, "while")) {
            report_error(sim, "Sketch Error - No While for do loop" + tail);
            return;
        }
    }
    // Evaluated one level up, so that a sketch function called by the
    // condition returns to this line at the level it closes.
    const int level = blocks.BlockLevel;
    if (!raise_level(sim)) return;
    const std::int64_t value = evaluate_argument(sim, bracketed_part(text_after(tail, "while")));
    const bool holds = is_true(sim, value);
    if (blocks.BlockLevel != level + 1) return;
    leave_level(sim);
    if (holds) loop_back(sim, kDoLoop);
}

}  // namespace

std::int64_t open_block(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    sim.calls.PendingCalls[level].clear();
    if (blocks.BlockKind[level] == kWhileLoop) {
        // A brace on the header's own line leaves the budget of a loop below
        // alone: this loop is that loop's unbraced body.
        if (blocks.BlockStartLine[level] != sim.lines.CurrentLine) blocks.BodyBudget[level] = 0;
        if (raise_level(sim)) blocks.BodyBudget[blocks.BlockLevel] = 0;
    } else if (level > 0 && blocks.BlockKind[level - 1] == kForLoop &&
               trim(get_line(sim)).starts_with('{') &&
               next_code_line(sim, blocks.BlockStartLine[level - 1]) == sim.lines.CurrentLine) {
        // The body of a for loop whose header has its brace on the next line
        // is entered already; a brace further down opens a block in that body.
        if (blocks.BodyBudget[level] < 1) raise_level(sim);
        else clear_budgets(sim);
    } else if (blocks.BodyBudget[level] >= 1) {
        // In a for loop's unbraced body the block belongs to the body's one
        // statement ("if (c) {"): the budget ends the body once it closes.
        if (level == 0 || blocks.BlockKind[level - 1] != kForLoop) blocks.BodyBudget[level] = 0;
        if (raise_level(sim)) blocks.BodyBudget[blocks.BlockLevel] = 0;
    } else if (level == 0) {
        raise_level(sim);
    } else if (blocks.BlockKind[level - 1] == kFunctionBody && level > 1) {
        blocks.BodyBudget[level] = 0;
        if (raise_level(sim)) blocks.BodyBudget[blocks.BlockLevel] = 0;
    } else {
        raise_level(sim);
    }
    execute_if_any(sim, trim(text));
    return 0;
}

std::int64_t close_block(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    sim.splitter.StatementColumn[level] = 0;
    const std::string rest = trim(text);
    if (contains(rest, "else")) {
        if (level > 1) leave_level(sim);
        execute_pooled(sim, rest);
        return 0;
    }
    if (level < 2) {
        if (blocks.LoopEntered) {
            restart_loop(sim);
        } else if (sim.executor.SetupPhase) {
            end_setup(sim);
        } else {
            // A brace closing nothing that is open: said plainly rather than
            // silently starting the sketch over.
            report_error(sim, "Sketch Error - } without an open block");
        }
        return 0;
    }
    blocks.BlockKind[level] = kPlainBlock;
    if (blocks.BlockKind[level - 1] == kFunctionBody) apply_write_backs(sim, level);
    leave_level(sim);
    const int kind = blocks.BlockKind[blocks.BlockLevel];
    switch (kind) {
        case kSwitchBlock:
            blocks.BlockKind[blocks.BlockLevel] = kPlainBlock;
            execute_if_any(sim, rest);
            break;
        case kDoLoop:
            end_do_pass(sim, rest);
            break;
        case kWhileLoop: {
            const int current = blocks.BlockLevel;
            const bool holds = current >= kWhileLevels || blocks.WhileResult[current];
            if (holds) loop_back(sim, kind);
            break;
        }
        case kForLoop:
        case kFunctionBody:
            loop_back(sim, kind);
            break;
        default:
            execute_if_any(sim, rest);
            break;
    }
    return 0;
}

}  // namespace pinwright
