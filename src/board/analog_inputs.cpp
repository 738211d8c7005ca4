/*
 * Keeps the analog input values in the simulator's pin table, limits them by the board's read
 * resolution, and formats them as value labels, in volts when Show Volts is on.
 */
#include "board/analog_inputs.h"

#include "engine/simulator.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

constexpr int kMinResolutionBits = 1;
constexpr int kMaxResolutionBits = 16;
constexpr double kVoltsFullScale = 1023.0;

}  // namespace

int analog_input_maximum(const BoardState& board)
{
    // 10 bits give 1023; 0 bits clamp to 1 and give 1, and 20 bits clamp to 16 and give 65535.
    const int bits = std::clamp(board.readResolutionBits, kMinResolutionBits, kMaxResolutionBits);
    return (1 << bits) - 1;
}

bool announce_analog_input(Simulator& sim, int k, int value)
{
    // An input is refused when PinTable rejects it or when it lies above the board's maxAnalogPin.
    if (!PinTable::valid_input(k) || k > sim.board.maxAnalogPin) return false;
    sim.pins.analogInputValue[k] = std::clamp(value, 0, analog_input_maximum(sim.board));
    return true;
}

std::string analog_input_text(const Simulator& sim, int k)
{
    const int value = analog_input_value(sim, k);
    if (!sim.pins.ShowVolts) return std::to_string(value);
    char text[32];
    // The integer product is divided by 1023.0: for 512, 2560 / 1023 = 2.502, shown as "2.50V".
    std::snprintf(text, sizeof text, "%4.2fV", value * 5 / kVoltsFullScale);
    return text;
}

int analog_input_value(const Simulator& sim, int k)
{
    return PinTable::valid_input(k) ? sim.pins.analogInputValue[k] : 0;
}

void set_show_volts(Simulator& sim, bool on)
{
    sim.pins.ShowVolts = on;
    // The host is refreshed so that every label is redrawn in the new form.
    sim.host.refresh();
}

}  // namespace pinwright
