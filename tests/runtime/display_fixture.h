#pragma once
// A simulator that loads a small sketch and steps it: for the LCD and the
// drawing surface, whose state is read back from the model.

#include "board/port_panes.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {

struct DisplaySketchTest : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    // The lines are the body of setup(); loop() is empty.
    void run_setup(const std::vector<std::string>& globals, const std::vector<std::string>& body, int count = 400)
    {
        std::vector<std::string> lines = globals;
        lines.push_back("void setup() {");
        lines.insert(lines.end(), body.begin(), body.end());
        lines.insert(lines.end(), {"}", "void loop() {", "}"});
        sim.lines.tabs[1].lines = lines;
        reset_all(sim);
        for (int n = 0; n < count && host.errors.empty(); ++n) step_once(sim);
    }
    std::string first_error() const { return host.errors.empty() ? std::string() : host.errors.front().message; }
    const PortPane& pane(int k) const { return sim.panes.pane[static_cast<std::size_t>(k)]; }
};

}  // namespace pinwright
