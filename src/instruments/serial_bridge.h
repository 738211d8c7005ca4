#pragma once
// Bytes from a real port (or a pseudo-terminal) into the sketch's Serial:
// each byte reaches Serial.read() as it came, CR, LF, ESC and backslash
// included.

#include <string_view>

namespace pinwright {

class Simulator;

// Appends the bytes to the input of Serial's pane. False when Serial has no
// pane yet: bytes sent to a board before Serial.begin are lost there too.
bool feed_serial_input(Simulator& sim, std::string_view bytes);

}  // namespace pinwright
