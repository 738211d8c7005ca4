#pragma once
// Headers of the simulated libraries (an #include of one sets its bit in
// IncludedLibraries) and standard headers that need no file.

#include <array>
#include <cstdint>
#include <string_view>

namespace pinwright {

struct LibraryHeader {
    std::string_view name;
    std::uint32_t bit;
};

inline constexpr std::array<LibraryHeader, 22> LibraryHeaders = {{
    {"<EEPROM.h>", 1},          {"<Ethernet.h>", 2},      {"<EthernetUdp.h>", 8192},
    {"<SPI.h>", 256},           {"<Firmata.h>", 4},       {"<Servo.h>", 32},
    {"<SoftwareSerial.h>", 64}, {"<LiquidCrystal.h>", 8}, {"<SD.h>", 16},
    {"<Wire.h>", 1024},         {"<Stepper.h>", 128},     {"<TimerOne.h>", 512},
    {"<time.h>", 2048},         {"<Time.h>", 2048},       {"<TimeLib.h>", 2048},
    {"<FreqCounter.h>", 4096},
    {"<WiFi.h>", 32768},        {"<GSM.h>", 65536},       {"<TimerTwo.h>", 131072},
    {"<TimerThree.h>", 262144}, {"<LiquidCrystal_I2C.h>", 8}, {"<TFT.h>", 16384},
}};

// <Graphics.h> sets this bit whether or not a file of that name exists.
constexpr std::uint32_t kGraphicsLibraryBit = 16384;

inline constexpr std::array<std::string_view, 11> StandardHeaders = {
    "<math.h>", "<stdio.h>", "<string.h>", "<stdlib.h>", "<inttypes.h>", "<Arduino.h>",
    "Arduino.h", "<WProgram.h>", "WProgram.h", "HardwareSerial.h", "<stdarg.h>",
};

// The bit of a library header named exactly so, or 0.
constexpr std::uint32_t library_header_bit(std::string_view name)
{
    for (const LibraryHeader& header : LibraryHeaders)
        if (header.name == name) return header.bit;
    return 0;
}

constexpr bool is_standard_header(std::string_view name)
{
    for (std::string_view header : StandardHeaders)
        if (header == name) return true;
    return false;
}

// The bit set of included library headers, tested by the library handlers.
class IncludedLibrarySet {
public:
    void set(std::uint32_t bits) { bits_ |= bits; }
    bool test(std::uint32_t bits) const { return (bits_ & bits) != 0; }
    void reset() { bits_ = 0; }
    std::uint32_t value() const { return bits_; }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace pinwright
