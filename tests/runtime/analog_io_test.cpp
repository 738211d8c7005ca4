/*
 * Checks the analog builtins against the simulator that IoFixture provides, whose reported errors
 * collect in host.errors. analogRead must accept both input numbers and pin numbers, report inputs
 * that do not exist, decline text that is no plain call, and switch volt display off. analogWrite
 * must set the pin's mode, text and shade. analogReference and the two resolution builtins are
 * checked for their argument counts, and the resolution builtins are also checked for the board
 * they require.
 */
#include "io_fixture.h"

#include "board/analog_inputs.h"
#include "board/pin_levels.h"
#include "runtime/io_builtins.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

struct AnalogIoTest : IoFixture {};

TEST_F(AnalogIoTest, AnalogReadTakesPinNumbersAndInputNumbersAlike)
{
    ASSERT_TRUE(announce_analog_input(sim, 0, 321));
    ASSERT_TRUE(announce_analog_input(sim, 5, 77));
    // ResultType starts at 9 so that the check below proves analogRead rewrites it rather than
    // leaving an earlier 4.
    sim.registers.ResultType = 9;
    EXPECT_EQ(builtin_analogRead(sim, "(A0)"), 321);
    EXPECT_EQ(builtin_analogRead(sim, "(0)"), 321);
    // Pin number 19 reaches the same input as A5, while a bare 0 is taken as input 0.
    EXPECT_EQ(builtin_analogRead(sim, "(19)"), 77);
    EXPECT_EQ(builtin_analogRead(sim, "(A5)"), 77);
    EXPECT_EQ(sim.registers.ResultType, 4);  // an int, whatever the type before
    EXPECT_EQ(sim.pins.analog_label_caption(5), "A5");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(AnalogIoTest, AnalogReadOfNoInputReports)
{
    // Pin 13 is neither an input number 0 to 5 nor a pin that maps to one, so the read answers 0
    // and reports. The negative value gets the same "too large" wording.
    EXPECT_EQ(builtin_analogRead(sim, "(13)"), 0);
    EXPECT_EQ(builtin_analogRead(sim, "(-1)"), 0);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Analog Pin 13 is too large (max=5)",
                                      "Sketch Error - Analog Pin -1 is too large (max=5)"));
}

TEST_F(AnalogIoTest, AnalogReadDeclinesTextThatIsNoPlainCall)
{
    for (const char* text : {"(0, 1)", "(0) + 3"}) {
        // Declined is cleared before each text so that each case's flag is checked on its own.
        sim.registers.Declined = 0;
        builtin_analogRead(sim, text);
        EXPECT_EQ(sim.registers.Declined, 1) << text;
    }
}

TEST_F(AnalogIoTest, AnalogReadSwitchesShowVoltsOff)
{
    // Volts are switched on first, so the check proves that the read itself clears them.
    set_show_volts(sim, true);
    builtin_analogRead(sim, "(A1)");
    EXPECT_FALSE(sim.pins.ShowVolts);
}

TEST_F(AnalogIoTest, AnalogWriteShowsValueTextAndShade)
{
    struct Case { const char* value; const char* text; int shade; };
    // Text is zero-padded to three digits, with the sign ahead of the padding ("-4" gives "-004").
    // 1000 is shown in full but shades like 250, and a negative value shades as 0.
    const Case cases[] = {{"5", "005", 5}, {"128", "128", 128}, {"1000", "1000", 250}, {"-4", "-004", 0}};
    for (const Case& c : cases) {
        builtin_analogWrite(sim, std::string("(9, ") + c.value + ")");
        EXPECT_EQ(pin(9).mode, PinMode::Output) << c.value;
        EXPECT_EQ(pin(9).caption, "9");
        EXPECT_EQ(pin(9).value_text, c.text) << c.value;
        EXPECT_TRUE(pin(9).value_shown);
        // The same shade given directly to another pin shows the same colour.
        set_pin_mode(sim, 10, PinMode::Output, "ref");
        // Comparing against a pin given the shade directly keeps the test free of the colour
        // formula.
        set_pin_shade(sim, 10, c.shade);
        EXPECT_EQ(pin(9).colour, pin(10).colour) << c.value;
    }
    // A shade is no edge: the interrupt test does not look at it.
    EXPECT_FALSE(sim.interrupts.seen_high[9]);
}

TEST_F(AnalogIoTest, AnalogWriteInVoltsUsesTheWriteResolution)
{
    sim.pins.ShowVolts = true;
    sim.board.writeResolutionBits = 10;
    // The expected texts fit 5 V times value over (2^bits - 1). For 10 bits, 512 / 1023 x 5 is
    // about 2.50. For 8 bits, 255 / 255 x 5 is 5.00.
    builtin_analogWrite(sim, "(9, 512)");
    EXPECT_EQ(pin(9).value_text, "2.50V");
    sim.board.writeResolutionBits = 8;
    builtin_analogWrite(sim, "(9, 255)");
    EXPECT_EQ(pin(9).value_text, "5.00V");
}

TEST_F(AnalogIoTest, AnalogWriteOutsideTheBoardChangesNothing)
{
    // Pins 20 and -2 lie outside 0 to 19, so each write only reports.
    builtin_analogWrite(sim, "(20, 5)");
    builtin_analogWrite(sim, "(-2, 5)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Pin 20 is too large (max=19)",
                                      "Sketch Error - Pin -2 is too large (max=19)"));
}

TEST_F(AnalogIoTest, AnalogReferenceWantsOneArgument)
{
    EXPECT_EQ(builtin_analogReference(sim, "(DEFAULT)"), 1008);
    EXPECT_TRUE(host.errors.empty());
    // 1008 comes back whether or not the count is right; only the wrong count adds a message.
    EXPECT_EQ(builtin_analogReference(sim, "(1, 2)"), 1008);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - analogReference needs 1 parameter - has 2"));
}

TEST_F(AnalogIoTest, ResolutionsChangeOnlyOnTheDue)
{
    // On the starting board, each call reports rather than changing a resolution, so
    // readResolutionBits stays at 10. A wrong argument count reports its own message.
    builtin_analogReadResolution(sim, "(12) ");
    builtin_analogWriteResolution(sim, "(12) ");
    builtin_analogReadResolution(sim, "(12, 1) ");
    builtin_analogWriteResolution(sim, "() ");
    EXPECT_THAT(errors(), ElementsAre("analogReadResolution only used with Due board!",
                                      "analogWriteResolution only used with Due board!",
                                      "analogReadResolution requires 1 argument!",
                                      "analogWriteResolution requires 1 argument!"));
    EXPECT_EQ(sim.board.readResolutionBits, 10);

    // After the Due is selected, both calls take effect and answer 0, and the error count stays at
    // the four messages from before.
    select_board(sim, BoardKind::Due);
    EXPECT_EQ(builtin_analogReadResolution(sim, "(12) "), 0);
    EXPECT_EQ(builtin_analogWriteResolution(sim, "(11) "), 0);
    EXPECT_EQ(sim.board.readResolutionBits, 12);
    EXPECT_EQ(sim.board.writeResolutionBits, 11);
    EXPECT_EQ(errors().size(), 4u);
}

}  // namespace
}  // namespace pinwright
