#pragma once
// The EEPROM object's handler: read, write, update, get, put, length and
// EEPROM[i] reads and writes.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// `rest` is the text after the name: ".write(0, 5)" or "[3] = 7".
std::int64_t eeprom_object(Simulator& sim, std::string_view rest, int member);

}  // namespace pinwright
