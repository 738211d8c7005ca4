// The sleep functions: enable, then sleep; the interrupt test wakes the board.

#include "runtime/io_builtins.h"

#include "engine/simulator.h"
#include "runtime/interrupt_table.h"

namespace pinwright {

std::int64_t builtin_set_sleep_mode(Simulator& sim, std::string_view)
{
    sim.interrupts.SleepMode = kAwake;
    return 0;
}

std::int64_t builtin_sleep_enable(Simulator& sim, std::string_view)
{
    sim.interrupts.SleepMode = kSleepEnabled;
    return 0;
}

std::int64_t builtin_sleep_cpu(Simulator& sim, std::string_view)
{
    if (sim.interrupts.SleepMode == kSleepEnabled) sim.interrupts.SleepMode = kAsleep;
    return 0;
}

std::int64_t builtin_sleep_disable(Simulator& sim, std::string_view)
{
    sim.interrupts.SleepMode = kAwake;
    return 0;
}

}  // namespace pinwright
