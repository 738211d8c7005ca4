// begin and end of a serial object: its pins, its pane, its slot.

#include "board/pin_levels.h"
#include "board/port_panes.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "source/string_pool.h"
#include "runtime/serial_internal.h"
#include "runtime/serial_objects.h"
#include "runtime/serial_output.h"

#include <algorithm>
#include <array>

namespace pinwright {

namespace {

// Board pins a hardware port claims, with the captions shown on them while claimed; -1 and empty
// captions mark a port that has no pins.
struct PortPins {
    int rx = -1;
    int tx = -1;
    const char* rx_caption = "";
    const char* tx_caption = "";
};

// Members 0..3 own two board pins; the SoftwareSerial ports none.
constexpr std::array<PortPins, kSerialMembers> kPortPins = {{
    {0, 1, "Serial.RX", "Serial.TX"},
    {19, 18, "Serial1.RX", "Serial1.TX"},
    {17, 16, "Serial2.RX", "Serial2.TX"},
    {15, 14, "Serial3.RX", "Serial3.TX"},
    {},
    {},
}};

// Members above this index are the SoftwareSerial ports: they claim no pins, raise no Uno error,
// and serial_end leaves their slot and pane as they are.
constexpr int kLastHardwareMember = 3;

bool uno_chosen(const Simulator& sim) { return sim.board.kind == BoardKind::Uno && sim.board.entry_checked; }

PortPane& pane_of(Simulator& sim, int index) { return sim.panes.pane[static_cast<std::size_t>(index)]; }

// A baud rate is any expression: a number, a #define'd name, a constant.
std::int64_t baud_rate(Simulator& sim, std::string_view text)
{
    // A plain decimal string is read directly, so "9600" gives 9600 without the evaluator; a name
    // or an expression goes through evaluate_argument.
    const std::string digits = trim(text);
    if (is_decimal(digits)) return decimal_value(digits);
    return evaluate_argument(sim, digits);
}

void claim_pins(Simulator& sim, const PortPins& pins)
{
    set_pin_mode(sim, pins.rx, PinMode::System, pins.rx_caption);
    set_pin_mode(sim, pins.tx, PinMode::System, pins.tx_caption);
}

void release_pins(Simulator& sim, const PortPins& pins)
{
    // Each released pin goes back to Undefined mode with the caption "D" plus its number, so pin
    // 18 is shown as "D18".
    for (const int pin : {pins.rx, pins.tx}) set_pin_mode(sim, pin, PinMode::Undefined, "D" + std::to_string(pin));
}

// A port begun again after its end takes its pane back, so that the next
// port opened gets a pane of its own rather than this one.
void take_pane_back(Simulator& sim, int index)
{
    // Nothing changes if the index is out of range or the pane is already marked used.
    if (!PortPanes::valid(index) || pane_of(sim, index).PaneUsed) return;
    pane_of(sim, index).PaneUsed = true;
    // NextFreePane becomes the lowest pane not in use: with panes 0 and 1 used and pane 2 free it
    // is 2, and it is kPortPanes when every pane is used.
    int next = 0;
    while (next < kPortPanes && pane_of(sim, next).PaneUsed) ++next;
    sim.panes.NextFreePane = next;
}

}  // namespace

std::int64_t serial_begin(Simulator& sim, SerialCall& call)
{
    const int member = call.member;
    const PortPins& pins = kPortPins[static_cast<std::size_t>(member)];
    // A reference, so the pane that open_port_pane picks is stored back for this member; a
    // negative value means the member has no pane.
    int& pane = sim.serial.PortPaneOfSerial[static_cast<std::size_t>(member)];
    if (member <= kLastHardwareMember) claim_pins(sim, pins);
    // A member that had a pane marks it used again before open_port_pane is given that old index.
    if (pane >= 0) take_pane_back(sim, pane);
    pane = open_port_pane(sim, pane);
    call.pane = pane;
    sim.library_objects.slot(serial_slot(member)).in_use = 1;
    // Only Serial drives its TX and RX pins high, the idle level of a serial line.
    if (member == 0) {
        set_pin_level(sim, pins.tx, true);
        set_pin_level(sim, pins.rx, true);
    } else if (member <= kLastHardwareMember && uno_chosen(sim)) {
        report_error(sim, "Sketch Error - The Uno does not have a Serial" + std::to_string(member) + " port");
    }
    // When no pane could be opened, the pins and slot stay claimed, but nothing is shown and the
    // baud rate is not set.
    if (pane < 0) return 0;

    PortPane& shown = pane_of(sim, pane);
    shown.shown = true;
    empty_pane_lines(shown);
    shown.caption = call.name + " at " + call.print_text;
    // SerialBaud is one value for all ports, so the last begin sets the bit time that
    // trace_serial_byte uses.
    sim.serial.SerialBaud = baud_rate(sim, call.arg(0));
    shown.input = sim.serial.SerialIndata;
    auto_show(sim);
    return 0;
}

std::int64_t serial_end(Simulator& sim, SerialCall& call)
{
    PortPane& pane = pane_of(sim, call.pane);
    pane.shown = false;
    pane.caption = "Serial";
    // SoftwareSerial members stop here with the pane hidden; their slot stays in use and the pane
    // is not released.
    if (call.member > kLastHardwareMember) return 0;
    release_pins(sim, kPortPins[static_cast<std::size_t>(call.member)]);
    sim.library_objects.slot(serial_slot(call.member)).in_use = 0;
    release_port_pane(sim, call.pane);
    return 0;
}

std::int64_t serial_write(Simulator& sim, SerialCall& call)
{
    const std::string first = call.arg(0);
    ValueRegisters& registers = sim.registers;
    std::int64_t result = 1;
    // With a length argument, each element first[0]..first[count-1] is written; write(buf, 3)
    // sends buf[0], buf[1] and buf[2] and returns 3, and the return stays the requested length
    // even when the loop is capped at kMaxRowEntries.
    if (call.args.count >= 2) {
        result = evaluate_argument(sim, call.arg(1));
        // No array holds more elements than a variable row.
        const std::int64_t count = std::min<std::int64_t>(result, kMaxRowEntries);
        for (std::int64_t i = 0; i < count; ++i)
            write_to_port(sim, first + "[" + std::to_string(i) + "]", call.pane, PortWriteMode::Write);
    } else {
        const std::int64_t value = evaluate_argument(sim, first);
        // ResultType 7 marks a text: the result is its byte count after literals are restored and
        // escapes removed, so "a\n" gives 2.
        if (registers.ResultType == 7) {
            // A text goes out byte by byte, as print sends it.
            result = static_cast<std::int64_t>(unescaped_bytes(restore_literals(sim, registers.TextResult, true, false)).size());
            write_to_port(sim, first, call.pane, PortWriteMode::Print);
        } else {
            // A number goes out as one value, passed to the port as its decimal text.
            write_to_port(sim, std::to_string(value), call.pane, PortWriteMode::Write);
        }
    }
    // Every call leaves ResultType at 4, whatever its argument was.
    registers.ResultType = 4;
    return result;
}

}  // namespace pinwright
