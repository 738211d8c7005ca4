// pulseIn, shiftOut, shiftIn and tone: their inputs come from the Input /
// Output window's pulse slider and shiftIn box, not from pin levels.

#include "runtime/io_builtins.h"

#include "declarations/preprocessor.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/io_internal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pinwright {

namespace {

void pin_as_output(Simulator& sim, std::string_view argument)
{
    // Builds the text of a pinMode call, such as "(7,OUTPUT)" for the argument "7", and runs it
    // through the same builtin a sketch's pinMode uses.
    builtin_pinMode(sim, "(" + std::string(argument) + ",OUTPUT)");
}

}  // namespace

std::int64_t builtin_pulseIn(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    auto& window = sim.interrupts;
    if (call.count == 3) {
        const std::int64_t timeout = evaluate_argument(sim, call.args[2]);
        // A timeout becomes the slider's new maximum, clamped to 0..INT_MAX so a negative or huge
        // value fits the int field. The position is then pulled down so it stays within that
        // maximum.
        window.pulse_maximum = static_cast<int>(std::clamp<std::int64_t>(timeout, 0, std::numeric_limits<int>::max()));
        window.pulse_position = std::min(window.pulse_position, window.pulse_maximum);
    } else if (call.count != 2) {
        report_error(sim, "Sketch Error - usage: pulseIn(pin,value,timeout)");
        sim.registers.ResultType = 4;
        return -1;
    }
    // The pulse length returned is the slider position in microseconds. The simulated clock
    // advances by the same amount, as if the call had waited for the pulse.
    sim.run.SimMicros += window.pulse_position;
    sim.registers.ResultType = 4;
    return window.pulse_position;
}

std::int64_t builtin_shiftOut(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 4) {
        report_count(sim, "Sketch Error - shiftOut needs 4 parameters - has ", call.count);
        return 0;
    }
    // Only the data and clock pins are made outputs. The bit order and value arguments are never
    // evaluated, and the call always returns 0.
    pin_as_output(sim, call.args[0]);
    pin_as_output(sim, call.args[1]);
    sim.registers.ResultType = 4;
    return 0;
}

std::int64_t builtin_shiftIn(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 3) {
        report_count(sim, "Sketch Error - shiftIn needs 3 parameters - has ", call.count);
        return -1;
    }
    // The pin arguments become macros so that pin_as_output can be given the fixed names dataPin
    // and clkPin.
    dispatch_line(sim, "#define dataPin " + call.args[0]);
    dispatch_line(sim, "#define clkPin " + call.args[1]);
    pin_as_output(sim, "dataPin");
    pin_as_output(sim, "clkPin");
    sim.registers.ResultType = 4;
    const std::string box = trim(sim.interrupts.shift_in_text);
    std::int64_t value = 0;
    // The whole trimmed box must parse as one decimal integer. An empty box, trailing text such as
    // "12a", or a number outside the int64 range is reported and gives 0.
    const auto [end, error] = std::from_chars(box.data(), box.data() + box.size(), value);
    if (error != std::errc() || end != box.data() + box.size() || box.empty()) {
        report_error(sim, "Cannot Evaluate shiftIn" + std::string(text));
        return 0;
    }
    return value;
}

// No host operation plays a sound: the tone is recorded and stays silent.
std::int64_t builtin_tone(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 2) return 0;
    const std::int64_t frequency = evaluate_argument(sim, call.args[1]);
    // Without a duration argument the tone lasts 100. Frequency is raised to at least 10 and
    // duration to at least 100, so tone(pin, 5, 20) records 10 and 100.
    const std::int64_t duration = call.count >= 3 ? evaluate_argument(sim, call.args[2]) : 100;
    auto& tone = sim.interrupts.tone;
    tone.frequency = std::max<std::int64_t>(frequency, 10);
    tone.duration = std::max<std::int64_t>(duration, 100);
    ++tone.count;
    return 0;
}

std::int64_t builtin_noTone(Simulator&, std::string_view)
{
    // Nothing is recorded, so the last tone's fields and its count stay as they were.
    return 0;
}

}  // namespace pinwright
