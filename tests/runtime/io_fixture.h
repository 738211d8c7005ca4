#pragma once
// A simulator on the built-in Uno in a private working folder, for the pin
// and clock built-ins.

#include "board/board_selection.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {

struct IoFixture : ::testing::Test {
    testing::TempFolder folder;
    HeadlessHost host;
    Simulator sim{host};

    IoFixture()
    {
        sim.current_folder = folder.path().string();
        select_board(sim, BoardKind::Uno);
    }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto& e : host.errors) texts.push_back(e.message);
        return texts;
    }
    const PinState& pin(int n) const { return sim.pins.pins[static_cast<std::size_t>(n)]; }
};

}  // namespace pinwright
