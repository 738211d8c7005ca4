#pragma once
// The three timer interrupts a sketch can set up: period and next due time.

#include <array>
#include <cstdint>

namespace pinwright {

struct InterruptTimer {
    std::int64_t period = 0;    // microseconds; 0 = not running
    std::int64_t next_due = 0;  // SimMicros at which the routine runs next
};

struct TimerTable {
    std::array<InterruptTimer, 3> timers;  // timers 1..3
};

}  // namespace pinwright
