#pragma once
// Whether the sketch runs, and requests the front end acts on.

namespace pinwright {

struct RunState {
    bool Running = false;         // "Run (F9)" checked: the run timer is on
    bool exit_requested = false;  // "Exit Simulator" was chosen
};

void stop_running(class Simulator& sim);

}  // namespace pinwright
