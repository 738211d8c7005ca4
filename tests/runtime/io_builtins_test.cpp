/*
 * Checks the pin built-ins pinMode, digitalWrite and digitalRead and the pin-number macros on a
 * simulator set to the Uno, with a fresh IoFixture for each test. Each handler is called directly
 * with its argument text as a sketch would write it. Results are read back from the pin table, the
 * interrupt table, the result registers and the host's error list. Inside a test, order matters:
 * pinMode, attachInterrupt or a declaration sets up the state that a later write, read or
 * interrupt check depends on.
 */
#include "io_fixture.h"

#include "board/pin_levels.h"
#include "evaluation/evaluator.h"
#include "runtime/interrupt_table.h"
#include "runtime/io_builtins.h"
#include "source/string_pool.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Adds nothing to IoFixture and only names the suite.
struct DigitalIoTest : IoFixture {};

TEST_F(DigitalIoTest, PinModeSetsModeAndCaptionAndRunsTheInterruptTest)
{
    // The interrupt is attached before any pinMode, so the pull-up edge below is caught in slot 0
    // of pending.
    builtin_attachInterrupt(sim, "(0, isr, CHANGE)");
    builtin_pinMode(sim, "(13, OUTPUT)");
    EXPECT_EQ(pin(13).mode, PinMode::Output);
    EXPECT_EQ(pin(13).caption, "13");
    // Pin 2 as an output is still low, so no edge has been counted yet.
    builtin_pinMode(sim, "(2, OUTPUT)");
    EXPECT_EQ(sim.interrupts.pending_count, 0);

    // The pull-up raises pin 2: an edge for its interrupt.
    builtin_pinMode(sim, "(2, INPUT_PULLUP); ignored");
    EXPECT_EQ(pin(2).mode, PinMode::InputPullup);
    EXPECT_TRUE(sim.interrupts.pending[0]);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DigitalIoTest, PinModeCaptionsNameLoopLettersAndConversionsByNumber)
{
    // The caption is the number that PIN_TO_DIGITAL yields, not the text of the call.
    builtin_pinMode(sim, "(PIN_TO_DIGITAL(7), INPUT)");
    EXPECT_EQ(pin(7).caption, "7");
    EXPECT_EQ(pin(7).mode, PinMode::Input);

    // The declaration makes k exist for the next argument; k holds 4, so pin 4 is captioned with
    // that number.
    execute_pooled(sim, "int k = 4;");
    builtin_pinMode(sim, "(k, OUTPUT)");
    EXPECT_EQ(pin(4).caption, "4");

    // "a" itself is no loop letter: the caption is the text.
    execute_pooled(sim, "int a = 5;");
    builtin_pinMode(sim, "(a, OUTPUT)");
    EXPECT_EQ(pin(5).caption, "a");
}

TEST_F(DigitalIoTest, PinModeCaptionOfAnArrayElementCarriesTheIndex)
{
    // leds[k] is leds[2], which is 11; the caption keeps the array name and puts the evaluated
    // index in place of the letter k.
    execute_pooled(sim, "int leds[3] = {9, 10, 11};");
    execute_pooled(sim, "int k = 2;");
    builtin_pinMode(sim, "(leds[k], OUTPUT)");
    EXPECT_EQ(pin(11).mode, PinMode::Output);
    EXPECT_EQ(pin(11).caption, "leds[2]");
}

TEST_F(DigitalIoTest, PinModePastTheBoardReportsAndChangesNothing)
{
    // The Uno's highest pin is 19, so 25 gets one message and its indicator stays hidden.
    builtin_pinMode(sim, "(25, OUTPUT)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Pin number 25 is too large (max=19)"));
    EXPECT_FALSE(pin(25).indicator_shown);

    // Negative numbers name no pin: nothing changes and nothing breaks.
    builtin_pinMode(sim, "(-3, OUTPUT)");
    // Still only the message for 25, because -3 adds none.
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(DigitalIoTest, DigitalWriteLevelIsHighOnlyAboveZero)
{
    struct Case { const char* value; bool high; };
    // 2 counts as high while -5 and -1 count as low, so the level is high exactly when the value
    // is above zero.
    const Case cases[] = {{"HIGH", true}, {"LOW", false}, {"2", true}, {"-5", false}, {"-1", false}, {"1", true}};
    builtin_pinMode(sim, "(13, OUTPUT)");
    for (const Case& c : cases) {
        builtin_digitalWrite(sim, std::string("(13, ") + c.value + ")");
        EXPECT_EQ(pin_is_high(sim, 13), c.high) << c.value;
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DigitalIoTest, DigitalWriteRequestsAnInterruptOnEachRealEdgeOnly)
{
    builtin_pinMode(sim, "(2, OUTPUT)");
    builtin_attachInterrupt(sim, "(0, isr, CHANGE)");
    int requests = 0;
    // Starting low: HIGH, LOW, 2, -5 and the first 1 each change the level; -1 stays low and the
    // second 1 stays high, which gives five requests.
    for (const char* value : {"HIGH", "LOW", "2", "-5", "-1", "1", "1"}) {
        builtin_digitalWrite(sim, std::string("(2, ") + value + ")");
        // Taking the pending request after every write keeps one write's request from being
        // counted again on the next.
        if (!take_pending_interrupt(sim).empty()) ++requests;
    }
    EXPECT_EQ(requests, 5);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DigitalIoTest, DigitalWriteOfAModeNameAsksForPinMode)
{
    // A mode name used as the level is refused once per call, and the pin stays low.
    builtin_digitalWrite(sim, "(13, OUTPUT)");
    builtin_digitalWrite(sim, "(13, INPUT)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - OUTPUT requires pinMode instead",
                                      "Sketch Error - INPUT requires pinMode instead"));
    EXPECT_FALSE(pin_is_high(sim, 13));
}

