/*
 * Brings stored port settings back into the offered ranges and builds the monitor's Online and
 * OffLine captions from them.
 */
#include "instruments/serial_port_settings.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

SerialPortSettings checked_settings(SerialPortSettings settings, int parity_index, int ending_index)
{
    if (std::find(kBaudRates.begin(), kBaudRates.end(), settings.baud) == kBaudRates.end()) settings.baud = 9600;
    if (settings.data_bits != 7 && settings.data_bits != 8) settings.data_bits = 8;
    if (settings.stop_bits != 1 && settings.stop_bits != 2) settings.stop_bits = 1;
    // Parity and ending arrive as combo indices, so only 0..2 and 0..3 map onto their enums.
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
    // A value outside the enum also reads as "None".
    return "None";
}

std::string online_caption(const SerialPortSettings& settings)
{
    char text[256];
    // %.4d pads the rate to four digits, so 300 shows as 0300; snprintf cuts off a caption longer
    // than 255 characters.
    std::snprintf(text, sizeof text, "%s %.4d %d-%s-%d- Online", settings.port.c_str(), settings.baud,
                  settings.data_bits, parity_word(settings.parity), settings.stop_bits);
    return text;
}

std::string offline_caption(const std::string& port) { return port + " - OffLine"; }

}  // namespace pinwright
