#pragma once
// The state of every pin of the simulated board and of its analog inputs.

#include <array>
#include <cstdint>
#include <string>

namespace pinwright {

constexpr int kPinCount = 70;           // pins 0..69
constexpr int kAnalogInputCount = 16;   // analog inputs 0..15
constexpr std::uint32_t kPinWhite = 0xFFFFFF;

// Codes as the sketch sees them: INPUT 0, OUTPUT 1, INPUT_PULLUP 2.
enum class PinMode : int { Input = 0, Output = 1, InputPullup = 2, System = 3, Undefined = 4 };

struct PinState {
    PinMode mode = PinMode::Undefined;
    // The indicator colour is the level: white is LOW, any other colour HIGH.
    std::uint32_t colour = kPinWhite;
    int recorded_level = 0;  // last level given; the trace records this one
    bool indicator_shown = false;
    std::string caption;
    std::string value_text;
};

struct PinTable {
    PinTable() { reset(); }

    std::array<PinState, kPinCount> pins;
    std::array<int, kAnalogInputCount> analogInputValue{};

    // Every pin UNDEFINED, LOW and hidden, captioned "D<n>".
    void reset()
    {
        for (int n = 0; n < kPinCount; ++n) {
            pins[n] = PinState{};
            pins[n].caption = "D" + std::to_string(n);
        }
    }

    static bool valid(int pin) { return pin >= 0 && pin < kPinCount; }
    bool is_high(int pin) const { return valid(pin) && pins[pin].colour != kPinWhite; }
    bool is_output(int pin) const { return valid(pin) && pins[pin].mode == PinMode::Output; }
};

}  // namespace pinwright
