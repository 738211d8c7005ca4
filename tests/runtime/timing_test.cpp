/*
 * Drives delay, delayMicroseconds, millis and micros directly against the simulator's run state,
 * each given its argument text with the parentheses. The two waits advance SimMicros and set
 * RunPause and activity_countdown, and only delay can set a pause. millis and micros read
 * SimMicros back cut to 32 bits, and decline any text that goes on after the empty argument list.
 */
#include "io_fixture.h"

#include "runtime/io_builtins.h"

namespace pinwright {
namespace {

struct TimingTest : IoFixture {};

TEST_F(TimingTest, DelayMovesTheClockAndPausesLongWaits)
{
    sim.run.timer_enabled = true;
    builtin_delay(sim, "(1000)");
    EXPECT_EQ(sim.run.SimMicros, 1000000);
    // With the timer on, a one-second wait sets a pause; the 300 ms wait after it leaves RunPause
    // at 0.
    EXPECT_EQ(sim.run.RunPause, 2);
    EXPECT_EQ(sim.run.activity_countdown, 12);

    sim.run.RunPause = 0;
    builtin_delay(sim, "(300)");
    EXPECT_EQ(sim.run.SimMicros, 1300000);
    EXPECT_EQ(sim.run.RunPause, 0);
    EXPECT_EQ(sim.run.activity_countdown, 15);
}

TEST_F(TimingTest, DelayRoundsFloatArgumentsToEven)
{
    struct Case { const char* arg; std::int64_t micros; };
    // Halves round to the even millisecond: 1.5 and 2.5 both give 2 ms, that is 2000 µs, and 0.4
    // gives nothing.
    const Case cases[] = {{"(1.5)", 2000}, {"(2.5)", 2000}, {"(0.4)", 0}, {"(7)", 7000}};
    for (const Case& c : cases) {
        sim.run.SimMicros = 0;
        builtin_delay(sim, c.arg);
        EXPECT_EQ(sim.run.SimMicros, c.micros) << c.arg;
    }
}

TEST_F(TimingTest, NegativeDelayMovesBackWithoutPause)
{
    sim.run.SimMicros = 5000000;
    builtin_delay(sim, "(-2000)");
    EXPECT_EQ(sim.run.SimMicros, 3000000);
    EXPECT_EQ(sim.run.RunPause, 0);
}

TEST_F(TimingTest, DelayMicrosecondsNeverPauses)
{
    sim.run.timer_enabled = true;
    builtin_delayMicroseconds(sim, "(10)");
    // 2.5 µs rounds to 2, so 10 + 2 = 12.
    builtin_delayMicroseconds(sim, "(2.5)");
    EXPECT_EQ(sim.run.SimMicros, 12);
    builtin_delayMicroseconds(sim, "(3000000)");
    EXPECT_EQ(sim.run.RunPause, 0);
    EXPECT_EQ(sim.run.activity_countdown, 32);
}

TEST_F(TimingTest, MillisAndMicrosReadTheClock)
{
    builtin_delay(sim, "(1500)");
    sim.registers.ResultType = 0;
    EXPECT_EQ(builtin_millis(sim, "()"), 1500);
    EXPECT_EQ(sim.registers.ResultType, 11);
    sim.registers.ResultType = 0;
    EXPECT_EQ(builtin_micros(sim, "()"), 1500000);
    EXPECT_EQ(sim.registers.ResultType, 11);

    // Both are unsigned longs and roll over at 32 bits, as on the board.
    sim.run.SimMicros = std::int64_t{5000000000} * 1000;
    // 5000000000 ms does not fit in 32 bits, so only its low 32 bits come back.
    EXPECT_EQ(builtin_millis(sim, "()"), 5000000000LL & 0xFFFFFFFF);
    EXPECT_EQ(builtin_micros(sim, "()"), (std::int64_t{5000000000} * 1000) & 0xFFFFFFFF);
}

TEST_F(TimingTest, ClockQueriesDeclineLongerTexts)
{
    sim.registers.Declined = 0;
    // Anything after "()" sets Declined.
    builtin_millis(sim, "() - start");
    EXPECT_EQ(sim.registers.Declined, 1);
    sim.registers.Declined = 0;
    builtin_micros(sim, "() > last + 5");
    EXPECT_EQ(sim.registers.Declined, 1);
}

}  // namespace
}  // namespace pinwright
