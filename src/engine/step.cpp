#include "engine/step.h"
#include "declarations/class_objects.h"

#include "engine/breakpoints.h"
#include "engine/call_function.h"
#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"
#include "engine/error_report.h"
#include "engine/interrupt_entry.h"
#include "engine/simulator.h"
#include "engine/stimulus_schedule.h"
#include "engine/trace_log.h"
#include "runtime/lcd_object.h"
#include "runtime/serial_objects.h"
#include "source/sketch_loading.h"
#include "source/statement_splitter.h"

#include <cstdio>

namespace pinwright {

namespace {

constexpr int kStepOutInterval = 10;  // ms between ticks of a step over / step out

bool has_lines(const Simulator& sim, int tab) { return !sim.lines.tabs[tab].lines.empty(); }

void report_no_sketch(Simulator& sim, const char* action)
{
    stop_running(sim);
    report_error(sim, std::string("Sketch Error - Please load a sketch first before performing a ") + action);
}

// The statement on the current line, with the values of finished calls put
// in. False when the step ends here: the calls waited for are gone from the line.
bool execute_current_line(Simulator& sim)
{
    std::string line = real_line(sim);
    const int level = sim.blocks.BlockLevel;
    // "Speed::Slow" and "this->n" are read as entry names; a call recorded
    // from the line must find its text in the line again when it returns.
    // Only a line taken whole: the columns of a shared line stay as they are.
    if (valid_level(level) && sim.splitter.StatementColumn[level] == 0 &&
        (line.find("::") != std::string::npos || line.find("this->") != std::string::npos))
        line = with_object_names(sim, line);
    // Statements of a one-line body kept from an earlier step come before the line's own.
    if (!resume_deferred_statements(sim)) {
        if (!substitute_pending_calls(sim, line)) {
            find_next_line(sim);
            return false;
        }
        execute_line(sim, line);
    }
    // A return lowers the level and keeps the caller's records with their values.
    if (sim.blocks.BlockLevel >= level) forget_pending_calls(sim, sim.blocks.BlockLevel);
    write_trace(sim, line, 1, sim.run.SimMicros);
    return true;
}

void advance_position(Simulator& sim)
{
    if (sim.blocks.PositionSet) {
        sim.blocks.PositionSet = false;
        return;
    }
    if (sim.preprocessor.ReprocessLine) {
        // A skipped #if branch stopped on its #else or #elif: that line runs next.
        sim.preprocessor.ReprocessLine = 0;
        return;
    }
    const int level = sim.blocks.BlockLevel;
    if (level >= 0 && level < kBlockLevels && sim.splitter.StatementColumn[level] == 0) {
        next_line(sim);
        if (!is_code_line(sim)) find_next_line(sim);
    }
}

void finish_step_out(Simulator& sim)
{
    auto& run = sim.run;
    run.StepOutMode = false;
    run.TargetLevel = 0;
    sim.lines.FollowLine = true;
    sim.host.refresh();
    stop_running(sim);
}

}  // namespace

void step_once(Simulator& sim)
{
    sim.pool.clear_counts();
    sim.executor.ExecCount = 0;
    sim.registers.CastType = -1;
    sim.errors.ErrorLine = -1;
    sim.splitter.ColumnPlaced = false;
    // Skipping the rest of a line holds for the line run in this step only.
    sim.splitter.SkipRest = false;
    if (run_due_stimulus(sim)) return;
    sim.run.activity_countdown = 2;

    if (!has_lines(sim, sim.lines.CurrentTab)) {
        report_no_sketch(sim, "single step");
        return;
    }
    sim.registers.TextResult.clear();
    if (sim.lines.CurrentLine > 0 && !is_code_line(sim)) {
        find_next_line(sim);
        return;
    }
    if (enter_due_routine(sim)) return;
    if (const WaitStep wait = continue_wait(sim); wait != WaitStep::NoWait) {
        ++sim.run.SimMicros;
        if (wait == WaitStep::Ended) advance_position(sim);
        return;
    }
    if (!sim.InBlockComment && !execute_current_line(sim)) return;
    count_down_loop_body(sim);
    ++sim.run.SimMicros;
    advance_position(sim);
}

void step_into(Simulator& sim)
{
    sim.host.select_listing_line(sim.lines.CurrentTab, sim.lines.CurrentLine);
    step_once(sim);
    sim.host.refresh();
}

void step_over(Simulator& sim)
{
    if (!has_lines(sim, 1)) {
        report_no_sketch(sim, "step over");
        return;
    }
    auto& run = sim.run;
    if (run.StepOutMode) return;
    sim.lines.FollowLine = false;
    const int level = sim.blocks.BlockLevel;
    run.TargetLine = sim.lines.CurrentLine;
    step_into(sim);
    const int now = sim.blocks.BlockLevel;
    if (now > level && now > 1 && sim.blocks.BlockKind[now - 1] == kFunctionBody) {
        run.TargetLevel = level + 1;
        step_out(sim);
        return;
    }
    sim.lines.FollowLine = true;
    sim.host.refresh();
}

void step_out(Simulator& sim)
{
    if (!has_lines(sim, 1)) {
        stop_running(sim);
        report_error(sim, "Sketch Error - Please load a sketch first before performing a step out of");
        return;
    }
    auto& run = sim.run;
    if (run.TargetLevel < 1) run.TargetLevel = sim.blocks.BlockLevel;
    run.StepOutSteps = 0;
    run.StepOutMode = true;
    if (run.TargetLevel != 0) {
        sim.lines.FollowLine = false;
        run.timer_interval = kStepOutInterval;
        run.timer_enabled = true;
    }
}

void toggle_run(Simulator& sim)
{
    auto& run = sim.run;
    run.Running = !run.Running;
    run.activity_countdown = run.Running ? 2 : 20;
    if (run.AutoStep < 0) run.AutoStep = 2;
    run.timer_interval = run.AutoStep;
    run.timer_enabled = run.Running;
    const bool fastest = run.timer_enabled && run.timer_interval <= 1;
    sim.lines.FollowLine = !fastest;
    if (fastest) sim.host.set_status(2, "Running");
    sim.host.refresh();
}

void abort_run(Simulator& sim)
{
    auto& run = sim.run;
    stop_running(sim);
    run.activity_countdown = 0;
    run.StepOutMode = false;
    sim.lines.FollowLine = true;
    sim.host.refresh();
}

void run_tick(Simulator& sim)
{
    auto& run = sim.run;
    if (run.RunPause >= 1) {
        char text[32];
        std::snprintf(text, sizeof text, "%d.%ds", run.RunPause / 2, (run.RunPause % 2) * 5);
        sim.host.set_status(3, text);
        return;
    }
    if (!run.StepOutMode || run.Running) {
        step_into(sim);
        run.activity_countdown = 12;
    } else {
        if (sim.blocks.BlockLevel < run.TargetLevel || run.StepOutSteps >= kStepOutLimit) {
            if (sim.lines.CurrentLine == run.TargetLine) {
                step_into(sim);
                sim.host.select_listing_line(sim.lines.CurrentTab, sim.lines.CurrentLine);
                run.StepOutSteps = kStepOutLimit;
            }
            finish_step_out(sim);
        } else {
            step_into(sim);
            sim.host.select_listing_line(sim.lines.CurrentTab, sim.lines.CurrentLine);
        }
        ++run.StepOutSteps;
    }
    check_breakpoints(sim);
}

void half_second_tick(Simulator& sim)
{
    check_sketch_changed(sim);
    auto& run = sim.run;
    run.half_second_odd = !run.half_second_odd;
    lcd_blink_tick(sim);
    if (!run.half_second_odd && run.RunPause > 0) --run.RunPause;
}

void set_next_statement(Simulator& sim, int line, int shown_tab)
{
    const int level = sim.blocks.BlockLevel;
    if (level >= 0 && level < kBlockLevels) {
        sim.splitter.StatementColumn[level] = 0;
        sim.blocks.BodyBudget[level] = 0;
    }
    sim.blocks.PendingForText.clear();
    sim.blocks.Wait = WaitRecord{};
    sim.lines.CurrentLine = line;
    select_tab(sim, shown_tab);
    if (line == 0) sim.blocks.BlockLevel = 0;
    sim.host.refresh();
}

}  // namespace pinwright
