#pragma once
// Intel HEX text for the EEPROM's contents: data records of 16 bytes with
// their checksums and the end-of-file record, read back with every line checked.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class EepromMemory;

struct HexDataRecord {
    std::int64_t address = 0;  // extended address records already applied
    std::vector<std::uint8_t> bytes;
    int line = 0;  // where it stands in the text, counted from 1
};

struct HexReadResult {
    std::vector<HexDataRecord> records;
    int error_line = 0;  // the first malformed line, counted from 1; 0 when all are sound
    std::string error;   // what is wrong with it
    bool ok() const { return error_line == 0; }
};

// The data records of a HEX text, up to its end-of-file record. Nothing is
// returned from a text with a malformed line.
HexReadResult read_intel_hex(std::string_view text);

// The cells as HEX text: one data record per 16 cells (the last one shorter
// when the size is no multiple of 16), then the end-of-file record.
std::string write_intel_hex(const std::vector<std::uint8_t>& cells);

// A HEX text into the memory, all of it or nothing: a malformed line or a
// record outside the cells leaves the memory as it was, with the line number
// and the fault in `problem`.
bool load_intel_hex(EepromMemory& memory, std::string_view text, std::string& problem);

}  // namespace pinwright
