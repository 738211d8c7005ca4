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
    int KeyboardPane = -1;                             // Keyboard types into a pane as a port prints
};

// What a library's handler is: Serial for none; Wire's request handler takes
// nothing, its receive handler the count of bytes waiting. A request is
// answered once: the input it waits on is a placeholder, taken away as the
// handler is entered.
enum class InputEventKind { Serial, WireReceive, WireRequest };

// Input events. A library's receive or request handler (EventName, none
// after reset) is entered between statements while input waits in its box
// and no event runs. The serial events run after a pass of loop(), as on the
// board.
struct InputEvent {
    std::string EventName;
    InputEventKind Kind = InputEventKind::Serial;
    int EventInput = 0;   // the pane whose input box is watched
    int EventPane = 0;    // the pane that must be shown
    int EventBusy = 0;    // an event routine runs; its own return clears it
    int EventLevel = -1;  // the level the running event routine was entered from

    bool LoopPassEnded = false;  // loop() has ended a pass: serial events are looked at
    int NextSerialEvent = 0;     // the serial port looked at next (Serial, Serial1 ..)
};

}  // namespace pinwright
