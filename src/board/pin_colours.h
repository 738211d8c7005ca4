#pragma once
// Colours of the pin indicators, caption labels and board lights, as 0xRRGGBB.

#include <cstdint>

namespace pinwright {

constexpr std::uint32_t kPinWhite = 0xFFFFFF;
constexpr std::uint32_t kPinRed = 0xFF0000;
constexpr std::uint32_t kPinGreen = 0x008000;
constexpr std::uint32_t kPinBlue = 0x0000FF;
constexpr std::uint32_t kPinGray = 0x808080;
constexpr std::uint32_t kSkyBlue = 0xA6CAF0;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kYellow = 0xFFFF00;
// Stands for the window system's neutral control colour; the front end maps it.
constexpr std::uint32_t kWindowFace = 0xF0F0F0;

// Board files and settings lay colours out 0xBBGGRR; this converts either way.
constexpr std::uint32_t swap_red_blue(std::uint32_t colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace pinwright
