#pragma once
// A sketch of setup() lines run on the Uno with the network and card
// libraries included; Serial's pane and the card are read back.

#include "board/board_selection.h"
#include "board/port_panes.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {

struct LibrarySketchFixture : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    LibrarySketchFixture() { select_board(sim, BoardKind::Uno); }

    // Globals, then setup() with Serial begun and the body, then an empty loop().
    // setup() ends in a spin, so that its variables can still be read.
    void run_setup(const std::vector<std::string>& globals, const std::vector<std::string>& body, int steps = 400)
    {
        std::vector<std::string> lines = {"#include <SPI.h>", "#include <SD.h>", "#include <Ethernet.h>",
                                          "#include <EthernetUdp.h>"};
        lines.insert(lines.end(), globals.begin(), globals.end());
        lines.push_back("void setup() {");
        lines.push_back("  Serial.begin(9600);");
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("  while (true) {");
        lines.push_back("  }");
        lines.push_back("}");
        lines.push_back("void loop() {");
        lines.push_back("}");
        sim.lines.tabs[1].lines = lines;
        reset_all(sim);
        for (int n = 0; n < steps && host.errors.empty(); ++n) step_once(sim);
    }
    PortPane& pane(int k) { return sim.panes.pane[static_cast<std::size_t>(k)]; }
    // Serial's lines; Serial takes the first free pane.
    const std::vector<std::string>& serial_lines() { return pane(sim.serial.PortPaneOfSerial[0]).lines; }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto& e : host.errors) texts.push_back(e.message);
        return texts;
    }
};

}  // namespace pinwright
