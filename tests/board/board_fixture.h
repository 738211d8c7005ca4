#pragma once
// A simulator whose working folder is a private temporary folder, so that no
// setup file of the machine replaces a built-in board.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {

struct BoardFixture : ::testing::Test {
    testing::TempFolder folder;
    HeadlessHost host;
    Simulator sim{host};

    BoardFixture() { sim.current_folder = folder.path().string(); }
};

}  // namespace pinwright
