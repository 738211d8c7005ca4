#pragma once
// The serial monitor's receive list as a model: bytes from the port become
// display lines by the terminal's rules. The rules touch the display only;
// the bytes themselves go on to the sketch unchanged.

#include <cstddef>
#include <deque>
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
