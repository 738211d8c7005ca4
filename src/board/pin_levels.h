#pragma once
// Mode, level, shade and value text of single pins: the operations the
// built-ins, the port registers and the indicator clicks use.

#include "board/pin_colours.h"
#include "board/pin_table.h"
#include "board/port_pins.h"

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// The colour a HIGH pin of this mode shows: its caption label's text colour.
std::uint32_t high_colour(PinMode mode);
// The caption label's background for the mode.
std::uint32_t label_background(PinMode mode);

// Shows the pin with its new mode and caption; the level is kept where the
// mode allows it. Mode codes 0..4; any other is reported as an undefined
// pin state. Nothing happens for a pin outside 0..69.
void set_pin_mode(Simulator& sim, int pin, int mode, std::string_view caption);
void set_pin_mode(Simulator& sim, int pin, PinMode mode, std::string_view caption);

// Records and shows the level; nothing happens for a pin the board lacks.
// Pin 13's LED shows while its indicator is pure red.
void set_pin_level(Simulator& sim, int pin, bool high);

// Shows a shade of red for 0..255 (0 is white and so LOW); the recorded
// level stays. Values outside 0..255 are taken as the nearest end.
void set_pin_shade(Simulator& sim, int pin, int value);

void set_pin_value_text(Simulator& sim, int pin, std::string_view text);
void show_pin_value(Simulator& sim, int pin);

// HIGH exactly when the indicator colour is not white.
bool pin_is_high(const Simulator& sim, int pin);

// The highest pin number a level can be given on the current board.
int highest_level_pin(const Simulator& sim);

}  // namespace pinwright
