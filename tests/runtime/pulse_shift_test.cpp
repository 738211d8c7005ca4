/*
 * Tests the pulseIn, shiftOut, shiftIn, tone and noTone built-ins by calling each handler directly
 * with its bracketed argument text. pulseIn answers with a slider position bounded by its timeout
 * and moves the simulated clock by that answer; shiftIn reads its value from a text box; shiftOut
 * and tone record what they were given without setting pin levels or moving the clock. pulseIn and
 * shiftIn return -1 on a wrong argument count and report a sketch error.
 */
#include "io_fixture.h"

#include "board/pin_levels.h"
#include "evaluation/evaluator.h"
#include "runtime/io_builtins.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

struct PulseShiftTest : IoFixture {};

TEST_F(PulseShiftTest, PulseInReturnsTheSliderAndMovesTheClock)
{
    sim.registers.ResultType = 0;
    // With the slider untouched the pulse is 1000 us, and the clock moves by that much.
    EXPECT_EQ(builtin_pulseIn(sim, "(3, HIGH)"), 1000);
    EXPECT_EQ(sim.run.SimMicros, 1000);
    EXPECT_EQ(sim.registers.ResultType, 4);

    sim.interrupts.pulse_position = 2500;
    // A timeout of 800 below the 2500 position caps the answer at 800, sets the slider's maximum
    // to it, and moves the clock to 1000 + 800 = 1800.
    EXPECT_EQ(builtin_pulseIn(sim, "(3, HIGH, 800)"), 800);
    EXPECT_EQ(sim.interrupts.pulse_maximum, 800);
    EXPECT_EQ(sim.run.SimMicros, 1800);
    // A timeout above the slider's range widens it; the position stays.
    EXPECT_EQ(builtin_pulseIn(sim, "(3, HIGH, 1000000)"), 800);
    EXPECT_EQ(sim.interrupts.pulse_maximum, 1000000);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(PulseShiftTest, PulseInWithTheWrongCountReports)
{
    EXPECT_EQ(builtin_pulseIn(sim, "(3)"), -1);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - usage: pulseIn(pin,value,timeout)"));
    // A refused call leaves the clock at 0.
    EXPECT_EQ(sim.run.SimMicros, 0);
}

TEST_F(PulseShiftTest, ShiftOutMakesBothPinsOutputsWithoutLevels)
{
    sim.registers.ResultType = 0;
    // Both pins become outputs captioned with their numbers and stay low.
    EXPECT_EQ(builtin_shiftOut(sim, "(11, 12, MSBFIRST, 255)"), 0);
    EXPECT_EQ(sim.registers.ResultType, 4);
    EXPECT_EQ(pin(11).mode, PinMode::Output);
    EXPECT_EQ(pin(12).mode, PinMode::Output);
    EXPECT_EQ(pin(11).caption, "11");
    EXPECT_FALSE(pin_is_high(sim, 11));
    EXPECT_FALSE(pin_is_high(sim, 12));

    builtin_shiftOut(sim, "(11, 12, 255)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - shiftOut needs 4 parameters - has 3"));
}

TEST_F(PulseShiftTest, ShiftInReadsTheBoxAndDefinesBothPinNames)
{
    // The default box text gives 100, and the call defines dataPin and clkPin as names for its two
    // pins.
    EXPECT_EQ(builtin_shiftIn(sim, "(4, 5, MSBFIRST)"), 100);
    EXPECT_EQ(evaluate_argument(sim, "dataPin"), 4);
    EXPECT_EQ(evaluate_argument(sim, "clkPin"), 5);
    EXPECT_EQ(pin(4).mode, PinMode::Output);
    EXPECT_EQ(pin(5).mode, PinMode::Output);

    sim.interrupts.shift_in_text = "37";
    EXPECT_EQ(builtin_shiftIn(sim, "(4, 5, LSBFIRST)"), 37);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(PulseShiftTest, ShiftInErrors)
{
    EXPECT_EQ(builtin_shiftIn(sim, "(4, 5)"), -1);
    sim.interrupts.shift_in_text = "abc";
    // Box text that is not a number gives 0 with an error naming the call.
    EXPECT_EQ(builtin_shiftIn(sim, "(4, 5, MSBFIRST)"), 0);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - shiftIn needs 3 parameters - has 2",
                                      "Cannot Evaluate shiftIn(4, 5, MSBFIRST)"));
}

TEST_F(PulseShiftTest, ToneIsRecordedWithItsFloorsAndLeavesPinsAndClock)
{
    // A frequency of 5 is raised to 10, and without a third argument the duration is 100.
    builtin_tone(sim, "(8, 5)");
    EXPECT_EQ(sim.interrupts.tone.frequency, 10);
    EXPECT_EQ(sim.interrupts.tone.duration, 100);
    builtin_tone(sim, "(8, 440, 250)");
    EXPECT_EQ(sim.interrupts.tone.frequency, 440);
    EXPECT_EQ(sim.interrupts.tone.duration, 250);
    EXPECT_EQ(sim.interrupts.tone.count, 2);
    // noTone returns 0; neither call sets pin 8's mode or moves the clock.
    EXPECT_EQ(builtin_noTone(sim, "(8)"), 0);
    EXPECT_EQ(pin(8).mode, PinMode::Undefined);
    EXPECT_EQ(sim.run.SimMicros, 0);
}

}  // namespace
}  // namespace pinwright
