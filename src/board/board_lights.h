#pragma once
// The board's lights: count-downs in 100 ms ticks that keep the finger, the
// step image and the transmit and receive LEDs shown for a moment. The power
// LED, USB plug and cable follow the run's activity count-down
// (RunState::activity_countdown), which run control and the delays set.

namespace pinwright {

class Simulator;

constexpr int kBoardLightInterval = 100;      // ms
constexpr int kShowAllPinsInterval = 5000;    // ms, after "Show All Pins"

struct BoardLightCounters {
    int reset = 0;     // finger image; set by a click on the reset switch
    int step = 0;      // step image; set by a click on the crystal
    int transmit = 0;  // transmit LED; set by every serial output
    int receive = 0;   // receive LED; set by every serial read
    bool BoardLights = true;  // the option "Board Lights"
    int interval = kBoardLightInterval;  // the timer's interval in ms
};

// The 100 ms timer's tick.
void board_lights_tick(Simulator& sim);

// Serial output and serial reads light their LEDs for two ticks.
void light_transmit(Simulator& sim);
void light_receive(Simulator& sim);

// A click on the reset switch or the finger: finger shown, then a hard reset.
void press_reset_switch(Simulator& sim);
// A click on the crystal or the step image: step image shown, then Step Into.
void press_crystal(Simulator& sim);

}  // namespace pinwright
