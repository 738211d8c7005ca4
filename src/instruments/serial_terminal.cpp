/*
 * Turns received bytes into display lines. receive_byte sorts each byte into an escape sequence, a
 * line break, a backspace or text. append wraps text at the chosen column, and end_line closes the
 * current line, records any INQUIRY address and trims the list to kTerminalLines. lines_ always
 * holds at least one string, the line being filled, and every step writes through back(). The file
 * also passes port bytes to the sketch's Serial input, checks stored port settings and builds
 * iWRAP command frames and their echoes.
 */
#include "instruments/serial_terminal.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "evaluation/literals.h"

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

// Formats one byte with the caller's format; eight bytes hold the longest result, "<ff>" or "ff "
// plus the terminator.
std::string hex_byte(unsigned char byte, const char* format)
{
    char text[8];
    std::snprintf(text, sizeof text, format, byte);
    return text;
}

// Printable ASCII only; callers convert to unsigned char first, so bytes above 127 are never shown
// as they are.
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
    // For example a tab becomes "<09>" and byte 0xC3 becomes "<c3>".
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
    // Slides a 17-character window over the line and returns the first hh:hh:hh:hh:hh:hh match:
    // every third character must be a colon and the rest hex digits of either case.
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
    // A sequence in progress takes every byte, even CR, LF or another ESC, until it is whole or
    // kEscapeLength long. Example: ESC, '[', '2', 'J' ends on 'J', the first byte in '@'..'~'.
    if (!escape_.empty()) {
        escape_ += static_cast<char>(byte);
        // ESC and one byte, or ESC "[", parameters and a final byte from '@' to '~'.
        const bool whole = escape_[1] != '[' || (escape_.size() > 2 && byte >= '@' && byte <= '~');
        if (whole || escape_.size() == kEscapeLength) finish_escape();
        return;
    }
    // ESC is checked before hex view, so sequences are collected in both modes.
    if (byte == kEscape) {
        escape_ = static_cast<char>(byte);
        return;
    }
    if (options.hex_view) {
        append(hex_byte(byte, "%.2x "));
        return;
    }
    const LineEnding ending = options.ending;
    // With CR chosen only CR breaks the line, with None or NewLine only LF does, and with Both
    // each of them does.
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
        // Backspace works only within the line being filled and never joins it with the line
        // above.
        if (!lines_.back().empty()) lines_.back().pop_back();
        return;
    }
    // For example byte 7 shows as "<07>" unless unreadable is set.
    if (shown_as_is(byte) || options.unreadable) append(std::string(1, static_cast<char>(byte)));
    else append(hex_byte(byte, "<%.2x>"));
}

void SerialTerminal::finish_escape()
{
    // A moved-from string is valid but unspecified, hence the clear that follows.
    const std::string sequence = std::move(escape_);
    escape_.clear();
    if (sequence == kClearScreen) {
        clear();
        return;
    }
    // Any other sequence is shown in the list: ESC as "<1b>" and the rest made printable, or every
    // byte as hex in hex view.
    std::string shown;
    for (const char c : sequence)
        shown += options.hex_view ? hex_byte(static_cast<unsigned char>(c), "%.2x ") : printable_bytes(std::string(1, c));
    append(shown);
}

void SerialTerminal::append(std::string_view text)
{
    for (const char c : text) {
        // Wrapping happens before a character is added, so with column 80 the 81st character opens
        // a new line; a column below 1 is treated as 1.
        if (static_cast<int>(lines_.back().size()) >= std::max(1, options.wrap_column)) end_line();
        lines_.back() += c;
    }
}

void SerialTerminal::end_line()
{
    // Each finished line, wrapped pieces included, is searched on its own.
    const std::string address = inquiry_address(lines_.back());
    if (!address.empty() && std::find(addresses_.begin(), addresses_.end(), address) == addresses_.end())
        addresses_.push_back(address);
    lines_.emplace_back();
    // The new line is added before trimming, so it always survives, and the list never grows past
    // kTerminalLines.
    while (lines_.size() > kTerminalLines) {
        lines_.pop_front();
        ++dropped_;
    }
}

