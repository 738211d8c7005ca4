// The SPI object: transferred bytes are written into SPI's pane, the reply
// is read from its input box, and a transfer may drive the seven-segment
// display the board definition enables.

#include "runtime/bus_objects.h"

#include "board/pin_levels.h"
#include "board/port_panes.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "engine/trace_log.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "runtime/bus_common.h"
#include "runtime/library_requirements.h"
#include "source/string_pool.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pinwright {

namespace {

// Both take_bus_call and begin_bus_pane are given this slot number, so the call parser and the
// pane belong to the same bus object.
constexpr int kSpiSlot = 5;

// The byte clocked out on the board's SCK with its bits on the data pin:
// MOSI for a transfer, MISO for a read.
void trace_spi_byte(Simulator& sim, std::int64_t value, std::string_view kind, int data_pin)
{
    // With tracing off, or SPI tracing off, the function returns at once: no pin levels change and
    // the simulated clock does not advance.
    if (!sim.trace.TraceOn || !sim.bus.TraceSPI) return;
    const int clock = sim.board.bus.sck;
    const std::string name(kind);
    char text[128];
    // Only the low byte is shown, so 0x1A5 is traced as 0xa5.
    std::snprintf(text, sizeof text, "%s(0x$%llx)", name.c_str(), static_cast<unsigned long long>(value & 0xFF));
    write_trace(sim, text);
    for (int bit = 1; bit <= 8; ++bit) {
        // This sends the most significant bit first. Bit 1 gives 0x100 >> 1 = 0x80 and bit 8 gives
        // 0x01.
        const std::int64_t mask = 0x100 >> bit;
        set_pin_level(sim, clock, true);
        std::snprintf(text, sizeof text, "%s CLK%d high 0x%llx", name.c_str(), bit, static_cast<unsigned long long>(mask));
        write_trace(sim, text);
        // Each bit takes three simulated microseconds (clock high, data, clock low), so a traced
        // byte costs 24.
        ++sim.run.SimMicros;
        set_pin_level(sim, data_pin, (value & mask) != 0);
        std::snprintf(text, sizeof text, "%s MOSI bit%d 0x%llx ", name.c_str(), bit,
                      static_cast<unsigned long long>(value & mask));
        write_trace(sim, text);
        ++sim.run.SimMicros;
        set_pin_level(sim, clock, false);
        std::snprintf(text, sizeof text, "%s CLK%d low", name.c_str(), bit);
        write_trace(sim, text);
        ++sim.run.SimMicros;
    }
}

// Select, then pattern: the pattern lights every selected digit.
void feed_seven_segment(Simulator& sim, std::int64_t value)
{
    // When the board layout shows no display, the select/pattern state is left untouched.
    if (!sim.board.layout.seven_segment.shown) return;
    SevenSegmentDigits& display = sim.bus.seven_segment;
    const auto byte = static_cast<std::uint8_t>(value & 0xFF);
    // Bytes alternate between two roles. The first is a digit-select mask and the second is the
    // segment pattern. For example, 0x05 then 0x3F sets digits 0 and 2 to 0x3F.
    if (!display.pattern_next) {
        display.select = byte;
        display.pattern_next = true;
        return;
    }
    display.pattern_next = false;
    // Bit n of the select mask picks digit n. Mask bits at or above kSevenSegmentDigits select
    // nothing.
    for (int digit = 0; digit < kSevenSegmentDigits; ++digit)
        if ((display.select >> digit) & 1) display.segments[static_cast<std::size_t>(digit)] = byte;
}

// One byte out and one back: the reply is the next input character, 0 when
// the box is empty.
std::int64_t exchange_byte(Simulator& sim, std::int64_t value)
{
    // The pane records the low byte in decimal with a trailing space, so 300 is written as "44 ".
    append_to_bus_pane(sim, sim.bus.spi_pane, std::to_string(value & 0xFF) + " ");
    trace_spi_byte(sim, value, "SPI.txfer", sim.board.bus.mosi);
    feed_seven_segment(sim, value);
    // The order is: log to the pane, trace, feed the display, then take the reply. Any negative
    // value from take_reply_byte becomes 0.
    return std::max<std::int64_t>(take_reply_byte(sim, sim.bus.spi_pane), 0);
}

std::int64_t begin(Simulator& sim, const BusCall& call)
{
    // The current pane is passed in. A negative result means no pane was obtained, so no pins are
    // configured and the pane is not stored.
    const int pane = begin_bus_pane(sim, sim.bus.spi_pane, kSpiSlot, call.name, sim.bus.SpiIndata);
    if (pane < 0) return 0;
    // Storing the pane is what lets later SPI calls pass the begin check in spi_object.
    sim.bus.spi_pane = pane;
    const BusPins& bus = sim.board.bus;
    set_pin_mode(sim, bus.mosi, PinMode::System, "MOSI");
    set_pin_mode(sim, bus.miso, PinMode::System, "MISO");
    set_pin_mode(sim, bus.sck, PinMode::System, "SCK");
    // The chip select is an output left high: no chip is selected.
    set_pin_mode(sim, bus.ss, PinMode::Output, "SS");
    set_pin_level(sim, bus.ss, true);
    return 0;
}

// transfer(value), or transfer(buffer, count), which sends the buffer and
// leaves the replies in it.
std::int64_t transfer(Simulator& sim, const BusCall& call)
{
    // A single argument is one exchange. Its reply is typed as a byte.
    if (call.args.count < 2) {
        const std::int64_t reply = exchange_byte(sim, evaluate_argument(sim, call.arg(0)));
        sim.registers.ResultType = kByteType;
        return reply;
    }
    // The count is clamped to 0..kMaxRowEntries, so a negative count sends nothing.
    const std::int64_t count = std::clamp<std::int64_t>(evaluate_argument(sim, call.arg(1)), 0, kMaxRowEntries);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string element = trim(call.arg(0)) + "[" + std::to_string(i) + "]";
        const std::int64_t reply = exchange_byte(sim, evaluate_argument(sim, element));
        // Each reply is written back as an assignment statement such as "buf[0]=17". Element i is
        // sent before it is overwritten.
        execute_pooled(sim, element + "=" + std::to_string(reply));
    }
    return 0;
}

