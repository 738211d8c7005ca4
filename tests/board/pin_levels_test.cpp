/*
 * Checks how pin levels, modes and shades set indicator colours, the recorded level and the pin-13
 * LED, using a fixture that selects the Uno. set_pin_mode, set_pin_level and set_pin_shade all act
 * on the same PinState. Each test therefore checks what a sequence of calls leaves behind, not one
 * call alone. Error reporting for unknown mode codes, pin-number bounds and the red/blue swap for
 * file colours are covered as well.
 */
#include "board/board_selection.h"
#include "board/pin_levels.h"
#include "board_fixture.h"

#include <vector>

namespace pinwright {
namespace {

struct PinLevelTest : BoardFixture {
    // Every test starts on the Uno. pin(n) indexes the table with no bounds check, so callers keep
    // n inside it.
    PinLevelTest() { select_board(sim, BoardKind::Uno); }
    const PinState& pin(int n) const { return sim.pins.pins[n]; }
};

TEST_F(PinLevelTest, OutputPin13DrivesTheLed)
{
    set_pin_mode(sim, 13, PinMode::Output, "led");
    set_pin_level(sim, 13, true);
    // An output driven HIGH shows pure red and records level 1, which lights the board's D13 LED.
    EXPECT_EQ(pin(13).colour, kPinRed);
    EXPECT_TRUE(pin_is_high(sim, 13));
    EXPECT_EQ(pin(13).recorded_level, 1);
    EXPECT_TRUE(sim.board.layout.d13_led.shown);

    set_pin_level(sim, 13, false);
    EXPECT_EQ(pin(13).colour, kPinWhite);
    EXPECT_FALSE(pin_is_high(sim, 13));
    EXPECT_EQ(pin(13).recorded_level, 0);
    EXPECT_FALSE(sim.board.layout.d13_led.shown);

    // HIGH on a pin 13 that is no output is not pure red: no LED.
    set_pin_mode(sim, 13, PinMode::Input, "in");
    set_pin_level(sim, 13, true);
    // An input's HIGH colour is green, not pure red, so the LED stays off.
    EXPECT_FALSE(sim.board.layout.d13_led.shown);
}

// One row per mode: its display name, the label background, the colour written HIGH gives, the
// colour a shown HIGH pin takes on switching to the mode, and whether its indicator shows after
// the switch.
struct ModeCase {
    PinMode mode;
    const char* name;
    std::uint32_t background;
    std::uint32_t high;
    std::uint32_t after_high;  // colour of a shown HIGH pin switched to the mode
    bool indicator_shown;
};

// For every mode, pin 4 is driven HIGH as an input first and then switched. Undefined is the one
// mode that turns it white and hides the indicator, yet a later HIGH write shows it again in gray.
TEST_F(PinLevelTest, EachModeHasItsColoursAndKeepsOrSetsTheLevel)
{
    const std::vector<ModeCase> cases = {
        {PinMode::Input, "INPUT", kPinWhite, kPinGreen, kPinGreen, true},
        {PinMode::Output, "OUTPUT", kPinWhite, kPinRed, kPinRed, true},
        {PinMode::InputPullup, "INPUT PULLUP", kPinWhite, kPinGreen, kPinGreen, true},
        {PinMode::System, "SYSTEM", kSkyBlue, kPinBlue, kPinBlue, true},
        {PinMode::Undefined, "UNDEFINED", kWindowFace, kPinGray, kPinWhite, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pin_mode_name(c.mode), c.name);
        EXPECT_EQ(label_background(c.mode), c.background);
        EXPECT_EQ(high_colour(c.mode), c.high);

        set_pin_mode(sim, 4, PinMode::Input, "x");
        set_pin_level(sim, 4, true);
        set_pin_mode(sim, 4, c.mode, "caption");
        EXPECT_EQ(pin(4).mode, c.mode);
        EXPECT_EQ(pin(4).colour, c.after_high);
        EXPECT_EQ(pin(4).indicator_shown, c.indicator_shown);
        EXPECT_TRUE(pin(4).caption_shown);
        EXPECT_EQ(pin(4).caption, "caption");
        // The mode never changes the recorded level.
        EXPECT_EQ(pin(4).recorded_level, 1);

        // A HIGH write always shows the indicator, whatever the mode.
        set_pin_level(sim, 4, true);
        EXPECT_EQ(pin(4).colour, c.high);
        EXPECT_TRUE(pin(4).indicator_shown);
    }
}

TEST_F(PinLevelTest, ALowPinStaysLowWhenItsModeChanges)
{
    set_pin_mode(sim, 6, PinMode::Input, "b");
    set_pin_mode(sim, 6, PinMode::Output, "b");
    // A LOW input switched to output stays white.
    EXPECT_EQ(pin(6).colour, kPinWhite);
    // A pullup reads HIGH at once.
    set_pin_mode(sim, 6, PinMode::InputPullup, "b");
    // No level is written, yet the pullup makes the pin read HIGH.
    EXPECT_TRUE(pin_is_high(sim, 6));
}

TEST_F(PinLevelTest, AHiddenPinDoesNotCountAsHighWhenConfigured)
{
    set_pin_mode(sim, 7, PinMode::Output, "q");
    set_pin_level(sim, 7, true);
    // With the indicator hidden, re-applying the mode does not treat the pin as HIGH, so its
    // colour becomes white.
    sim.pins.pins[7].indicator_shown = false;
    set_pin_mode(sim, 7, PinMode::Output, "q");
    EXPECT_EQ(pin(7).colour, kPinWhite);
}

TEST_F(PinLevelTest, AnUnconfiguredPinWrittenHighIsGrayAndReadsHigh)
{
    // The pin has never been configured, so its mode is Undefined and a HIGH write uses that
    // mode's gray.
    set_pin_level(sim, 8, true);
    EXPECT_EQ(pin(8).colour, kPinGray);
    EXPECT_TRUE(pin(8).indicator_shown);
    EXPECT_TRUE(pin_is_high(sim, 8));
}

TEST_F(PinLevelTest, AnUndefinedModeCodeIsReported)
{
    set_pin_mode(sim, 5, PinMode::Output, "a");
    // Code 7 is no pin mode. The error shows it as two zero-padded digits, the mode stays Output,
    // and the caption is still replaced.
    set_pin_mode(sim, 5, 7, "seven");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Undefined pin state 07");
    EXPECT_EQ(pin(5).mode, PinMode::Output);
    EXPECT_EQ(pin(5).caption, "seven");

    // Code 1 raises no error and leaves the mode at Output.
    set_pin_mode(sim, 5, 1, "one");
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(pin(5).mode, PinMode::Output);
}

TEST_F(PinLevelTest, LevelsOutsideTheBoardChangeNothing)
{
    // PinTable::valid guards the read-back, so only indices inside the table, such as 20 and 69,
    // are checked. Negative and very large ones are only passed in.
    for (const int outside : {-1, -7, 20, 69, 70, 1000}) {
        set_pin_level(sim, outside, true);
        if (PinTable::valid(outside)) {
            EXPECT_FALSE(pin(outside).indicator_shown) << outside;
        }
    }
    set_pin_level(sim, 19, true);  // A5, the Uno's highest pin
    EXPECT_TRUE(pin_is_high(sim, 19));

    // The Due takes levels on every pin the display has.
    select_board(sim, BoardKind::Due);
    set_pin_level(sim, 69, true);
    EXPECT_TRUE(pin_is_high(sim, 69));
    set_pin_mode(sim, 70, PinMode::Output, "none");
    set_pin_mode(sim, -1, PinMode::Output, "none");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(PinLevelTest, ShadesAreRedAndLeaveTheRecordedLevel)
{
    // The colour falls off as 255 minus the shade in green and blue, so 128 gives 0xFF7F7F. The
    // recorded level stays 0.
    set_pin_shade(sim, 9, 128);
    EXPECT_EQ(pin(9).colour, 0xFF7F7Fu);
    EXPECT_TRUE(pin_is_high(sim, 9));
    EXPECT_TRUE(pin(9).indicator_shown);
    EXPECT_EQ(pin(9).recorded_level, 0);

    set_pin_shade(sim, 9, 255);
    EXPECT_EQ(pin(9).colour, kPinRed);
    set_pin_shade(sim, 9, 0);
    EXPECT_EQ(pin(9).colour, kPinWhite);
    EXPECT_FALSE(pin_is_high(sim, 9));
    // Shades above 255 clamp to full red, and negative ones to white.
    set_pin_shade(sim, 9, 400);
    EXPECT_EQ(pin(9).colour, kPinRed);
    set_pin_shade(sim, 9, -3);
    EXPECT_EQ(pin(9).colour, kPinWhite);
}

TEST_F(PinLevelTest, ValueTextsAreKeptPerPin)
{
    // The text is stored but stays hidden until show_pin_value.
    set_pin_value_text(sim, 9, "128");
    EXPECT_FALSE(pin(9).value_shown);
    show_pin_value(sim, 9);
    EXPECT_EQ(pin(9).value_text, "128");
    EXPECT_TRUE(pin(9).value_shown);
    // Pin 99 is outside the table, and the call has no visible effect.
    set_pin_value_text(sim, 99, "nowhere");
}

TEST(PinColours, FileColoursSwapRedAndBlue)
{
    // The lowest and highest bytes of a 24-bit colour are exchanged and the middle byte is kept:
    // 0x123456 becomes 0x563412. The 255 case therefore shows kPinRed has 0xFF in its top byte.
    EXPECT_EQ(swap_red_blue(255), kPinRed);
    EXPECT_EQ(swap_red_blue(kPinRed), 255u);
    EXPECT_EQ(swap_red_blue(0x123456), 0x563412u);
}

}  // namespace
}  // namespace pinwright
