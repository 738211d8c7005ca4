// The return side of a call: back to the caller's line, with the caller
// level's records restored and the returned value kept for the caller.

#include "engine/call_function.h"

#include "declarations/variable_table.h"
#include "engine/call_internal.h"
#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"
#include "engine/interrupt_entry.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"

#include <cmath>

namespace pinwright {

namespace {

// The function box shows the call of the nearest level below that has one.
void show_function_box(Simulator& sim)
{
    auto& calls = sim.calls;
    for (int level = sim.blocks.BlockLevel; level >= 2; --level) {
        if (!calls.MethodContext[level].empty()) {
            calls.FunctionBoxText = calls.MethodContext[level];
            return;
        }
    }
    calls.FunctionBoxText = sim.executor.SetupPhase ? "setup()" : "loop()";
}

}  // namespace

void apply_write_backs(Simulator& sim, int callee_level)
{
    if (!valid_level(callee_level)) return;
    auto& list = sim.calls.WriteBacks[callee_level];
    auto& table = sim.variables;
    for (const WriteBack& write_back : list) {
        copy_entry_values(table.entry(write_back.target.row, write_back.target.index),
                          table.entry(write_back.local.row, write_back.local.index));
    }
    list.clear();
}

void return_to_caller(Simulator& sim)
{
    auto& blocks = sim.blocks;
    auto& calls = sim.calls;
    const int caller = blocks.BlockLevel;
    if (caller + 1 < kLevelCount) sim.variables.set_function_level(calls.CallerFunctionLevel[caller + 1]);
    select_tab(sim, blocks.BlockTab[caller]);
    blocks.BlockKind[caller] = calls.SavedBlockKind[caller];
    blocks.BlockStartLine[caller] = calls.SavedBlockStartLine[caller];
    if (caller + 1 < kLevelCount) calls.MethodContext[caller + 1].clear();
    show_function_box(sim);
    routine_returned(sim, caller);
    // A constructor's or an interrupt's return already keeps the position (loop_back).
    if (trim_view(get_line(sim)) == "}") blocks.PositionSet = true;
    // Statements of a one-line body that waited for the call go on from here.
    // A bare call with nothing after it is done: the caller goes straight on.
    if (statements_deferred(sim, caller)) {
        DeferredStatements& deferred = blocks.Deferred[caller];
        if (deferred.waits_for_call && deferred.rest.empty() && !calls.ReturningValue) {
            deferred = DeferredStatements{};
            forget_pending_calls(sim, caller);
        } else {
            blocks.PositionSet = true;
        }
    }
}

void store_return_value(Simulator& sim, int caller_level, int function_level, std::int64_t value)
{
    if (!valid_level(caller_level) || !valid_level(function_level)) return;
    auto& pending = sim.calls.PendingCalls[caller_level];
    if (pending.count <= 0) return;
    PendingCall& record = pending.latest();
    const auto& registers = sim.registers;
    const bool floating = registers.ResultType == kFloatType || registers.ResultType == kDoubleType;
    record.value = value;
    record.float_value = floating ? registers.FloatResult : static_cast<double>(value);
    record.text_value = registers.TextResult;
    record.result_type = registers.ResultType;
    switch (const int declared = sim.calls.ReturnType[function_level]) {
        case 0:  // no declared type: the value keeps its own
            break;
        case kFloatType:
            record.result_type = kFloatType;
            break;
        case kStringType:
            record.result_type = kStringType;
            if (registers.ResultType != kStringType) record.text_value = std::to_string(value);
            break;
        default:
            // Integer results: a float is cut toward zero.
            if (floating && std::fabs(record.float_value) < 9.2e18)
                record.value = static_cast<std::int64_t>(record.float_value);
            // The value converted to the declared type: a byte function returning 300 gives 44.
            record.value = wrap_to_type(record.value, declared);
            record.result_type = declared;
            break;
    }
    record.value_ready = true;
}

}  // namespace pinwright
