#pragma once
// What the EEPROM window shows: rows of 16 cells, each cell in decimal,
// hexadecimal or as a character, and a cell's text read back after an edit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pinwright {

class EepromMemory;

constexpr int kEepromRowCells = 16;

enum class EepromView { Decimal, Hex, Char };

// The rows the grid needs for all the cells.
int eeprom_row_count(const EepromMemory& memory);

// "07" in Decimal, "0c" in Hex; in Char the character itself when it is
// printable, else ".".
std::string eeprom_cell_text(std::uint8_t value, EepromView view);

// The row's last column: its cells as characters, "." for the unprintable.
std::string eeprom_row_chars(const EepromMemory& memory, int row);

// A cell's text as the user typed it: a decimal or hexadecimal number from 0
// to 255, or a character. Nothing for a text that is no byte (the cell keeps
// its value).
std::optional<std::uint8_t> eeprom_cell_value(std::string_view typed, EepromView view);

}  // namespace pinwright
