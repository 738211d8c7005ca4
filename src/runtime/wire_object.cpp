// The Wire (I2C) object: what the sketch sends is written into Wire's pane
// as decimal bytes, what a device would answer is read from its input box.
// A device answers only while the box holds something: with an empty box the
// bus behaves as the board's with nothing attached.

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
#include "runtime/serial_input.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace pinwright {

namespace {

// Wire's library-object slot, passed to take_bus_call and begin_bus_pane.
constexpr int kWireSlot = 12;
// endTransmission's status when no device acknowledges its address.
constexpr std::int64_t kAddressNotAcknowledged = 2;

// Each traced line moves the simulated clock one microsecond. A traced byte writes 24 such lines,
// 3 per bit, so it costs 24 us.
void trace_line(Simulator& sim, const char* text)
{
    write_trace(sim, text);
    ++sim.run.SimMicros;
}

// The byte on the board's SDA and SCL pins, most significant bit first.
void trace_wire_byte(Simulator& sim, std::int64_t value, std::string_view kind)
{
    // Needs both the general trace and the Wire trace switched on.
    if (!sim.trace.TraceOn || !sim.bus.TraceWire) return;
    const BusPins& bus = sim.board.bus;
    char text[128];
    std::snprintf(text, sizeof text, "Wire.write(0x%llx) //- %.*s", static_cast<unsigned long long>(value & 0xFF),
                  static_cast<int>(kind.size()), kind.data());
    write_trace(sim, text);
    // bit 1 masks 0x80 and bit 8 masks 0x01. SDA is set to the bit before SCL is pulsed high and
    // then low.
    for (int bit = 1; bit <= 8; ++bit) {
        const std::int64_t mask = 0x100 >> bit;
        set_pin_level(sim, bus.sda, (value & mask) != 0);
        std::snprintf(text, sizeof text, "Wire.write bit%d 0x%llx", bit, static_cast<unsigned long long>(value & mask));
        trace_line(sim, text);
        set_pin_level(sim, bus.scl, true);
        trace_line(sim, "Wire.write SCL high");
        set_pin_level(sim, bus.scl, false);
        trace_line(sim, "Wire.write SCL low");
    }
}

// The handler an event names is entered while Wire's input box holds
// something; a request's placeholder blank is taken away as it is entered.
void watch_wire_input(Simulator& sim, const std::string& handler, InputEventKind kind)
{
    // The pane index goes into both EventPane and EventInput, so the handler is tied to Wire's own
    // pane and input box.
    InputEvent& event = sim.input_event;
    event.EventName = handler;
    event.Kind = kind;
    event.EventPane = event.EventInput = sim.bus.wire_pane;
    if (kind == InputEventKind::WireRequest && PortPanes::valid(sim.bus.wire_pane))
        sim.panes.pane[static_cast<std::size_t>(sim.bus.wire_pane)].input = " ";
}

// Any kind other than Serial means an onReceive or onRequest handler is registered.
bool watches_wire(const Simulator& sim) { return sim.input_event.Kind != InputEventKind::Serial; }

std::int64_t begin(Simulator& sim, const BusCall& call)
{
    // begin() without an argument uses address 0; begin(8) captions the pane "Wire (address:8)".
    const std::int64_t address = call.args.count > 0 ? evaluate_argument(sim, call.arg(0)) : 0;
    const std::string caption = call.name + " (address:" + std::to_string(address) + ")";
    const int pane = begin_bus_pane(sim, sim.bus.wire_pane, kWireSlot, caption, sim.bus.WireIndata);
    // A failed pane leaves the pins and event untouched and returns 0.
    if (pane < 0) return 0;
    sim.bus.wire_pane = pane;
    // The bus idles high: begin turns the pins' pull-ups on.
    for (const auto& [pin, caption] : {std::pair{sim.board.bus.sda, "SDA"}, {sim.board.bus.scl, "SCL"}}) {
        set_pin_mode(sim, pin, PinMode::System, caption);
        set_pin_level(sim, pin, true);
    }
    // A handler set before begin is registered again, so the event points at the pane just opened.
    if (watches_wire(sim)) watch_wire_input(sim, sim.input_event.EventName, sim.input_event.Kind);
    return 0;
}

std::int64_t begin_transmission(Simulator& sim, const BusCall& call)
{
    const std::int64_t address = evaluate_argument(sim, call.arg(0));
    // Each transmission starts with text such as "Device:8 Data:". write then adds its bytes after
    // it, and endTransmission starts the next line.
    append_to_bus_pane(sim, sim.bus.wire_pane, "Device:" + std::to_string(address) + " Data:");
    trace_wire_byte(sim, address, "Wire.beginTransmission");
    return 0;
}

// write(value), write(text) or write(buffer, count); the bytes written.
std::int64_t write(Simulator& sim, const BusCall& call)
{
    std::string bytes;
    if (call.args.count >= 2) {
        // The count is held to 0..kMaxRowEntries. Each element is read by evaluating "buf[i]" and
        // keeping its low byte.
        const std::int64_t count = std::clamp<std::int64_t>(evaluate_argument(sim, call.arg(1)), 0, kMaxRowEntries);
        for (std::int64_t i = 0; i < count; ++i)
            bytes += static_cast<char>(evaluate_argument(sim, call.arg(0) + "[" + std::to_string(i) + "]") & 0xFF);
    } else {
        bytes = bytes_of_argument(sim, call.arg(0));
    }
    std::string shown;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // write("AB") appends "65 66 ", one traced byte each.
        shown += std::to_string(value) + " ";
        trace_wire_byte(sim, value, "Wire.write");
    }
    append_to_bus_pane(sim, sim.bus.wire_pane, shown);
    sim.registers.ResultType = kIntType;
    return static_cast<std::int64_t>(bytes.size());
}

