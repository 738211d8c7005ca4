/*
 * Builds a Simulator over a HeadlessHost and gives tests helpers that add variables to its table
 * by row, look them up by name, send text through the evaluator or the pooled executor, and
 * collect the error messages the host received. eval and run each reset the step counters first,
 * so every call is measured as a fresh step. A test that calls evaluator functions directly calls
 * new_step itself whenever the invocation count matters.
 */
#pragma once
// A simulator with helpers to declare variables and evaluate texts as one step would.

#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright::testing {

class EvaluatorFixture : public ::testing::Test {
protected:
    HeadlessHost host;
    Simulator sim{host};
    ValueRegisters& reg = sim.registers;

    // Adds name to the given row through add_entry. A non-positive index fails the test without
    // stopping it. The entry at that index then gets value.
    VariableEntry& make(int row, const std::string& name, std::int64_t value = 0)
    {
        const int index = add_entry(sim, row, name, 0);
        EXPECT_GT(index, 0) << name;
        VariableEntry& entry = sim.variables.entry(row, index);
        entry.Value = value;
        return entry;
    }
    VariableEntry& make_float(const std::string& name, double value)
    {
        // Value keeps the truncated whole part, so 2.75 stores 2. An infinity or NaN stores 0,
        // because converting it to an integer is undefined.
        VariableEntry& entry = make(kFloatRow, name, std::isfinite(value) ? static_cast<std::int64_t>(value) : 0);
        entry.Float = value;
        return entry;
    }
    VariableEntry& make_string(const std::string& name, const std::string& text)
    {
        VariableEntry& entry = make(kStringRow, name);
        entry.Text = text;
        return entry;
    }
    VariableEntry& make_define(const std::string& name, const std::string& replacement)
    {
        VariableEntry& entry = make(kDefineRow, name);
        entry.Replacement = replacement;
        return entry;
    }
    // The lookup goes through row_search, so it finds a name in whatever row it was added to.
    const VariableEntry& var(const std::string& name)
    {
        const RowHit hit = row_search(sim, name);
        EXPECT_TRUE(hit.found()) << name;
        return sim.variables.entry(hit.row, hit.index);
    }

    // Each call starts a fresh step, as run control does.
    void new_step()
    {
        sim.executor.ExecCount = 0;
        sim.pool.clear_counts();
    }
    std::int64_t eval(std::string_view text)
    {
        new_step();
        return evaluate_argument(sim, text);
    }
    std::int64_t run(std::string_view text)
    {
        new_step();
        return execute_pooled(sim, text);
    }

    // Copies only the message text of each dialog, in the order the host received them.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> messages;
        for (const ErrorDialogContent& e : host.errors) messages.push_back(e.message);
        return messages;
    }
};

}  // namespace pinwright::testing
