/*
 * Writes a value change dump. The header declares one one-bit wire per pin and one eight-bit
 * serial signal. Pin-level snapshots and serial bytes then become timestamped change records.
 * VcdWriter remembers the last levels and the last time written, so only pins that differ are
 * written and timestamps never go backwards. Serial bytes are queued as a start change plus an
 * idle change, and the queue is flushed in time order before any later pin change. VcdRecorder
 * feeds the writer from a live Simulator after each step and from its serial callback;
 * write_trace_vcd feeds it from a stored trace.
 */
#include "instruments/vcd_writer.h"

#include "engine/simulator.h"

#include <algorithm>

namespace pinwright {

namespace {

// Identifiers are short runs of the printable characters '!' .. '~'.
std::string vcd_id(int index)
{
    // Base-94 digits, least significant first. Index 0 gives "!", 93 gives "~", and 94 gives '!'
    // followed by '"'. The do-while makes index 0 still yield one character.
    constexpr int kFirst = 33;
    constexpr int kCount = 94;
    std::string id;
    do {
        id += static_cast<char>(kFirst + index % kCount);
        index /= kCount;
    } while (index > 0);
    return id;
}

std::string byte_value(int value)
{
    // A negative value is the idle line, written as high impedance. Otherwise eight bits are
    // written, most significant first, so 65 gives "b01000001".
    if (value < 0) return "bz";
    std::string bits = "b";
    for (int bit = 7; bit >= 0; --bit) bits += (value >> bit & 1) ? '1' : '0';
    return bits;
}

}  // namespace

std::int64_t serial_byte_micros(std::int64_t baud)
{
    // Integer microseconds per byte. At 9600 baud this is 10,000,000 / 9600 = 1041, and at 115200
    // it is 86. A baud so high that the division gives 0 is raised to 1.
    constexpr std::int64_t kDefaultBaud = 9600;
    constexpr std::int64_t kBitsPerByte = 10;
    if (baud <= 0) baud = kDefaultBaud;
    return std::max<std::int64_t>(1, kBitsPerByte * 1'000'000 / baud);
}

// A negative pin_count declares no pins.
VcdWriter::VcdWriter(std::ostream& out, int pin_count)
    : out_(out), pin_count_(std::clamp(pin_count, 0, kTracePins))
{
    out_ << "$version Pinwright " << PINWRIGHT_VERSION << " $end\n"
         << "$timescale 1us $end\n$scope module board $end\n";
    for (int pin = 0; pin < pin_count_; ++pin) {
        pin_ids_.push_back(vcd_id(pin));
        out_ << "$var wire 1 " << pin_ids_.back() << " D" << pin << " $end\n";
    }
    // The serial signal takes the index after the last pin, so its identifier differs from every
    // pin's.
    serial_id_ = vcd_id(pin_count_);
    out_ << "$var wire 8 " << serial_id_ << " serial_tx $end\n"
         << "$upscope $end\n$enddefinitions $end\n";
}

void VcdWriter::write_time(std::int64_t time)
{
    // written_time_ starts at -1, so time 0 is written. An equal or earlier time writes nothing,
    // and the changes that follow fall under the timestamp already written.
    if (time <= written_time_) return;
    out_ << '#' << time << '\n';
    written_time_ = time;
}

void VcdWriter::write_serial_until(std::int64_t time)
{
    // Queued changes are in nondecreasing time order, because each byte starts no earlier than the
    // previous serial_free_. Each one is written under its own timestamp, up to and including
    // `time`.
    while (!serial_pending_.empty() && serial_pending_.front().time <= time) {
        write_time(serial_pending_.front().time);
        out_ << byte_value(serial_pending_.front().value) << ' ' << serial_id_ << '\n';
        serial_pending_.pop_front();
    }
}

void VcdWriter::set_pins(std::int64_t time, const PinLevels& levels)
{
    // The first call only sets the baseline: every pin's level, and the serial line as idle.
    if (first_levels_) {
        // Every signal gets its first value at the first time.
        write_time(time);
        out_ << "$dumpvars\n";
        for (int pin = 0; pin < pin_count_; ++pin)
            out_ << (levels.test(static_cast<std::size_t>(pin)) ? '1' : '0') << pin_ids_[static_cast<std::size_t>(pin)] << '\n';
        out_ << "bz " << serial_id_ << "\n$end\n";
        levels_ = levels;
        first_levels_ = false;
        return;
    }
    if (levels == levels_) return;
    // Serial changes due by `time` go first. Raising `time` to written_time_ then stamps a pin
    // change that came before an already flushed serial change at that later time, rather than out
    // of order.
    write_serial_until(time);
    time = std::max(time, written_time_);
    for (int pin = 0; pin < pin_count_; ++pin) {
        const auto bit = static_cast<std::size_t>(pin);
        if (levels.test(bit) == levels_.test(bit)) continue;
        write_time(time);
        out_ << (levels.test(bit) ? '1' : '0') << pin_ids_[bit] << '\n';
    }
    levels_ = levels;
}

void VcdWriter::serial_byte(std::int64_t time, unsigned char byte, std::int64_t byte_micros)
{
    // Before any levels have been set, the initial dump is written with the default levels_, so
    // the serial change follows $dumpvars.
    if (first_levels_) set_pins(time, levels_);
    // Two bytes at time 100 with byte_micros 1041: the first starts at 100 and frees the line at
    // 1141, with idle queued at 1140. The second starts at 1141.
    const std::int64_t start = std::max({time, serial_free_, written_time_});
    // At least 2, so the idle change at serial_free_ - 1 falls after the byte's start.
    serial_free_ = start + std::max<std::int64_t>(2, byte_micros);
    // The line idles for the last microsecond, so equal bytes in a row show apart.
    serial_pending_.push_back({start, byte});
    serial_pending_.push_back({serial_free_ - 1, -1});
}

void VcdWriter::finish(std::int64_t time)
{
    if (first_levels_) set_pins(time, levels_);
    // This flushes every queued change, including the final idle at serial_free_ - 1.
    write_serial_until(serial_free_);
    write_time(std::max(time, written_time_));
    out_.flush();
}

void write_trace_vcd(std::ostream& out, const TraceContents& trace, int pin_count)
{
    VcdWriter writer(out, pin_count);
    for (const TraceRecord& record : trace.records) writer.set_pins(record.time, record.levels);
    writer.finish(trace.largest_time);
}

}  // namespace pinwright

