#pragma once
// The state of every pin of the simulated board and of its analog inputs.

#include "board/pin_colours.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

constexpr int kPinCount = 70;           // pins 0..69
constexpr int kAnalogInputCount = 16;   // analog inputs 0..15

// Codes as the sketch sees them: INPUT 0, OUTPUT 1, INPUT_PULLUP 2.
enum class PinMode : int { Input = 0, Output = 1, InputPullup = 2, System = 3, Undefined = 4 };

// The indicator's tooltip: "INPUT", "OUTPUT", "INPUT PULLUP", "SYSTEM", "UNDEFINED".
std::string_view pin_mode_name(PinMode mode);

struct PinState {
    PinMode mode = PinMode::Undefined;
    // The indicator colour is the level: white is LOW, any other colour HIGH.
    std::uint32_t colour = kPinWhite;
    int recorded_level = 0;  // last level given; the trace records this one
    bool indicator_shown = false;
    std::string caption;
    bool caption_shown = false;
    std::string value_text;  // the value label: analogWrite value, volts, servo angle
    bool value_shown = false;
};

// An analog input's own elements. Its value label is always its own; its label
// and indicator are its own only while no pin is bound to them.
struct AnalogInput {
    std::string label_caption;
    bool label_shown = false;
    bool indicator_shown = false;
    bool value_shown = false;
};

struct PinTable {
    PinTable();

    std::array<PinState, kPinCount> pins;
    std::array<int, kAnalogInputCount> analogInputValue{};
    std::array<AnalogInput, kAnalogInputCount> analog;
    // The analog indicator and label a pin uses in place of its digital ones
    // (-1: the digital elements of its own number), and the reverse map.
    std::array<int, kPinCount> analog_element{};
    std::array<int, kAnalogInputCount> element_pin{};
    bool ShowVolts = false;  // analog value labels show volts

    // Pins first_pin .. first_pin + count - 1 take analog elements 0 .. count - 1.
    void bind(int first_pin, int count);

    static bool valid(int pin) { return pin >= 0 && pin < kPinCount; }
    static bool valid_input(int k) { return k >= 0 && k < kAnalogInputCount; }
    bool is_high(int pin) const { return valid(pin) && pins[pin].colour != kPinWhite; }
    bool is_output(int pin) const { return valid(pin) && pins[pin].mode == PinMode::Output; }

    // Analog label k and analog indicator k, through the pin bound to them.
    std::string& analog_label_caption(int k);
    bool& analog_label_shown(int k);
    bool& analog_indicator_shown(int k);
};

}  // namespace pinwright
