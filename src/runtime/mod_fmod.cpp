// mod and fmod, the function-style remainder operators.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <cmath>
#include <string>

namespace pinwright {

std::int64_t builtin_mod(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // Any other count is reported and gives 0 without evaluating either argument.
    if (call.count != 2) {
        report_error(sim, "mod requires two arguments not " + std::to_string(call.count));
        return 0;
    }
    // The divisor is evaluated before the dividend, so side effects of the second argument happen
    // first.
    const std::int64_t divisor = evaluate_argument(sim, call.args[1]);
    const std::int64_t dividend = evaluate_argument(sim, call.args[0]);
    if (divisor == 0) throw EvaluationFailure("mod by zero");
    if (divisor == -1) return 0;  // the one remainder whose quotient overflows
    // C++ % truncates toward zero and keeps the dividend's sign: mod(-7, 3) is -1 and mod(7, -3)
    // is 1.
    return cut32(dividend % divisor);
}

std::int64_t builtin_fmod(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 2) {
        report_error(sim, "fmod requires two arguments not " + std::to_string(call.count));
        return 0;
    }
    const double x = float_aware(sim, call.args[0]);
    const double y = float_aware(sim, call.args[1]);
    ValueRegisters& reg = sim.registers;
    // Exact x - y * trunc(x / y); a divisor of 0 gives not-a-number.
    reg.FloatResult = std::fmod(x, y);
    reg.ResultType = 6;
    // The integer return is 0. The result is FloatResult under type 6, so fmod(7.5, 2) leaves 1.5
    // there.
    return 0;
}

}  // namespace pinwright
