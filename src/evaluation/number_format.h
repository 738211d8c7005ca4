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

// The number a base text stands for: DEC, HEX, OCT, BIN, a number written
// out, or else the value of the text as an expression.
std::int64_t base_value(Simulator& sim, std::string_view base_text);

// Prints the value (or FloatResult when ResultType is a float) in the given base text.
std::string format_number(Simulator& sim, std::string_view base, std::int64_t value);

// A float in fixed notation as the board's dtostrf writes it, right-aligned
// in `width` (left-aligned for a negative width) with `precision` decimals.
std::string dtostrf_text(double value, int width, int precision);

}  // namespace pinwright
