// return: the value is evaluated, the blocks of the function are closed (its
// closing brace returns to the caller), and the value is kept for the
// caller's line.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "declarations/compound_types.h"
#include "engine/call_function.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {

std::string return_expression(std::string_view text)
{
    std::string expression = trim(find_outside(";", text).before);
    // "return (a + b)": the brackets around the whole value.
    if (expression.starts_with('(') && match_paren(expression) == static_cast<int>(expression.size()))
        expression = trim(std::string_view(expression).substr(1, expression.size() - 2));
    return expression;
}

// The level the running function's body began at, 0 when none.
int function_level(const Simulator& sim)
{
    for (int level = sim.blocks.BlockLevel; level >= 1; --level)
        if (sim.blocks.BlockKind[level - 1] == kFunctionBody) return level;
    return 0;
}

// A return from setup() or loop() goes to their closing brace.
void leave_top_function(Simulator& sim)
{
    auto& blocks = sim.blocks;
    sim.lines.CurrentLine = blocks.BlockStartLine[0];
    select_tab(sim, blocks.BlockTab[0]);
    skip_block(sim, get_line(sim), 0, "\x01");
    while (blocks.BlockLevel > 1) {
        close_range_pass(sim, blocks.BlockLevel - 1);
        leave_level(sim);
    }
    close_block(sim, "");
}

// Closes the blocks of the function, its body last. The blocks inside are
// abandoned, not looped, so their closing work is only the scope.
void close_function_blocks(Simulator& sim, int body_level)
{
    auto& blocks = sim.blocks;
    auto& splitter = sim.splitter;
    while (blocks.BlockLevel > body_level) {
        const int header = blocks.BlockLevel - 1;
        close_range_pass(sim, header);  // a reference loop variable's last write
        blocks.BlockKind[blocks.BlockLevel] = kPlainBlock;
        blocks.BlockKind[header] = kPlainBlock;
        blocks.ForActive[header] = false;
        blocks.BodyBudget[blocks.BlockLevel] = 0;
        leave_level(sim);
    }
    blocks.BodyBudget[body_level] = 0;
    blocks.PositionSet = false;
    close_block(sim, "");
    splitter.PendingText = splitter.SavedPending[blocks.BlockLevel];
    splitter.SavedPending[blocks.BlockLevel].clear();
}

}  // namespace

std::int64_t return_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const std::string expression = sim.calls.return_values.recall(text, return_expression);
    const int line = sim.lines.CurrentLine;
    const int tab = sim.lines.CurrentTab;
    const int level = blocks.BlockLevel;
    std::int64_t value = 0;
    if (keep_returned_structure(sim, expression)) {
        // A whole structure: its members wait for the caller under a marker text.
        sim.registers.ResultType = kStringType;
        sim.registers.TextResult = std::string(kReturnedStructure);
    } else if (!expression.empty()) {
        value = evaluate_argument(sim, expression);
        // The expression entered a sketch function: this return runs again
        // when that call has returned its value.
        if (sim.lines.CurrentLine != line || sim.lines.CurrentTab != tab || blocks.BlockLevel != level) return 0;
    } else {
        sim.registers.ResultType = kIntType;
    }
    const int body_level = function_level(sim);
    if (body_level == 0) return value;
    if (body_level < 2) {
        leave_top_function(sim);
        return value;
    }
    const ValueRegisters kept = sim.registers;
    sim.calls.ReturningValue = !expression.empty();
    close_function_blocks(sim, body_level);
    sim.calls.ReturningValue = false;
    sim.registers.ResultType = kept.ResultType;
    sim.registers.FloatResult = kept.FloatResult;
    sim.registers.TextResult = kept.TextResult;
    if (!expression.empty()) {
        blocks.PositionSet = true;
        store_return_value(sim, blocks.BlockLevel, body_level, value);
    }
    return value;
}

}  // namespace pinwright
