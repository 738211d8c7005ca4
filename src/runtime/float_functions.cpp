// The float functions of the C library and the Arduino rounding and angle
// macros: log, log10, exp, cbrt, floor, ceil, trunc, round, fabs, radians,
// degrees, hypot, fmin, fmax, isnan and isinf.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

#include <cmath>

namespace pinwright {

namespace {

// The two factors are π/180 and 180/π, for radians() and degrees().
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// FloatResult keeps the full value, and the return is its truncate32 form for integer use. Every
// result that passes through here sets ResultType to 6.
std::int64_t float_result(Simulator& sim, double value)
{
    ValueRegisters& reg = sim.registers;
    reg.FloatResult = value;
    reg.ResultType = 6;
    return truncate32(value);
}

std::int64_t float_of_one(Simulator& sim, std::string_view text, int member)
{
    const ArgSplit call = split_call(text);
    // A call with no argument uses 0.0, so log() takes the log of 0. The value goes through
    // float_of_argument and so through the same member switch that other files use.
    return float_of_argument(sim, member, call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0);
}

std::int64_t float_of_two(Simulator& sim, std::string_view text, double (*function)(double, double))
{
    const ArgSplit call = split_call(text);
    // A count other than two gives a float 0.0, with no error reported.
    if (call.count != 2) return float_result(sim, 0.0);
    const double x = float_aware(sim, call.args[0], true);
    const double y = float_aware(sim, call.args[1], true);
    return float_result(sim, function(x, y));
}

// A test of a float that gives an int, 1 or 0.
std::int64_t float_test(Simulator& sim, std::string_view text, bool (*test)(double))
{
    const ArgSplit call = split_call(text);
    // As in float_of_one, a missing argument is tested as 0.0.
    const double x = call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0;
    // ResultType is set to 4 whatever the test gives.
    sim.registers.ResultType = 4;
    return test(x) ? 1 : 0;
}

// Any member without its own case falls to the default and is multiplied by kRadToDeg. A new
// one-argument function therefore needs a case here, or it silently becomes degrees().
double one_argument(int member, double x)
{
    switch (member) {
    case kLog: return std::log(x);
    case kLog10: return std::log10(x);
    case kExp: return std::exp(x);
    case kCbrt: return std::cbrt(x);
    case kFabs: return std::fabs(x);
    case kFloor: return std::floor(x);
    case kCeil: return std::ceil(x);
    case kTrunc: return std::trunc(x);
    case kRadians: return x * kDegToRad;
    default: return x * kRadToDeg;  // degrees
    }
}

// These wrappers give each std function a single double(double, double) or bool(double) signature,
// so it can be passed as a function pointer. Overloaded library functions cannot be passed
// directly.
double hypotenuse(double x, double y) { return std::hypot(x, y); }
double smaller(double x, double y) { return std::fmin(x, y); }
double larger(double x, double y) { return std::fmax(x, y); }
bool not_a_number(double x) { return std::isnan(x); }
bool infinite(double x) { return std::isinf(x); }

}  // namespace

// This is the entry for callers that already hold the evaluated argument. They pick a function by
// its member constant, just as the builtin_ functions below do.
std::int64_t float_of_argument(Simulator& sim, int member, double x) { return float_result(sim, one_argument(member, x)); }

// Each built-in splits its own call text and passes its member constant to float_of_one.
std::int64_t builtin_log(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kLog); }
std::int64_t builtin_log10(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kLog10); }
std::int64_t builtin_exp(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kExp); }
std::int64_t builtin_cbrt(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kCbrt); }
std::int64_t builtin_fabs(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kFabs); }
std::int64_t builtin_floor(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kFloor); }
std::int64_t builtin_ceil(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kCeil); }
std::int64_t builtin_trunc(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kTrunc); }
std::int64_t builtin_radians(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kRadians); }
std::int64_t builtin_degrees(Simulator& sim, std::string_view text) { return float_of_one(sim, text, kDegrees); }
// hypot, fmin and fmax need exactly two arguments; any other count gives 0.0.
std::int64_t builtin_hypot(Simulator& sim, std::string_view text) { return float_of_two(sim, text, hypotenuse); }
std::int64_t builtin_fmin(Simulator& sim, std::string_view text) { return float_of_two(sim, text, smaller); }
std::int64_t builtin_fmax(Simulator& sim, std::string_view text) { return float_of_two(sim, text, larger); }
// isnan and isinf give 1 or 0 through float_test.
std::int64_t builtin_isnan(Simulator& sim, std::string_view text) { return float_test(sim, text, not_a_number); }
std::int64_t builtin_isinf(Simulator& sim, std::string_view text) { return float_test(sim, text, infinite); }

// The board's round is a macro: halves go away from zero and the result is a long.
std::int64_t builtin_round(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // With no argument, x is 0.0, and round() gives 0.
    const double x = call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0;
    // Half is added away from zero before truncate32 drops the fraction. For example, 2.5 becomes
    // 3.0 and gives 3, while -2.5 becomes -3.0 and gives -3. A value of 2.4 becomes 2.9 and gives
    // 2.
    const std::int64_t value = truncate32(x >= 0 ? x + 0.5 : x - 0.5);
    ValueRegisters& reg = sim.registers;
    reg.ResultType = 5;
    // FloatResult holds the rounded whole number, so a float context sees 3.0 and not the 2.5 it
    // started from.
    reg.FloatResult = static_cast<double>(value);
    return value;
}

}  // namespace pinwright
