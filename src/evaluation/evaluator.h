#pragma once
// The expression evaluator: reduces an expression text to a 64-bit value and
// leaves its kind in the value registers.

#include "evaluation/value_registers.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The value of an expression text; sets ResultType and FloatResult or TextResult.
std::int64_t evaluate_argument(Simulator& sim, std::string_view text);

// The value of a variable, element, member or pointer name; ValueFound says whether it exists.
std::int64_t find_var(Simulator& sim, std::string_view name);

// The characters of a char array from element `start` up to the first 0 or
// the first missing element: the array read as a text.
std::string char_array_text(const Simulator& sim, const std::string& name, int start);

// The last value converted to a cast's type: a float is truncated, the value
// wrapped, and FloatResult or TextResult set for float and String casts.
// The registers still describe the value being converted.
std::int64_t convert_to_type(Simulator& sim, std::int64_t value, int cast_type);

// A functional cast "type(expression) rest": the argument's value converted to
// the type in CastType, then the rest applied to it; CastType is 0 afterwards.
std::int64_t cast_value(Simulator& sim, std::string_view text);

// "(type) operand rest": the operand right after the cast converted, then
// the rest of the expression applied to it.
std::int64_t cast_operand(Simulator& sim, int cast_type, std::string_view rest);

// A float as text that reads back as the same float, and as a float.
std::string float_literal(double value);
// The last value as literal text of its own type (7.0, 100000L, 65535U), to
// take its place in the expression it came from.
std::string literal_of_value(const ValueRegisters& reg, std::int64_t value);

}  // namespace pinwright
