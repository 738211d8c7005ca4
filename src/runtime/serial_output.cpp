// Handing out output panes and writing into them.

#include "runtime/serial_output.h"

#include "board/board_lights.h"
#include "board/port_panes.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "runtime/serial_state.h"
#include "source/string_pool.h"

#include <algorithm>

namespace pinwright {

namespace {

constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kFormFeed = 12;
constexpr int kCarriageReturn = 13;
constexpr int kFirstShownCode = 16;
constexpr int kFormFeedLines = 4;
constexpr const char* kTabSpaces = "    ";

PortPane& pane_of(Simulator& sim, int index) { return sim.panes.pane[static_cast<std::size_t>(index)]; }

void select_last_line(PortPane& pane) { pane.selected_line = static_cast<int>(pane.lines.size()) - 1; }

// A single character: its code, or -1 for an empty text.
std::int64_t character_code(Simulator& sim, std::string_view text)
{
    if (trim(text).empty()) return -1;
    return evaluate_argument(sim, text);
}

// The serial object writing to the pane; -1 for a pane of another library.
int serial_member_of(const Simulator& sim, int index)
{
    for (int member = 0; member < kSerialMembers; ++member)
        if (sim.serial.PortPaneOfSerial[static_cast<std::size_t>(member)] == index) return member;
    return -1;
}

void send_bytes(Simulator& sim, int index, std::string_view bytes)
{
    const int member = serial_member_of(sim, index);
    if (member < 0) return;
    for (const char c : bytes) sim.send_serial_byte(member, static_cast<unsigned char>(c));
}

void write_character(Simulator& sim, int index, std::string_view text)
{
    PortPane& pane = pane_of(sim, index);
    const std::int64_t code = character_code(sim, text);
    last_pane_line(pane);
    if (code >= kFirstShownCode) pane.lines.back() += static_cast<char>(code & 0xFF);
    else apply_control_code(sim, index, code);
    if (code >= 0) send_bytes(sim, index, std::string(1, static_cast<char>(code & 0xFF)));
}

// Text with no backslash, no zero byte and no pooled literal's name is
// shown and sent as it stands: rendering and unescaping would keep it whole.
bool shown_as_is(std::string_view text)
{
    return text.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           text.find("zzz") == std::string_view::npos;
}

void print_text(Simulator& sim, int index, std::string_view text, PortWriteMode mode)
{
    const int level = sim.blocks.BlockLevel;
    const std::string formatted = format_print_value(sim, text);
    // The argument called a sketch function: the statement runs again with
    // its value once it returns, and prints then.
    if (sim.blocks.BlockLevel != level) return;
    PortPane& pane = pane_of(sim, index);
    if (formatted == std::string_view("\0", 1)) {
        // A zero character goes out as its byte, though it would end a text.
        if (mode == PortWriteMode::Println) pane.lines.emplace_back();
        send_bytes(sim, index, std::string_view("\0\r\n", mode == PortWriteMode::Println ? 3 : 1));
        return;
    }
    const bool as_is = shown_as_is(formatted);
    const std::string rendered = as_is ? std::string() : render_escapes(sim, index, formatted);
    last_pane_line(pane) += as_is ? formatted : rendered;
    if (mode == PortWriteMode::Println) pane.lines.emplace_back();
    if (!as_is) {
        send_bytes(sim, index, sent_bytes(sim, formatted, mode));
        return;
    }
    send_bytes(sim, index, formatted);
    if (mode == PortWriteMode::Println) send_bytes(sim, index, "\r\n");
}

}  // namespace

int open_port_pane(Simulator& sim, int current)
{
    if (current >= 0) return current;
    PortPanes& panes = sim.panes;
    // The first free pane: objects close in any order, so a freed pane may
    // lie below panes still held.
    int p = 0;
    while (PortPanes::valid(p) && pane_of(sim, p).PaneUsed) ++p;
    if (!PortPanes::valid(p)) {
        report_error(sim, "Sketch Error - only allowed 5 open ports!");
        return -1;
    }
    // A serial port ended on this pane gives it up: begun again, it takes another.
    for (int& held : sim.serial.PortPaneOfSerial)
        if (held == p) held = -1;
    PortPane& pane = pane_of(sim, p);
    pane.PaneUsed = true;
    pane.shown = true;
    panes.NextFreePane = p + 1;
    while (PortPanes::valid(panes.NextFreePane) && pane_of(sim, panes.NextFreePane).PaneUsed) ++panes.NextFreePane;
    return p;
}

void release_port_pane(Simulator& sim, int index)
{
    if (!PortPanes::valid(index)) return;
    PortPane& pane = pane_of(sim, index);
    pane.shown = false;
    pane.PaneUsed = false;
    sim.panes.NextFreePane = std::min(sim.panes.NextFreePane, index);
}

std::string sent_bytes(Simulator& sim, std::string_view formatted, PortWriteMode mode)
{
    std::string bytes = unescaped_bytes(restore_literals(sim, std::string(formatted), true, false));
    if (mode == PortWriteMode::Println) bytes += "\r\n";
    return bytes;
}

void apply_control_code(Simulator& sim, int index, std::int64_t code)
{
    if (!PortPanes::valid(index)) return;
    PortPane& pane = pane_of(sim, index);
    switch (code) {
        case kTab:
            last_pane_line(pane) += kTabSpaces;
            break;
        case kLineFeed:
            pane.lines.emplace_back();
            break;
        case kFormFeed:
            for (int k = 0; k < kFormFeedLines; ++k) pane.lines.emplace_back();
            break;
        case kCarriageReturn:
            last_pane_line(pane).clear();
            break;
        default:
            break;
    }
}

void write_to_port(Simulator& sim, std::string_view text, int index, PortWriteMode mode)
{
    if (!PortPanes::valid(index) || !pane_of(sim, index).shown) {
        report_error(sim, "Port not opened! for " + std::string(text));
        return;
    }
    light_transmit(sim);
    if (mode == PortWriteMode::Write) write_character(sim, index, text);
    else print_text(sim, index, text, mode);
    keep_pane_bounded(pane_of(sim, index));
    select_last_line(pane_of(sim, index));
    sim.registers.ResultType = 4;
}

}  // namespace pinwright
