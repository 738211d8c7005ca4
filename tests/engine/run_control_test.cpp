/*
 * Checks run control on a bare Simulator wired to a HeadlessHost, with no sketch loaded by the
 * fixture. The areas covered are parsing and printing the millisecond clock box, the increment
 * keys, the run toggle's timer settings and the pause countdown. The tests also cover breakpoint
 * slots and their checks, and the errors for stepping with no sketch. Each test calls the engine's
 * free functions directly. It then reads the results from sim fields and from the host's status
 * slots and error list.
 */
#include "engine/breakpoints.h"
#include "engine/headless_host.h"
#include "engine/hidden_commands.h"
#include "engine/sim_clock.h"
#include "engine/simulator.h"
#include "engine/step.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

struct RunControl : ::testing::Test {
    HeadlessHost host;
    // This is declared after host, so host already exists when sim is constructed from it, since
    // members are built in declaration order.
    Simulator sim{host};
};

TEST_F(RunControl, MillisBoxSetsTheClock)
{
    struct Case { const char* text; std::int64_t micros; };
    // Digits after the point are read as a plain count of microseconds, not as a fraction: 12.5
    // gives 12 ms plus 5 µs, while 12.500 gives 12500. Empty or non-numeric text gives 0.
    const Case cases[] = {{"12", 12000}, {"12.5", 12005}, {"12.500", 12500}, {"0.001", 1}, {"", 0}, {"abc", 0}};
    for (const Case& c : cases) {
        set_clock_from_text(sim, c.text);
        EXPECT_EQ(sim.run.SimMicros, c.micros) << c.text;
    }
    // Formatting pads the microseconds to three digits, so 999 prints as 0.999.
    EXPECT_EQ(millis_text(12005), "12.005");
    EXPECT_EQ(millis_text(999), "0.999");
}

TEST_F(RunControl, MillisKeysChooseTheIncrement)
{
    choose_clock_increment(sim, MillisKey::F9);
    // F9 picks a negative increment of ten seconds in microseconds, so adding it moves the clock
    // back.
    EXPECT_EQ(sim.run.ClockIncrement, -10000000);
    sim.run.SimMicros = 20000000;
    add_clock_increment(sim);
    EXPECT_EQ(sim.run.SimMicros, 10000000);  // ten seconds back
    choose_clock_increment(sim, MillisKey::NumpadDivide);
    EXPECT_EQ(sim.run.ClockIncrement, 10);
    EXPECT_EQ(clock_button_hint(sim), "Press to add 0.010ms");
    // A key with no increment of its own leaves the last choice, 10, in place.
    choose_clock_increment(sim, MillisKey::Other);
    EXPECT_EQ(sim.run.ClockIncrement, 10);
}

TEST_F(RunControl, RunToggleWithZeroDelayRunsAtFullSpeed)
{
    sim.run.AutoStep = 0;
    toggle_run(sim);
    EXPECT_TRUE(sim.run.Running);
    EXPECT_TRUE(sim.run.timer_enabled);
    // An AutoStep of 0 gives a timer interval of 0 and also turns off line following.
    EXPECT_EQ(sim.run.timer_interval, 0);
    EXPECT_FALSE(sim.lines.FollowLine);
    toggle_run(sim);
    EXPECT_FALSE(sim.run.timer_enabled);

    sim.run.AutoStep = -3;
    toggle_run(sim);
    // With AutoStep -3 the interval comes out as 2.
    EXPECT_EQ(sim.run.timer_interval, 2);
}

TEST_F(RunControl, FastestRunStopsFollowingTheLine)
{
    sim.run.AutoStep = 1;
    toggle_run(sim);
    EXPECT_FALSE(sim.lines.FollowLine);
    EXPECT_EQ(host.status[2], "Running");
}

TEST_F(RunControl, PausedTickShowsTheTimeLeftAndDoesNothing)
{
    sim.lines.tabs[1].lines = {"x;"};
    sim.run.RunPause = 5;
    run_tick(sim);
    // A RunPause of 5 shows 2.5s in status slot 3, and the tick neither steps nor moves the clock.
    EXPECT_EQ(host.status[3], "2.5s");
    EXPECT_EQ(sim.run.SimMicros, 0);
    half_second_tick(sim);
    EXPECT_EQ(sim.run.RunPause, 5);
    // RunPause falls by one only on every second half-second tick.
    half_second_tick(sim);
    EXPECT_EQ(sim.run.RunPause, 4);  // once per second
}

