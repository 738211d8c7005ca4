#pragma once
// One drawing routine per family of board pictures, each in the picture's
// own coordinates (its natural size).

#include <string_view>

class QPainter;

namespace pinwright::ui::art {

// "uno", "uno32", "yun", "leonardo", "shield_terminal" (350 x 506).
void paint_uno_family(QPainter& p, std::string_view key);
// "mega" and "due" (350 x 720); "mega75" is the Mega drawn for scaling by the caller.
void paint_mega_family(QPainter& p, std::string_view key);
// "nano" (350 x 467) and "lilypad" (350 x 336).
void paint_nano(QPainter& p);
void paint_lilypad(QPainter& p);
// "shield_lcd" (350 x 193) and "shield_lcd8" (350 x 236).
void paint_lcd_shield(QPainter& p, std::string_view key);
// "esplora" (525 x 223) and "papilio" (600 x 600).
void paint_esplora(QPainter& p);
void paint_papilio(QPainter& p);

}  // namespace pinwright::ui::art
