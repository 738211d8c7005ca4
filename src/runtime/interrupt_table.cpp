/*
 * Holds the simulator's interrupt table and its reset. Entries are written by number as routine
 * and mode texts, and freeing an entry writes the free markers. Driving a pin records its level
 * before noting the change for the interrupt test.
 */
#include "runtime/interrupt_table.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"

#include <algorithm>

namespace pinwright {

void reset_interrupts(Simulator& sim)
{
    auto& state = sim.interrupts;
    // The pulse slider, shiftIn text and tone record keep their values across this reset.
    state.table.fill(InterruptEntry{});
    state.InterruptsEnabled = 1;
    state.SleepMode = kAwake;
    state.last_tested_pin = -1;
    state.tested_count = 0;
}

int last_interrupt_number(const Simulator& sim)
{
    return std::min(sim.board.maxInterrupt, kInterruptTableSize - 1);
}

void attach_interrupt_entry(Simulator& sim, int number, std::string_view routine, std::string_view mode)
{
    // Numbers outside the table are ignored without a report.
    if (number < 0 || number >= kInterruptTableSize) return;
    auto& entry = sim.interrupts.table[static_cast<std::size_t>(number)];
    entry.routine = std::string(routine);
    entry.mode = std::string(mode);
}

void free_interrupt_entry(Simulator& sim, int number)
{
    attach_interrupt_entry(sim, number, kFreeRoutine, kFreeMode);
}

void interrupt_test(Simulator& sim, int pin)
{
    sim.interrupts.last_tested_pin = pin;
    ++sim.interrupts.tested_count;
}

void drive_input_pin(Simulator& sim, int pin, bool high)
{
    set_pin_level(sim, pin, high);
    interrupt_test(sim, pin);
}

}  // namespace pinwright
