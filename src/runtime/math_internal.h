#pragma once
// Pieces shared by the math and conversion built-ins: argument reading with
// the float-aware rule, 32-bit wrapping and the family handlers.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;
struct Operand;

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
// float_aware's reading of an operand already evaluated.
double float_aware_value(const Operand& op, bool with_double);

// The family handlers: member numbers as in the dispatch tables.
enum MathsMember { kMin = 1, kMax, kAbs, kSqrt, kPow, kSq };
// abs, sqrt or sq of an argument just evaluated to `a`, read with the kind
// its evaluation left in the registers: the call's text and a compiled call
// both come here.
std::int64_t maths_of_argument(Simulator& sim, int member, std::int64_t a);
// The arguments of min, max and pow as the handler reads them: the first as
// evaluate_argument reads it, then argument k (0 or 1) as evaluate_operand does.
struct TwoArguments {
    std::function<std::int64_t()> first_value;
    std::function<Operand(int k)> operand;
};
// min, max or pow: min and max read the first argument again as an operand.
std::int64_t maths_of_two(Simulator& sim, int member, const TwoArguments& read);
enum TrigMember { kCos = 1, kSin, kTan, kAcos, kAsin, kAtan, kAtan2 };
// cos, sin, tan or atan of an argument read as float_aware reads it (doubles
// too); acos and asin check theirs against the call's text first.
std::int64_t trig_of_argument(Simulator& sim, int member, double x);
enum FloatMember { kLog = 1, kLog10, kExp, kCbrt, kFabs, kFloor, kCeil, kTrunc, kRadians, kDegrees };
// log, log10, exp, cbrt, fabs, floor, ceil, trunc, radians or degrees of an
// argument read as float_aware reads it (doubles too).
std::int64_t float_of_argument(Simulator& sim, int member, double x);
std::int64_t maths_function(Simulator& sim, int member, std::string_view text);
std::int64_t trig_function(Simulator& sim, int member, std::string_view text);
std::int64_t bits_function(Simulator& sim, int member, std::string_view text);
std::int64_t char_function(Simulator& sim, int member, std::string_view text);
// strcmp, strncmp and strtok, members 14 to 16 of the character family.
std::int64_t text_compare_function(Simulator& sim, int member, std::string_view text);

}  // namespace pinwright
