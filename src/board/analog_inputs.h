#pragma once
// The analog input values the user sets and the texts of their value labels.

#include <string>

namespace pinwright {

class Simulator;
struct BoardState;

// The full scale of an analog input: 2^readResolutionBits - 1, for 1 to 16 bits.
int analog_input_maximum(const BoardState& board);

// A value announced by the Input / Output window for input k. Only the
// board's inputs 0..maxAnalogPin take one; the value is kept within
// 0..maximum. Returns whether the input took it.
bool announce_analog_input(Simulator& sim, int k, int value);

// The input's value label: the number, or with "Show Volts" "%4.2fV" of value * 5 / 1023.
std::string analog_input_text(const Simulator& sim, int k);

// The value analogRead takes for input k (0..15).
int analog_input_value(const Simulator& sim, int k);

// "Show Volts": analog value labels show volts instead of numbers.
void set_show_volts(Simulator& sim, bool on);

}  // namespace pinwright
