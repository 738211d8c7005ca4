// digitalPinToPort, digitalPinToInterrupt and readPort: the port letters and
// external interrupts of the small (Uno-sized) and large (Mega-sized) boards.

#include "runtime/io_builtins.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <array>

namespace pinwright {

namespace {

// Port letters counted from A = 0 with I skipped.
constexpr std::array<int, 20> kSmallPorts{3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
// Indexed by pin number on the large board, 70 entries for pins 0 to 69. It is read only through
// table_entry, which turns any pin outside the table into -1.
constexpr std::array<int, 70> kLargePorts{
    4, 4, 4, 4, 6, 4, 7, 7, 7, 7, 1, 1, 1, 1, 9, 9, 7, 7, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2,
    2, 2, 2, 3, 6, 6, 6, 11, 11, 11, 11, 11, 11, 11, 11, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10, 10, 10,
    10, 10, 10, 10};

// The board size is told apart by its highest digital pin alone: below 14 selects the 20-entry
// small table, and anything else selects the 70-entry large one.
bool small_board(const Simulator& sim) { return sim.board.maxDigitalPin < 14; }

std::int64_t table_entry(const int* table, std::size_t size, std::int64_t pin)
{
    // A negative pin, or one past the table such as pin 20 on the small board, gives -1 instead of
    // a read outside the array.
    if (pin < 0 || pin >= static_cast<std::int64_t>(size)) return -1;
    return table[pin];
}

std::int64_t interrupt_of(const Simulator& sim, std::int64_t pin)
{
    // Pins 2 and 3 give interrupts 0 and 1 on both board sizes. Pins 18 to 21 give 5 down to 2
    // only on the large board.
    if (pin == 2) return 0;
    if (pin == 3) return 1;
    if (small_board(sim)) return -1;
    switch (pin) {
    case 18: return 5;
    case 19: return 4;
    case 20: return 3;
    case 21: return 2;
    default: return -1;
    }
}

std::int64_t single_argument(Simulator& sim, std::string_view text, bool& present)
{
    const ArgSplit call = split_call(text);
    // With no argument, present is false so the callers answer -1 instead of treating the returned
    // 0 as pin 0.
    present = call.count >= 1;
    return present ? evaluate_argument(sim, call.args[0]) : 0;
}

}  // namespace

std::int64_t builtin_digitalPinToPort(Simulator& sim, std::string_view text)
{
    bool present = false;
    const std::int64_t pin = single_argument(sim, text, present);
    if (!present) return -1;
    if (small_board(sim)) return table_entry(kSmallPorts.data(), kSmallPorts.size(), pin);
    return table_entry(kLargePorts.data(), kLargePorts.size(), pin);
}

std::int64_t builtin_digitalPinToInterrupt(Simulator& sim, std::string_view text)
{
    bool present = false;
    const std::int64_t pin = single_argument(sim, text, present);
    if (!present) return -1;
    const std::size_t size = small_board(sim) ? 20 : 70;
    // Applies the same range check as table_entry, so an out-of-range pin gives -1 even on a Due,
    // whose in-range pins are returned unchanged as their own interrupt numbers.
    if (pin < 0 || pin >= static_cast<std::int64_t>(size)) return -1;
    if (sim.board.kind == BoardKind::Due) return pin;
    return interrupt_of(sim, pin);
}

std::int64_t builtin_readPort(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 2) return 0;
    const std::int64_t port = evaluate_argument(sim, call.args[0]);
    const std::int64_t mask = evaluate_argument(sim, call.args[1]);
    std::int64_t levels = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // Port p covers pins 8p to 8p+7, with bit b standing for pin 8p+b. For port 1 and mask
        // 0x0F, only pins 8 to 11 can appear in the result. Pins outside 0..kPinCount-1 read as
        // low.
        const std::int64_t pin = 8 * port + bit;
        if (pin >= 0 && pin < kPinCount && pin_is_high(sim, static_cast<int>(pin)))
            levels |= std::int64_t{1} << bit;
    }
    return mask & levels;
}

}  // namespace pinwright
