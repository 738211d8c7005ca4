#pragma once
// Pieces the Wire and SPI handlers share: the call taken apart, the pane a
// bus writes to, the reply read from its input box.

#include "evaluation/text_scanners.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;
struct PortPane;

struct BusCall {
    std::string name;    // the object's name as written
    std::string method;  // ".begin", ".write" ...
    ArgSplit args;

    std::string arg(int k) const { return k < args.count ? args.args[static_cast<std::size_t>(k)] : std::string(); }
};

using BusMethod = std::int64_t (*)(Simulator& sim, const BusCall& call);

struct BusMethodEntry {
    std::string_view name;
    BusMethod method;
    bool needs_pane = true;  // only after begin
};

// The entry of the method named, or nullptr.
const BusMethodEntry* find_bus_method(std::span<const BusMethodEntry> methods, std::string_view name);
// The method's result; its type is int unless the method gives another.
std::int64_t run_bus_method(Simulator& sim, const BusMethodEntry& entry, const BusCall& call);

// False (declined) when the rest is no plain call of a method.
bool take_bus_call(Simulator& sim, std::string_view rest, int slot, BusCall& call);

// Opens (or keeps) the bus's pane, shows it emptied with the caption and the
// input text, and marks the slot in use. -1 when no pane is free.
int begin_bus_pane(Simulator& sim, int current, int slot, const std::string& caption, const std::string& input);

// Appends the text to the pane's last line and selects that line.
void append_to_bus_pane(Simulator& sim, int pane, std::string_view text);

// The next byte in the pane's input box, taken away; -1 when it is empty.
std::int64_t take_reply_byte(Simulator& sim, int pane);
// The characters waiting in the pane's input box.
std::int64_t waiting_bytes(const Simulator& sim, int pane);

// The bytes an argument sends: a text's characters, else the value's low byte.
std::string bytes_of_argument(Simulator& sim, const std::string& argument);

}  // namespace pinwright
