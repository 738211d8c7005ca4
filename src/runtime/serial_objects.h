#pragma once
// The serial objects Serial, Serial1..3 and two SoftwareSerial ports: their
// method handler, the SoftwareSerial declaration, the reset and the options.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Handler of members 0..5; `rest` is the text after the object's name
// (".println(x)"), the member says which port.
std::int64_t serial_object(Simulator& sim, std::string_view rest, int member);

// "SoftwareSerial name(rx, tx)": `text` is what follows the type word.
void declare_software_serial(Simulator& sim, std::string_view text);

// The library-object slot of a member, and the name the sketch uses for it.
int serial_slot(int member);
const std::string& serial_name(const Simulator& sim, int member);

// Every reset: no member has a pane, the panes are cleared, the input event
// watches the first pane again.
void reset_serial_ports(Simulator& sim);

// The serial input option as a hidden command or the runner gives it ("\,"
// stands for a comma); Serial's input box takes it too when Serial has a pane.
void set_serial_input_option(Simulator& sim, std::string_view text);

}  // namespace pinwright
