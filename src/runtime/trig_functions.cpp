// The trigonometric built-ins: cos, sin, tan, acos, asin, atan and atan2.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace pinwright {

namespace {

// acos and asin outside -1..1 would give not-a-number: the argument is
// reported and taken as 0.
double checked_inverse_argument(Simulator& sim, std::string_view text, double x)
{
    // Arguments from -1 to 1 inclusive pass unchanged; anything else, including not-a-number, is
    // reported and replaced by 0.
    if (x >= -1.0 && x <= 1.0) return x;
    const std::string call(text);
    char message[512];
    // Only the first 400 characters of the call are copied in, which leaves room in the 512-byte
    // buffer for the rest of the message and the line number.
    std::snprintf(message, sizeof message,
                  "%s has an argument of %g (adjusted to 0) but should be >=-1 and <1 (at Line %d)",
                  call.substr(0, 400).c_str(), x, sim.lines.CurrentLine);
    report_error(sim, message);
    return 0.0;
}

double one_argument(int member, double x)
{
    switch (member) {
    case kCos: return std::cos(x);
    case kSin: return std::sin(x);
    case kTan: return std::tan(x);
    case kAcos: return std::acos(x);
    case kAsin: return std::asin(x);
    // Every member other than the five above lands here, so kAtan and a one-argument kAtan2 both
    // give the arctangent.
    default: return std::atan(x);  // atan, and atan2 with one argument
    }
}

// The result of every trigonometric built-in: a float.
std::int64_t float_result(Simulator& sim, double y)
{
    // The exact result goes to FloatResult, and the return value is the same number truncated by
    // truncate32. Callers can read either one.
    ValueRegisters& reg = sim.registers;
    reg.FloatResult = y;
    reg.ResultType = 6;
    reg.Declined = 0;
    return truncate32(y);
}

}  // namespace

// Lets a caller that already holds the evaluated argument skip the parsing in trig_function and
// still get the same result registers.
std::int64_t trig_of_argument(Simulator& sim, int member, double x) { return float_result(sim, one_argument(member, x)); }

std::int64_t trig_function(Simulator& sim, int member, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const ArgSplit call = split_call(text);
    const std::string tail = trim(call.tail);
    // Anything after the closing parenthesis other than a lone ";", or unbalanced parentheses,
    // makes this built-in decline without reporting. The statement is then not taken as a plain
    // call.
    if ((!tail.empty() && tail != ";") || check_brackets(sim, text, '(', ')').balance != 0) {
        reg.Declined = 1;
        return 0;
    }
    // No argument, or three or more, is reported. Declined stays 0, so the statement counts as
    // taken.
    if (call.count != 1 && call.count != 2) {
        report_error(sim, "unknown trig function arguments " + std::string(text));
        reg.Declined = 0;
        return 0;
    }
    double x = float_aware(sim, call.args[0], true);
    // The range check runs before the argument count is looked at, so it applies only to acos and
    // asin. It never applies to atan2's first argument.
    if (member == kAcos || member == kAsin) x = checked_inverse_argument(sim, text, x);
    if (call.count == 1) return trig_of_argument(sim, member, x);
    const double x2 = float_aware(sim, call.args[1], true);
    // atan2(y, x) takes the quadrant from both signs: atan2(1, -1) is 3pi/4.
    return float_result(sim, member == kAtan2 ? std::atan2(x, x2) : 0.0);
}

// Each built-in only fixes the member that trig_function branches on.
std::int64_t builtin_cos(Simulator& sim, std::string_view text) { return trig_function(sim, kCos, text); }
std::int64_t builtin_sin(Simulator& sim, std::string_view text) { return trig_function(sim, kSin, text); }
std::int64_t builtin_tan(Simulator& sim, std::string_view text) { return trig_function(sim, kTan, text); }
std::int64_t builtin_acos(Simulator& sim, std::string_view text) { return trig_function(sim, kAcos, text); }
std::int64_t builtin_asin(Simulator& sim, std::string_view text) { return trig_function(sim, kAsin, text); }
std::int64_t builtin_atan(Simulator& sim, std::string_view text) { return trig_function(sim, kAtan, text); }
std::int64_t builtin_atan2(Simulator& sim, std::string_view text) { return trig_function(sim, kAtan2, text); }

}  // namespace pinwright
