#pragma once
// Runs a loaded sketch without windows: the run timer's ticks back to back,
// with no real-time waiting, until a budget is used up or the run stops.

#include <cstdint>
#include <functional>

namespace pinwright {

class Simulator;

struct RunBudget {
    std::int64_t steps = 1000000;  // run ticks
    std::int64_t micros = -1;      // simulated time; -1 for no limit
    // Runs after every tick: the runner's output and held inputs.
    std::function<void()> after_step;
    // Asked after every tick: true ends the run (a text the runner waits for).
    std::function<bool()> stop_when;
};

enum class RunEnd { StepBudget, TimeBudget, Stopped, ExitRequested, Condition };

struct RunOutcome {
    RunEnd end = RunEnd::StepBudget;
    std::int64_t ticks = 0;
};

RunOutcome run_headless(Simulator& sim, const RunBudget& budget);

}  // namespace pinwright
