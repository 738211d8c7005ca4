#pragma once
// Commands for iWRAP Bluetooth modules: plain command lines, and the framed
// form of multiplexing mode (0xBF, channel, 0x00, length, text, channel ^ 0xFF).

#include <optional>
#include <string>
#include <string_view>

namespace pinwright {

// The channel of the module's own commands while multiplexing.
constexpr int kIwrapControlChannel = 255;
// The frame's length is one byte.
constexpr std::size_t kIwrapFrameText = 255;

// The frame's bytes; none when the text does not fit the length byte.
std::optional<std::string> iwrap_frame(int channel, std::string_view text);
// "iWRAP frame of <n> bytes is longer than 255 and was not sent".
std::string iwrap_frame_refusal(std::size_t length);
// The receive list's echo of a frame: "TX=><0xbf><ch><0x00><len>text<ch^ff>".
std::string iwrap_frame_echo(int channel, std::string_view text);
// A command outside multiplexing: CR (ending any partial line), the text, CR LF.
std::string iwrap_command(std::string_view text);

}  // namespace pinwright