void SerialTerminal::echo(std::string_view bytes) { append(printable_bytes(bytes)); }

void SerialTerminal::add_line(std::string_view text)
{
    // The text is stored as given, without wrapping and without making its bytes printable.
    if (!lines_.back().empty()) end_line();
    lines_.back() = text;
    end_line();
}

void SerialTerminal::clear()
{
    // Also drops a partly received escape sequence, so its remaining bytes arrive as plain text.
    lines_.assign(1, std::string());
    dropped_ = 0;
    ++clears_;
    escape_.clear();
}

}  // namespace pinwright

namespace pinwright {

bool feed_serial_input(Simulator& sim, std::string_view bytes)
{
    const int pane = sim.serial.PortPaneOfSerial[0];
    if (!PortPanes::valid(pane)) return false;
    InputBox& box = sim.panes.pane[static_cast<std::size_t>(pane)].input;
    // The input box reads a backslash as the start of an escape: written as
    // escapes, a backslash or a quote reads back as itself.
    box = box.str() + escaped_text(bytes);
    return true;
}

}  // namespace pinwright

namespace pinwright {

// A rate, data bits or stop bits that are not offered fall back to 9600, 8 and 1; indices outside
// the enums give None and CR.
SerialPortSettings checked_settings(SerialPortSettings settings, int parity_index, int ending_index)
{
    if (std::find(kBaudRates.begin(), kBaudRates.end(), settings.baud) == kBaudRates.end()) settings.baud = 9600;
    if (settings.data_bits != 7 && settings.data_bits != 8) settings.data_bits = 8;
    if (settings.stop_bits != 1 && settings.stop_bits != 2) settings.stop_bits = 1;
    settings.parity = parity_index >= 0 && parity_index <= 2 ? static_cast<Parity>(parity_index) : Parity::None;
    settings.ending = ending_index >= 0 && ending_index <= 3 ? static_cast<LineEnding>(ending_index)
                                                             : LineEnding::CarriageReturn;
    return settings;
}

const char* parity_word(Parity parity)
{
    switch (parity) {
        case Parity::Odd: return "Odd";
        case Parity::Even: return "Even";
        case Parity::None: break;
    }
    return "None";
}

// %.4d pads the rate with zeros to four digits.
std::string online_caption(const SerialPortSettings& settings)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s %.4d %d-%s-%d- Online", settings.port.c_str(), settings.baud,
                  settings.data_bits, parity_word(settings.parity), settings.stop_bits);
    return text;
}

std::string offline_caption(const std::string& port) { return port + " - OffLine"; }

}  // namespace pinwright

namespace pinwright {

namespace {

constexpr unsigned char kFrameStart = 0xBF;
constexpr unsigned char kFrameFlags = 0x00;

}  // namespace

std::optional<std::string> iwrap_frame(int channel, std::string_view text)
{
    // The length travels in one byte, so longer text yields no frame at all.
    if (text.size() > kIwrapFrameText) return {};
    const auto ch = static_cast<unsigned char>(channel);
    std::string frame;
    frame += static_cast<char>(kFrameStart);
    frame += static_cast<char>(ch);
    frame += static_cast<char>(kFrameFlags);
    frame += static_cast<char>(text.size());
    frame += text;
    // The trailer is the channel with every bit flipped: channel 1 gives 0xFE, and the control
    // channel 255 gives 0x00.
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
    // Example: channel 1 and "AT" echo as "TX=><0xbf><01><0x00><02>AT<fe>"; the text itself is not
    // made printable.
    std::snprintf(head, sizeof head, "TX=><0xbf><%.2x><0x00><%.2x>", ch, static_cast<unsigned>(text.size() & 0xFF));
    char tail[8];
    std::snprintf(tail, sizeof tail, "<%.2x>", static_cast<unsigned char>(ch ^ 0xFF));
    return head + std::string(text) + tail;
}

std::string iwrap_command(std::string_view text) { return "\r" + std::string(text) + "\r\n"; }

}  // namespace pinwright
