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

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

std::int64_t float_result(Simulator& sim, double value)
{
    ValueRegisters& reg = sim.registers;
    reg.FloatResult = value;
    reg.ResultType = 6;
    return truncate32(value);
}

std::int64_t float_of_one(Simulator& sim, std::string_view text, double (*function)(double))
{
    const ArgSplit call = split_call(text);
    const double x = call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0;
    return float_result(sim, function(x));
}

std::int64_t float_of_two(Simulator& sim, std::string_view text, double (*function)(double, double))
{
    const ArgSplit call = split_call(text);
    if (call.count != 2) return float_result(sim, 0.0);
    const double x = float_aware(sim, call.args[0], true);
    const double y = float_aware(sim, call.args[1], true);
    return float_result(sim, function(x, y));
}

// A test of a float that gives an int, 1 or 0.
std::int64_t float_test(Simulator& sim, std::string_view text, bool (*test)(double))
{
    const ArgSplit call = split_call(text);
    const double x = call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0;
    sim.registers.ResultType = 4;
    return test(x) ? 1 : 0;
}

double natural_log(double x) { return std::log(x); }
double common_log(double x) { return std::log10(x); }
double exponential(double x) { return std::exp(x); }
double cube_root(double x) { return std::cbrt(x); }
double magnitude(double x) { return std::fabs(x); }
double round_down(double x) { return std::floor(x); }
double round_up(double x) { return std::ceil(x); }
double toward_zero(double x) { return std::trunc(x); }
double to_radians(double x) { return x * kDegToRad; }
double to_degrees(double x) { return x * kRadToDeg; }
double hypotenuse(double x, double y) { return std::hypot(x, y); }
double smaller(double x, double y) { return std::fmin(x, y); }
double larger(double x, double y) { return std::fmax(x, y); }
bool not_a_number(double x) { return std::isnan(x); }
bool infinite(double x) { return std::isinf(x); }

}  // namespace

std::int64_t builtin_log(Simulator& sim, std::string_view text) { return float_of_one(sim, text, natural_log); }
std::int64_t builtin_log10(Simulator& sim, std::string_view text) { return float_of_one(sim, text, common_log); }
std::int64_t builtin_exp(Simulator& sim, std::string_view text) { return float_of_one(sim, text, exponential); }
std::int64_t builtin_cbrt(Simulator& sim, std::string_view text) { return float_of_one(sim, text, cube_root); }
std::int64_t builtin_fabs(Simulator& sim, std::string_view text) { return float_of_one(sim, text, magnitude); }
std::int64_t builtin_floor(Simulator& sim, std::string_view text) { return float_of_one(sim, text, round_down); }
std::int64_t builtin_ceil(Simulator& sim, std::string_view text) { return float_of_one(sim, text, round_up); }
std::int64_t builtin_trunc(Simulator& sim, std::string_view text) { return float_of_one(sim, text, toward_zero); }
std::int64_t builtin_radians(Simulator& sim, std::string_view text) { return float_of_one(sim, text, to_radians); }
std::int64_t builtin_degrees(Simulator& sim, std::string_view text) { return float_of_one(sim, text, to_degrees); }
std::int64_t builtin_hypot(Simulator& sim, std::string_view text) { return float_of_two(sim, text, hypotenuse); }
std::int64_t builtin_fmin(Simulator& sim, std::string_view text) { return float_of_two(sim, text, smaller); }
std::int64_t builtin_fmax(Simulator& sim, std::string_view text) { return float_of_two(sim, text, larger); }
std::int64_t builtin_isnan(Simulator& sim, std::string_view text) { return float_test(sim, text, not_a_number); }
std::int64_t builtin_isinf(Simulator& sim, std::string_view text) { return float_test(sim, text, infinite); }

// The board's round is a macro: halves go away from zero and the result is a long.
std::int64_t builtin_round(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    const double x = call.count > 0 ? float_aware(sim, call.args[0], true) : 0.0;
    const std::int64_t value = truncate32(x >= 0 ? x + 0.5 : x - 0.5);
    ValueRegisters& reg = sim.registers;
    reg.ResultType = 5;
    reg.FloatResult = static_cast<double>(value);
    return value;
}

}  // namespace pinwright