TEST_F(RunControl, BreakpointsToggleAndWrapAfterFiftySlots)
{
    toggle_breakpoint(sim, 9, 1);
    EXPECT_EQ(sim.breakpoints.points[1].line, 9);
    EXPECT_EQ(host.status[1], "Breakpoint1 set on Line 10");
    toggle_breakpoint(sim, 9, 1);
    EXPECT_EQ(sim.breakpoints.points[1].line, -1);
    EXPECT_EQ(host.status[1], "Breakpoint1 cleared on line 10");

    // Fifty more sets go round the slots. Afterwards the next slot is 2, and a new set overwrites
    // whatever slot 2 held.
    for (int line = 100; line < 150; ++line) toggle_breakpoint(sim, line, 1);
    EXPECT_EQ(sim.breakpoints.NextBreakpointSlot, 2);
    toggle_breakpoint(sim, 500, 1);  // slot 2 is reused
    EXPECT_EQ(sim.breakpoints.points[2].line, 500);

    clear_breakpoints(sim);
    EXPECT_EQ(sim.breakpoints.points[2].line, -1);
    EXPECT_EQ(sim.breakpoints.NextBreakpointSlot, 1);
}

TEST_F(RunControl, BreakpointStopsOnItsLineInAnyTab)
{
    toggle_breakpoint(sim, 4, 1);
    // The breakpoint was set with tab 1, yet it still matches CurrentLine while tab 3 is selected.
    select_tab(sim, 3);
    sim.lines.CurrentLine = 4;
    sim.run.Running = true;
    EXPECT_TRUE(check_breakpoints(sim));
    // A hit stops the run and names its slot in status slot 2.
    EXPECT_FALSE(sim.run.Running);
    EXPECT_EQ(host.status[2], "BreakPoint 1");
    sim.lines.CurrentLine = 5;
    EXPECT_FALSE(check_breakpoints(sim));
}

// Steps skip the slots while none holds a line: clearing, reusing a slot and
// setting again must leave the one still set found.
TEST_F(RunControl, TheLastBreakpointLeftStillStops)
{
    sim.lines.CurrentLine = 7;
    sim.run.Running = true;
    toggle_breakpoint(sim, 7, 1);
    toggle_breakpoint(sim, 7, 1);
    EXPECT_FALSE(check_breakpoints(sim));
    for (int line = 100; line < 150; ++line) toggle_breakpoint(sim, line, 1);
    toggle_breakpoint(sim, 7, 1);  // takes the slot of line 101, which was set
    for (int line = 100; line < 150; ++line)
        if (line != 101) toggle_breakpoint(sim, line, 1);
    EXPECT_TRUE(check_breakpoints(sim));
    toggle_breakpoint(sim, 7, 1);
    sim.run.Running = true;
    EXPECT_FALSE(check_breakpoints(sim));
    EXPECT_TRUE(sim.run.Running);
    // The command takes the one-based number, so breakpoint(8) stops at CurrentLine 7.
    run_hidden_command_text(sim, "breakpoint(8)");
    EXPECT_TRUE(check_breakpoints(sim));
    clear_breakpoints(sim);
    EXPECT_FALSE(check_breakpoints(sim));
}

TEST_F(RunControl, ConditionalBreakpointStopsOnlyOnAPositiveValue)
{
    sim.breakpoints.place(1, 4, 1);
    sim.breakpoints.points[1].condition = "-1";
    sim.lines.CurrentLine = 4;
    // A condition of -1 does not stop; only a positive value does, and the status then quotes the
    // condition.
    EXPECT_FALSE(check_breakpoints(sim));
    sim.breakpoints.points[1].condition = "1";
    EXPECT_TRUE(check_breakpoints(sim));
    EXPECT_EQ(host.status[2], "BreakPoint 1 on condition (1)");
}

TEST_F(RunControl, SteppingWithoutASketchIsReported)
{
    step_into(sim);
    step_over(sim);
    step_out(sim);
    // Each stepping command reports its own error, naming the action, instead of stepping.
    ASSERT_EQ(host.errors.size(), 3u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Please load a sketch first before performing a single step");
    EXPECT_EQ(host.errors[1].message, "Sketch Error - Please load a sketch first before performing a step over");
    EXPECT_EQ(host.errors[2].message, "Sketch Error - Please load a sketch first before performing a step out of");
}

}  // namespace
}  // namespace pinwright
