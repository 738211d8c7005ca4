#pragma once
// Whether and how the sketch runs: the run and step-out states, the simulated
// clock and the pause of long delays. The front end's timers only call the
// tick operations; this is the state they act on.

#include <cstdint>

namespace pinwright {

class Simulator;

constexpr int kStepOutLimit = 2000;
constexpr std::int64_t kDefaultClockIncrement = 1000000;

struct RunState {
    bool Running = false;         // "Run (F9)" checked: the run timer is on
    bool exit_requested = false;  // "Exit Simulator" was chosen

    bool timer_enabled = false;   // the run timer
    int timer_interval = 5;       // ms between run ticks; 0 runs as fast as the front end allows
    int AutoStep = 5;             // "Delay between Run Steps (in ms)"; 0 for full speed

    std::int64_t SimMicros = 0;   // the simulated clock
    std::int64_t ClockIncrement = kDefaultClockIncrement;

    bool StepOutMode = false;
    int TargetLevel = 0;
    int TargetLine = 0;
    int StepOutSteps = 0;

    int RunPause = 0;             // half-seconds in which run ticks do nothing
    bool SoftResetFlag = false;
    int activity_countdown = 0;   // the board's power LED picture
    bool half_second_odd = false; // every second half-second tick is a whole second
};

// Stops the run timer and unchecks "Run (F9)".
void stop_running(Simulator& sim);

}  // namespace pinwright
