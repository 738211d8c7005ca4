#pragma once
// The sketch's LCD object, LiquidCrystal (parallel pins) or LiquidCrystal_I2C
// (the I2C backpack): its declaration, its method handler, the text view in
// an output pane and the picture the board shows.

#include "runtime/lcd_display.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// "LiquidCrystal lcd(rs, en, d4, d5, d6, d7)": `text` is what follows the type word.
void declare_liquid_crystal(Simulator& sim, std::string_view text);
// "LiquidCrystal_I2C lcd(0x27, 16, 2)", the whole declaration; false when the
// text is not one.
bool declare_liquid_crystal_i2c(Simulator& sim, std::string_view text);

// The handler of the LCD's slot: `rest` is the text after the object's name.
std::int64_t lcd_object(Simulator& sim, std::string_view rest, int member);

// Every reset: no LCD object, no pane.
void reset_lcd(Simulator& sim);
// The half-second timer's part: the blinking block changes phase.
void lcd_blink_tick(Simulator& sim);

// The picture the board shows, with the board's pixel size, pitch and colours.
Raster lcd_board_picture(const Simulator& sim);
// The display's text between a top and a bottom border, one line per row.
std::vector<std::string> lcd_text_frame(const Simulator& sim);

}  // namespace pinwright
