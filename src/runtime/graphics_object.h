#pragma once
// The drawing surface of the board area and its two front ends: the Graphics
// object (simple names such as circle and rectangle, and the names of a
// common TFT driver: InitLCD, setColor, fillRect, print) and the TFT object
// of the Arduino TFT library (background, stroke, fill, rect, text).

#include "runtime/graphics_state.h"

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// "Graphics g(x, y, width, height, brush, pen)": `text` follows the type word.
void declare_graphics(Simulator& sim, std::string_view text);
// "TFT screen = TFT(cs, dc, rst)": `text` follows the type word. False when
// the text is not such a declaration.
bool declare_tft(Simulator& sim, std::string_view text);

// The handlers of the two slots: `rest` is the text after the object's name.
std::int64_t graphics_object(Simulator& sim, std::string_view rest, int member);
std::int64_t tft_object(Simulator& sim, std::string_view rest, int member);

// Every reset: the surface hidden and emptied.
void reset_graphics(Simulator& sim);

}  // namespace pinwright
