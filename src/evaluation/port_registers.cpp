/*
 * Writes to the AVR port registers: "DDRx" sets the mode of each pin of port x and "PORTx" its
 * level. write_port_register checks that the reference is a prefix plus exactly one letter, then
 * hands the value to write_direction or write_levels. Both walk bits 0..7, map each bit to a pin
 * with port_pin and skip bits that map to no pin (a negative result).
 */
#include "evaluation/references.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "evaluation/format_fill.h"
#include "evaluation/text_scanners.h"

#include <array>

namespace pinwright {

namespace {

bool bit_set(std::int64_t value, int bit)
{
    // The cast to unsigned keeps the shift defined for negative values; for example, value 5 has
    // bits 0 and 2 set.
    return ((static_cast<std::uint64_t>(value) >> bit) & 1U) != 0;
}

void write_direction(Simulator& sim, char letter, std::int64_t value)
{
    for (int bit = 0; bit < 8; ++bit) {
        const int pin = port_pin(sim.board, letter, bit);
        if (pin < 0) continue;
        const PinMode mode = bit_set(value, bit) ? PinMode::Output : PinMode::Input;
        // The text passed along names the port bit; letter B, bit 3 gives "PB3".
        set_pin_mode(sim, pin, mode, fill_format("P%s%d", {std::string(1, letter), bit}));
    }
}

// Only pins the board shows take a level; a large board names the others.
void write_levels(Simulator& sim, char letter, std::int64_t value)
{
    // On boards with at least 14 digital pins, a write to a pin without an indicator is reported;
    // on smaller boards it is skipped silently.
    const bool large_board = sim.board.maxDigitalPin >= 14;
    for (int bit = 0; bit < 8; ++bit) {
        const int pin = port_pin(sim.board, letter, bit);
        if (pin < 0) continue;
        if (!sim.pins.pins[pin].indicator_shown) {
            if (large_board) sim.host.show_message(fill_format("Undefined pin %d", {pin}));
            continue;
        }
        set_pin_level(sim, pin, bit_set(value, bit));
    }
}

}  // namespace

bool write_port_register(Simulator& sim, std::string_view reference, std::int64_t value)
{
    const std::string text = trim(reference);
    static constexpr std::array<std::string_view, 2> prefixes = {"DDR", "PORT"};
    for (const std::string_view prefix : prefixes) {
        if (!text.starts_with(prefix)) continue;
        // A register is the prefix and one port letter; "PORT" or "PORTNUM" are variables.
        const std::string letter = trim(std::string_view(text).substr(prefix.size()));
        // A prefix that matches but has no single letter after it ends the search.
        if (letter.size() != 1) return false;
        if (prefix == "DDR")
            write_direction(sim, letter.front(), value);
        else
            write_levels(sim, letter.front(), value);
        return true;
    }
    return false;
}

}  // namespace pinwright
