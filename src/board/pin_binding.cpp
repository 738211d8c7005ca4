/*
 * Binds the pin table to the board's counts and maps clicks on picture indicators back to pins.
 * load_pins sizes the binding from maxDigitalPin and then resets every pin's mode and name. A
 * click toggles the input level of the pin that pin_of_indicator finds.
 */
#include "board/pin_display.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "runtime/interrupt_table.h"

#include <string>

namespace pinwright {

namespace {

// Boards of 14 and 54 digital pins use the analog elements for their analog
// pins; the Due has elements for A0..A11 only, its pins 66..69 being digital.
constexpr int kDueBoundInputs = 12;

int bound_inputs(const BoardState& board)
{
    // Only 14- and 54-pin boards bind analog elements; the Due binds 12 and any other count binds
    // none.
    if (board.maxDigitalPin != 13 && board.maxDigitalPin != 53) return 0;
    return board.kind == BoardKind::Due ? kDueBoundInputs : kAnalogInputCount;
}

}  // namespace

void load_pins(Simulator& sim)
{
    sim.pins.bind(sim.board.maxDigitalPin + 1, bound_inputs(sim.board));
    for (int pin = 0; pin < kPinCount; ++pin)
        set_pin_mode(sim, pin, PinMode::Undefined, "D" + std::to_string(pin));
}

int pin_of_indicator(const Simulator& sim, IndicatorKind kind, int element)
{
    const PinTable& pins = sim.pins;
    if (kind == IndicatorKind::Digital) {
        // A digital element belongs to its own pin only when no analog element has been mapped to
        // it.
        const bool own = PinTable::valid(element) && pins.analog_element[element] < 0;
        return own && element <= sim.board.maxAllPins ? element : -1;
    }
    if (!PinTable::valid_input(element)) return -1;
    const int pin = pins.element_pin[element];
    const int first = sim.board.maxDigitalPin + 1;
    // On an Uno, for example, the mapped pin must lie between 14 and 13 + kAnalogInputCount.
    return pin >= first && pin < first + kAnalogInputCount ? pin : -1;
}

int click_indicator(Simulator& sim, IndicatorKind kind, int element)
{
    const int pin = pin_of_indicator(sim, kind, element);
    if (pin < 0) return -1;
    set_input_pin_level(sim, pin, !sim.pins.is_high(pin));
    // An analog click toggles the level too, but reports -1.
    return kind == IndicatorKind::Digital ? pin : -1;
}

}  // namespace pinwright
