#pragma once
// The input side of the serial ports: characters taken from an input box,
// where a backslash escape stands for one character.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class InputBox;
class Simulator;

// The code of the first character in the box (0 when empty); consumed
// unless peeking. A backslash with its letter, or \x with two digits, is one
// character.
std::int64_t read_input_char(Simulator& sim, InputBox& box, bool consume);

// The code read_input_char would give, without reading: 0 for an empty box.
std::int64_t next_input_value(std::string_view box);

// The characters waiting, escapes counted once.
std::int64_t count_input_chars(std::string_view text);

// The bit pattern of one byte on the RX ("read") or TX ("write") pin, for the
// logic analyzer; only while "Trace On" and "Serial.Write" are both on.
void trace_serial_byte(Simulator& sim, std::string_view kind, std::string_view value_text);

}  // namespace pinwright
