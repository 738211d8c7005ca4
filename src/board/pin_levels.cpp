/*
 * Sets mode, level, shade and value text of single pins in the simulator's pin table. The
 * indicator colour is the level: white is LOW and any other colour is HIGH. So set_pin_mode keeps
 * a HIGH pin HIGH by recolouring it, set_pin_shade changes the level only through the colour, and
 * pin_is_high reads the colour back. set_pin_level is limited to the pins the current board can
 * drive, records the level for the trace and keeps the pin 13 LED in step.
 */
#include "board/pin_levels.h"

#include "board/board_state.h"
#include "engine/error_report.h"
#include "engine/simulator.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace pinwright {

namespace {

// Mode codes 0..4 match the PinMode enumerators; any other code is rejected by set_pin_mode.
constexpr int kPinModeCount = 5;

void report_undefined_mode(Simulator& sim, int mode)
{
    char text[48];
    // For example, mode 7 gives "Undefined pin state 07"; 48 bytes hold the text with any int.
    std::snprintf(text, sizeof text, "Undefined pin state %02d", mode);
    report_error(sim, text);
}

}  // namespace

std::uint32_t high_colour(PinMode mode)
{
    switch (mode) {
    case PinMode::Output: return kPinRed;
    case PinMode::Input:
    case PinMode::InputPullup: return kPinGreen;
    case PinMode::System: return kPinBlue;
    case PinMode::Undefined: return kPinGray;
    }
    // This is reached only by a value outside the enumerators, such as a cast int.
    return kPinGray;
}

std::uint32_t label_background(PinMode mode)
{
    switch (mode) {
    case PinMode::System: return kSkyBlue;
    case PinMode::Undefined: return kWindowFace;
    default: return kPinWhite;
    }
}

void set_pin_mode(Simulator& sim, int pin, int mode, std::string_view caption)
{
    if (!PinTable::valid(pin)) return;
    PinState& state = sim.pins.pins[pin];
    state.caption_shown = true;
    // Read before indicator_shown is forced on: a hidden indicator counts as LOW even if its
    // colour is not white.
    const bool was_high = state.indicator_shown && state.colour != kPinWhite;
    state.indicator_shown = true;
    state.caption = std::string(caption);
    // The caption and visibility are already set, so a bad code still changes them but leaves mode
    // and colour alone.
    if (mode < 0 || mode >= kPinModeCount) {
        report_undefined_mode(sim, mode);
        return;
    }
    state.mode = static_cast<PinMode>(mode);
    switch (state.mode) {
    case PinMode::Input:
    // For example, a HIGH red OUTPUT switched to INPUT turns green and stays HIGH; a LOW pin stays
    // white.
    case PinMode::Output: state.colour = was_high ? high_colour(state.mode) : kPinWhite; break;
    // INPUT_PULLUP is always HIGH, whatever the previous level was.
    case PinMode::InputPullup: state.colour = kPinGreen; break;
    case PinMode::System: state.colour = kPinBlue; break;
    case PinMode::Undefined:
        // UNDEFINED hides the indicator and forces LOW.
        state.indicator_shown = false;
        state.colour = kPinWhite;
        break;
    }
}

void set_pin_mode(Simulator& sim, int pin, PinMode mode, std::string_view caption)
{
    set_pin_mode(sim, pin, static_cast<int>(mode), caption);
}

int highest_level_pin(const Simulator& sim)
{
    // On other boards the analog pins follow the digital ones: maxDigitalPin 13 and maxAnalogPin 5
    // give 19.
    if (sim.board.kind == BoardKind::Due) return kPinCount - 1;
    return sim.board.maxDigitalPin + sim.board.maxAnalogPin + 1;
}

void set_pin_level(Simulator& sim, int pin, bool high)
{
    if (!PinTable::valid(pin) || pin > highest_level_pin(sim)) return;
    PinState& state = sim.pins.pins[pin];
    state.recorded_level = high ? 1 : 0;
    state.indicator_shown = true;
    state.colour = high ? high_colour(state.mode) : kPinWhite;
    // Only a HIGH OUTPUT pin is pure red, so a HIGH INPUT, which is green, leaves the LED off;
    // shades do not touch the LED.
    if (pin == 13) sim.board.layout.d13_led.shown = state.colour == kPinRed;
}

void set_pin_shade(Simulator& sim, int pin, int value)
{
    if (!PinTable::valid(pin)) return;
    // Value 255 gives fade 0, which is pure red 0xFF0000; value 0 gives fade 255, which is white
    // and reads as LOW; value 128 gives 0xFF7F7F.
    const std::uint32_t fade = 255 - static_cast<std::uint32_t>(std::clamp(value, 0, 255));
    PinState& state = sim.pins.pins[pin];
    state.colour = 0xFF0000 | (fade << 8) | fade;
    state.indicator_shown = true;
}

void set_pin_value_text(Simulator& sim, int pin, std::string_view text)
{
    if (PinTable::valid(pin)) sim.pins.pins[pin].value_text = std::string(text);
}

void show_pin_value(Simulator& sim, int pin)
{
    if (PinTable::valid(pin)) sim.pins.pins[pin].value_shown = true;
}

bool pin_is_high(const Simulator& sim, int pin) { return sim.pins.is_high(pin); }

}  // namespace pinwright
