// The character LCD: the controller's memory and cursor for every display
// shape, the custom glyphs, the picture, and the LiquidCrystal and
// LiquidCrystal_I2C objects driven by sketches.

#include "display_fixture.h"

#include "runtime/lcd_display.h"
#include "runtime/lcd_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Eight pixel rows of five bits each; the sketch's heart array of binary literals below holds the
// same values.
constexpr GlyphRows kHeart = {0, 10, 31, 31, 14, 4, 0, 0};

// An untouched display row reads as spaces, so expected rows are built from this.
std::string blank(int columns) { return std::string(static_cast<std::size_t>(columns), ' '); }

// ----- the controller model -----

struct CursorCase {
    // The display shape and the cell the cursor is set to, which always lies inside that shape.
    int columns, rows, column, row;
};

class LcdCursorCells : public ::testing::TestWithParam<CursorCase> {};

TEST_P(LcdCursorCells, ACharacterLandsAtTheCursorAndNowhereElse)
{
    const CursorCase c = GetParam();
    LcdState lcd;
    lcd_begin(lcd, c.columns, c.rows);
    lcd_set_cursor(lcd, c.column, c.row);
    lcd_put(lcd, 'Z');
    for (int row = 0; row < c.rows; ++row) {
        std::string expected = blank(c.columns);
        // Only the cursor cell holds Z, and every other cell of every row stays a space.
        if (row == c.row) expected[static_cast<std::size_t>(c.column)] = 'Z';
        EXPECT_EQ(lcd_row_text(lcd, row), expected) << "row " << row;
    }
}

// Covers first, last and middle cells of two- and four-row shapes, 40-column lines and one-row
// displays.
INSTANTIATE_TEST_SUITE_P(Shapes, LcdCursorCells,
                         ::testing::Values(CursorCase{16, 2, 0, 0}, CursorCase{16, 2, 15, 1}, CursorCase{16, 2, 7, 1},
                                           CursorCase{20, 4, 19, 3}, CursorCase{20, 4, 0, 2}, CursorCase{20, 4, 5, 1},
                                           CursorCase{16, 4, 15, 3}, CursorCase{16, 4, 3, 2}, CursorCase{40, 2, 39, 1},
                                           CursorCase{40, 2, 39, 0}, CursorCase{8, 2, 7, 1}, CursorCase{16, 1, 15, 0},
                                           CursorCase{40, 1, 39, 0}));

TEST(LcdModel, BeginTakesOneToFourRowsAndAtMostALineOfColumns)
{
    struct Case {
        int columns_in, rows_in, columns, rows;
    };
    // Rows below 1 become 1 and rows above 4 become 4; 100 columns is capped at 40 with two rows
    // but 80 with one, and 0 columns becomes 1.
    for (const Case& c : {Case{16, 0, 16, 1}, Case{16, 1, 16, 1}, Case{16, 4, 16, 4}, Case{16, 9, 16, 4},
                          Case{16, -3, 16, 1}, Case{100, 2, 40, 2}, Case{100, 1, 80, 1}, Case{0, 2, 1, 2}}) {
        LcdState lcd;
        lcd_begin(lcd, c.columns_in, c.rows_in);
        EXPECT_EQ(lcd.columns, c.columns) << c.columns_in << "x" << c.rows_in;
        EXPECT_EQ(lcd.rows, c.rows) << c.columns_in << "x" << c.rows_in;
    }
}

TEST(LcdModel, SetCursorClampsRowAndColumn)
{
    LcdState lcd;
    lcd_begin(lcd, 16, 2);
    // A negative column and row both clamp to 0, so A lands at the top left.
    lcd_set_cursor(lcd, -5, -1);
    lcd_put(lcd, 'A');
    EXPECT_EQ(lcd_row_text(lcd, 0), "A" + blank(15));
    // Row 7 is row 1 and column 99 the line's last cell, off the display;
    // the next character runs on to the start of the first line, as on the board.
    lcd_set_cursor(lcd, 99, 7);
    lcd_put(lcd, 'B');
    lcd_put(lcd, 'C');
    // C replaced A in the first cell, and B shows on neither row.
    EXPECT_EQ(lcd_row_text(lcd, 0), "C" + blank(15));
    EXPECT_EQ(lcd_row_text(lcd, 1), blank(16));
}

