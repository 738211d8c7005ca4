#pragma once
// The character LCD as its controller keeps it: 128 cells of display memory
// addressed as the controller does (two lines of 40 at 0x00 and 0x40, or one
// line of 80), the address counter, the display shift, eight custom glyphs
// and the display, cursor and blink switches. Rows 2 and 3 of a four-row
// display continue rows 0 and 1 in memory, as on the board. Beside it, what
// the sketch's LCD object adds: its kind and its text view pane.

#include "runtime/lcd_font.h"

#include <array>
#include <cstdint>

namespace pinwright {

constexpr int kLcdMemoryCells = 128;
constexpr int kLcdCustomGlyphs = 8;
constexpr int kLcdMaxRows = 4;
constexpr unsigned char kLcdFullBlock = 255;

struct LcdState {
    std::array<unsigned char, kLcdMemoryCells> memory{};
    std::array<GlyphRows, kLcdCustomGlyphs> glyphs{};
    int columns = 16;
    int rows = 2;
    int address = 0;  // the cell the next character goes to
    int shift = 0;    // cells the display is shifted left within each line
    bool display_on = true;
    bool cursor_shown = false;  // the underline
    bool blink = false;         // the blinking block
    bool blink_phase = false;   // the block is shown now
    bool autoscroll = false;
    bool right_to_left = false;
    int backlight = 100;  // percent
};

struct LcdDevice {
    LcdState display;
    bool declared = false;
    bool i2c = false;        // the backpack: init() instead of begin(columns, rows)
    int i2c_address = 0;
    std::int64_t i2c_columns = 16;
    std::int64_t i2c_rows = 2;
    int pane = -1;           // the text view's pane; -1 until begin
};

}  // namespace pinwright
