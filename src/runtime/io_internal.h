#pragma once
// Pieces the pin and clock built-ins share among their files.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The argument's value; a float or double is rounded to the nearest integer
// (ties to even), as the delays want it.
std::int64_t rounded_argument(Simulator& sim, std::string_view text);

// The caption pinMode gives a pin for its argument text.
std::string pin_caption(Simulator& sim, std::string_view argument, int pin);

// The pin takes the mode and caption, then the interrupt test runs for it.
void configure_pin(Simulator& sim, int pin, int mode, std::string_view caption);

// "<prefix><count>": the argument-count messages.
void report_count(Simulator& sim, std::string_view prefix, int count);

// 2^bits - 1 with the bits kept to a sane range.
std::int64_t full_scale(int bits);

}  // namespace pinwright
