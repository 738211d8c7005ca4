#pragma once
// Firmata, which talks through Serial's pane, and the USB Keyboard and Mouse
// of the Leonardo-style boards: Keyboard types into a pane of its own, the
// Mouse does nothing that shows.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// `rest` is the text after the object's name (".begin(57600)").
std::int64_t firmata_object(Simulator& sim, std::string_view rest, int member);
std::int64_t keyboard_object(Simulator& sim, std::string_view rest, int member);
std::int64_t mouse_object(Simulator& sim, std::string_view rest, int member);

}  // namespace pinwright
