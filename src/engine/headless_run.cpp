/*
 * run_headless starts the run if needed, turns line following off, then calls run_tick back to
 * back. It checks for an exit request, a stop, the step budget and the time budget before each
 * tick, and the stop_when condition after it. The outcome records why the run ended and how many
 * ticks ran.
 */
#include "engine/headless_run.h"

#include "engine/simulator.h"
#include "engine/step.h"

namespace pinwright {

RunOutcome run_headless(Simulator& sim, const RunBudget& budget)
{
    RunOutcome outcome;
    // A run that is already going is continued rather than toggled.
    if (!sim.run.Running) toggle_run(sim);
    sim.lines.FollowLine = false;
    while (true) {
        if (sim.run.exit_requested) return {RunEnd::ExitRequested, outcome.ticks};
        if (!sim.run.Running) return {RunEnd::Stopped, outcome.ticks};
        // The checks are made in this order, so with budget.steps 0 the result is StepBudget with
        // 0 ticks, unless an exit was requested or the run had stopped.
        if (outcome.ticks >= budget.steps) return {RunEnd::StepBudget, outcome.ticks};
        // A negative micros, such as the default -1, leaves simulated time unlimited.
        if (budget.micros >= 0 && sim.run.SimMicros >= budget.micros) return {RunEnd::TimeBudget, outcome.ticks};
        // Long delays pause the run for real time on screen; headless, time is simulated only.
        sim.run.RunPause = 0;
        run_tick(sim);
        ++outcome.ticks;
        if (budget.after_step) budget.after_step();
        // The condition is asked after after_step, so it sees what that step produced.
        if (budget.stop_when && budget.stop_when()) return {RunEnd::Condition, outcome.ticks};
    }
}

}  // namespace pinwright
