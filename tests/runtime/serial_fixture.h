#pragma once
// A simulator on the Uno with the serial objects at hand: statements are run
// as sketch text, and the panes and input boxes are read back.

#include "io_fixture.h"

#include "board/port_panes.h"
#include "source/string_pool.h"

#include <string>
#include <vector>

namespace pinwright {

constexpr std::uint32_t kSoftwareSerialHeaderBit = 0x40;

struct SerialFixture : IoFixture {
    std::int64_t run(const std::string& statement) { return execute_pooled(sim, statement); }
    PortPane& pane(int k) { return sim.panes.pane[static_cast<std::size_t>(k)]; }
    const std::vector<std::string>& lines(int k) { return pane(k).lines; }
    InputBox& box(int k) { return pane(k).input; }

    // Serial begun on pane 0 with an empty input box and an empty list.
    void begin_serial()
    {
        run("Serial.begin(9600);");
        box(0).clear();
    }
};

}  // namespace pinwright
