// Drawing into a picture in memory, clipped to it.

#include "runtime/raster.h"

#include <algorithm>
#include <cstdlib>

namespace pinwright {

namespace {

// draw_line clamps every coordinate into -32768..32768 before stepping, which bounds the walk to
// about 65536 steps per axis.
constexpr int kFarOutside = 1 << 15;

}  // namespace

std::uint32_t scaled_colour(std::uint32_t colour, int percent)
{
    // Percent is clamped first, so 150 acts as 100 and -5 as 0. Each byte is then scaled with
    // integer division, so byte 0xFF at 50 percent gives 127.
    const std::uint32_t p = static_cast<std::uint32_t>(std::clamp(percent, 0, 100));
    std::uint32_t result = 0;
    // Shifts 0, 8 and 16 cover the three colour bytes. The top byte of the input is dropped, so
    // the result stays within 24 bits.
    for (int shift = 0; shift <= 16; shift += 8) result |= ((colour >> shift & 0xFF) * p / 100) << shift;
    return result;
}

void Raster::reset(int new_width, int new_height, std::uint32_t colour)
{
    width = std::max(new_width, 0);
    height = std::max(new_height, 0);
    // Width times height is computed in size_t so the product cannot overflow int. A zero side
    // gives an empty pixel vector.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
}

std::uint32_t Raster::at(int x, int y) const
{
    // Uses the row-major index y*width+x, matching the vector's row order. A point outside gives
    // 0, the same value as black.
    return contains(x, y) ? pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] : 0;
}

void Raster::set(int x, int y, std::uint32_t colour)
{
    if (contains(x, y)) pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour;
}

void Raster::fill_rect(int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    // The corners are ordered and then clipped to 0..width-1 and 0..height-1. A rectangle wholly
    // off the picture leaves left>right or top>bottom, so the loops run zero times.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), height - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = colour;
}

