#pragma once
// Pieces shared by the math and conversion built-ins: argument reading with
// the float-aware rule, 32-bit wrapping and the family handlers.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Low 32 bits of a value, sign-extended back to 64.
std::int64_t cut32(std::int64_t value);
// A float truncated toward zero and cut to 32 bits; not-a-number gives 0 and
// values beyond the 64-bit range saturate at the 32-bit limits.
std::int64_t truncate32(double value);
// Rounded to nearest with ties to the even neighbour, then cut to 32 bits.
std::int64_t round_even32(double value);

// The argument's value as a double: FloatResult when the evaluation left a
// float, a float constant such as PI (or a double, when `with_double`), else
// the low 32 bits of the integer.
double float_aware(Simulator& sim, std::string_view argument, bool with_double = false);

// The family handlers: member numbers as in the dispatch tables.
std::int64_t maths_function(Simulator& sim, int member, std::string_view text);
std::int64_t trig_function(Simulator& sim, int member, std::string_view text);
std::int64_t bits_function(Simulator& sim, int member, std::string_view text);
std::int64_t char_function(Simulator& sim, int member, std::string_view text);
// strcmp, strncmp and strtok, members 14 to 16 of the character family.
std::int64_t text_compare_function(Simulator& sim, int member, std::string_view text);

}  // namespace pinwright
