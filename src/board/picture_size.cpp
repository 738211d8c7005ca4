/*
 * Finds a picture's pixel size from the first bytes of the file, without decoding the image. The
 * file is read once into a buffer, and then the PNG, GIF, BMP and JPEG readers are tried in that
 * order. Each reader checks its signature and the buffer length before reading fields, and returns
 * nothing otherwise.
 */
#include "board/picture_size.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace pinwright {

namespace {

using Bytes = std::vector<unsigned char>;

// Headers sit near the start; a JPEG may carry some kilobytes of metadata first.
constexpr std::size_t kHeaderBytes = 1 << 16;

// Bytes 0x01 0x02 give 258 here and 513 in little_endian; the callers check the buffer length
// first.
std::uint32_t big_endian(const Bytes& b, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | b[at + i];
    return value;
}

std::uint32_t little_endian(const Bytes& b, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | b[at + i];
    return value;
}

bool starts_with(const Bytes& b, std::string_view magic)
{
    if (b.size() < magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (b[i] != static_cast<unsigned char>(magic[i])) return false;
    return true;
}

std::optional<PictureSize> png_size(const Bytes& b)
{
    if (!starts_with(b, "\x89PNG\r\n\x1a\n") || b.size() < 24) return std::nullopt;
    // The width is stored at byte 16 and the height at byte 20, both as 4-byte big-endian fields.
    return PictureSize{static_cast<int>(big_endian(b, 16, 4)), static_cast<int>(big_endian(b, 20, 4))};
}

std::optional<PictureSize> gif_size(const Bytes& b)
{
    if (!(starts_with(b, "GIF87a") || starts_with(b, "GIF89a")) || b.size() < 10) return std::nullopt;
    // GIF stores the width and height as 16-bit little-endian values at bytes 6 and 8.
    return PictureSize{static_cast<int>(little_endian(b, 6, 2)), static_cast<int>(little_endian(b, 8, 2))};
}

std::optional<PictureSize> bmp_size(const Bytes& b)
{
    if (!starts_with(b, "BM") || b.size() < 26) return std::nullopt;
    const auto width = static_cast<std::int32_t>(little_endian(b, 18, 4));
    const auto height = static_cast<std::int32_t>(little_endian(b, 22, 4));  // negative: top-down
    // abs turns a negative, top-down height into a positive size.
    return PictureSize{std::abs(width), std::abs(height)};
}

bool is_frame_marker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpeg_size(const Bytes& b)
{
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // Nine bytes from a marker must be present, so the length and both frame dimensions can be
    // read.
    while (at + 9 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned char marker = b[at + 1];
        if (marker == 0xFF) { ++at; continue; }  // fill byte
        if (is_frame_marker(marker))
            return PictureSize{static_cast<int>(big_endian(b, at + 7, 2)),
                               static_cast<int>(big_endian(b, at + 5, 2))};
        // A segment's length counts its own two length bytes, so the skip covers the length plus
        // the two marker bytes.
        at += 2 + big_endian(b, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> picture_file_size(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    Bytes bytes(kHeaderBytes);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The buffer shrinks to what was read, so short files are not padded with zeros that the
    // readers would take as data.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    for (auto reader : {png_size, gif_size, bmp_size, jpeg_size})
        if (auto size = reader(bytes)) return size;
    return std::nullopt;
}

}  // namespace pinwright
