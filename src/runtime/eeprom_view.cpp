// The EEPROM window's grid: cell texts by view, the characters column, and
// edited texts read back as bytes.

#include "runtime/eeprom_view.h"

#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "runtime/eeprom.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// A byte needs at most three digits in decimal, and hex needs two. Longer texts are refused before
// parsing, so the value cannot overflow an int.
constexpr std::size_t kMaxCellDigits = 3;

bool printable(std::uint8_t value) { return value >= 32 && value < 127; }

}  // namespace

// The count rounds up, so a last partial row gets a row of its own: 1024 cells give 64 rows, and
// 1000 cells give (1000 + 15) / 16 = 63.
int eeprom_row_count(const EepromMemory& memory) { return (memory.size() + kEepromRowCells - 1) / kEepromRowCells; }

std::string eeprom_cell_text(std::uint8_t value, EepromView view)
{
    if (view == EepromView::Char) return std::string(1, printable(value) ? static_cast<char>(value) : '.');
    char text[4];
    // "%.2x" turns 12 into "0c", and "%.2d" pads to at least two digits, so 7 becomes "07" and 200
    // stays "200". The buffer of 4 holds three digits and the terminator.
    std::snprintf(text, sizeof text, view == EepromView::Hex ? "%.2x" : "%.2d", value);
    return text;
}

std::string eeprom_row_chars(const EepromMemory& memory, int row)
{
    std::string chars;
    const int first = row * kEepromRowCells;
    // The end is clipped to the memory's size, so the last row may be shorter than 16 characters.
    // A negative row starts at 0 and ends at or below 0, which gives an empty string.
    for (int address = std::max(first, 0); address < std::min(first + kEepromRowCells, memory.size()); ++address)
        chars += eeprom_cell_text(memory.read(address), EepromView::Char);
    return chars;
}

std::optional<std::uint8_t> eeprom_cell_value(std::string_view typed, EepromView view)
{
    // The Char view is not trimmed, so a typed space stays a byte of 32.
    const std::string text = view == EepromView::Char ? std::string(typed) : trim(typed);
    if (view == EepromView::Char) {
        if (text.empty()) return std::nullopt;
        // Only the first character is taken, and the rest of the text is ignored.
        return static_cast<std::uint8_t>(text.front());
    }
    if (text.empty() || text.size() > kMaxCellDigits) return std::nullopt;
    const int base = view == EepromView::Hex ? 16 : 10;
    int value = 0;
    for (const char c : text) {
        // hex_digit serves both bases. In decimal a digit from a to f is refused by digit >= base,
        // so "1a" gives nothing; a negative digit also refuses the text.
        const int digit = hex_digit(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * base + digit;
    }
    // Three digits can reach past a byte: "999" in decimal or "fff" in hex is refused here, while
    // "255" and "ff" pass.
    if (value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace pinwright
