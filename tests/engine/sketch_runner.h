#pragma once
// Runs a small sketch held in tab 1 through the real step of the engine: the
// reset places execution at setup(), each step is the one run control takes.

#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pinwright::testing {

struct SketchRunner {
    HeadlessHost host;
    Simulator sim{host};

    void load(const std::vector<std::string>& lines)
    {
        sim.lines.tabs[1].lines = lines;
        reset_all(sim);
    }

    void step() { step_once(sim); }

    // Steps until loop() has been entered (or an error stops the sketch).
    void run_setup(int max_steps = 20000)
    {
        for (int n = 0; n < max_steps && !sim.blocks.LoopEntered && host.errors.empty(); ++n) step();
    }

    void run(int steps)
    {
        for (int n = 0; n < steps && host.errors.empty(); ++n) step();
    }

    std::int64_t value(const std::string& name) { return find_var(sim, name); }
    double real(const std::string& name)
    {
        find_var(sim, name);
        return sim.registers.FloatResult;
    }
    std::string text(const std::string& name)
    {
        find_var(sim, name);
        return sim.registers.TextResult;
    }
    std::string first_error() const { return host.errors.empty() ? std::string() : host.errors.front().message; }
};

}  // namespace pinwright::testing
