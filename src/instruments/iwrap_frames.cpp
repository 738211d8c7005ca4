/*
 * Builds the byte strings sent to a Bluetooth module: framed commands for multiplexing mode, the
 * line echoed for such a frame in the receive list, the refusal message, and plain command lines.
 * The functions share no state. iwrap_frame gives nothing for text over 255 bytes, the same limit
 * iwrap_frame_refusal names.
 */
#include "instruments/iwrap_frames.h"

#include <cstdio>

namespace pinwright {

namespace {

constexpr unsigned char kFrameStart = 0xBF;
constexpr unsigned char kFrameFlags = 0x00;

}  // namespace

std::optional<std::string> iwrap_frame(int channel, std::string_view text)
{
    // Text of exactly 255 bytes still fits; 256 bytes gives no frame.
    if (text.size() > kIwrapFrameText) return {};
    const auto ch = static_cast<unsigned char>(channel);
    std::string frame;
    frame += static_cast<char>(kFrameStart);
    frame += static_cast<char>(ch);
    frame += static_cast<char>(kFrameFlags);
    frame += static_cast<char>(text.size());
    frame += text;
    // The closing byte is the channel with every bit flipped: channel 1 ends in 0xFE, and channel
    // 255 ends in 0x00.
    frame += static_cast<char>(ch ^ 0xFF);
    return frame;
}

std::string iwrap_frame_refusal(std::size_t length)
{
    return "iWRAP frame of " + std::to_string(length) + " bytes is longer than 255 and was not sent";
}

std::string iwrap_frame_echo(int channel, std::string_view text)
{
    const auto ch = static_cast<unsigned char>(channel);
    char head[48];
    // %.2x prints two lowercase hex digits, so channel 255 with three bytes of text gives
    // TX=><0xbf><ff><0x00><03>.
    std::snprintf(head, sizeof head, "TX=><0xbf><%.2x><0x00><%.2x>", ch, static_cast<unsigned>(text.size() & 0xFF));
    char tail[8];
    std::snprintf(tail, sizeof tail, "<%.2x>", static_cast<unsigned char>(ch ^ 0xFF));
    return head + std::string(text) + tail;
}

std::string iwrap_command(std::string_view text) { return "\r" + std::string(text) + "\r\n"; }

}  // namespace pinwright
