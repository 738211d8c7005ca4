// The pane and input handling the Wire and SPI handlers share, and their reset.

#include "runtime/bus_common.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "runtime/bus_objects.h"
#include "runtime/library_objects.h"
#include "runtime/serial_input.h"
#include "runtime/serial_output.h"
#include "source/string_pool.h"

namespace pinwright {

bool take_bus_call(Simulator& sim, std::string_view text, int slot, BusCall& call)
{
    std::string rest(text);
    // The call is declined when plain_call rejects the text.
    if (!plain_call(rest)) return false;
    call.args = split_call(rest);
    // A method of the result (Wire.read().foo()) is not the bus's call.
    if (!trim(call.args.tail).empty()) return false;
    // The head gives the method with its dot, and the slot's name gives the object as the sketch
    // named it.
    call.method = trim(call.args.head);
    call.name = sim.library_objects.slot(slot).name;
    return true;
}

const BusMethodEntry* find_bus_method(std::span<const BusMethodEntry> methods, std::string_view name)
{
    // A linear scan returns the first entry whose name matches exactly.
    for (const BusMethodEntry& entry : methods)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::int64_t run_bus_method(Simulator& sim, const BusMethodEntry& entry, const BusCall& call)
{
    // ResultType is set to int before the method runs, so a method can replace it. Declined is
    // cleared after the method returns.
    sim.registers.ResultType = kIntType;
    const std::int64_t result = entry.method(sim, call);
    sim.registers.Declined = 0;
    return result;
}

int begin_bus_pane(Simulator& sim, int current, int slot, const std::string& caption, const std::string& input)
{
    // open_port_pane gets the current index, which may already name this bus's pane.
    const int index = open_port_pane(sim, current);
    // When no pane is valid, -1 is returned and the slot is left unmarked.
    if (!PortPanes::valid(index)) return -1;
    sim.library_objects.slot(slot).in_use = 1;
    PortPane& pane = sim.panes.pane[static_cast<std::size_t>(index)];
    pane.shown = true;
    pane.black_on_white = true;
    empty_pane_lines(pane);
    pane.caption = caption;
    pane.input = input;
    auto_show(sim);
    return index;
}

void append_to_bus_pane(Simulator& sim, int index, std::string_view text)
{
    if (!PortPanes::valid(index)) return;
    PortPane& pane = sim.panes.pane[static_cast<std::size_t>(index)];
    last_pane_line(pane) += text;
    // The pane is kept bounded after the append, so selected_line points at the last line that is
    // left.
    keep_pane_bounded(pane);
    pane.selected_line = static_cast<int>(pane.lines.size()) - 1;
}

std::int64_t take_reply_byte(Simulator& sim, int index)
{
    if (!PortPanes::valid(index)) return -1;
    InputBox& box = sim.panes.pane[static_cast<std::size_t>(index)].input;
    if (box.empty()) return -1;
    // The masking keeps a character above 127 in the range 0..255 instead of negative.
    return read_input_char(sim, box, true) & 0xFF;
}

std::int64_t waiting_bytes(const Simulator& sim, int index)
{
    if (!PortPanes::valid(index)) return 0;
    return sim.panes.pane[static_cast<std::size_t>(index)].input.characters(count_input_chars);
}

std::string bytes_of_argument(Simulator& sim, const std::string& argument)
{
    const std::int64_t value = evaluate_argument(sim, argument);
    // ResultType 7 marks a text result: its restored, unescaped characters are sent.
    if (sim.registers.ResultType == 7)
        return unescaped_bytes(restore_literals(sim, sim.registers.TextResult, true, false));
    // Otherwise only the low byte is sent, so 0x141 sends 0x41.
    return std::string(1, static_cast<char>(value & 0xFF));
}

void clear_seven_segment_digits(Simulator& sim) { sim.bus.seven_segment = SevenSegmentDigits{}; }

void reset_bus(Simulator& sim)
{
    // -1 means no pane, so the next begin opens a fresh one.
    sim.bus.wire_pane = -1;
    sim.bus.spi_pane = -1;
    clear_seven_segment_digits(sim);
}

}  // namespace pinwright
