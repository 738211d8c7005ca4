#pragma once
// Numbers printed as print() does: DEC, HEX, OCT, BIN, "binx" or with decimals.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// A float as the board's print shows it with `digits` decimals: rounded half
// away from zero in float arithmetic; "nan", "inf", and "ovf" past the range
// of an unsigned long.
std::string float_print_text(double value, int digits);

// Prints the value (or FloatResult when ResultType is a float) in the given base text.
std::string format_number(Simulator& sim, std::string_view base, std::int64_t value);

}  // namespace pinwright
