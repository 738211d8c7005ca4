#pragma once
// The serial monitor's models, without Qt: the receive list (bytes from the
// port become display lines by the terminal's rules, which touch the display
// only), the port's settings, iWRAP command frames, and the bridge that hands
// the port's bytes to the sketch's Serial unchanged.

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

// The line-ending choice, by its index in the combo box.
enum class LineEnding { None = 0, NewLine = 1, CarriageReturn = 2, Both = 3 };

// "No line ending", "New Line", "Carriage Return", "Both NL & CR".
const char* line_ending_caption(LineEnding ending);
// What Send writes after the text: nothing, LF, CR or CR LF.
std::string_view line_ending_bytes(LineEnding ending);

// Bytes as the list shows them: 32..126 as they are, every other byte "<%.2x>".
std::string printable_bytes(std::string_view bytes);

// Lines kept in the list; older ones go.
constexpr std::size_t kTerminalLines = 5000;

struct TerminalOptions {
    LineEnding ending = LineEnding::CarriageReturn;
    bool hex_view = false;    // every byte as "%.2x "
    bool unreadable = false;  // control bytes as they are instead of "<%.2x>"
    int wrap_column = 80;     // a longer line continues on the next
};

class SerialTerminal {
public:
    TerminalOptions options;

    // Any number of bytes, as they came; an ESC sequence split across two
    // calls is completed by the second.
    void receive(std::string_view bytes);
    // Appends what was sent, made printable, to the line being filled.
    void echo(std::string_view bytes);
    // A text on a line of its own, after the line being filled.
    void add_line(std::string_view text);
    void clear();

    // The last line is the one being filled.
    const std::deque<std::string>& lines() const { return lines_; }
    // Lines taken off the top since the list was cleared.
    std::size_t dropped_lines() const { return dropped_; }
    // Times the list was emptied (by clear or ESC [2J): a view starts over.
    std::size_t clears() const { return clears_; }
    // Bluetooth addresses from INQUIRY answers, each once, in order found.
    const std::vector<std::string>& addresses() const { return addresses_; }

private:
    void receive_byte(unsigned char byte);
    void end_line();
    void append(std::string_view text);
    void finish_escape();

    std::deque<std::string> lines_{std::string()};
    std::size_t dropped_ = 0;
    std::size_t clears_ = 0;
    std::string escape_;  // ESC and the bytes after it, until it is whole
    std::vector<std::string> addresses_;
};

// The Bluetooth address (six pairs of hex digits joined by colons) in an
// INQUIRY answer; empty when the line is no such answer or holds none.
std::string inquiry_address(std::string_view line);

}  // namespace pinwright

// Bytes from a real port (or a pseudo-terminal) into the sketch's Serial:
// each byte reaches Serial.read() as it came, CR, LF, ESC and backslash
// included.
namespace pinwright {

class Simulator;

// Appends the bytes to the input of Serial's pane. False when Serial has no
// pane yet: bytes sent to a board before Serial.begin are lost there too.
bool feed_serial_input(Simulator& sim, std::string_view bytes);

}  // namespace pinwright

// The serial port's settings as the monitor and the logger keep them, checked
// when read back, and the caption that tells the port's state.
namespace pinwright {

enum class Parity { None = 0, Odd = 1, Even = 2 };

inline constexpr std::array<int, 11> kBaudRates = {300,   1200,  2400,  4800,  9600,  14400,
                                                   19200, 28800, 38400, 57600, 115200};

struct SerialPortSettings {
    std::string port;  // a device name such as /dev/ttyUSB0; empty while none was chosen
    int baud = 9600;
    int data_bits = 8;
    Parity parity = Parity::None;
    int stop_bits = 1;
    LineEnding ending = LineEnding::CarriageReturn;
    bool auto_scroll = true;
    bool echo = false;            // "Sim Output data Echo": what is sent shows in the list
    bool sketch_input = false;    // "Sim Real Serial Input": received bytes go to Serial.read()
    bool hex_view = false;        // "Hex Read"
    bool unreadable = false;      // "UnReadable"
    bool iwrap_toolbar = false;   // "BlueGiga Toolbar"
};

// Values read back from the settings store: a rate not offered becomes 9600,
// other data bits 8, other parity None, other stop bits 1, another ending CR.
SerialPortSettings checked_settings(SerialPortSettings settings, int parity_index, int ending_index);

// "None", "Odd", "Even".
const char* parity_word(Parity parity);
// "<port> <baud %.4d> <bits>-<parity>-<stop>- Online".
std::string online_caption(const SerialPortSettings& settings);
// "<port> - OffLine".
std::string offline_caption(const std::string& port);

}  // namespace pinwright

// Commands for iWRAP Bluetooth modules: plain command lines, and the framed
// form of multiplexing mode (0xBF, channel, 0x00, length, text, channel ^ 0xFF).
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
