#pragma once
// The three timer interrupts a sketch can set up (TimerOne, TimerTwo,
// TimerThree): period, next due time and routine.

#include <array>
#include <cstdint>
#include <string>

namespace pinwright {

constexpr int kTimerCount = 3;

struct InterruptTimer {
    std::int64_t period = 0;         // microseconds; 0 or -1 = not running
    std::int64_t next_due = 0;       // SimMicros at which the routine runs next
    std::int64_t saved_period = 0;   // what start() runs with again after stop()
    std::string routine;             // empty: no routine attached
};

struct TimerTable {
    std::array<InterruptTimer, kTimerCount> timers;  // timers 1..3
};

}  // namespace pinwright
