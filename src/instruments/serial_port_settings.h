#pragma once
// The serial port's settings as the monitor and the logger keep them, checked
// when read back, and the caption that tells the port's state.

#include "instruments/serial_terminal.h"

#include <array>
#include <string>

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
