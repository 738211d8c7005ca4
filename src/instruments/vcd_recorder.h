#pragma once
// Records a running simulator as a value change dump: the pins' levels after
// every step and every byte Serial sends. It listens to the simulator's serial
// bytes, so it must live as long as the simulator runs.

#include "instruments/vcd_writer.h"

#include <cstdint>
#include <ostream>

namespace pinwright {

class Simulator;

class VcdRecorder {
public:
    // Declares the loaded board's pins; call once the sketch is loaded.
    VcdRecorder(Simulator& sim, std::ostream& out);
    VcdRecorder(const VcdRecorder&) = delete;
    VcdRecorder& operator=(const VcdRecorder&) = delete;

    // After each step: changes are stamped with the time the step began.
    void after_step();
    void finish();

private:
    PinLevels levels() const;
    std::int64_t now();

    Simulator& sim_;
    VcdWriter writer_;
    std::int64_t step_start_;  // on the dump's clock
    std::int64_t offset_ = 0;  // the clock before the last reset
};

}  // namespace pinwright
