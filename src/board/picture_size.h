#pragma once
// The pixel size of a picture file, read from its header (PNG, GIF, BMP, JPEG).

#include <optional>
#include <string>

namespace pinwright {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Nothing when the file cannot be read or is of none of the four formats.
std::optional<PictureSize> picture_file_size(const std::string& path);

}  // namespace pinwright
