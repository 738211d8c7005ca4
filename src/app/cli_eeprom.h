#pragma once
// "--eeprom FILE": the EEPROM's contents kept in an Intel HEX file between runs.

#include <cstdio>
#include <string>

namespace pinwright {
class Simulator;
}

namespace pinwright::cli {

// Loads the file into the EEPROM when it exists; false, with the line at
// fault on `err`, when it cannot be read or is malformed.
bool load_eeprom_file(Simulator& sim, const std::string& file, std::FILE* err);

// Writes the EEPROM to the file whole or not at all: a temporary file is
// written beside it and renamed over it.
bool save_eeprom_file(const Simulator& sim, const std::string& file, std::FILE* err);

}  // namespace pinwright::cli
