// The SoftwareSerial declaration, the reset of the serial state and the
// serial input option.

#include "runtime/serial_objects.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "runtime/io_builtins.h"
#include "runtime/library_objects.h"

namespace pinwright {

namespace {

// The first SoftwareSerial declaration since reset takes slot 9, and every later one takes slot
// 10.
constexpr int kFirstSoftwareSlot = 9;
constexpr int kLaterSoftwareSlot = 10;

// "name(rx, tx)" or "name = SoftwareSerial(rx, tx)": the name alone.
std::string declared_name(const std::string& declaration)
{
    // The text before "=" is cut first, so "s = SoftwareSerial(2, 3)" and "s(2, 3)" both give the
    // head "s".
    const std::string before_assignment = split_at("=", declaration).before;
    return trim(split_call(before_assignment).head);
}

}  // namespace

void declare_software_serial(Simulator& sim, std::string_view text)
{
    // Only the text up to the first ";" outside nesting counts as the declaration.
    const std::string declaration = find_outside(";", text).before;
    const ArgSplit call = split_call(declaration);
    // Only with exactly two arguments is each pin made an output; the call becomes, for example,
    // pinMode text "(2,OUTPUT)".
    if (call.count == 2)
        for (const std::string& pin : call.args) builtin_pinMode(sim, "(" + pin + ",OUTPUT)");
    // The count rises before it is used, so the first declaration sees 1.
    const int count = ++sim.serial.SoftwareSerialCount;
    claim_library_object(sim, count == 1 ? kFirstSoftwareSlot : kLaterSoftwareSlot, declared_name(declaration));
}

void reset_serial_ports(Simulator& sim)
{
    SerialState& serial = sim.serial;
    serial.PortPaneOfSerial.fill(-1);
    serial.KeyboardPane = -1;
    serial.SerialBaud = 0;
    serial.SoftwareSerialCount = 0;
    clear_ports(sim);
    sim.input_event = InputEvent{};
}

void set_serial_input_option(Simulator& sim, std::string_view text)
{
    std::string input(text);
    // Each "\," becomes ",", so "12\,34" gives "12,34"; the search resumes just after the replaced
    // comma.
    for (std::size_t at = input.find("\\,"); at != std::string::npos; at = input.find("\\,", at + 1))
        input.replace(at, 2, ",");
    sim.serial.SerialIndata = input;
    const int pane = sim.serial.PortPaneOfSerial[0];
    // Only Serial (member 0) gets the text at once, and only if it has a pane; otherwise the text
    // just waits in SerialIndata.
    if (PortPanes::valid(pane)) sim.panes.pane[static_cast<std::size_t>(pane)].input = input;
}

}  // namespace pinwright
