// Argument reading and integer cutting shared by the math built-ins.

#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/typed_stores.h"

#include <cmath>
#include <limits>

namespace pinwright {

std::int64_t cut32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

namespace {

// A float's whole part cut to 32 bits. Values beyond the 64-bit range (an
// infinity among them) saturate at the 32-bit limits; not-a-number gives 0.
std::int64_t whole_to_int32(double whole)
{
    if (std::isnan(whole)) return 0;
    constexpr double limit = 9223372036854775807.0;
    if (whole >= limit) return std::numeric_limits<std::int32_t>::max();
    if (whole <= -limit) return std::numeric_limits<std::int32_t>::min();
    return cut32(static_cast<std::int64_t>(whole));
}

}  // namespace

std::int64_t truncate32(double value)
{
    return whole_to_int32(std::trunc(value));
}

std::int64_t round_even32(double value)
{
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return whole_to_int32(std::nearbyint(value));
}

double float_aware(Simulator& sim, std::string_view argument, bool with_double)
{
    return float_aware_value(evaluate_operand(sim, argument), with_double);
}

double float_aware_value(const Operand& op, bool with_double)
{
    // A float constant such as PI counts as a float too.
    if (op.type == 6 || (with_double && op.type == 8) || (op.type == 18 && op.floating)) return op.real;
    return static_cast<double>(cut32(op.value));
}

}  // namespace pinwright
