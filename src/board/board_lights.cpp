/*
 * Drives the board's short-lived images from a 100 ms tick. Clicks and serial traffic load the
 * counters, and each tick counts them down and shows an image while its counter is above zero. The
 * power LED, USB plug and cable follow the run's activity count-down.
 */
#include "board/board_lights.h"

#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"

namespace pinwright {

namespace {

constexpr int kResetTicks = 7;
constexpr int kStepTicks = 3;
constexpr int kSerialTicks = 2;

void count_down(int& counter, int by)
{
    // Counters stop at or below zero. The reset counter can reach -1 because 7 is odd and it steps
    // by 2.
    if (counter > 0) counter -= by;
}

}  // namespace

void board_lights_tick(Simulator& sim)
{
    BoardLightCounters& lights = sim.lights;
    // Each tick restores the normal interval, which ends a longer one such as the Show All Pins
    // interval.
    lights.interval = kBoardLightInterval;
    // With Board Lights off, the counters freeze and the images keep their current visibility.
    if (!lights.BoardLights) return;
    // The finger counts twice as fast: shown for four ticks after a click.
    count_down(lights.reset, 2);
    count_down(lights.step, 1);
    count_down(lights.transmit, 1);
    count_down(lights.receive, 1);
    count_down(sim.run.activity_countdown, 1);

    BoardLayout& layout = sim.board.layout;
    layout.finger.shown = lights.reset > 0;
    layout.step_image.shown = lights.step > 0;
    layout.tx_led.shown = lights.transmit > 0;
    layout.rx_led.shown = lights.receive > 0;
    const bool powered = sim.run.activity_countdown > 0;
    layout.on_led.shown = powered;
    layout.usb_plug.shown = powered;
    layout.usb_cable.shown = powered;
}

void light_transmit(Simulator& sim) { sim.lights.transmit = kSerialTicks; }

void light_receive(Simulator& sim) { sim.lights.receive = kSerialTicks; }

void press_reset_switch(Simulator& sim)
{
    // The counter is set before the reset so that the finger is shown.
    sim.lights.reset = kResetTicks;
    hard_reset(sim);
}

void press_crystal(Simulator& sim)
{
    sim.lights.step = kStepTicks;
    step_into(sim);
}

}  // namespace pinwright
