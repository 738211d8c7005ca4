#pragma once
// The single path by which printing libraries put text into an output pane,
// and the text forms that print and write produce.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

enum class PortWriteMode { Write = 0, Print = 1, Println = 2 };

// The pane an object writes to: `current` when it has one, else the first
// free pane, which is shown. -1 (after reporting) when all five are handed out.
int open_port_pane(Simulator& sim, int current);

// Frees a pane handed out by open_port_pane and hides it.
void release_port_pane(Simulator& sim, int index);

// The bytes the board sends for a formatted print text: escapes resolved,
// println ending in CR LF.
std::string sent_bytes(Simulator& sim, std::string_view formatted, PortWriteMode mode);

// Puts the argument text of write, print or println into the pane.
void write_to_port(Simulator& sim, std::string_view text, int pane, PortWriteMode mode);

// The text print shows for an argument text, with an optional ", base".
std::string format_print_value(Simulator& sim, std::string_view text);

// The displayed form of a text: pooled literals written out, backslash
// escapes applied, their line operations done on the pane.
std::string render_escapes(Simulator& sim, int pane, std::string_view text);

// What a control code below 16 does to the pane's list (tab, new line, form
// feed, carriage return); other codes show nothing.
void apply_control_code(Simulator& sim, int pane, std::int64_t code);

}  // namespace pinwright
