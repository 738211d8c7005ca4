#include "instruments/serial_terminal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace pinwright {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kEscape = 27;
// An ESC sequence longer than this is shown as it stands.
constexpr std::size_t kEscapeLength = 16;
constexpr std::string_view kClearScreen = "\x1b[2J";

std::string hex_byte(unsigned char byte, const char* format)
{
    char text[8];
    std::snprintf(text, sizeof text, format, byte);
    return text;
}

bool shown_as_is(unsigned char byte) { return byte >= 32 && byte < 127; }

}  // namespace

const char* line_ending_caption(LineEnding ending)
{
    switch (ending) {
        case LineEnding::None: return "No line ending";
        case LineEnding::NewLine: return "New Line";
        case LineEnding::CarriageReturn: return "Carriage Return";
        case LineEnding::Both: return "Both NL & CR";
    }
    return "";
}

std::string_view line_ending_bytes(LineEnding ending)
{
    switch (ending) {
        case LineEnding::None: return "";
        case LineEnding::NewLine: return "\n";
        case LineEnding::CarriageReturn: return "\r";
        case LineEnding::Both: return "\r\n";
    }
    return "";
}

std::string printable_bytes(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += shown_as_is(byte) ? std::string(1, c) : hex_byte(byte, "<%.2x>");
    }
    return text;
}

std::string inquiry_address(std::string_view line)
{
    if (line.find("INQUIRY") == std::string_view::npos) return "";
    constexpr std::size_t kAddressLength = 17;
    for (std::size_t at = 0; at + kAddressLength <= line.size(); ++at) {
        bool address = true;
        for (std::size_t k = 0; k < kAddressLength && address; ++k) {
            const char c = line[at + k];
            address = k % 3 == 2 ? c == ':' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        }
        if (address) return std::string(line.substr(at, kAddressLength));
    }
    return "";
}

void SerialTerminal::receive(std::string_view bytes)
{
    for (const char c : bytes) receive_byte(static_cast<unsigned char>(c));
}

void SerialTerminal::receive_byte(unsigned char byte)
{
    if (!escape_.empty()) {
        escape_ += static_cast<char>(byte);
        // ESC and one byte, or ESC "[", parameters and a final byte from '@' to '~'.
        const bool whole = escape_[1] != '[' || (escape_.size() > 2 && byte >= '@' && byte <= '~');
        if (whole || escape_.size() == kEscapeLength) finish_escape();
        return;
    }
    if (byte == kEscape) {
        escape_ = static_cast<char>(byte);
        return;
    }
    if (options.hex_view) {
        append(hex_byte(byte, "%.2x "));
        return;
    }
    const LineEnding ending = options.ending;
    if (byte == kLineFeed) {
        // Without a chosen ending a LF still breaks the line, as println ends with one.
        if (ending != LineEnding::CarriageReturn) end_line();
        return;
    }
    if (byte == kCarriageReturn) {
        if (ending == LineEnding::CarriageReturn || ending == LineEnding::Both) end_line();
        return;
    }
    if (byte == kBackspace) {
        if (!lines_.back().empty()) lines_.back().pop_back();
        return;
    }
    if (shown_as_is(byte) || options.unreadable) append(std::string(1, static_cast<char>(byte)));
    else append(hex_byte(byte, "<%.2x>"));
}

void SerialTerminal::finish_escape()
{
    const std::string sequence = std::move(escape_);
    escape_.clear();
    if (sequence == kClearScreen) {
        clear();
        return;
    }
    std::string shown;
    for (const char c : sequence)
        shown += options.hex_view ? hex_byte(static_cast<unsigned char>(c), "%.2x ") : printable_bytes(std::string(1, c));
    append(shown);
}

void SerialTerminal::append(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<int>(lines_.back().size()) >= std::max(1, options.wrap_column)) end_line();
        lines_.back() += c;
    }
}

void SerialTerminal::end_line()
{
    const std::string address = inquiry_address(lines_.back());
    if (!address.empty() && std::find(addresses_.begin(), addresses_.end(), address) == addresses_.end())
        addresses_.push_back(address);
    lines_.emplace_back();
    while (lines_.size() > kTerminalLines) {
        lines_.pop_front();
        ++dropped_;
    }
}

void SerialTerminal::echo(std::string_view bytes) { append(printable_bytes(bytes)); }

void SerialTerminal::add_line(std::string_view text)
{
    if (!lines_.back().empty()) end_line();
    lines_.back() = text;
    end_line();
}

void SerialTerminal::clear()
{
    lines_.assign(1, std::string());
    dropped_ = 0;
    ++clears_;
    escape_.clear();
}

}  // namespace pinwright