std::int64_t transfer16(Simulator& sim, const BusCall& call)
{
    const std::int64_t value = evaluate_argument(sim, call.arg(0));
    // The high byte goes out first. For 0x1234, 0x12 is sent and then 0x34, and the two replies
    // are joined as high << 8 | low.
    const std::int64_t high = exchange_byte(sim, (value >> 8) & 0xFF);
    const std::int64_t low = exchange_byte(sim, value & 0xFF);
    sim.registers.ResultType = kUnsignedIntType;
    return (high << 8) | low;
}

// This counts the reply bytes still waiting in the pane's input without consuming them.
std::int64_t available(Simulator& sim, const BusCall&) { return waiting_bytes(sim, sim.bus.spi_pane); }

std::int64_t read(Simulator& sim, const BusCall&)
{
    // Unlike a transfer, read writes nothing into the pane and does not feed the display.
    const std::int64_t value = std::max<std::int64_t>(take_reply_byte(sim, sim.bus.spi_pane), 0);
    trace_spi_byte(sim, value, "SPI.read", sim.board.bus.miso);
    return value;
}

// These methods are accepted but change nothing; each returns 0.
std::int64_t nothing(Simulator&, const BusCall&) { return 0; }

// Method names include the leading dot, matching call.method as take_bus_call produces it.
constexpr std::array<BusMethodEntry, 15> kMethods = {{
    {".begin", begin},
    {".transfer", transfer},
    {".transfer16", transfer16},
    {".available", available},
    {".read", read},
    {".setBitOrder", nothing},
    {".setDataMode", nothing},
    {".setClockDivider", nothing},
    {".beginTransaction", nothing},
    {".endTransaction", nothing},
    {".usingInterrupt", nothing},
    {".notUsingInterrupt", nothing},
    {".attachInterrupt", nothing},
    {".detachInterrupt", nothing},
    {".end", nothing},
}};

}  // namespace

std::int64_t spi_object(Simulator& sim, std::string_view rest, int)
{
    BusCall call;
    // A text that is not an SPI call is declined, so other handlers can try it.
    if (!take_bus_call(sim, rest, kSpiSlot, call)) return decline(sim);
    // The library check comes before the begin check.
    if (!library_included(sim, RequiredLibrary::SPI)) return missing_library_result(RequiredLibrary::SPI);
    // Because this check precedes the method lookup, an unknown method used before begin is
    // reported as a missing begin.
    if (!PortPanes::valid(sim.bus.spi_pane) && call.method != ".begin") {
        report_error(sim, "Sketch Error - please use SPI.begin to initiate the SPI port");
        return 0;
    }
    const BusMethodEntry* entry = find_bus_method(kMethods, call.method);
    if (entry == nullptr) {
        report_error(sim, "Sketch Error - Unknown SPI command");
        return 0;
    }
    return run_bus_method(sim, *entry, call);
}

}  // namespace pinwright
