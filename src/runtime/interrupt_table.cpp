#include "runtime/interrupt_table.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"

#include <algorithm>

namespace pinwright {

namespace {

// The edge rule of a mode as the sketch wrote it; any other text never fires.
// Called for a level that changed, so RISING needs only the new level.
bool edge_meets(std::string_view mode, bool high)
{
    if (mode == "CHANGE") return true;
    if (mode == "RISING") return high;
    if (mode == "FALLING" || mode == "LOW") return !high;
    return false;
}

void request_interrupt(InterruptState& state, int number)
{
    auto& flag = state.pending[static_cast<std::size_t>(number)];
    if (flag) return;
    flag = true;
    ++state.pending_count;
}

}  // namespace

void reset_interrupts(Simulator& sim)
{
    auto& state = sim.interrupts;
    state.table.fill(InterruptEntry{});
    state.InterruptsEnabled = 1;
    state.SleepMode = kAwake;
    for (int pin = 0; pin < kPinCount; ++pin) state.seen_high[static_cast<std::size_t>(pin)] = sim.pins.is_high(pin);
    state.pending.fill(false);
    state.pending_count = 0;
    state.routine_caller_level = -1;
    state.routine_returned = false;
}

int last_interrupt_number(const Simulator& sim)
{
    return std::min({sim.board.maxInterrupt, kInterruptTableSize - 1, kMaxInterruptPins - 1});
}

void attach_interrupt_entry(Simulator& sim, int number, std::string_view routine, std::string_view mode)
{
    if (number < 0 || number >= kInterruptTableSize) return;
    auto& entry = sim.interrupts.table[static_cast<std::size_t>(number)];
    entry.routine = std::string(routine);
    entry.mode = std::string(mode);
}

void free_interrupt_entry(Simulator& sim, int number)
{
    attach_interrupt_entry(sim, number, kFreeRoutine, kFreeMode);
    if (number < 0 || number >= kInterruptTableSize) return;
    auto& state = sim.interrupts;
    if (state.pending[static_cast<std::size_t>(number)]) {
        state.pending[static_cast<std::size_t>(number)] = false;
        --state.pending_count;
    }
}

void interrupt_test(Simulator& sim, int pin)
{
    if (!PinTable::valid(pin)) return;
    auto& state = sim.interrupts;
    const bool was_high = state.seen_high[static_cast<std::size_t>(pin)];
    const bool high = pin_is_high(sim, pin);
    state.seen_high[static_cast<std::size_t>(pin)] = high;
    // Writing the level a pin already has, or a mode that leaves it, is no edge.
    if (was_high == high) return;
    const int last = last_interrupt_number(sim);
    for (int number = 0; number <= last; ++number) {
        if (sim.board.interruptPins[static_cast<std::size_t>(number)] != pin) continue;
        if (!edge_meets(state.table[static_cast<std::size_t>(number)].mode, high)) continue;
        // An edge on an attached line wakes a sleeping board.
        if (state.SleepMode == kAsleep) state.SleepMode = kSleepEnabled;
        request_interrupt(state, number);
    }
}

void set_input_pin_level(Simulator& sim, int pin, bool high)
{
    set_pin_level(sim, pin, high);
    interrupt_test(sim, pin);
}

std::string take_pending_interrupt(Simulator& sim)
{
    auto& state = sim.interrupts;
    for (int number = 0; state.pending_count > 0 && number < kInterruptTableSize; ++number) {
        auto& flag = state.pending[static_cast<std::size_t>(number)];
        if (!flag) continue;
        flag = false;
        --state.pending_count;
        return state.table[static_cast<std::size_t>(number)].routine;
    }
    return {};
}

}  // namespace pinwright
