#pragma once
// The drawing surface of the board area: its picture, its place, and the
// pen, brush and font the Graphics and TFT objects draw with.

#include "board/board_layout.h"
#include "runtime/raster.h"

#include <cstdint>

namespace pinwright {

// Neither side of the surface is larger than this.
constexpr int kMaxSurfaceSide = 1024;
// The Arduino TFT screen, landscape as its begin() turns it.
constexpr int kTftWidth = 160;
constexpr int kTftHeight = 128;

struct GraphicsSurface {
    Raster raster;
    Point at;            // top left in the board area
    bool shown = false;
    std::uint32_t pen = 0;
    int pen_width = 1;
    std::uint32_t brush = 0;
    std::uint32_t font_colour = 0;
    int font_scale = 1;  // squares per font pixel
    std::uint32_t back_colour = 0;
    // The TFT's state: whether shapes are filled and outlined, the text cursor.
    bool fill_on = true;
    bool stroke_on = true;
    Point text_cursor;
};

}  // namespace pinwright
