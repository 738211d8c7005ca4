// min, max, abs, sqrt, pow and sq: the arithmetic family of built-ins.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <cmath>
#include <string>

namespace pinwright {

namespace {

// Multiplies the low 32 bits as unsigned, where overflow wraps, then reads the product as a signed
// 32-bit value. For example, 46341 * 46341 = 2147488281 becomes -2147479015, and 65536 * 65536
// becomes 0.
std::int64_t wrap_multiply(std::int64_t a, std::int64_t b)
{
    const auto product = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b);
    return static_cast<std::int32_t>(product);
}

// Handles abs, sqrt and sq. The return is the board's integer result, and FloatResult carries the
// float result where one is made. Any other member gives 0.
std::int64_t one_argument(Simulator& sim, int member, std::int64_t a, double fa, bool was_float)
{
    ValueRegisters& reg = sim.registers;
    switch (member) {
    case kAbs: {
        const std::int64_t a32 = cut32(a);
        if (was_float) reg.FloatResult = std::fabs(fa);
        // For abs(-2147483648), a32 is -2147483648 and its negation 2147483648 cuts back to
        // -2147483648. ResultType is left as the argument's evaluation set it.
        return cut32(a32 < 0 ? -a32 : a32);
    }
    case kSqrt:
        // sqrt is always float. sqrt(10) returns 3, and a negative argument gives not-a-number,
        // which truncate32 turns into 0.
        reg.FloatResult = std::sqrt(fa);
        reg.ResultType = 6;
        return truncate32(reg.FloatResult);
    case kSq:
        if (was_float) reg.FloatResult = fa * fa;
        return wrap_multiply(a, a);
    default:
        return 0;
    }
}

// The first argument as a double: a float as it is, anything else cut to 32 bits.
double argument_real(const ValueRegisters& reg, std::int64_t a)
{
    return reg.ResultType == 6 ? reg.FloatResult : static_cast<double>(cut32(a));
}

}  // namespace

std::int64_t maths_of_two(Simulator& sim, int member, const TwoArguments& read)
{
    ValueRegisters& reg = sim.registers;
    // fa is read right after the first argument's evaluation, while the registers still describe
    // it. Only pow uses it.
    const double fa = argument_real(reg, read.first_value());
    if (member == kMin || member == kMax) {
        // The board's min and max are macros: a float on either side makes
        // the comparison and the result float.
        const Operand first = read.operand(0);
        const Operand second = read.operand(1);
        // For max(2.5, 1.5), 2.5 > 1.5, so FloatResult is 2.5 and 2 is returned.
        if (first.floating || second.floating) {
            const bool take_first = member == kMin ? first.real < second.real : first.real > second.real;
            reg.FloatResult = take_first ? first.real : second.real;
            reg.ResultType = 6;
            return truncate32(reg.FloatResult);
        }
        // Both comparisons are strict, so a tie takes the second value. The full 64-bit values are
        // compared before the winner is cut to 32 bits.
        const bool take_first = member == kMin ? first.value < second.value : first.value > second.value;
        reg.ResultType = common_type(first.type, second.type);
        return cut32(take_first ? first.value : second.value);
    }
    if (member == kPow) {
        // pow(2, 0.5) gives 1.414..., which is returned as 1. pow(2, 10) returns 1024.
        const double fb = float_aware_value(read.operand(1), false);
        reg.FloatResult = std::pow(fa, fb);
        reg.ResultType = 6;
        return truncate32(reg.FloatResult);
    }
    return 0;
}

std::int64_t maths_of_argument(Simulator& sim, int member, std::int64_t a)
{
    const ValueRegisters& reg = sim.registers;
    // argument_real takes FloatResult only for type 6, while was_float comes from is_float_type on
    // the same registers.
    return one_argument(sim, member, a, argument_real(reg, a), is_float_type(reg.ResultType));
}

std::int64_t maths_function(Simulator& sim, int member, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const ArgSplit call = split_call(text);
    // "sqrt(x) + 1" is not a plain call: the operator takes it and comes back
    // here with the bare call.
    // The other built-ins' scan hands the text over with a space appended.
    const BracketCheck brackets = check_brackets(sim, trim(text), '(', ')');
    // A nonzero balance or an early close means the text holds more than this call. Declined = 1
    // with 0 hands the text back.
    if (brackets.balance != 0 || brackets.closes_early) {
        reg.Declined = 1;
        return 0;
    }
    std::int64_t value = 0;
    if (call.count == 1) {
        value = maths_of_argument(sim, member, evaluate_argument(sim, call.args[0]));
    } else if (call.count == 2) {
        // The lambdas capture sim and call by reference. They run only inside maths_of_two, while
        // both are alive.
        value = maths_of_two(sim, member,
                             {[&] { return evaluate_argument(sim, call.args[0]); },
                              [&](int k) { return evaluate_operand(sim, call.args[static_cast<std::size_t>(k)]); }});
    } else {
        // With zero or three or more arguments, the call is reported, the value stays 0, and
        // Declined is still cleared below.
        report_error(sim, "unknown maths fn arguments " + std::string(text));
    }
    reg.Declined = 0;
    return value;
}

std::int64_t builtin_min(Simulator& sim, std::string_view text) { return maths_function(sim, kMin, text); }
std::int64_t builtin_max(Simulator& sim, std::string_view text) { return maths_function(sim, kMax, text); }
std::int64_t builtin_abs(Simulator& sim, std::string_view text) { return maths_function(sim, kAbs, text); }
std::int64_t builtin_sqrt(Simulator& sim, std::string_view text) { return maths_function(sim, kSqrt, text); }
std::int64_t builtin_pow(Simulator& sim, std::string_view text) { return maths_function(sim, kPow, text); }
std::int64_t builtin_sq(Simulator& sim, std::string_view text) { return maths_function(sim, kSq, text); }
std::int64_t builtin_square(Simulator& sim, std::string_view text) { return maths_function(sim, kSq, text); }

}  // namespace pinwright
