/*
 * Checks how board_lights_tick counts down the light timers and shows or hides the matching layout
 * images. Each case sets a count, ticks until its image hides and compares how many ticks it
 * stayed shown. The remaining tests turn board lights off and press the crystal.
 */
#include "board/board_lights.h"
#include "board_fixture.h"

#include <functional>
#include <vector>

namespace pinwright {
namespace {

using BoardLightTest = BoardFixture;

struct LightCase {
    const char* name;
    std::function<void(Simulator&)> start;
    std::function<bool(const BoardLayout&)> shown;
    int ticks_shown;
};

// A count is not the number of ticks shown: a reset of 7 shows the finger for 3 ticks, a step of 3
// for 2, and a run countdown of N for N-1.
TEST_F(BoardLightTest, EachLightShowsForItsCountOfTicks)
{
    const std::vector<LightCase> cases = {
        {"finger", [](Simulator& s) { s.lights.reset = 7; }, [](const BoardLayout& l) { return l.finger.shown; }, 3},
        {"step", [](Simulator& s) { s.lights.step = 3; }, [](const BoardLayout& l) { return l.step_image.shown; }, 2},
        {"transmit", light_transmit, [](const BoardLayout& l) { return l.tx_led.shown; }, 1},
        {"receive", light_receive, [](const BoardLayout& l) { return l.rx_led.shown; }, 1},
        {"power on run", [](Simulator& s) { s.run.activity_countdown = 20; },
         [](const BoardLayout& l) { return l.on_led.shown && l.usb_plug.shown && l.usb_cable.shown; }, 19},
        {"power per step", [](Simulator& s) { s.run.activity_countdown = 12; },
         [](const BoardLayout& l) { return l.on_led.shown; }, 11},
    };
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start(sim);
        int shown_ticks = 0;
        // Only the unbroken run of shown ticks from the start is counted, capped at 30. The three
        // extra ticks afterwards check that the image stays hidden.
        for (int tick = 0; tick < 30; ++tick) {
            board_lights_tick(sim);
            if (c.shown(sim.board.layout)) ++shown_ticks;
            else break;
        }
        EXPECT_EQ(shown_ticks, c.ticks_shown);
        for (int tick = 0; tick < 3; ++tick) board_lights_tick(sim);
        EXPECT_FALSE(c.shown(sim.board.layout));
    }
}

TEST_F(BoardLightTest, WithBoardLightsOffOnlyTheIntervalIsReset)
{
    // With board lights off, a tick only sets interval back from kShowAllPinsInterval to
    // kBoardLightInterval, and pending counts and shown images stay as they are.
    sim.lights.BoardLights = false;
    sim.lights.transmit = 2;
    sim.lights.interval = kShowAllPinsInterval;
    sim.board.layout.tx_led.shown = true;
    board_lights_tick(sim);
    EXPECT_EQ(sim.lights.interval, kBoardLightInterval);
    EXPECT_EQ(sim.lights.transmit, 2);
    EXPECT_TRUE(sim.board.layout.tx_led.shown);
}

TEST_F(BoardLightTest, TheCrystalLightsTheStepImageAndSteps)
{
    // Pressing the crystal sets the step count to 3, so the next tick shows the step image.
    press_crystal(sim);
    EXPECT_EQ(sim.lights.step, 3);
    // The step ran: without a sketch it says so.
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Please load a sketch first before performing a single step");
    board_lights_tick(sim);
    EXPECT_TRUE(sim.board.layout.step_image.shown);
}

}  // namespace
}  // namespace pinwright
