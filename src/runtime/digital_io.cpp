// pinMode, digitalWrite, digitalRead and the two pin-number macros.

#include "runtime/io_builtins.h"

#include "board/board_selection.h"
#include "board/pin_levels.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/interrupt_table.h"
#include "runtime/io_internal.h"

#include <cstdio>

namespace pinwright {

namespace {

// Negative numbers name no pin; the board operations ignore -1.
int as_pin(std::int64_t value) { return value < 0 ? -1 : static_cast<int>(value); }

// With no ';', find gives npos and std::min falls back to the whole text.
std::string before_semicolon(std::string_view text)
{
    return std::string(text.substr(0, std::min(text.find(';'), text.size())));
}

// The format takes the pin as %lld and then the maximum as %d. Text beyond the 160-byte buffer is
// cut off by snprintf.
std::string pin_message(const char* format, std::int64_t pin, int maximum)
{
    char text[160];
    std::snprintf(text, sizeof text, format, static_cast<long long>(pin), maximum);
    return text;
}

// A pin past the board: the Mega is selected in its place; true when the pin
// then exists.
bool switch_to_mega(Simulator& sim, std::int64_t pin)
{
    // The first message is reported before the switch, so it names the old board's maximum.
    report_error(sim, pin_message("Sketch Error - digitalWrite Pin %lld past maximum of %d (Use Mega)",
                                  pin, sim.board.maxAllPins));
    select_board(sim, BoardKind::Mega75);
    // After select_board, maxAllPins is the Mega's. A pin past that too gets a second message and
    // false.
    if (pin <= sim.board.maxAllPins) return true;
    report_error(sim, pin_message("Sketch Error - digitalWrite Pin %lld past maximum of %d)",
                                  pin, sim.board.maxAllPins));
    return false;
}

}  // namespace

// The caption is taken from the pin argument's text before the mode is evaluated. A pin past the
// maximum is only reported here, with no switch to the Mega.
std::int64_t builtin_pinMode(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(before_semicolon(text));
    if (call.count < 2) return 0;
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    const std::string caption = pin_caption(sim, call.args[0], as_pin(pin));
    const std::int64_t mode = evaluate_argument(sim, call.args[1]);
    if (pin > sim.board.maxAllPins) {
        report_error(sim, pin_message("Sketch Error - Pin number %lld is too large (max=%d)", pin,
                                      sim.board.maxAllPins));
        return 0;
    }
    // Modes outside 0..4 reach configure_pin as -1.
    const int mode_code = (mode < 0 || mode > 4) ? -1 : static_cast<int>(mode);
    configure_pin(sim, as_pin(pin), mode_code, caption);
    return 0;
}

std::int64_t builtin_digitalWrite(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 2) return 0;
    // INPUT and OUTPUT are caught by their spelling as written, before any evaluation.
    if (call.args[1] == "INPUT" || call.args[1] == "OUTPUT") {
        report_error(sim, "Sketch Error - " + call.args[1] + " requires pinMode instead");
        return 0;
    }
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    // Any value above 0 is HIGH: 2 is high, while 0 and negatives are low.
    const bool high = evaluate_argument(sim, call.args[1]) > 0;
    // switch_to_mega runs only for a pin past the maximum. interrupt_test runs even when no level
    // was set.
    if (pin <= sim.board.maxAllPins || switch_to_mega(sim, pin)) set_pin_level(sim, as_pin(pin), high);
    interrupt_test(sim, as_pin(pin));
    return 0;
}

std::int64_t builtin_digitalRead(Simulator& sim, std::string_view text)
{
    const std::size_t open = text.find('(');
    // When "digitalRead" appears again after the first bracket, as in a nested call, the call is
    // declined (Declined = 1) and 0 returned.
    if (open != std::string_view::npos && text.find("digitalRead", open) != std::string_view::npos) {
        sim.registers.Declined = 1;
        return 0;
    }
    const ArgSplit call = split_call(text);
    if (call.count < 1) return 0;
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    if (pin > sim.board.maxAllPins) {
        report_error(sim, pin_message("Sketch Error - digitalRead Pin %lld past maximum of %d", pin,
                                      sim.board.maxAllPins));
        return 0;
    }
    const int p = as_pin(pin);
    // A pin read before it shows an indicator is first configured as INPUT, with its caption.
    if (PinTable::valid(p) && !sim.pins.pins[static_cast<std::size_t>(p)].indicator_shown)
        configure_pin(sim, p, static_cast<int>(PinMode::Input), pin_caption(sim, call.args[0], p));
    sim.registers.ResultType = 4;
    return pin_is_high(sim, p) ? 1 : 0;
}

std::int64_t builtin_IS_PIN_DIGITAL(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 1) return 0;
    // Any number up to maxAllPins counts, negatives included.
    return evaluate_argument(sim, call.args[0]) <= sim.board.maxAllPins ? 1 : 0;
}

std::int64_t builtin_PIN_TO_DIGITAL(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 1) return 0;
    // The pin number is returned unchanged.
    return evaluate_argument(sim, call.args[0]);
}

}  // namespace pinwright
