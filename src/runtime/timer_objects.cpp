// TimerOne, TimerTwo and TimerThree, and FreqCounter.

#include "runtime/timer_objects.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "runtime/library_objects.h"
#include "runtime/library_requirements.h"
#include "source/string_pool.h"

#include <array>
#include <charconv>
#include <string>

namespace pinwright {

namespace {

constexpr std::int64_t kDefaultPeriod = 1000000;  // the libraries' one second

// Indexed by member - 1: timer member 1 needs TimerOne, 2 needs TimerTwo and 3 needs TimerThree.
constexpr std::array<RequiredLibrary, kTimerCount> kTimerLibraries = {
    RequiredLibrary::TimerOne, RequiredLibrary::TimerTwo, RequiredLibrary::TimerThree};

// A timer runs while its period is positive; stop sets it to -1.
bool running(const InterruptTimer& timer) { return timer.period > 0; }

// The counter starts again from 0 with this period.
void run_with_period(Simulator& sim, InterruptTimer& timer, std::int64_t period)
{
    // Zero or a negative period falls back to one second, so a started timer is never left looking
    // stopped.
    if (period <= 0) period = kDefaultPeriod;
    timer.period = timer.saved_period = period;
    timer.next_due = sim.run.SimMicros + period;
}

void stop(InterruptTimer& timer)
{
    // A stopped timer keeps the period it ran with, however often it is stopped.
    if (running(timer)) timer.saved_period = timer.period;
    timer.period = -1;
}

std::string routine_name(std::string_view text)
{
    std::string name = trim(text);
    // "&isr" and "isr" name the same routine.
    if (name.starts_with('&')) name = trim(std::string_view(name).substr(1));
    return name;
}

bool attach(Simulator& sim, InterruptTimer& timer, const ArgSplit& call)
{
    const std::string name = routine_name(call.args[0]);
    // A period given restarts the timer; without one, a stopped timer that never held a period
    // starts at one second, while one stopped after running stays stopped.
    if (call.count >= 2) run_with_period(sim, timer, evaluate_argument(sim, call.args[1]));
    else if (!running(timer) && timer.saved_period <= 0) run_with_period(sim, timer, kDefaultPeriod);
    // The name is kept even when no such routine exists; the error is reported after.
    timer.routine = name;
    if (sim.subroutines.find(name) < 0) {
        report_error(sim, "Sketch Error - unable to find timer interrupt routine " + name);
        return false;
    }
    return true;
}

// pwm(pin, duty [, period]) and setPwmDuty(pin, duty): a duty of 0..1023 is
// the board's analogWrite of 0..255.
void pwm(Simulator& sim, InterruptTimer& timer, const ArgSplit& call)
{
    if (call.count < 2) return;
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    evaluate_argument(sim, call.args[1]);
    // The period changes before the pin is checked, so it also takes effect for a rejected pin.
    if (call.count >= 3) run_with_period(sim, timer, evaluate_argument(sim, call.args[2]));
    if (pin != 9 && pin != 10) {
        report_error(sim, "Sketch Error - pwm pin must be 9 or 10");
        return;
    }
    // The duty is passed as text and divided by 4 in the statement run, so 1023 becomes 255 and
    // 512 becomes 128.
    execute_pooled(sim, "analogWrite(" + call.args[0] + ",(" + call.args[1] + ")/4);");
}

std::int64_t run_method(Simulator& sim, InterruptTimer& timer, int member, const std::string& method,
                        const ArgSplit& call)
{
    // An empty argument list counts as no argument, so "initialize()" takes the default period.
    const bool has_argument = call.count >= 1 && !trim(call.args[0]).empty();
    if (method == "initialize" || method == "setPeriod") {
        run_with_period(sim, timer, has_argument ? evaluate_argument(sim, call.args[0]) : kDefaultPeriod);
    } else if (method == "attachInterrupt") {
        if (!has_argument) return 0;
        attach(sim, timer, call);
    } else if (method == "detachInterrupt") {
        // The timer counts on; only its routine is no longer entered.
        timer.routine.clear();
    } else if (method == "stop") {
        stop(timer);
    } else if (method == "start" || method == "restart" || method == "resume") {
        // The routine attached stays attached.
        run_with_period(sim, timer, running(timer) ? timer.period : timer.saved_period);
    } else if (method == "read") {
        sim.registers.ResultType = kUnsignedLongType;
        // Microseconds since the current period began: with period 1000 started at 5000, next_due
        // is 6000, and at SimMicros 5300 this gives 300.
        return running(timer) ? sim.run.SimMicros + timer.period - timer.next_due : 0;
    } else if (method == "pwm" || method == "setPwmDuty") {
        pwm(sim, timer, call);
        return 0;
    } else if (method == "disablePwm") {
        if (has_argument) execute_pooled(sim, "pinMode(" + call.args[0] + ",INPUT);");
        return 0;
    } else {
        report_error(sim, "Unknown Timer" + std::to_string(member) + " function: " + method);
        return 0;
    }
    // The methods that set the period, the routine or the running state return 1.
    return 1;
}

// The integer in the shiftIn box, 0 when it holds none.
std::int64_t shift_in_number(const Simulator& sim)
{
    const std::string text = trim(sim.interrupts.shift_in_text);
    std::int64_t value = 0;
    // from_chars leaves value at 0 when the text does not start with a number and stops at the
    // first non-digit, so "12 Hz" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::int64_t timer_object(Simulator& sim, std::string_view text, int member)
{
    const std::string rest = method_text(text);
    // Only ".method(args)" on a timer numbered 1 .. kTimerCount is handled here; anything else is
    // declined.
    if (!rest.starts_with('.') || !plain_method_call(rest) || member < 1 || member > kTimerCount)
        return decline(sim);
    // Without the timer's library the call yields 0 and the timer is left untouched.
    if (!library_included(sim, kTimerLibraries[static_cast<std::size_t>(member - 1)])) return 0;
    const ArgSplit call = split_call(rest.substr(1));
    return run_method(sim, sim.timers.timers[static_cast<std::size_t>(member - 1)], member, trim(call.head), call);
}

std::int64_t builtin_FreqCounter(Simulator& sim, std::string_view text)
{
    if (!library_included(sim, RequiredLibrary::FreqCounter)) return missing_library_result(RequiredLibrary::FreqCounter);
    const std::string rest = method_text(text);
    if (rest.find('(') != std::string::npos) {
        const ArgSplit call = split_call(rest);
        // Of the calls, only start with exactly one argument yields 1.
        return trim(call.head) == "start" && call.count == 1 ? 1 : 0;
    }
    // "f_ready == 1": the comparison is the expression's, which brings the bare name back.
    for (const std::string_view query : {"f_ready", "f_freq"}) {
        if (!rest.starts_with(query)) continue;
        // Only the bare name is answered here: f_freq is the shiftIn box's number, and f_ready is
        // 1 when that number is nonzero.
        if (rest != query) return decline(sim);
        const std::int64_t frequency = shift_in_number(sim);
        return query == "f_freq" ? frequency : (frequency != 0 ? 1 : 0);
    }
    // "f_comp = 8": only the name counts.
    const std::string name = find_outside("=", rest).before;
    if (name == "f_comp") return 1;
    return 0;
}

}  // namespace pinwright
