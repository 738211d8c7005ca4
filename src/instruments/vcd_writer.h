#pragma once
// Value change dump of a run: every pin as a one-bit wire and the bytes Serial
// sends as an eight-bit signal, timestamps in microseconds. Waveform viewers
// read it.

#include "instruments/trace_reader.h"

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace pinwright {

class VcdWriter {
public:
    // Declares pins 0 .. pin_count - 1 (at most kTracePins) and the serial signal.
    VcdWriter(std::ostream& out, int pin_count);

    // The levels of every pin at `time`; only changes are written.
    void set_pins(std::int64_t time, const PinLevels& levels);
    // A byte Serial sends at `time`. It holds the line for `byte_micros`, as the
    // board's UART does, so bytes sent together follow each other.
    void serial_byte(std::int64_t time, unsigned char byte, std::int64_t byte_micros);
    // Writes what is still pending and the closing time.
    void finish(std::int64_t time);

private:
    struct SerialChange {
        std::int64_t time;
        int value;  // -1: the line is idle
    };
    void write_time(std::int64_t time);
    void write_serial_until(std::int64_t time);

    std::ostream& out_;
    int pin_count_;
    std::vector<std::string> pin_ids_;
    std::string serial_id_;
    PinLevels levels_;
    bool first_levels_ = true;
    std::int64_t written_time_ = -1;
    std::int64_t serial_free_ = 0;  // when the line can take the next byte
    std::deque<SerialChange> serial_pending_;
};

// 10 bit times (start, 8 data, stop) at the baud rate; 9600 when none is set.
std::int64_t serial_byte_micros(std::int64_t baud);

// Runs a trace through the writer: what the analyzer's export writes.
void write_trace_vcd(std::ostream& out, const TraceContents& trace, int pin_count);

}  // namespace pinwright

// Records a running simulator as a value change dump: the pins' levels after
// every step and every byte Serial sends. It listens to the simulator's serial
// bytes, so it must live as long as the simulator runs.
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
