// map, fmap and constrain: scaling and clamping a value into a range.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <cstdint>

namespace pinwright {

namespace {

std::int32_t int_argument(Simulator& sim, const std::string& text)
{
    // The argument is evaluated in full, then narrowed to 32 bits by cut32 and cast to int32_t.
    return static_cast<std::int32_t>(cut32(evaluate_argument(sim, text)));
}

// 32-bit wrapping arithmetic, as the board's int does it.
std::int32_t wrap_sub(std::int32_t a, std::int32_t b)
{
    // The subtraction runs on uint32_t, where it wraps modulo 2^32 instead of overflowing as
    // signed int would. The cast back gives the two's-complement value, so INT32_MIN - 1 yields
    // INT32_MAX.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t wrap_add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t wrap_mul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t wrap_div(std::int32_t a, std::int32_t b)
{
    // INT32_MIN / -1 would overflow, and 0 - a wraps it back to INT32_MIN. A zero divisor is not
    // handled here, so board_map checks its range first.
    if (b == -1) return wrap_sub(0, a);  // the one quotient that overflows
    return a / b;
}

}  // namespace

std::int32_t board_map(std::int32_t x, std::int32_t in_low, std::int32_t in_high, std::int32_t out_low,
                       std::int32_t out_high)
{
    // An empty input range returns 0 rather than dividing by zero.
    if (in_high == in_low) return 0;
    // The product wraps at 32 bits before the division truncates toward zero: map(512, 0, 1023, 0,
    // 255) gives 512*255 = 130560, then /1023 = 127, then +0 = 127.
    const std::int32_t scaled = wrap_mul(wrap_sub(x, in_low), wrap_sub(out_high, out_low));
    return wrap_add(wrap_div(scaled, wrap_sub(in_high, in_low)), out_low);
}

std::int64_t builtin_map(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // A wrong argument count returns 0 without setting ResultType, and x is evaluated last, after
    // the four bounds.
    if (call.count != 5) return 0;
    const std::int32_t in_low = int_argument(sim, call.args[1]);
    const std::int32_t in_high = int_argument(sim, call.args[2]);
    const std::int32_t out_low = int_argument(sim, call.args[3]);
    const std::int32_t out_high = int_argument(sim, call.args[4]);
    const std::int32_t x = int_argument(sim, call.args[0]);
    sim.registers.ResultType = kLongType;  // map() returns a long
    return board_map(x, in_low, in_high, out_low, out_high);
}

std::int64_t builtin_fmap(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const ArgSplit call = split_call(text);
    double result = 0.0;
    // With a wrong count the result stays 0.0, but FloatResult and ResultType are still set,
    // unlike in map.
    if (call.count == 5) {
        const std::int32_t in_low = int_argument(sim, call.args[1]);
        const std::int32_t in_high = int_argument(sim, call.args[2]);
        const double out_low = float_aware(sim, call.args[3]);
        const double out_high = float_aware(sim, call.args[4]);
        const std::int32_t x = int_argument(sim, call.args[0]);
        // The input range is int and the output range float: fmap(5, 0, 10, 0.0, 1.0) gives 0 + 5
        // * 1.0 / 10 = 0.5 in FloatResult, and the int return is round_even32 of it.
        if (in_high != in_low)
            result = out_low + wrap_sub(x, in_low) * (out_high - out_low) / wrap_sub(in_high, in_low);
    }
    reg.FloatResult = result;
    reg.ResultType = 6;
    return round_even32(result);
}

// The board's constrain is a macro: with a float among the three values the
// comparison and the result are float.
std::int64_t builtin_constrain(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    // Declined is cleared before the count check, so even a rejected call leaves it 0.
    reg.Declined = 0;
    const ArgSplit call = split_call(text);
    if (call.count != 3) return 0;
    const Operand low = evaluate_operand(sim, call.args[1]);
    const Operand high = evaluate_operand(sim, call.args[2]);
    const Operand x = evaluate_operand(sim, call.args[0]);
    // One float operand makes all three compare as reals: constrain(2.7, 0, 2) sets FloatResult to
    // 2.0 and returns truncate32 of it, 2.
    if (low.floating || high.floating || x.floating) {
        reg.FloatResult = x.real < low.real ? low.real : (x.real > high.real ? high.real : x.real);
        reg.ResultType = 6;
        return truncate32(reg.FloatResult);
    }
    reg.ResultType = common_type(common_type(low.type, high.type), x.type);
    // Integers compare on their 32-bit cuts, and the chosen operand is cut again on return, so
    // constrain(300, 0, 255) gives 255.
    const std::int64_t value = cut32(x.value) < cut32(low.value)    ? low.value
                               : cut32(x.value) > cut32(high.value) ? high.value
                                                                    : x.value;
    return cut32(value);
}

}  // namespace pinwright
