/*
 * Puts the run options' inputs on the simulated board. apply_inputs runs once after the sketch
 * loads and sets analog values, input pin levels, the serial input text and pane input text in
 * that order. It stops at the first setting the board cannot take. hold_pin_levels runs after each
 * step and reasserts every "--pin" level on pins still in an input mode.
 */
#include "app/cli_inputs.h"

#include "board/analog_inputs.h"
#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "runtime/interrupt_table.h"
#include "runtime/serial_objects.h"

#include <algorithm>

namespace pinwright::cli {

namespace {

bool apply_analog(Simulator& sim, const AnalogSetting& setting, std::FILE* err)
{
    // An input number above the board's last analog input fails the run's setup, unlike an
    // out-of-range value.
    if (setting.input > sim.board.maxAnalogPin) {
        std::fprintf(err, "pinwright-cli: --analog A%d: the board's analog inputs end at A%d\n", setting.input,
                     sim.board.maxAnalogPin);
        return false;
    }
    const int maximum = analog_input_maximum(sim.board);
    // An out-of-range value only warns: -5 is clamped to 0, and a value above the maximum becomes
    // the maximum.
    if (setting.value < 0 || setting.value > maximum)
        std::fprintf(err, "pinwright-cli: --analog A%d=%d is outside 0..%d; the nearest end is used\n",
                     setting.input, setting.value, maximum);
    announce_analog_input(sim, setting.input, std::clamp(setting.value, 0, maximum));
    return true;
}

bool apply_pin(Simulator& sim, const PinSetting& setting, std::FILE* err)
{
    if (setting.pin > highest_level_pin(sim)) {
        std::fprintf(err, "pinwright-cli: --pin %d: the board's pins end at %d\n", setting.pin,
                     highest_level_pin(sim));
        return false;
    }
    set_input_pin_level(sim, setting.pin, setting.high);
    return true;
}

bool is_input(PinMode mode)
{
    // Undefined counts as an input, so a pin whose mode the sketch never set is held too.
    return mode == PinMode::Input || mode == PinMode::InputPullup || mode == PinMode::Undefined;
}

}  // namespace

bool apply_inputs(Simulator& sim, const RunOptions& options, std::FILE* err)
{
    for (const AnalogSetting& setting : options.analog)
        if (!apply_analog(sim, setting, err)) return false;
    for (const PinSetting& setting : options.pins)
        if (!apply_pin(sim, setting, err)) return false;
    if (options.serial_in) set_serial_input_option(sim, *options.serial_in);
    for (const PaneInput& input : options.pane_inputs)
        sim.panes.pane[static_cast<std::size_t>(input.pane)].input = input.text;
    return true;
}

void hold_pin_levels(Simulator& sim, const std::vector<PinSetting>& pins)
{
    for (const PinSetting& setting : pins) {
        // The pin number is not rechecked here; apply_inputs has already refused pins above
        // highest_level_pin, and run_sketch stops before the run when it does.
        if (!is_input(sim.pins.pins[setting.pin].mode)) continue;
        // Writes only when the level differs, so a pin already at its held level is left alone
        // each step.
        if (pin_is_high(sim, setting.pin) != setting.high) set_input_pin_level(sim, setting.pin, setting.high);
    }
}

}  // namespace pinwright::cli
