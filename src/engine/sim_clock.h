#pragma once
// The simulated clock as the user sees and sets it: the millis box and the
// "ms" button that moves the clock on.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Keys of the millis box that choose the clock increment.
enum class MillisKey { NumpadDivide, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Other };

// "%d.%.3d": milliseconds, then the remaining microseconds.
std::string millis_text(std::int64_t sim_micros);
// "Press to add %.3fms".
std::string clock_button_hint(const Simulator& sim);

void add_clock_increment(Simulator& sim);
void choose_clock_increment(Simulator& sim, MillisKey key);
void set_clock_from_text(Simulator& sim, std::string_view box_text);

}  // namespace pinwright
