// log, log10, round, floor and fabs: built-ins whose result is a float.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <cmath>

namespace pinwright {

namespace {

std::int64_t logarithm(Simulator& sim, std::string_view text, double (*function)(double))
{
    const ArgSplit call = split_call(text);
    const double x = call.count > 0 ? float_aware(sim, call.args[0]) : 0.0;
    ValueRegisters& reg = sim.registers;
    reg.FloatResult = function(x);
    reg.ResultType = 6;
    return truncate32(reg.FloatResult);
}

// round and floor return the argument's integer; the float carries the result.
std::int64_t float_rounding(Simulator& sim, std::string_view text, double (*function)(double))
{
    ValueRegisters& reg = sim.registers;
    const std::int64_t v = evaluate_argument(sim, text);
    if (reg.ResultType <= 5) reg.FloatResult = static_cast<double>(v);
    reg.FloatResult = function(reg.FloatResult);
    reg.ResultType = 6;
    return v;
}

double natural_log(double x) { return std::log(x); }
double common_log(double x) { return std::log10(x); }
double nearest_even(double x) { return std::nearbyint(x); }
double toward_zero(double x) { return std::trunc(x); }

}  // namespace

std::int64_t builtin_log(Simulator& sim, std::string_view text) { return logarithm(sim, text, natural_log); }
std::int64_t builtin_log10(Simulator& sim, std::string_view text) { return logarithm(sim, text, common_log); }
std::int64_t builtin_round(Simulator& sim, std::string_view text) { return float_rounding(sim, text, nearest_even); }
std::int64_t builtin_floor(Simulator& sim, std::string_view text) { return float_rounding(sim, text, toward_zero); }

std::int64_t builtin_fabs(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count == 0) return 0;
    ValueRegisters& reg = sim.registers;
    const std::int64_t v = evaluate_argument(sim, call.args[0]);
    std::int64_t value = v;
    if (reg.ResultType == 6) {
        reg.FloatResult = std::fabs(reg.FloatResult);
        value = truncate32(reg.FloatResult);
    } else {
        reg.FloatResult = std::fabs(static_cast<double>(v));
    }
    reg.ResultType = 6;
    return value;
}

}  // namespace pinwright