namespace pinwright {

// The recorder declares maxAllPins + 1 pins, capped at kPinCount, and takes the baseline at the
// current SimMicros.
VcdRecorder::VcdRecorder(Simulator& sim, std::ostream& out)
    : sim_(sim), writer_(out, std::min(sim.board.maxAllPins + 1, kPinCount)), step_start_(sim.run.SimMicros)
{
    writer_.set_pins(step_start_, levels());
    sim_.on_serial_byte([this](int member, unsigned char byte) {
        // Only bytes of member 0 are recorded, each timed by the baud rate in effect when it is
        // sent.
        if (member == 0) writer_.serial_byte(now(), byte, serial_byte_micros(sim_.serial.SerialBaud));
    });
}

PinLevels VcdRecorder::levels() const
{
    PinLevels levels;
    for (int pin = 0; pin < kPinCount && pin < kTracePins; ++pin)
        if (sim_.pins.pins[pin].recorded_level > 0) levels.set(static_cast<std::size_t>(pin));
    return levels;
}

std::int64_t VcdRecorder::now()
{
    // A reset starts the clock again at 0: the dump's time goes on.
    if (sim_.run.SimMicros + offset_ < step_start_) offset_ = step_start_ - sim_.run.SimMicros;
    // With step_start_ at 5000 and SimMicros reset to 0, offset_ becomes 5000 and now() returns
    // 5000. SimMicros 30 later gives 5030.
    return sim_.run.SimMicros + offset_;
}

void VcdRecorder::after_step()
{
    // The levels are stamped before step_start_ moves on, so they carry the time the finished step
    // began.
    writer_.set_pins(step_start_, levels());
    step_start_ = now();
}

void VcdRecorder::finish() { writer_.finish(now()); }

}  // namespace pinwright
