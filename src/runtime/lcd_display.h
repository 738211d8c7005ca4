#pragma once
// The character LCD's controller: its memory and address counter moved as
// the board's library moves them, and the picture and text it shows.

#include "runtime/lcd_state.h"
#include "runtime/raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pinwright {

// The memory filled with spaces, as after power-up the display shows its
// first line of full blocks until begin.
void lcd_power_up(LcdState& lcd, std::int64_t columns, std::int64_t rows);
// begin(columns, rows): rows taken to 1..4, columns to one line of memory;
// display cleared, cursor home, display on, no cursor, no blink, left to right.
void lcd_begin(LcdState& lcd, std::int64_t columns, std::int64_t rows);
void lcd_clear(LcdState& lcd);
void lcd_home(LcdState& lcd);
// The row is taken to the display's rows, the column to its line.
void lcd_set_cursor(LcdState& lcd, std::int64_t column, std::int64_t row);
// A character into the cell under the cursor; the cursor moves on (and the
// display shifts with autoscroll).
void lcd_put(LcdState& lcd, unsigned char code);
// Glyph `location` (its low three bits, as the board's library takes them).
void lcd_create_char(LcdState& lcd, std::int64_t location, const GlyphRows& rows);
// One cell left (+1) or right (-1).
void lcd_scroll(LcdState& lcd, int cells);

// Cells in one line of memory: 40 with two lines, 80 with one.
int lcd_line_length(const LcdState& lcd);
// The memory cell the display shows at (row, column).
int lcd_cell(const LcdState& lcd, int row, int column);
// The glyph drawn for a code: codes 0..15 are the custom glyphs.
const GlyphRows& lcd_glyph(const LcdState& lcd, unsigned char code);
// Where the cursor is shown; false when its cell is off the display.
bool lcd_cursor_position(const LcdState& lcd, int& row, int& column);

// A row as text: codes 0..15 as the symbols that stand for the custom
// glyphs, the ASCII range as itself, the controller's own signs as theirs.
std::string lcd_row_text(const LcdState& lcd, int row);
// The line under a row: "_" under the cursor while it is shown, else spaces.
std::string lcd_cursor_line(const LcdState& lcd, int row);

// How the picture is drawn: square size and distance, colours 0xBBGGRR.
struct LcdLook {
    int pixel_size = 3;
    int pitch = 4;
    std::uint32_t on_colour = 0;         // a lit pixel
    std::uint32_t background = 65407;    // an unlit pixel
    std::uint32_t fill = 12632256;       // between the pixels
};

// The display's picture: 6 x 10 pitches per character, lit pixels in the
// on colour, the backlight scaling the background and the fill.
Raster lcd_picture(const LcdState& lcd, const LcdLook& look);

}  // namespace pinwright
