#pragma once
// The line-length capacity: a longer line is reported, never taken apart.

#include <cstddef>
#include <string_view>

namespace pinwright {

class Simulator;

constexpr std::size_t kMaxLineLength = 131072;
// What an error shows of a line longer than the capacity: its start.
constexpr std::size_t kShownLineLength = 80;

// Reports a line longer than kMaxLineLength; true when it is that long.
bool line_too_long(Simulator& sim, std::string_view line);

}  // namespace pinwright
