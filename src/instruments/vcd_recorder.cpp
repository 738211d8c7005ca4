/*
 * Feeds a VCD writer with pin levels once per simulation step, and with the first Serial's bytes
 * as they are sent. Its clock keeps rising across sketch resets. after_step writes the levels at
 * the step's start time, then moves that time on, and finish closes the dump at the current time.
 */
#include "instruments/vcd_recorder.h"

#include "engine/simulator.h"

#include <algorithm>

namespace pinwright {

VcdRecorder::VcdRecorder(Simulator& sim, std::ostream& out)
    : sim_(sim), writer_(out, std::min(sim.board.maxAllPins + 1, kPinCount)), step_start_(sim.run.SimMicros)
{
    writer_.set_pins(step_start_, levels());
    // Only member 0 is recorded, and each byte's duration comes from the current baud rate.
    sim_.on_serial_byte([this](int member, unsigned char byte) {
        if (member == 0) writer_.serial_byte(now(), byte, serial_byte_micros(sim_.serial.SerialBaud));
    });
}

PinLevels VcdRecorder::levels() const
{
    PinLevels levels;
    // A pin counts as high when its recorded level is positive; pins past either bound are left
    // low.
    for (int pin = 0; pin < kPinCount && pin < kTracePins; ++pin)
        if (sim_.pins.pins[pin].recorded_level > 0) levels.set(static_cast<std::size_t>(pin));
    return levels;
}

std::int64_t VcdRecorder::now()
{
    // A reset starts the clock again at 0: the dump's time goes on.
    if (sim_.run.SimMicros + offset_ < step_start_) offset_ = step_start_ - sim_.run.SimMicros;
    return sim_.run.SimMicros + offset_;
}

void VcdRecorder::after_step()
{
    // The levels are written before step_start_ moves, so they carry the time at which the step
    // began.
    writer_.set_pins(step_start_, levels());
    step_start_ = now();
}

void VcdRecorder::finish() { writer_.finish(now()); }

}  // namespace pinwright
