#pragma once
// The bus libraries Wire (I2C) and SPI. No device sits on the other end:
// what the sketch sends is shown in a pane of its own, what it receives is
// read from that pane's input box, which the user fills. An SPI transfer may
// also drive the seven-segment display when the board definition enables it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The desktop's defaults for the Wire and SPI input boxes; each ends in a
// backslash and an "n", two characters. The runner starts them empty, as a
// bus with nothing attached delivers nothing.
inline constexpr const char* kDefaultWireIndata = "I2C/TWI Wire data\\n";
inline constexpr const char* kDefaultSpiIndata = "SPI data\\n";

constexpr int kSevenSegmentDigits = 8;

// Transfers come in pairs: a digit select (one bit per digit), then the
// segment pattern (bit 0 top, 1 upper right, 2 lower right, 3 bottom,
// 4 lower left, 5 upper left, 6 middle, 7 decimal point).
struct SevenSegmentDigits {
    std::array<std::uint8_t, kSevenSegmentDigits> segments{};
    bool pattern_next = false;  // the next transfer is a pattern
    std::uint8_t select = 0;    // the digits the pattern goes to
};

struct BusState {
    int wire_pane = -1;  // -1 until Wire.begin
    int spi_pane = -1;   // -1 until SPI.begin
    std::string WireIndata;
    std::string SpiIndata;
    bool TraceWire = false;  // option "Wire.send" under "Trace On"
    bool TraceSPI = false;   // option "SPI.txfer" under "Trace On"
    SevenSegmentDigits seven_segment;
};

// Handlers of the Wire and SPI slots; `rest` is the text after the name.
std::int64_t wire_object(Simulator& sim, std::string_view rest, int member);
std::int64_t spi_object(Simulator& sim, std::string_view rest, int member);

// Every reset: neither bus has a pane; the display's digits go dark.
void reset_bus(Simulator& sim);
void clear_seven_segment_digits(Simulator& sim);

// The left edge of a digit (0..7) in the display's drawing, which is
// kSevenSegmentWidth x kSevenSegmentHeight and is scaled to the placement.
constexpr int kSevenSegmentWidth = 680;
constexpr int kSevenSegmentHeight = 150;
constexpr int seven_segment_digit_x(int digit) { return 50 + 80 * digit; }

}  // namespace pinwright
