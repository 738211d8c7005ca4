#pragma once
// Which board is simulated and how many pins and interrupts it has.

#include "board/board_layout.h"

#include <array>
#include <string>

namespace pinwright {

enum class BoardKind {
    Uno, Due, Mega, Mega75, Nano, LilyPad, Leonardo,
    ShieldLcd, ShieldLcd8, ShieldTerminal, Esplora, Papilio, Uno32, Yun, Other
};

constexpr int kMaxInterruptPins = 100;

// The header pins the board's I2C and SPI buses come out on; -1 where the
// bus has no numbered pin (the Leonardo's and the Due's SPI sit on the ICSP
// header only).
struct BusPins {
    int sda = 18;
    int scl = 19;
    int mosi = 11;
    int miso = 12;
    int sck = 13;
    int ss = 10;  // SPI.begin deselects the chip on it
    bool operator==(const BusPins&) const = default;
};

struct BoardState {
    int maxDigitalPin = 13;  // digital pins are 0..maxDigitalPin
    int maxAnalogPin = 5;    // analog inputs are A0..A<maxAnalogPin>; -1 for none
    int maxAllPins = 19;     // highest pin number of any kind
    int maxInterrupt = 1;    // external interrupts are 0..maxInterrupt
    std::array<int, kMaxInterruptPins> interruptPins{2, 3};
    BoardKind kind = BoardKind::Uno;
    // The board's menu entry is checked; the Yun has none, and loading a
    // definition file leaves the entry as it was.
    bool entry_checked = true;
    std::string OtherPicturePath;  // the user's own board picture ("Hardware Other")
    // The folder whose definition files replace the built-in boards of the
    // same name; empty for the built-in boards only. Never the working
    // folder by chance: a stray file there must not change the board.
    std::string DefinitionFolder;
    // The definition file being read, for its messages and errors: its
    // name, the line number (1-based) and the line.
    std::string reading_file;
    int reading_line = 0;
    std::string reading_text;
    int definition_errors = 0;  // messages shown while reading definition files

    BusPins bus;

    int readResolutionBits = 10;
    int writeResolutionBits = 8;

    BoardLayout layout;

    // Several predefined names answer differently on the Uno.
    bool is_uno() const { return kind == BoardKind::Uno; }
};

}  // namespace pinwright
