#pragma once
// The character generator of an HD44780-style controller (the common ROM
// with Japanese characters): 5 x 8 glyphs, one byte per pixel row from the
// top, bit 4 the leftmost pixel. Codes 0..15 are the eight custom glyphs
// (twice); the controller looks those up itself.

#include <array>
#include <cstdint>

namespace pinwright {

using GlyphRows = std::array<std::uint8_t, 8>;

// The built-in glyph of a code; all rows 0 for codes the table leaves blank.
const GlyphRows& lcd_rom_glyph(unsigned char code);

}  // namespace pinwright
