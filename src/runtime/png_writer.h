#pragma once
// A picture as a PNG file: 8-bit RGB, the image data in stored (uncompressed)
// deflate blocks, so no compression library is needed.

#include "runtime/raster.h"

#include <string>

namespace pinwright {

// The bytes of the PNG file.
std::string encode_png(const Raster& raster);

// Writes the PNG file; false when it could not be written.
bool write_png(const Raster& raster, const std::string& path);

}  // namespace pinwright
