#pragma once
// A picture in memory: the LCD's pixels and the drawing surface. Colours are
// 24-bit numbers laid out 0xBBGGRR, as board files and sketches give them.
// Every drawing call clips to the picture, so no coordinate reaches outside.

#include "runtime/lcd_font.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pinwright {

// Red, green and blue bytes as one colour.
constexpr std::uint32_t colour_of_rgb(std::int64_t red, std::int64_t green, std::int64_t blue)
{
    return static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

// Each byte of the colour times percent / 100.
std::uint32_t scaled_colour(std::uint32_t colour, int percent);

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row from the top

    // A new size, every pixel in one colour; sizes below 0 count as 0.
    void reset(int new_width, int new_height, std::uint32_t colour);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The pixel's colour; 0 outside.
    std::uint32_t at(int x, int y) const;
    // Sets a pixel inside; nothing outside.
    void set(int x, int y, std::uint32_t colour);
    // The rectangle with both corners included, in either order.
    void fill_rect(int x1, int y1, int x2, int y2, std::uint32_t colour);
};

// A line from end to end, both ends drawn, `thickness` pixels wide.
void draw_line(Raster& raster, int x1, int y1, int x2, int y2, std::uint32_t colour, int thickness = 1);
// The outline of the rectangle with both corners included.
void draw_rect(Raster& raster, int x1, int y1, int x2, int y2, std::uint32_t colour, int thickness = 1);

// The ellipse inside the box from (left, top) to (right, bottom), both
// included: filled with `fill` and outlined with `outline`, each when given.
void draw_ellipse(Raster& raster, int left, int top, int right, int bottom, std::optional<std::uint32_t> outline,
                  std::optional<std::uint32_t> fill);

// The rectangle with both corners included and its corners rounded to
// `radius`, filled and outlined as draw_ellipse does.
void draw_round_rect(Raster& raster, int x1, int y1, int x2, int y2, int radius,
                     std::optional<std::uint32_t> outline, std::optional<std::uint32_t> fill);

// One 5 x 8 glyph in a cell of 6 x 8 squares of `scale` pixels, top left at
// (x, y): set bits in `colour`, the rest of the cell in `background` if given.
void draw_glyph(Raster& raster, int x, int y, const GlyphRows& rows, int scale, std::uint32_t colour,
                std::optional<std::uint32_t> background);
// A text in the controller's font, one cell per byte.
void draw_text(Raster& raster, int x, int y, std::string_view text, int scale, std::uint32_t colour,
               std::optional<std::uint32_t> background);
// The width in pixels that draw_text takes for `characters` characters.
constexpr int text_width(int characters, int scale) { return characters * 6 * scale; }

}  // namespace pinwright