void draw_line(Raster& raster, int x1, int y1, int x2, int y2, std::uint32_t colour, int thickness)
{
    // A thickness t is split into before=(t-1)/2 and after=t-1-before pixels around the centre, so
    // t=4 gives 1 before and 2 after. A t below 1 counts as 1.
    const int before = (std::max(thickness, 1) - 1) / 2;
    const int after = std::max(thickness, 1) - 1 - before;
    // Coordinates far outside the picture are pulled in, so a wild value costs no long walk.
    auto near = [](int v) { return std::clamp(v, -kFarOutside, kFarOutside); };
    x1 = near(x1), y1 = near(y1), x2 = near(x2), y2 = near(y2);
    const int dx = std::abs(x2 - x1);
    // This is Bresenham's line. Storing dy as a negative value lets one error sum decide whether
    // each step moves in x, in y, or in both.
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        // Thickness 1 sets a single pixel. A thicker line stamps a t-by-t square at each step, and
        // fill_rect clips each square.
        if (before == 0 && after == 0) raster.set(x, y, colour);
        else raster.fill_rect(x - before, y - before, x + after, y + after, colour);
        // The end test comes after drawing, so both ends are drawn. A line whose two ends are
        // equal draws one point and stops.
        if (x == x2 && y == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void draw_rect(Raster& raster, int x1, int y1, int x2, int y2, std::uint32_t colour, int thickness)
{
    // The four sides go round the rectangle, each drawn end to end, so every corner pixel is
    // covered by two sides.
    draw_line(raster, x1, y1, x2, y1, colour, thickness);
    draw_line(raster, x2, y1, x2, y2, colour, thickness);
    draw_line(raster, x2, y2, x1, y2, colour, thickness);
    draw_line(raster, x1, y2, x1, y1, colour, thickness);
}

namespace {

// The pixels of the box for which `inside` holds: those with a neighbour
// outside in the outline colour, the others in the fill, each when given.
template <typename Inside>
void paint_region(Raster& raster, int left, int top, int right, int bottom, Inside inside,
                  std::optional<std::uint32_t> outline, std::optional<std::uint32_t> fill)
{
    // Only the part of the box inside the picture is visited. inside() is still asked about
    // neighbours just beyond the box, so a shape reaching the box edge gets its outline there.
    const int x_from = std::max(left, 0);
    const int x_to = std::min(right, raster.width - 1);
    const int y_from = std::max(top, 0);
    const int y_to = std::min(bottom, raster.height - 1);
    for (int y = y_from; y <= y_to; ++y)
        for (int x = x_from; x <= x_to; ++x) {
            if (!inside(x, y)) continue;
            // A pixel counts as outline when any of its four neighbours is outside the shape. With
            // no outline colour, those pixels take the fill instead.
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge && outline) raster.set(x, y, *outline);
            else if (fill) raster.set(x, y, *fill);
        }
}

}  // namespace

void draw_ellipse(Raster& raster, int left, int top, int right, int bottom, std::optional<std::uint32_t> outline,
                  std::optional<std::uint32_t> fill)
{
    // Swapping lets the box be given by either pair of opposite corners.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    // Half-sizes reach the outer pixels' centres, and half a pixel beyond.
    const double rx = (right - left) / 2.0 + 0.5;
    const double ry = (bottom - top) / 2.0 + 0.5;
    // For a box from 0 to 4, the centre is 2 and rx is 2.5. Pixel (4,2) has u=0.8 and is inside,
    // while (5,2) has u=1.2 and is outside.
    auto inside = [&](int x, int y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    paint_region(raster, left, top, right, bottom, inside, outline, fill);
}

void draw_round_rect(Raster& raster, int x1, int y1, int x2, int y2, int radius,
                     std::optional<std::uint32_t> outline, std::optional<std::uint32_t> fill)
{
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    // The radius is clamped to 0..half the shorter side. For a box with right-left=10 and
    // bottom-top=4, radius 5 becomes 2.
    const int r = std::clamp(radius, 0, std::min(right - left, bottom - top) / 2);
    const double reach = r + 0.5;
    auto inside = [&](int x, int y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        // In a corner square the pixel must lie within the corner's circle.
        const int cx = x < left + r ? left + r : (x > right - r ? right - r : x);
        const int cy = y < top + r ? top + r : (y > bottom - r ? bottom - r : y);
        const double dx = x - cx;
        const double dy = y - cy;
        return dx * dx + dy * dy <= reach * reach;
    };
    paint_region(raster, left, top, right, bottom, inside, outline, fill);
}

void draw_glyph(Raster& raster, int x, int y, const GlyphRows& rows, int scale, std::uint32_t colour,
                std::optional<std::uint32_t> background)
{
    const int s = std::max(scale, 1);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 6; ++column) {
            // Bit 4 of a row is column 0 and bit 0 is column 4. Column 5 is always off, which
            // gives the gap between characters.
            const bool on = column < 5 && (rows[static_cast<std::size_t>(row)] >> (4 - column) & 1) != 0;
            // Without a background, unset squares are skipped, so text draws over whatever is
            // already there.
            if (!on && !background) continue;
            const int px = x + column * s;
            const int py = y + row * s;
            raster.fill_rect(px, py, px + s - 1, py + s - 1, on ? colour : *background);
        }
}

void draw_text(Raster& raster, int x, int y, std::string_view text, int scale, std::uint32_t colour,
               std::optional<std::uint32_t> background)
{
    // Each character advances one cell of 6*scale pixels. A scale below 1 counts as 1, here and in
    // draw_glyph.
    const int advance = text_width(1, std::max(scale, 1));
    for (const char c : text) {
        // A character starting at or beyond the right edge stops the loop. A character starting
        // left of the picture is still drawn and clipped.
        if (x >= raster.width) break;
        draw_glyph(raster, x, y, lcd_rom_glyph(static_cast<unsigned char>(c)), scale, colour, background);
        x += advance;
    }
}

}  // namespace pinwright
