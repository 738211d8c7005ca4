/*
 * Exercises the pin display: load_pins resets every pin, hide_every_pin runs after a reset, and
 * show_every_pin gives a full view that the next board light tick ends. Further tests cover analog
 * labels binding to a pin caption or standing alone, and clicked indicator elements mapping back
 * to pins. Each test selects a board first, because the mapping between pins and display elements
 * depends on it. The host records status text, so coordinate presses can be read back.
 */
#include "board/board_lights.h"
#include "board/board_selection.h"
#include "board/pin_display.h"
#include "board/pin_levels.h"
#include "board_fixture.h"

namespace pinwright {
namespace {

using PinDisplayTest = BoardFixture;

TEST_F(PinDisplayTest, LoadPinsMakesEveryPinUndefinedWithItsNumber)
{
    // A mode, caption and HIGH level are set first, so the checks show that load_pins clears all
    // three.
    select_board(sim, BoardKind::Uno);
    set_pin_mode(sim, 3, PinMode::Output, "motor");
    set_pin_level(sim, 3, true);
    load_pins(sim);
    for (int pin = 0; pin < kPinCount; ++pin) {
        EXPECT_EQ(sim.pins.pins[pin].mode, PinMode::Undefined) << pin;
        EXPECT_EQ(sim.pins.pins[pin].caption, "D" + std::to_string(pin));
        EXPECT_FALSE(sim.pins.is_high(pin)) << pin;
    }
    // The analog label of A0 is pin 14's caption until analogRead names it.
    EXPECT_EQ(sim.pins.analog_label_caption(0), "D14");
}

// On the Mega, pin 54 is A0. Indicators, values, levels and modes must all be cleared. Captions
// stay only on pins 0–53, the Mega's digital range.
TEST_F(PinDisplayTest, AfterAResetNoIndicatorShowsAndTheAnalogValuesDo)
{
    select_board(sim, BoardKind::Mega);
    set_pin_mode(sim, 5, PinMode::Output, "led");
    set_pin_level(sim, 5, true);
    set_pin_level(sim, 54, true);  // A0
    set_pin_value_text(sim, 5, "200");
    show_pin_value(sim, 5);
    set_analog_label(sim, 1, "pot");
    sim.board.layout.tx_led.shown = true;
    // Left as if show-all were active, so the final check shows the reset restores the normal
    // light interval.
    sim.lights.interval = kShowAllPinsInterval;

    hide_every_pin(sim);

    for (int pin = 0; pin < kPinCount; ++pin) {
        const PinState& state = sim.pins.pins[pin];
        EXPECT_FALSE(state.indicator_shown) << pin;
        EXPECT_FALSE(state.value_shown) << pin;
        EXPECT_FALSE(sim.pins.is_high(pin)) << pin;
        EXPECT_EQ(state.recorded_level, 0) << pin;
        EXPECT_EQ(state.mode, PinMode::Undefined) << pin;
        EXPECT_EQ(state.caption_shown, pin <= 53) << pin;
    }
    // The "led" caption returns to the pin's D-number.
    EXPECT_EQ(sim.pins.pins[5].caption, "D5");
    for (int k = 0; k < kAnalogInputCount; ++k) {
        EXPECT_TRUE(sim.pins.analog[k].value_shown) << k;
        EXPECT_FALSE(sim.pins.analog_label_shown(k)) << k;
    }
    EXPECT_FALSE(sim.board.layout.tx_led.shown);
    EXPECT_FALSE(sim.board.layout.d13_led.shown);
    EXPECT_EQ(sim.lights.interval, kBoardLightInterval);
}

// On the Uno, indicators appear on pins 0–18 and labels on analog inputs 0–5 only. Input 6 lies
// beyond the Uno's six inputs and stays hidden.
TEST_F(PinDisplayTest, ShowAllPinsShowsTheBoardUntilTheNextLightTick)
{
    select_board(sim, BoardKind::Uno);
    show_every_pin(sim);
    EXPECT_EQ(sim.lights.interval, kShowAllPinsInterval);
    for (int pin = 0; pin <= 18; ++pin) EXPECT_TRUE(sim.pins.pins[pin].indicator_shown) << pin;
    for (int k = 0; k <= 5; ++k) {
        EXPECT_TRUE(sim.pins.analog_label_shown(k)) << k;
        EXPECT_TRUE(sim.pins.analog_indicator_shown(k)) << k;
    }
    EXPECT_FALSE(sim.pins.analog_label_shown(6));
    EXPECT_TRUE(sim.board.layout.finger.shown);
    EXPECT_TRUE(sim.board.layout.usb_cable.shown);

    // One tick restores the normal interval and hides the finger, but pin indicators stay shown.
    board_lights_tick(sim);
    EXPECT_EQ(sim.lights.interval, kBoardLightInterval);
    EXPECT_FALSE(sim.board.layout.finger.shown);
    EXPECT_TRUE(sim.pins.pins[0].indicator_shown);
}

TEST_F(PinDisplayTest, AnalogLabelsFollowTheBinding)
{
    select_board(sim, BoardKind::Uno);
    // On the Uno, analog 0 is pin 14, so the label becomes that pin's caption.
    set_analog_label(sim, 0, "A0");
    EXPECT_EQ(sim.pins.pins[14].caption, "A0");
    EXPECT_TRUE(sim.pins.pins[14].caption_shown);

    // On the Papilio analog input 0 (pin 48) has digital elements: its label stands alone.
    select_board(sim, BoardKind::Papilio);
    // Because pin 48 has its own digital element, the label is kept on the analog entry and pin
    // 48's caption stays "D48".
    set_analog_label(sim, 0, "sensor");
    EXPECT_EQ(sim.pins.analog[0].label_caption, "sensor");
    EXPECT_TRUE(sim.pins.analog[0].label_shown);
    EXPECT_EQ(sim.pins.pins[48].caption, "D48");

    // Out-of-range analog indices have no expectation and only need to return.
    set_analog_label(sim, 16, "none");
    set_analog_label(sim, -1, "none");
}

TEST_F(PinDisplayTest, ClickingAnInputIndicatorAlternatesWhiteAndGreen)
{
    select_board(sim, BoardKind::Uno);
    set_pin_mode(sim, 2, PinMode::Input, "button");
    // Each click on an input's indicator flips its colour between white and green and returns pin
    // 2 as the pin to test for interrupts.
    EXPECT_EQ(click_indicator(sim, IndicatorKind::Digital, 2), 2);
    EXPECT_EQ(sim.pins.pins[2].colour, kPinGreen);
    EXPECT_EQ(click_indicator(sim, IndicatorKind::Digital, 2), 2);
    EXPECT_EQ(sim.pins.pins[2].colour, kPinWhite);
}

TEST_F(PinDisplayTest, IndicatorsOfNoPinDoNothing)
{
    select_board(sim, BoardKind::Uno);
    // Digital element 14 serves no pin on the Uno (pin 14 uses analog element 0).
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Digital, 14), -1);
    // Elements 25 and 70 are beyond anything the Uno uses, so both map to -1. A click on 25 then
    // changes no level.
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Digital, 25), -1);
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Digital, 70), -1);
    EXPECT_EQ(click_indicator(sim, IndicatorKind::Digital, 25), -1);
    EXPECT_FALSE(sim.pins.is_high(25));

    // An analog click toggles the pin but asks for no interrupt test.
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Analog, 0), 14);
    EXPECT_EQ(click_indicator(sim, IndicatorKind::Analog, 0), -1);
    // The click still drives pin 14, analog 0's pin, HIGH.
    EXPECT_TRUE(sim.pins.is_high(14));
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Analog, 16), -1);

    select_board(sim, BoardKind::Papilio);
    // On the Papilio, analog element 0 serves no pin, while digital element 47 maps straight to
    // pin 47.
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Analog, 0), -1);
    EXPECT_EQ(pin_of_indicator(sim, IndicatorKind::Digital, 47), 47);
}

TEST_F(PinDisplayTest, APressOnTheBoardGivesItsCoordinates)
{
    // Coordinates are formatted as "x,y" without range checks, so a negative y stays as it is. The
    // text also goes into status field 3.
    EXPECT_EQ(coordinates_press(sim, 367, -5), "367,-5");
    EXPECT_EQ(host.status[3], "367,-5");
}

}  // namespace
}  // namespace pinwright
