// The LCD controller's memory, address counter and picture.

#include "runtime/lcd_display.h"

#include <algorithm>

namespace pinwright {

namespace {

// Memory address where the second line starts; on a display with more than one row, odd rows begin
// here.
constexpr int kSecondLine = 0x40;
constexpr int kTwoLineLength = 40;
constexpr int kOneLineLength = 80;
// Codes below this are drawn and shown as the custom glyphs, code % 8.
constexpr int kFirstPlainCode = 16;

// A modulo that is never negative: wrap(-1, 40) is 39 and wrap(41, 40) is 1.
int wrap(int value, int length) { return ((value % length) + length) % length; }

int line_start(const LcdState& lcd, int row) { return lcd.rows > 1 && row % 2 == 1 ? kSecondLine : 0; }

// The cell of a line-relative position.
int cell_of(const LcdState& lcd, int line, int position) { return line + wrap(position, lcd_line_length(lcd)); }

// The symbols the text view shows for codes 0..7 (and again 8..15).
constexpr std::array<const char*, kLcdCustomGlyphs> kGlyphSymbols = {
    "\u2665", "\u263A", "\u263B", "\u255B", "\u2556", "\u20A4", "\u20A1", "\u00BD",
};

struct UpperSymbol {
    unsigned char code;
    const char* text;
};

constexpr std::array<UpperSymbol, 9> kSymbols = {{
    {92, "\u00A5"},  {126, "\u2192"}, {127, "\u2190"}, {165, "\u00B7"}, {223, "\u00B0"},
    {228, "\u00B5"}, {244, "\u03A9"}, {247, "\u03C0"}, {255, "\u2588"},
}};

std::string symbol_of(unsigned char code)
{
    if (code < kFirstPlainCode) return kGlyphSymbols[code % kLcdCustomGlyphs];
    for (const UpperSymbol& symbol : kSymbols)
        if (symbol.code == code) return symbol.text;
    // Other codes below 127 come out as that single character. Codes from 127 up that the table
    // lacks show as a space.
    if (code < 127) return std::string(1, static_cast<char>(code));
    return " ";
}

}  // namespace

int lcd_line_length(const LcdState& lcd) { return lcd.rows > 1 ? kTwoLineLength : kOneLineLength; }

void lcd_power_up(LcdState& lcd, std::int64_t columns, std::int64_t rows)
{
    // Everything goes back to LcdState's defaults, custom glyphs and backlight included.
    lcd = LcdState{};
    // Rows are set before columns because the column limit, lcd_line_length, depends on rows: one
    // row allows up to 80 columns, more rows allow 40.
    lcd.rows = static_cast<int>(std::clamp<std::int64_t>(rows, 1, kLcdMaxRows));
    lcd.columns = static_cast<int>(std::clamp<std::int64_t>(columns, 1, lcd_line_length(lcd)));
    lcd.memory.fill(' ');
    // Before the first instruction the controller runs in one-line mode: the
    // first line is dark, a block in every cell.
    std::fill(lcd.memory.begin(), lcd.memory.begin() + kTwoLineLength, kLcdFullBlock);
}

void lcd_begin(LcdState& lcd, std::int64_t columns, std::int64_t rows)
{
    // Custom glyphs and backlight survive begin; every other field, memory, shift and modes
    // included, is reset.
    const std::array<GlyphRows, kLcdCustomGlyphs> glyphs = lcd.glyphs;
    const int backlight = lcd.backlight;
    lcd = LcdState{};
    lcd.glyphs = glyphs;
    lcd.backlight = backlight;
    lcd.rows = static_cast<int>(std::clamp<std::int64_t>(rows, 1, kLcdMaxRows));
    lcd.columns = static_cast<int>(std::clamp<std::int64_t>(columns, 1, lcd_line_length(lcd)));
    lcd_clear(lcd);
}

void lcd_clear(LcdState& lcd)
{
    lcd.memory.fill(' ');
    lcd.right_to_left = false;
    lcd_home(lcd);
}

void lcd_home(LcdState& lcd)
{
    lcd.address = 0;
    lcd.shift = 0;
}

void lcd_set_cursor(LcdState& lcd, std::int64_t column, std::int64_t row)
{
    const int r = static_cast<int>(std::clamp<std::int64_t>(row, 0, lcd.rows - 1));
    const int c = static_cast<int>(std::clamp<std::int64_t>(column, 0, lcd_line_length(lcd) - 1));
    // Rows 2 and 3 continue the first and second memory lines after the visible columns. On a 20x4
    // display, row 2 column 0 is cell 20, and row 3 column 5 is cell 0x40 + 25.
    const int offset = r >= 2 ? lcd.columns : 0;
    lcd.address = cell_of(lcd, line_start(lcd, r), offset + c);
}

void lcd_put(LcdState& lcd, unsigned char code)
{
    lcd.memory[static_cast<std::size_t>(lcd.address & (kLcdMemoryCells - 1))] = code;
    const int step = lcd.right_to_left ? -1 : 1;
    const int line = lcd.rows > 1 && lcd.address >= kSecondLine ? kSecondLine : 0;
    int position = lcd.address - line + step;
    int next_line = line;
    // Two-line memory runs on from the end of one line into the other.
    if (lcd.rows > 1 && (position < 0 || position >= kTwoLineLength)) next_line = kSecondLine - line;
    lcd.address = cell_of(lcd, next_line, position);
    // The shift moves by the same step as the address, so the cursor keeps its place on the
    // display.
    if (lcd.autoscroll) lcd_scroll(lcd, step);
}

void lcd_create_char(LcdState& lcd, std::int64_t location, const GlyphRows& rows)
{
    GlyphRows& glyph = lcd.glyphs[static_cast<std::size_t>(location & (kLcdCustomGlyphs - 1))];
    // Only the five low bits of each row are kept, the ones the picture draws.
    for (std::size_t i = 0; i < glyph.size(); ++i) glyph[i] = rows[i] & 0x1F;
}

void lcd_scroll(LcdState& lcd, int cells) { lcd.shift = wrap(lcd.shift + cells, lcd_line_length(lcd)); }

int lcd_cell(const LcdState& lcd, int row, int column)
{
    const int offset = row >= 2 ? lcd.columns : 0;
    // The shift is added before wrapping, so after one scrollDisplayLeft, row 0 column 0 shows
    // cell 1.
    return cell_of(lcd, line_start(lcd, row), offset + column + lcd.shift);
}

const GlyphRows& lcd_glyph(const LcdState& lcd, unsigned char code)
{
    if (code < kFirstPlainCode) return lcd.glyphs[code % kLcdCustomGlyphs];
    return lcd_rom_glyph(code);
}

bool lcd_cursor_position(const LcdState& lcd, int& row, int& column)
{
    // Scans every visible cell for the address. An address scrolled out of view or past the
    // columns gives false and leaves row and column untouched.
    for (int r = 0; r < lcd.rows; ++r)
        for (int c = 0; c < lcd.columns; ++c)
            if (lcd_cell(lcd, r, c) == lcd.address) {
                row = r;
                column = c;
                return true;
            }
    return false;
}

std::string lcd_row_text(const LcdState& lcd, int row)
{
    std::string text;
    for (int c = 0; c < lcd.columns; ++c) text += symbol_of(lcd.memory[static_cast<std::size_t>(lcd_cell(lcd, row, c))]);
    return text;
}

std::string lcd_cursor_line(const LcdState& lcd, int row)
{
    std::string line(static_cast<std::size_t>(lcd.columns), ' ');
    int cursor_row = 0;
    int cursor_column = 0;
    // Cursor and blink both show the underline. It stays blank while the display is off or the
    // cursor's cell is not visible.
    if ((lcd.cursor_shown || lcd.blink) && lcd.display_on && lcd_cursor_position(lcd, cursor_row, cursor_column) &&
        cursor_row == row)
        line[static_cast<std::size_t>(cursor_column)] = '_';
    return line;
}

Raster lcd_picture(const LcdState& lcd, const LcdLook& look)
{
    // The square size is kept within the pitch so neighbouring pixels never overlap; the gaps keep
    // the fill colour.
    const int pitch = std::clamp(look.pitch, 1, 7);
    const int size = std::clamp(look.pixel_size, 1, pitch);
    const std::uint32_t background = scaled_colour(look.background, lcd.backlight);
    Raster picture;
    // Each character takes 6 x 10 pitches, plus a 3-pixel top margin: 16 x 2 at pitch 4 gives 384
    // x 83.
    picture.reset(lcd.columns * 6 * pitch, lcd.rows * 10 * pitch + 3, scaled_colour(look.fill, lcd.backlight));
    int cursor_row = -1;
    int cursor_column = -1;
    if (!lcd_cursor_position(lcd, cursor_row, cursor_column)) cursor_row = -1;
    for (int r = 0; r < lcd.rows; ++r)
        for (int c = 0; c < lcd.columns; ++c) {
            GlyphRows rows = lcd_glyph(lcd, lcd.memory[static_cast<std::size_t>(lcd_cell(lcd, r, c))]);
            if (r == cursor_row && c == cursor_column) {
                // The cursor lights the bottom row. A blink in its on phase lights the whole cell,
                // whatever the cursor setting.
                if (lcd.cursor_shown) rows[7] = 0x1F;
                if (lcd.blink && lcd.blink_phase) rows.fill(0x1F);
            }
            if (!lcd.display_on) rows.fill(0);
            const int x = c * pitch * 6;
            const int y = r * pitch * 10 + 3;
            // Pixel column 0 is always unlit to space the characters, and columns 1..5 read bits
            // 4..0. Rows 8 and 9 of the 10 pitches keep the fill.
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 6; ++j) {
                    const bool lit = j > 0 && (rows[static_cast<std::size_t>(i)] >> (5 - j) & 1) != 0;
                    const int px = x + j * pitch;
                    const int py = y + i * pitch;
                    picture.fill_rect(px, py, px + size - 1, py + size - 1, lit ? look.on_colour : background);
                }
        }
    return picture;
}

}  // namespace pinwright