std::int64_t end_transmission(Simulator& sim, const BusCall&)
{
    const int index = sim.bus.wire_pane;
    PortPane& pane = sim.panes.pane[static_cast<std::size_t>(index)];
    // An empty line closes the transmission's line. The index is known valid because
    // end_transmission is marked as needing the pane.
    pane.lines.emplace_back();
    keep_pane_bounded(pane);
    sim.registers.ResultType = kByteType;
    // Returns 0 when the input box holds bytes, standing for a device that answered; an empty box
    // gives the no-acknowledge status.
    return waiting_bytes(sim, index) > 0 ? 0 : kAddressNotAcknowledged;
}

// The device answers with what waits in the box, up to the count asked for.
std::int64_t request_from(Simulator& sim, const BusCall& call)
{
    // requestFrom(8, 3) with 5 bytes waiting gives 3, and with 1 waiting gives 1. Without a count
    // the result is 0.
    const std::int64_t wanted = call.args.count >= 2 ? evaluate_argument(sim, call.arg(1)) : 0;
    sim.registers.ResultType = kByteType;
    return std::clamp<std::int64_t>(waiting_bytes(sim, sim.bus.wire_pane), 0, std::max<std::int64_t>(wanted, 0));
}

std::int64_t available(Simulator& sim, const BusCall&)
{
    sim.registers.ResultType = kIntType;
    return waiting_bytes(sim, sim.bus.wire_pane);
}

std::int64_t read(Simulator& sim, const BusCall&)
{
    // A negative value means nothing was waiting; it is returned but not traced.
    const std::int64_t value = take_reply_byte(sim, sim.bus.wire_pane);
    if (value >= 0) trace_wire_byte(sim, value, "Wire.read");
    sim.registers.ResultType = kIntType;
    return value;
}

std::int64_t peek(Simulator& sim, const BusCall&)
{
    const int index = sim.bus.wire_pane;
    // Reads the next value without taking it from the box and keeps its low byte. It is -1 when
    // the box is empty.
    const std::int64_t value = waiting_bytes(sim, index) > 0
        ? next_input_value(sim.panes.pane[static_cast<std::size_t>(index)].input) & 0xFF : -1;
    sim.registers.ResultType = kIntType;
    return value;
}

std::int64_t on_receive(Simulator& sim, const BusCall& call)
{
    watch_wire_input(sim, trim(call.arg(0)), InputEventKind::WireReceive);
    return 0;
}

std::int64_t on_request(Simulator& sim, const BusCall& call)
{
    watch_wire_input(sim, trim(call.arg(0)), InputEventKind::WireRequest);
    return 0;
}

// Accepted methods that change nothing in the simulation.
std::int64_t nothing(Simulator&, const BusCall&) { return 0; }

// The third field says whether the method needs Wire's pane. begin, the handler setters and the
// no-op methods run without one, so handlers can be set before begin.
constexpr std::array<BusMethodEntry, 18> kMethods = {{
    {".begin", begin, false},
    {".beginTransmission", begin_transmission, true},
    {".write", write, true},
    {".send", write, true},
    {".endTransmission", end_transmission, true},
    {".requestFrom", request_from, true},
    {".available", available, true},
    {".read", read, true},
    {".receive", read, true},
    {".peek", peek, true},
    {".onReceive", on_receive, false},
    {".onRequest", on_request, false},
    {".setClock", nothing, false},
    {".end", nothing, false},
    {".flush", nothing, false},
    {".setWireTimeout", nothing, false},
    {".clearWireTimeoutFlag", nothing, false},
    {".getWireTimeoutFlag", nothing, false},
}};

}  // namespace

std::int64_t wire_object(Simulator& sim, std::string_view rest, int)
{
    BusCall call;
    // Checked in order: a statement that is not a call on Wire declines, a missing Wire include
    // returns missing_library_result, and an unknown method is reported. A pane-using method
    // before begin is reported too.
    if (!take_bus_call(sim, rest, kWireSlot, call)) return decline(sim);
    if (!library_included(sim, RequiredLibrary::Wire)) return missing_library_result(RequiredLibrary::Wire);
    const BusMethodEntry* entry = find_bus_method(kMethods, call.method);
    if (entry == nullptr) {
        report_error(sim, "Unknown Wire command: " + call.method);
        return 0;
    }
    if (entry->needs_pane && !PortPanes::valid(sim.bus.wire_pane)) {
        report_error(sim, "Sketch Error - please use " + call.name + ".begin to initiate the Wire port");
        return 0;
    }
    return run_bus_method(sim, *entry, call);
}

}  // namespace pinwright
