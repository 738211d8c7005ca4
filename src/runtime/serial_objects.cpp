// The serial objects' method handler: the call taken apart, the checks every
// method shares, and the dispatch on the method name.

#include "runtime/serial_objects.h"

#include "board/port_panes.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/operators.h"
#include "runtime/library_objects.h"
#include "runtime/library_requirements.h"
#include "runtime/serial_input.h"
#include "runtime/serial_internal.h"
#include "runtime/serial_output.h"

#include <array>
#include <memory>
#include <string_view>

namespace pinwright {

namespace {

// Member index of the first SoftwareSerial object; serial_object returns 0 for calls on it, doing
// nothing, unless the sketch includes the SoftwareSerial library.
constexpr int kSoftwareSerialMember = 4;
// Library-object slot of each member: Serial uses slot 4, Serial1..3 use slots 1..3, and the two
// SoftwareSerial objects use slots 9 and 10, the slots declare_software_serial claims.
constexpr std::array<int, kSerialMembers> kSlotOfMember = {4, 1, 2, 3, 9, 10};

// Writes print_text, the first argument or the first two joined by ",", to the call's pane;
// write_to_port reports an error if the pane is not open.
std::int64_t print(Simulator& sim, SerialCall& call)
{
    write_to_port(sim, call.print_text, call.pane, PortWriteMode::Print);
    return 0;
}

std::int64_t println(Simulator& sim, SerialCall& call)
{
    write_to_port(sim, call.print_text, call.pane, PortWriteMode::Println);
    return 0;
}

std::int64_t available(Simulator& sim, SerialCall& call)
{
    // Type 4 is int, the same code serial_reads.cpp names kIntType.
    sim.registers.ResultType = 4;
    return input_box(sim, call).characters(count_input_chars);
}

// read and peek give an int, as on the board: the byte, or -1 when nothing waits.
std::int64_t read_byte(Simulator& sim, SerialCall& call, bool consume)
{
    InputBox& box = input_box(sim, call);
    // The 0xFF mask keeps a byte in the range 0..255, so a high byte such as 0xE9 reads as 233 and
    // is never mistaken for the -1 that means the box is empty.
    const std::int64_t value = box.empty() ? -1 : read_input_char(sim, box, consume) & 0xFF;
    // The type is set after the read, because reading a character can leave its own type in the
    // registers.
    sim.registers.ResultType = 4;
    return value;
}

std::int64_t read(Simulator& sim, SerialCall& call) { return read_byte(sim, call, true); }
std::int64_t peek(Simulator& sim, SerialCall& call) { return read_byte(sim, call, false); }

std::int64_t flush(Simulator& sim, SerialCall& call)
{
    // Only the waiting input is emptied; the pane's lines stay as they are.
    input_box(sim, call).clear();
    return 0;
}

// Handler for .listen and .setTimeout: the call is accepted and returns 0.
std::int64_t nothing(Simulator&, SerialCall&) { return 0; }

struct MethodEntry {
    std::string_view name;
    SerialMethod method;
};

// Names keep their leading "." because take_apart stores the method that way. Matching is on the
// whole string, so ".readBytes" never matches ".readBytesUntil".
constexpr std::array<MethodEntry, 19> kMethods = {{
    {".begin", serial_begin},
    {".end", serial_end},
    {".print", print},
    {".println", println},
    {".write", serial_write},
    {".available", available},
    {".read", read},
    {".peek", peek},
    {".readBytes", serial_read_bytes},
    {".readBytesUntil", serial_read_bytes_until},
    {".readString", serial_read_string},
    {".readStringUntil", serial_read_string_until},
    {".flush", flush},
    {".listen", nothing},
    {".parseFloat", serial_parse_float},
    {".parseInt", serial_parse_int},
    {".find", serial_find},
    {".findUntil", serial_find_until},
    {".setTimeout", nothing},
}};

// A linear search; nullptr for an unknown name, which serial_object reports as an undefined
// command.
SerialMethod method_of(std::string_view name)
{
    for (const MethodEntry& entry : kMethods)
        if (entry.name == name) return entry.method;
    return nullptr;
}

// A pure function of the text: no name is looked up.
std::shared_ptr<const SerialCallShape> take_apart(std::string_view text)
{
    // Any early return leaves the default shape, whose form is Operand, so serial_object declines
    // the statement. For example ".read() == 'a'" has an "=" past position 0.
    auto shape = std::make_shared<SerialCallShape>();
    std::string rest(text);
    // An operator around the call (Serial.read() == 'a'): the operator
    // patterns take the whole statement and come back with the bare call.
    if (find_outside("=", rest).position > 0 || !plain_call(rest)) return shape;
    shape->args = split_call(rest);
    shape->rest = std::move(rest);
    // For ".println(x, HEX)" print_text becomes "x,HEX", so the base travels with the value to the
    // print formatting.
    shape->print_text = shape->args.count >= 1 ? shape->args.args[0] : std::string();
    if (shape->args.count >= 2) shape->print_text += "," + shape->args.args[1];
    // A method of the result (Serial.readString().toInt()) is the String's call.
    shape->form = trim(shape->args.tail).empty() ? SerialCallShape::Form::Call : SerialCallShape::Form::Chained;
    // This runs for Chained shapes too, but serial_object declines those before it uses the
    // handler.
    shape->method = trim(shape->args.head);
    shape->handler = method_of(shape->method);
    return shape;
}

}  // namespace

int serial_slot(int member)
{
    // Out-of-range members map to slot 0 instead of indexing past the table.
    return member >= 0 && member < kSerialMembers ? kSlotOfMember[static_cast<std::size_t>(member)] : 0;
}

const std::string& serial_name(const Simulator& sim, int member)
{
    return sim.library_objects.slot(serial_slot(member)).name;
}

InputBox& input_box(Simulator& sim, const SerialCall& call)
{
    // There is no range check: call.pane must index a pane. serial_object refuses negative panes
    // for every method except .begin.
    return sim.panes.pane[static_cast<std::size_t>(call.pane)].input;
}

std::int64_t serial_object(Simulator& sim, std::string_view text, int member)
{
    // Checks run in order. A Chained call on member 4 without the library returns 0 rather than
    // declining, because the library check comes first.
    if (member < 0 || member >= kSerialMembers) return decline(sim);
    // Held for the whole call: an argument's evaluation may empty the memo.
    const std::shared_ptr<const SerialCallShape> shape = sim.expression_cache.serial_calls.recall(text, take_apart);
    if (shape->form == SerialCallShape::Form::Operand) return decline(sim);
    if (member == kSoftwareSerialMember && !library_included(sim, RequiredLibrary::SoftwareSerial)) return 0;
    if (shape->form == SerialCallShape::Form::Chained) return decline(sim);

    SerialCall call{member, serial_name(sim, member), shape->rest, shape->args, shape->print_text,
                    sim.serial.PortPaneOfSerial[static_cast<std::size_t>(member)]};
    // Before begin, only .begin may run.
    if (call.pane < 0 && shape->method != ".begin") {
        report_error(sim, "Sketch Error - please use Serial.begin to initiate the Serial port");
        return 0;
    }
    // The pane is switched to black on white on any call with a valid pane, even if the method
    // then turns out to be unknown.
    if (PortPanes::valid(call.pane)) sim.panes.pane[static_cast<std::size_t>(call.pane)].black_on_white = true;
    if (shape->handler == nullptr) {
        report_error(sim, "Sketch Error - Undefined Serial command: " + call.rest);
        return 0;
    }
    const std::int64_t result = shape->handler(sim, call);
    // Cleared after the handler, so any Declined flag left by evaluations inside the handler does
    // not mark this handled call as declined.
    sim.registers.Declined = 0;
    return result;
}

}  // namespace pinwright
