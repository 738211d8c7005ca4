// analogRead, analogWrite, analogReference and the Due's resolution settings.

#include "runtime/io_builtins.h"

#include "board/analog_inputs.h"
#include "board/pin_display.h"
#include "board/pin_levels.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "runtime/io_internal.h"

#include <cstdio>

namespace pinwright {

namespace {

std::string analog_value_text(const Simulator& sim, std::int64_t value)
{
    char text[64];
    if (sim.pins.ShowVolts) {
        const double volts = static_cast<double>(value) * 5.0 /
                             static_cast<double>(full_scale(sim.board.writeResolutionBits));
        // The value is scaled as value × 5 / full_scale(writeResolutionBits) and printed with two
        // decimals.
        std::snprintf(text, sizeof text, "%4.2fV", volts);
    } else {
        // Precision 3 pads with zeros to at least three digits: 7 gives "007", and 1023 stays
        // "1023".
        std::snprintf(text, sizeof text, "%.3lld", static_cast<long long>(value));
    }
    return text;
}

// The shade of red for a value of any resolution: halved into 0..255.
int shade_of(std::int64_t value)
{
    if (value < 0) return 0;
    while (value >= 256) value /= 2;
    return static_cast<int>(value);
}

bool due_selected(const Simulator& sim)
{
    return sim.board.kind == BoardKind::Due && sim.board.entry_checked;
}

// The member pointer picks the field to set. The value is clamped to 0..64, so 12 stays 12 and 100
// becomes 64. It returns 0 after errors as well.
std::int64_t set_resolution(Simulator& sim, std::string_view text, int BoardState::*bits,
                            const char* name)
{
    const ArgSplit call = split_call(text);
    if (call.count != 1) {
        report_error(sim, std::string(name) + " requires 1 argument!");
        return 0;
    }
    if (!due_selected(sim)) {
        report_error(sim, std::string(name) + " only used with Due board!");
        return 0;
    }
    const std::int64_t value = evaluate_argument(sim, call.args[0]);
    sim.board.*bits = static_cast<int>(std::clamp<std::int64_t>(value, 0, 64));
    return 0;
}

}  // namespace

std::int64_t builtin_analogRead(Simulator& sim, std::string_view text)
{
    // Assignment text is handed to assign_operator with the name put back in front.
    if (text.find('=') != std::string_view::npos) return assign_operator(sim, "analogRead" + std::string(text));
    const std::string body = trim(text);
    const ArgSplit call = split_call(body);
    // Declined is set for more than one argument, no closing bracket, or text after the call, so
    // another scan can take the statement.
    if (call.count > 1 || body.empty() || body.back() != ')' || !trim(call.tail).empty()) {
        sim.registers.Declined = 1;
        return 0;
    }
    // An empty argument list returns 0 without reporting.
    if (call.count < 1) return 0;
    std::int64_t n = evaluate_argument(sim, call.args[0]);
    sim.registers.ResultType = kIntType;  // analogRead() returns an int
    // Numbers above maxDigitalPin are taken as analog pins counted from maxDigitalPin + 1. With
    // maxDigitalPin 13, pin 14 becomes 0 and 15 becomes 1.
    if (n > sim.board.maxDigitalPin) n -= sim.board.maxDigitalPin + 1;
    // Reading turns the volts display off before the value is shown.
    if (sim.pins.ShowVolts) set_show_volts(sim, false);
    // The range check applies to the number after that mapping.
    if (n > sim.board.maxAnalogPin || n < 0) {
        char message[120];
        std::snprintf(message, sizeof message, "Sketch Error - Analog Pin %lld is too large (max=%d)",
                      static_cast<long long>(n), sim.board.maxAnalogPin);
        report_error(sim, message);
        return 0;
    }
    const int k = static_cast<int>(n);
    set_analog_label(sim, k, call.args[0]);
    return analog_input_value(sim, k);
}

std::int64_t builtin_analogWrite(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // Fewer than two arguments return 0 without reporting.
    if (call.count < 2) return 0;
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    const std::int64_t value = evaluate_argument(sim, call.args[1]);
    // Unlike analogRead, the pin is checked against maxAllPins and is not mapped.
    if (pin > sim.board.maxAllPins || pin < 0) {
        char message[120];
        std::snprintf(message, sizeof message, "Sketch Error - Pin %lld is too large (max=%d)",
                      static_cast<long long>(pin), sim.board.maxAllPins);
        report_error(sim, message);
        return 0;
    }
    const int p = static_cast<int>(pin);
    // No interrupt test: an analog output is not a level change.
    set_pin_mode(sim, p, PinMode::Output, call.args[0]);
    set_pin_value_text(sim, p, analog_value_text(sim, value));
    show_pin_value(sim, p);
    set_pin_shade(sim, p, shade_of(value));
    return 0;
}

std::int64_t builtin_analogReference(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // The same value is returned whether or not the argument count is right.
    if (call.count != 1) report_count(sim, "Sketch Error - analogReference needs 1 parameter - has ", call.count);
    return 1008;
}

std::int64_t builtin_analogReadResolution(Simulator& sim, std::string_view text)
{
    return set_resolution(sim, text, &BoardState::readResolutionBits, "analogReadResolution");
}

std::int64_t builtin_analogWriteResolution(Simulator& sim, std::string_view text)
{
    return set_resolution(sim, text, &BoardState::writeResolutionBits, "analogWriteResolution");
}

}  // namespace pinwright