TEST_F(DigitalIoTest, DigitalWritePastTheUnoSwitchesToTheMegaAndWrites)
{
    builtin_pinMode(sim, "(13, OUTPUT)");
    // 30 is past the Uno's 19, so one message is reported, the board becomes Mega75, and the write
    // still reaches pin 30.
    builtin_digitalWrite(sim, "(30, HIGH)");
    ASSERT_FALSE(host.errors.empty());
    EXPECT_EQ(errors()[0], "Sketch Error - digitalWrite Pin 30 past maximum of 19 (Use Mega)");
    EXPECT_EQ(sim.board.kind, BoardKind::Mega75);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(pin_is_high(sim, 30));
    EXPECT_TRUE(sim.interrupts.seen_high[30]);  // the interrupt test saw the new level
}

TEST_F(DigitalIoTest, DigitalWritePastEvenTheMegaWritesNothing)
{
    // 200 is past the Uno, which switches to the Mega, and then past the Mega, which adds a second
    // message with the Mega's maximum.
    builtin_digitalWrite(sim, "(200, HIGH)");
    // Read after the call, when the board is already the Mega.
    const int mega_max = sim.board.maxAllPins;
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - digitalWrite Pin 200 past maximum of 19 (Use Mega)",
                                      "Sketch Error - digitalWrite Pin 200 past maximum of " +
                                          std::to_string(mega_max) + ")"));
}

TEST_F(DigitalIoTest, DigitalReadConfiguresAnUnseenPinAsInput)
{
    // Cleared so that the check below shows the read itself set ResultType to 4.
    sim.registers.ResultType = 0;
    // An unconfigured pin reads 0 and becomes an INPUT captioned with its number.
    EXPECT_EQ(builtin_digitalRead(sim, "(7)"), 0);
    EXPECT_EQ(pin(7).mode, PinMode::Input);
    EXPECT_EQ(pin(7).caption, "7");
    EXPECT_EQ(sim.registers.ResultType, 4);

    // A shown pin keeps its mode; the level is read.
    builtin_pinMode(sim, "(8, OUTPUT)");
    builtin_digitalWrite(sim, "(8, HIGH)");
    EXPECT_EQ(builtin_digitalRead(sim, "(8)"), 1);
    EXPECT_EQ(pin(8).mode, PinMode::Output);
}

TEST_F(DigitalIoTest, DigitalReadPastTheBoardAndNestedReads)
{
    // The message gives the Uno's maximum, has no "(Use Mega)" hint, and the read returns 0.
    EXPECT_EQ(builtin_digitalRead(sim, "(40)"), 0);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - digitalRead Pin 40 past maximum of 19"));

    sim.registers.Declined = 0;
    // A read whose argument is another digitalRead is declined, so Declined goes from 0 to 1.
    builtin_digitalRead(sim, "(digitalRead(3))");
    EXPECT_EQ(sim.registers.Declined, 1);
}

TEST_F(DigitalIoTest, PinNumberMacros)
{
    // 19 is the Uno's last pin and 20 is none; PIN_TO_DIGITAL gives 12 back unchanged.
    EXPECT_EQ(builtin_IS_PIN_DIGITAL(sim, "(19) "), 1);
    EXPECT_EQ(builtin_IS_PIN_DIGITAL(sim, "(20) "), 0);
    EXPECT_EQ(builtin_PIN_TO_DIGITAL(sim, "(12) "), 12);
}

}  // namespace
}  // namespace pinwright
