// Firmata, Keyboard and Mouse.

#include "runtime/pane_libraries.h"

#include "board/port_panes.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "runtime/library_objects.h"
#include "runtime/library_requirements.h"
#include "runtime/serial_output.h"
#include "source/string_pool.h"

#include <cstdio>
#include <string>

namespace pinwright {

namespace {

constexpr int kKeyboardSlot = 27;

// The method and its arguments, or false when the text is no call of its own.
bool method_call(std::string_view text, ArgSplit& call)
{
    // The text is accepted only as a single method call after a '.', such as ".begin(57600)".
    const std::string rest = method_text(text);
    if (!rest.starts_with('.') || !plain_method_call(rest)) return false;
    // The dot is dropped, so head holds the bare method name the handlers compare against.
    call = split_call(rest.substr(1));
    call.head = trim(call.head);
    return true;
}

bool has_argument(const ArgSplit& call, int count)
{
    // count is 1-based: has_argument(call, 2) checks that a second argument exists and is not
    // blank.
    return call.count >= count && !trim(call.args[static_cast<std::size_t>(count - 1)]).empty();
}

// Serial, begun as the sketch would begin it, with Firmata's caption.
void begin_serial(Simulator& sim, const std::string& baud, const std::string& caption)
{
    // Going through the sketch's own Serial.begin gives Serial its pane exactly as a sketch call
    // would.
    execute_pooled(sim, "Serial.begin(" + baud + ")");
    const int pane = sim.serial.PortPaneOfSerial[0];
    // The caption is only changed when Serial's first pane is valid.
    if (PortPanes::valid(pane)) sim.panes.pane[static_cast<std::size_t>(pane)].caption = caption;
}

void serial_println(Simulator& sim, const std::string& text)
{
    // The text is placed inside quotes, so it is printed as a string literal.
    execute_pooled(sim, "Serial.println(\"" + text + "\")");
}

std::int64_t firmata_method(Simulator& sim, const ArgSplit& call)
{
    const std::string& method = call.head;
    if (method == "begin") {
        // Without a rate, begin uses 57600; the rate is evaluated so expressions and constants are
        // allowed.
        const std::string baud = has_argument(call, 1) ? call.args[0] : "57600";
        const std::int64_t rate = evaluate_argument(sim, baud);
        begin_serial(sim, std::to_string(rate), "Firmata at " + std::to_string(rate) + " baud");
        return 0;
    }
    if (method == "setFirmwareVersion") {
        if (!has_argument(call, 2)) return 0;
        const std::int64_t major = evaluate_argument(sim, call.args[0]);
        const std::int64_t minor = evaluate_argument(sim, call.args[1]);
        // A version printed before begin first opens Serial at 57600.
        if (sim.serial.PortPaneOfSerial[0] < 0) begin_serial(sim, "57600", "Firmata ");
        // Prints "major.minor", e.g. 2 and 5 as "2.5".
        serial_println(sim, std::to_string(major) + "." + std::to_string(minor));
        return 0;
    }
    if (method == "sendDigitalPort") {
        if (!has_argument(call, 2)) return 1;
        char text[64];
        // Port and value are printed as decimal then upper-case hex: port 2 with 255 prints
        // "2,0xFF".
        std::snprintf(text, sizeof text, "%lld,0x%llX", static_cast<long long>(evaluate_argument(sim, call.args[0])),
                      static_cast<unsigned long long>(evaluate_argument(sim, call.args[1])));
        serial_println(sim, text);
        return 1;
    }
    // These methods print nothing and report success; attach and available return 0.
    if (method == "processInput" || method == "sendAnalog" || method == "sendString") return 1;
    if (method == "attach" || method == "available") return 0;
    report_error(sim, "Unable to process Firmata command " + method);
    return 0;
}

std::int64_t keyboard_method(Simulator& sim, const ArgSplit& call)
{
    int& pane = sim.serial.KeyboardPane;
    if (call.head == "begin") {
        // open_port_pane may keep or replace the stored index; the slot is marked used even if no
        // pane is obtained.
        pane = open_port_pane(sim, pane);
        sim.library_objects.slot(kKeyboardSlot).in_use = 1;
        if (!PortPanes::valid(pane)) return 0;
        PortPane& shown = sim.panes.pane[static_cast<std::size_t>(pane)];
        shown.shown = true;
        // Every begin starts with an empty pane.
        empty_pane_lines(shown);
        shown.caption = "Keyboard";
        auto_show(sim);
        return 0;
    }
    // release and end are accepted before begin.
    if (call.head == "release" || call.head == "end") return 0;
    // Every other method needs the pane begin opened.
    if (!PortPanes::valid(pane)) {
        report_error(sim, "Sketch Error - please use Keyboard.begin before Keyboard." + call.head);
        return 0;
    }
    if (call.head == "releaseAll") {
        // releaseAll empties what was typed so far.
        empty_pane_lines(sim.panes.pane[static_cast<std::size_t>(pane)]);
    } else if (call.head == "press" || call.head == "print") {
        if (has_argument(call, 1)) write_to_port(sim, call.args[0], pane, PortWriteMode::Print);
    } else if (call.head == "println") {
        // println with no argument still ends the line.
        write_to_port(sim, call.count >= 1 ? call.args[0] : "", pane, PortWriteMode::Println);
    } else if (call.head == "write") {
        if (has_argument(call, 1)) write_to_port(sim, call.args[0], pane, PortWriteMode::Write);
    }
    // Unrecognised methods fall through here and return 0 without a report.
    return 0;
}

// The object's method, once its library's header is there.
std::int64_t object_method(Simulator& sim, std::string_view rest, RequiredLibrary library,
                           std::int64_t (*method)(Simulator&, const ArgSplit&))
{
    ArgSplit call;
    if (!method_call(rest, call)) return decline(sim);
    // The library check comes after the call test, so text that is no call is declined, never
    // reported as missing a header.
    if (!library_included(sim, library)) return missing_library_result(library);
    const std::int64_t result = method(sim, call);
    // Declined is cleared after a handled call so the caller sees the text as taken.
    sim.registers.Declined = 0;
    return result;
}

}  // namespace

std::int64_t firmata_object(Simulator& sim, std::string_view rest, int)
{
    return object_method(sim, rest, RequiredLibrary::Firmata, firmata_method);
}

std::int64_t keyboard_object(Simulator& sim, std::string_view rest, int)
{
    // Keyboard needs no header, so RequiredLibrary::None is passed.
    return object_method(sim, rest, RequiredLibrary::None, keyboard_method);
}

std::int64_t mouse_object(Simulator& sim, std::string_view rest, int)
{
    ArgSplit call;
    if (!method_call(rest, call)) return decline(sim);
    // Pointer moves and clicks have nothing on the board to show them.
    for (std::size_t k = 0; k < call.args.size(); ++k)
        if (!trim(call.args[k]).empty()) evaluate_argument(sim, call.args[k]);
    return 0;
}

}  // namespace pinwright
