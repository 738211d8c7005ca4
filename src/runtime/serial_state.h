#pragma once
// The serial ports' state: which output pane each serial object writes to,
// the baud rate of the last begin, the SoftwareSerial declarations seen, the
// serial options, and the input event the step enters when input waits.

#include <array>
#include <cstdint>
#include <string>

namespace pinwright {

// Serial, Serial1, Serial2, Serial3 and two SoftwareSerial objects.
constexpr int kSerialMembers = 6;

// The desktop's default for "Serial InData"; ends in a backslash and an "n",
// two characters, as typed in the option box. The runner starts empty.
inline constexpr const char* kDefaultSerialIndata = "Serial1 Input data 12,34,56\\n";

struct SerialState {
    SerialState() { PortPaneOfSerial.fill(-1); }

    std::array<int, kSerialMembers> PortPaneOfSerial;  // -1 until the member's first begin
    std::int64_t SerialBaud = 0;                       // bit time of the traces
    int SoftwareSerialCount = 0;                       // declarations since reset
    std::string SerialIndata;                          // option "Serial InData": begin's input text
    bool TraceSerial = false;                          // option "Serial.Write" under "Trace On"
};

// What the handler is to the library that names it: serialEvent() and
// Wire's request handler take nothing; Wire's receive handler takes the
// count of bytes waiting. A request is answered once: the input it waits on
// is a placeholder, taken away as the handler is entered.
enum class InputEventKind { Serial, WireReceive, WireRequest };

// The sketch's receive handler, entered between statements while input waits
// in the event pane's input box and no event runs.
struct InputEvent {
    std::string EventName = "serialEvent";
    InputEventKind Kind = InputEventKind::Serial;
    int EventInput = 0;  // the pane whose input box is watched
    int EventPane = 0;   // the pane that must be shown
    int EventBusy = 0;   // an event routine runs; its return clears it
};

}  // namespace pinwright
