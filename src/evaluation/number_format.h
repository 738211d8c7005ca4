#pragma once
// Numbers printed as print() does: DEC, HEX, OCT, BIN, "binx" or with decimals.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Prints the value (or FloatResult when ResultType is a float) in the given base text.
std::string format_number(Simulator& sim, std::string_view base, std::int64_t value);

}  // namespace pinwright
