#pragma once
// Libraries whose handlers refuse to run until the sketch has included their
// header. A handler calls library_included at the point its library asks for,
// before acting; the dispatch also asks on behalf of entries without a handler.

#include <cstdint>

namespace pinwright {

class Simulator;

enum class RequiredLibrary {
    None,
    EEPROM,
    Ethernet,
    EthernetUDP,
    Firmata,
    FreqCounter,
    SoftwareSerial,
    SPI,
    Time,
    TimerOne,
    TimerTwo,
    TimerThree,
    Wire,
};

// True when the library's header was included (or none is required);
// otherwise reports the library's message and returns false.
bool library_included(Simulator& sim, RequiredLibrary library);

// What the handler returns after refusing for a missing header.
std::int64_t missing_library_result(RequiredLibrary library);

}  // namespace pinwright