TEST(LcdModel, TextRunsOnThroughTheControllersMemory)
{
    LcdState four;
    lcd_begin(four, 20, 4);
    // U is the 21st character on a 20x4 display; it lands on row 2 rather than row 1.
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTU")) lcd_put(four, static_cast<unsigned char>(c));
    EXPECT_EQ(lcd_row_text(four, 0), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(lcd_row_text(four, 2), "U" + blank(19));

    LcdState two;
    lcd_begin(two, 16, 2);
    // Forty dots fill the first line's memory on 16x2, so X, the 41st character, starts row 1.
    for (int k = 0; k < 40; ++k) lcd_put(two, '.');
    lcd_put(two, 'X');
    EXPECT_EQ(lcd_row_text(two, 1), "X" + blank(15));
}

TEST(LcdModel, RightToLeftAndScrollingMoveTheRightCells)
{
    LcdState lcd;
    lcd_begin(lcd, 16, 2);
    lcd_set_cursor(lcd, 5, 0);
    // Each put now moves the cursor left, so a goes to column 5, b to 4 and c to 3.
    lcd.right_to_left = true;
    for (char c : std::string("abc")) lcd_put(lcd, static_cast<unsigned char>(c));
    EXPECT_EQ(lcd_row_text(lcd, 0), "   cba" + blank(10));
    // A scroll of 1 moves the shown text one cell left (c from column 3 to 2), and -2 then moves
    // it two cells right (to column 4).
    lcd_scroll(lcd, 1);
    EXPECT_EQ(lcd_row_text(lcd, 0), "  cba" + blank(11));
    lcd_scroll(lcd, -2);
    EXPECT_EQ(lcd_row_text(lcd, 0), "    cba" + blank(9));
}

TEST(LcdModel, CreateCharTakesTheLowThreeBitsOfTheCode)
{
    LcdState lcd;
    lcd_begin(lcd, 16, 2);
    GlyphRows wide = kHeart;
    wide[0] = 0xE0;  // bits above the five pixels are not kept
    // Code 9 keeps only its low three bits and lands in slot 1, so slot 0 stays empty.
    lcd_create_char(lcd, 9, wide);
    EXPECT_EQ(lcd.glyphs[1], kHeart);
    EXPECT_EQ(lcd_glyph(lcd, 1), kHeart);
    EXPECT_EQ(lcd_glyph(lcd, 9), kHeart);  // codes 8..15 show the same eight glyphs
    EXPECT_EQ(lcd.glyphs[0], GlyphRows{});
}

TEST(LcdModel, FontFollowsTheControllersChart)
{
    // ROM glyphs have the same eight five-bit rows as custom ones; A's eighth row is empty, while
    // code 255 fills all eight.
    EXPECT_EQ(lcd_rom_glyph('A'), (GlyphRows{14, 17, 17, 17, 31, 17, 17, 0}));
    EXPECT_EQ(lcd_rom_glyph('0'), (GlyphRows{14, 17, 19, 21, 25, 17, 14, 0}));
    EXPECT_EQ(lcd_rom_glyph(' '), GlyphRows{});
    EXPECT_EQ(lcd_rom_glyph(255), (GlyphRows{31, 31, 31, 31, 31, 31, 31, 31}));
    EXPECT_EQ(lcd_rom_glyph(223), (GlyphRows{28, 20, 28, 0, 0, 0, 0, 0}));  // the degree sign
    // Every printable code from 33 to 126 has at least one lit pixel.
    for (int code = 33; code < 127; ++code) EXPECT_NE(lcd_rom_glyph(static_cast<unsigned char>(code)), GlyphRows{}) << code;
}

TEST(LcdModel, PictureDrawsGlyphPixelsCursorAndBacklight)
{
    LcdState lcd;
    lcd_begin(lcd, 16, 2);
    lcd_create_char(lcd, 0, kHeart);
    lcd_put(lcd, 'A');
    lcd_put(lcd, 0);
    LcdLook look;
    // Each glyph pixel becomes a 3x3 block of picture pixels.
    look.pixel_size = 3;
    look.pitch = 3;
    Raster picture = lcd_picture(lcd, look);
    // The width is 16 cells × 6 pitches × 3 = 288.
    ASSERT_EQ(picture.width, 288);
    ASSERT_EQ(picture.height, 63);
    // Character cells are 6 pitches wide, the first column always dark; "A"'s
    // top row is .XXX. and the heart's second row X.X. (bits 3 and 1).
    auto pixel = [&](int cell, int column, int row) {
        // The +1 samples the middle of a 3x3 block, and the 3 moves the first glyph row down one
        // pitch.
        return picture.at(cell * 18 + column * 3 + 1, 3 + row * 3 + 1);
    };
    // A's top row 14 is 01110, so cell columns 2 to 4 are lit and 1 and 5 are dark; the heart's
    // row 10 (01010) lights columns 2 and 4 only.
    EXPECT_EQ(pixel(0, 1, 0), look.background);
    EXPECT_EQ(pixel(0, 2, 0), look.on_colour);
    EXPECT_EQ(pixel(0, 4, 0), look.on_colour);
    EXPECT_EQ(pixel(0, 5, 0), look.background);
    EXPECT_EQ(pixel(1, 2, 1), look.on_colour);
    EXPECT_EQ(pixel(1, 3, 1), look.background);
    EXPECT_EQ(pixel(1, 4, 1), look.on_colour);
    // No underline until cursor(); then the cursor cell's last row is lit.
    EXPECT_EQ(pixel(2, 3, 7), look.background);
    lcd.cursor_shown = true;
    picture = lcd_picture(lcd, look);
    EXPECT_EQ(pixel(2, 3, 7), look.on_colour);
    // The backlight scales the unlit pixels.
    lcd.backlight = 0;
    picture = lcd_picture(lcd, look);
    EXPECT_EQ(pixel(0, 1, 0), 0u);
    // With the display off, even A's lit pixel shows as background, despite full backlight.
    lcd.display_on = false;
    lcd.backlight = 100;
    picture = lcd_picture(lcd, look);
    EXPECT_EQ(pixel(0, 2, 0), look.background);
}

// ----- sketches -----

const std::vector<std::string> kParallel = {"#include <LiquidCrystal.h>", "LiquidCrystal lcd(12, 11, 5, 4, 3, 2);"};

TEST_F(DisplaySketchTest, TextViewPaneShowsEachRowAndTheCursorLineUnderIt)
{
    run_setup(kParallel, {"lcd.begin(16, 2);", "lcd.print(\"Hi\");", "lcd.setCursor(0, 1);", "lcd.print(42);"});
    ASSERT_EQ(first_error(), "");
    ASSERT_EQ(sim.lcd.pane, 0);
    // The pane has two lines per display row, the row and then its cursor line, so 16x2 gives four
    // lines.
    EXPECT_EQ(pane(0).caption, "LCD \"lcd\" 16 chars x 2 rows");
    EXPECT_THAT(pane(0).lines, ElementsAre("Hi" + blank(14), blank(16), "42" + blank(14), blank(16)));
    // The frame shows only the rows, with a border above and below.
    EXPECT_THAT(lcd_text_frame(sim), ElementsAre("+----------------+", "|Hi              |", "|42              |",
                                                 "+----------------+"));
    // The constructor's pins are captioned by role: 12 is rs, 11 is en, and 2, the last pin, is
    // lcd7.
    EXPECT_TRUE(sim.pins.is_output(12));
    EXPECT_EQ(sim.pins.pins[12].caption, "rs");
    EXPECT_EQ(sim.pins.pins[11].caption, "en");
    EXPECT_EQ(sim.pins.pins[2].caption, "lcd7");
}

TEST_F(DisplaySketchTest, CursorLineFollowsCursorAndBlink)
{
    run_setup(kParallel, {"lcd.begin(16, 2);", "lcd.setCursor(3, 1);", "lcd.cursor();"});
    ASSERT_EQ(first_error(), "");
    EXPECT_THAT(pane(0).lines, ElementsAre(blank(16), blank(16), blank(16), "   _" + blank(12)));
    // blink followed by noBlink leaves every cursor line blank.
    run_setup(kParallel, {"lcd.begin(16, 2);", "lcd.blink();", "lcd.noBlink();"});
    EXPECT_THAT(pane(0).lines, ElementsAre(blank(16), blank(16), blank(16), blank(16)));
}

TEST_F(DisplaySketchTest, PrintingBeforeBeginIsReported)
{
    run_setup(kParallel, {"lcd.print(\"x\");"});
    EXPECT_EQ(first_error(), "Sketch Error - try lcd.begin(16,2); before lcd.print(...);");
}

TEST_F(DisplaySketchTest, FourRowDisplayPutsTheLastCellBottomRight)
{
    run_setup(kParallel, {"lcd.begin(20, 4);", "lcd.setCursor(19, 3);", "lcd.print(\"Z\");"});
    ASSERT_EQ(first_error(), "");
    const std::vector<std::string> frame = lcd_text_frame(sim);
    ASSERT_EQ(frame.size(), 6u);
    // frame[0] is the top border, so display row 3 is frame[4].
    EXPECT_EQ(frame[4], "|" + blank(19) + "Z|");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(frame[static_cast<std::size_t>(row)], "|" + blank(20) + "|");
}

TEST_F(DisplaySketchTest, CustomGlyphIsStoredAndWritten)
{
    // createChar(8, ...) fills slot 0, since the low three bits of 8 are 0, so write(0) and
    // write(byte(0)) both show the heart.
    run_setup(kParallel, {"byte heart[8] = {0b00000, 0b01010, 0b11111, 0b11111, 0b01110, 0b00100, 0b00000, 0b00000};",
                          "lcd.createChar(8, heart);", "lcd.begin(16, 2);", "lcd.write(0);", "lcd.write(byte(0));",
                          "lcd.print(\"!\");"});
    ASSERT_EQ(first_error(), "");
    EXPECT_EQ(sim.lcd.display.glyphs[0], kHeart);
    // The text pane renders custom glyph 0 as a heart character.
    EXPECT_EQ(pane(0).lines[0], "\u2665\u2665!" + blank(13));
    const Raster picture = lcd_board_picture(sim);
    const LcdLook look;
    // The heart's second row is .X.X. : pixel columns 2 and 4 lit, 3 dark.
    auto pixel = [&](int column, int row) {
        // This samples the first cell, so only the column within it is added to x.
        return picture.at(column * look.pitch + 1, 3 + row * look.pitch + 1);
    };
    EXPECT_EQ(pixel(2, 1), look.on_colour);
    EXPECT_EQ(pixel(3, 1), look.background);
    EXPECT_EQ(pixel(4, 1), look.on_colour);
}

TEST_F(DisplaySketchTest, PrintFormatsAsTheBoardAndPrintlnSendsCarriageReturnAndNewLine)
{
    run_setup(kParallel, {"lcd.begin(16, 2);", "float t = 21.456;", "lcd.print(t);", "lcd.print(\" \");",
                          "lcd.print(255, HEX);", "lcd.setCursor(0, 1);", "lcd.println(\"ok\");"});
    ASSERT_EQ(first_error(), "");
    // 21.456 prints as 21.46 with two decimals, and 255 with HEX prints as FF.
    EXPECT_EQ(pane(0).lines[0], "21.46 FF" + blank(8));
    // CR and LF are codes 13 and 10, which show custom glyphs 5 and 2.
    EXPECT_EQ(pane(0).lines[2], "ok\u20A4\u263B" + blank(12));
}

TEST_F(DisplaySketchTest, WrongPinCountShowsTheMessageAndStillDeclares)
{
    // Eight pins gives a message but no error, and the object still prints.
    run_setup({"LiquidCrystal lcd(1, 2, 3, 4, 5, 6, 7, 8);"}, {"lcd.begin(16, 2);", "lcd.print(\"A\");"});
    EXPECT_EQ(first_error(), "");
    EXPECT_THAT(host.messages, ElementsAre("LCD needs 6,7,10 or 11 arguments only (RW,4/8Bit), not 8"));
    EXPECT_EQ(pane(0).lines[0], "A" + blank(15));
}

TEST_F(DisplaySketchTest, UnknownMethodIsReported)
{
    run_setup(kParallel, {"lcd.begin(16, 2);", "lcd.flash();"});
    EXPECT_EQ(first_error(), "Sketch Error - Undefined LCD command .flash");
}

TEST_F(DisplaySketchTest, I2cBackpackStartsWithInitAndKeepsItsBacklight)
{
    // This object takes its size from the constructor and is started with init() rather than
    // begin().
    run_setup({"#include <Wire.h>", "#include <LiquidCrystal_I2C.h>", "LiquidCrystal_I2C lcd(0x3F, 20, 4);"},
              {"lcd.init();", "lcd.backlight();", "lcd.setCursor(2, 3);", "lcd.print(\"I2C\");", "lcd.noBacklight();"});
    ASSERT_EQ(first_error(), "");
    EXPECT_EQ(pane(0).caption, "LCD \"lcd\" 20 chars x 4 rows");
    EXPECT_EQ(pane(0).lines[6], "  I2C" + blank(15));
    // noBacklight runs last and leaves the backlight at 0.
    EXPECT_EQ(sim.lcd.display.backlight, 0);
    EXPECT_EQ(sim.lcd.i2c_address, 0x3F);
}

TEST_F(DisplaySketchTest, I2cBackpackNeedsInitFirstAndAnAddressItAnswersAt)
{
    const std::vector<std::string> globals = {"#include <LiquidCrystal_I2C.h>", "LiquidCrystal_I2C lcd(0x27, 16, 2);"};
    run_setup(globals, {"lcd.print(1);"});
    EXPECT_EQ(first_error(), "Sketch Error - try lcd.init(); before lcd.print(...);");
    // Cleared so that first_error shows the second sketch's message.
    host.errors.clear();
    run_setup({"LiquidCrystal_I2C screen(0x50, 16, 2);"}, {});
    EXPECT_EQ(first_error(), "Sketch Error - no LCD backpack answers at I2C address 0x50 (try 0x27 or 0x3F)");
}

TEST_F(DisplaySketchTest, ResetForgetsTheLcd)
{
    run_setup(kParallel, {"lcd.begin(16, 2);"});
    ASSERT_TRUE(sim.lcd.declared);
    // A sketch with no LCD object leaves none declared and no pane, shown as -1.
    run_setup({}, {"int x = 1;"});
    EXPECT_FALSE(sim.lcd.declared);
    EXPECT_EQ(sim.lcd.pane, -1);
    // Without an LCD object the module shows nothing.
    EXPECT_THAT(lcd_text_frame(sim), ElementsAre("+----------------+", "|" + blank(16) + "|", "|" + blank(16) + "|",
                                                 "+----------------+"));
}

}  // namespace
}  // namespace pinwright
