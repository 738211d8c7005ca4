// PNG by hand: signature, IHDR, one IDAT holding a zlib stream of stored
// blocks, IEND; each chunk closed by its CRC-32, the stream by its Adler-32.

#include "runtime/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace pinwright {

namespace {

// A stored deflate block's length field has 16 bits, so no block holds more than 65535 bytes.
constexpr std::size_t kStoredBlockLimit = 65535;

const std::array<std::uint32_t, 256>& crc_table()
{
    // Built once on first use: each entry is its byte run through eight shifts of the reflected
    // CRC-32 polynomial.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(std::string_view bytes)
{
    // The register starts all ones and is inverted at the end, as CRC-32 requires.
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char b : bytes) c = crc_table()[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

std::uint32_t adler32(std::string_view bytes)
{
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<unsigned char>(byte)) % kModulus;
        b = (b + a) % kModulus;
    }
    // b goes in the high half and a in the low; for empty input the result is 1.
    return b << 16 | a;
}

void put_u32(std::string& out, std::uint32_t value)
{
    // Most significant byte first, as PNG stores every number.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void put_chunk(std::string& out, std::string_view type, std::string_view data)
{
    // The length counts the data only, while the CRC covers type and data.
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type);
    body += data;
    out += body;
    put_u32(out, crc32(body));
}

// Each row starts with filter type 0 (none), then R, G, B per pixel.
std::string scanlines(const Raster& raster)
{
    std::string rows;
    // Each row takes one filter byte plus three per pixel: width 2 gives 7 bytes per row.
    rows.reserve(static_cast<std::size_t>(raster.height) * (1 + 3 * static_cast<std::size_t>(raster.width)));
    for (int y = 0; y < raster.height; ++y) {
        rows += '\0';
        for (int x = 0; x < raster.width; ++x) {
            const std::uint32_t colour = raster.at(x, y);
            // The colour holds red in its lowest byte, green next and blue above.
            rows += static_cast<char>(colour & 0xFF);
            rows += static_cast<char>(colour >> 8 & 0xFF);
            rows += static_cast<char>(colour >> 16 & 0xFF);
        }
    }
    return rows;
}

std::string zlib_stored(std::string_view data)
{
    std::string out("\x78\x01", 2);
    std::size_t at = 0;
    // A do-while, so empty data still gets one final block of length 0.
    do {
        const std::size_t length = std::min(kStoredBlockLimit, data.size() - at);
        const bool last = at + length == data.size();
        // The first header byte marks the last block; it is followed by the length and its ones'
        // complement, both low byte first.
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8 & 0xFF);
        // A length of 300 (0x012C) is written as 2C 01 D3 FE.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>(~length >> 8 & 0xFF);
        out += data.substr(at, length);
        at += length;
    } while (at < data.size());
    // The checksum covers the uncompressed data, not the block headers.
    put_u32(out, adler32(data));
    return out;
}

}  // namespace

std::string encode_png(const Raster& raster)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    // A zero or negative size is written as 1 so the header stays valid.
    put_u32(header, static_cast<std::uint32_t>(std::max(raster.width, 1)));
    put_u32(header, static_cast<std::uint32_t>(std::max(raster.height, 1)));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filter 0, no interlace
    put_chunk(png, "IHDR", header);
    if (raster.width > 0 && raster.height > 0) {
        put_chunk(png, "IDAT", zlib_stored(scanlines(raster)));
    } else {
        // An empty picture is written as one black pixel.
        put_chunk(png, "IDAT", zlib_stored(std::string(4, '\0')));
    }
    put_chunk(png, "IEND", "");
    return png;
}

bool write_png(const Raster& raster, const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A file that cannot be opened gives false before any encoding is done.
    if (!file) return false;
    const std::string bytes = encode_png(raster);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The result reflects the stream's state after flushing, so a failed write also gives false.
    return static_cast<bool>(file.flush());
}

}  // namespace pinwright
