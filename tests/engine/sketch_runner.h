#pragma once
// Runs a small sketch held in tab 1 step by step, the way run control does:
// the reset places execution at setup(), each step executes the next
// statement of the current line and then advances unless the statement moved
// the position itself.

#include "engine/call_function.h"
#include "engine/control_flow.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "source/program_lines.h"
#include "source/statement_splitter.h"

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
        ResetAllClick(sim);
    }

    void step()
    {
        sim.pool.clear_counts();
        sim.executor.ExecCount = 0;
        sim.registers.CastType = -1;
        sim.registers.TextResult.clear();
        if (sim.lines.CurrentLine > 0 && !CodeLine(sim)) {
            FindNextLine(sim);
            return;
        }
        std::string line = real_line(sim);
        if (!substitute_pending_calls(sim, line)) {
            FindNextLine(sim);
            return;
        }
        const int level = sim.blocks.BlockLevel;
        execute_line(sim, line);
        if (sim.blocks.BlockLevel >= level) forget_pending_calls(sim, sim.blocks.BlockLevel);
        count_down_loop_body(sim);
        ++sim.run.SimMicros;
        if (sim.blocks.PositionSet) {
            sim.blocks.PositionSet = false;
        } else if (sim.splitter.StatementColumn[sim.blocks.BlockLevel] == 0) {
            next_line(sim);
            if (!CodeLine(sim)) FindNextLine(sim);
        }
    }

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
