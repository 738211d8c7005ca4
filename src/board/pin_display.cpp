/*
 * Hides or shows the display elements of every pin and analog input, names analog labels, and
 * reports presses on the board picture. Both hide_every_pin and show_every_pin set the board-light
 * timer interval, walk the pin table up to the board's highest pin, and reach analog labels and
 * indicators through PinTable, so that an input bound to a pin changes that pin's caption and
 * indicator. Resetting the mode goes through set_pin_mode, which also gives each pin its "D<n>"
 * caption.
 */
#include "board/pin_display.h"

#include "board/board_lights.h"
#include "board/pin_levels.h"
#include "engine/simulator.h"

#include <algorithm>
#include <string>

namespace pinwright {

namespace {

// Clamps the board's highest pin to the table, so 80 gives 69 and 53 stays 53; a negative value
// stays negative, and the loops using it then run no times.
int last_pin(int highest) { return std::min(highest, kPinCount - 1); }
int last_input(int highest) { return std::min(highest, kAnalogInputCount - 1); }

void show_board_images(BoardLayout& layout, bool shown)
{
    for (BoardImage* image : {&layout.finger, &layout.on_led, &layout.tx_led, &layout.rx_led,
                              &layout.d13_led, &layout.step_image, &layout.usb_plug,
                              &layout.usb_cable})
        image->shown = shown;
}

// Pins the reset does not make UNDEFINED still start the run LOW.
void clear_level(PinState& state)
{
    state.mode = PinMode::Undefined;
    state.colour = kPinWhite;
}

}  // namespace

void hide_every_pin(Simulator& sim)
{
    sim.lights.interval = kBoardLightInterval;
    PinTable& pins = sim.pins;
    for (PinState& state : pins.pins) {
        state.caption_shown = false;
        state.indicator_shown = false;
        state.value_shown = false;
        state.recorded_level = 0;
    }
    // Pins the board has are made UNDEFINED through set_pin_mode, which also shows their captions
    // again after the loop above hid them.
    const int digital = last_pin(sim.board.maxDigitalPin);
    for (int pin = 0; pin <= digital; ++pin)
        set_pin_mode(sim, pin, PinMode::Undefined, "D" + std::to_string(pin));
    // Pins above the board's range only get mode and colour reset; their captions stay as they
    // were, and std::max starts at 0 when the board reports a negative highest pin.
    for (int pin = std::max(digital + 1, 0); pin < kPinCount; ++pin) clear_level(pins.pins[pin]);
    for (int k = 0; k <= last_input(sim.board.maxAnalogPin); ++k) {
        // These go through element_pin, so for an input bound to a pin this hides that pin's
        // caption and indicator.
        pins.analog_label_shown(k) = false;
        pins.analog_indicator_shown(k) = false;
        pins.analog[k].value_shown = true;
    }
    show_board_images(sim.board.layout, false);
}

void show_every_pin(Simulator& sim)
{
    sim.lights.interval = kShowAllPinsInterval;
    PinTable& pins = sim.pins;
    // maxAllPins counts pins, so a value of 20 shows pins 0..19.
    for (int pin = 0; pin <= last_pin(sim.board.maxAllPins - 1); ++pin) {
        pins.pins[pin].caption_shown = true;
        pins.pins[pin].indicator_shown = true;
        pins.pins[pin].value_shown = true;
    }
    for (int k = 0; k <= last_input(sim.board.maxAnalogPin); ++k) {
        pins.analog_label_shown(k) = true;
        pins.analog_indicator_shown(k) = true;
        pins.analog[k].value_shown = true;
    }
    show_board_images(sim.board.layout, true);
}

void set_analog_label(Simulator& sim, int k, std::string_view text)
{
    // Any k outside 0..15 is ignored, because the accessors below index without checking.
    if (!PinTable::valid_input(k)) return;
    sim.pins.analog_label_caption(k) = std::string(text);
    sim.pins.analog_label_shown(k) = true;
}

std::string coordinates_press(Simulator& sim, int x, int y)
{
    const std::string text = std::to_string(x) + "," + std::to_string(y);
    // Status panel 3 is the fourth panel.
    sim.host.set_status(3, text);
    return text;
}

}  // namespace pinwright
