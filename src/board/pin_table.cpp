/*
 * Names the pin modes and builds the PinTable with default captions and the start-up binding of
 * analog inputs to pins. The analog label and indicator accessors return a reference either into
 * the bound pin's state or into the input's own fields, so callers read and write the one place
 * the display uses.
 */
#include "board/pin_table.h"

namespace pinwright {

std::string_view pin_mode_name(PinMode mode)
{
    switch (mode) {
    case PinMode::Input: return "INPUT";
    case PinMode::Output: return "OUTPUT";
    case PinMode::InputPullup: return "INPUT PULLUP";
    case PinMode::System: return "SYSTEM";
    case PinMode::Undefined: return "UNDEFINED";
    }
    return "UNDEFINED";
}

PinTable::PinTable()
{
    // The default captions are "D0".."D69" and "A0".."A15".
    for (int n = 0; n < kPinCount; ++n) pins[n].caption = "D" + std::to_string(n);
    for (int k = 0; k < kAnalogInputCount; ++k) analog[k].label_caption = "A" + std::to_string(k);
    // As bound at start-up, for a board with digital pins 0..13.
    bind(14, kAnalogInputCount);
}

void PinTable::bind(int first_pin, int count)
{
    // Both maps are cleared first, so pins bound by an earlier call lose their analog elements.
    analog_element.fill(-1);
    element_pin.fill(-1);
    // This stops at count, at 16 inputs or at pin 69: bind(54, 16) binds pins 54..69, while
    // bind(62, 16) binds only 62..69 to elements 0..7.
    for (int k = 0; k < count && valid_input(k); ++k) {
        const int pin = first_pin + k;
        if (!valid(pin)) break;
        analog_element[pin] = k;
        element_pin[k] = pin;
    }
}

std::string& PinTable::analog_label_caption(int k)
{
    // k must be 0..15; it is not checked here.
    const int pin = element_pin[k];
    return pin >= 0 ? pins[pin].caption : analog[k].label_caption;
}

bool& PinTable::analog_label_shown(int k)
{
    const int pin = element_pin[k];
    return pin >= 0 ? pins[pin].caption_shown : analog[k].label_shown;
}

bool& PinTable::analog_indicator_shown(int k)
{
    const int pin = element_pin[k];
    return pin >= 0 ? pins[pin].indicator_shown : analog[k].indicator_shown;
}

}  // namespace pinwright
