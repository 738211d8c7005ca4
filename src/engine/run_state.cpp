#include "engine/run_state.h"

#include "engine/simulator.h"

namespace pinwright {

void stop_running(Simulator& sim)
{
    sim.run.Running = false;
    sim.run.timer_enabled = false;
}

}  // namespace pinwright
