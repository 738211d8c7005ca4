/*
 * Maps each bit of a port register to the pin it drives. Boards with fewer than 14 digital pins
 * number the pins of ports D, B and C in a row from 0, 8 and 14, capped below pin 20. Other boards
 * look the bit up in an 11-port table, where -1 marks a bit with no pin.
 */
#include "board/port_pins.h"

#include "board/board_state.h"

#include <array>

namespace pinwright {

namespace {

// Small boards number their port pins in a row from the port's first pin.
constexpr int kSmallBoardPortPins = 20;

struct MegaPort {
    char letter;
    std::array<int, 8> pins;  // bit 0 first, -1 where the bit has no pin
};

// For example, port B bit 7 gives pin 13, and port E bit 2 gives -1.
constexpr std::array<MegaPort, 11> MegaPortPins = {{
    {'A', {22, 23, 24, 25, 26, 27, 28, 29}},
    {'B', {53, 52, 51, 50, 10, 11, 12, 13}},
    {'C', {37, 36, 35, 34, 33, 32, 31, 30}},
    {'D', {21, 20, 19, 18, -1, -1, -1, 38}},
    {'E', {0, 1, -1, 5, 2, 3, -1, -1}},
    {'F', {54, 55, 56, 57, 58, 59, 60, 61}},
    {'G', {41, 40, 39, -1, -1, 4, -1, -1}},
    {'H', {17, 16, -1, 6, 7, 8, 9, -1}},
    {'J', {15, 14, -1, -1, -1, -1, -1, -1}},
    {'K', {62, 63, 64, 65, 66, 67, 68, 69}},
    {'L', {49, 48, 47, 46, 45, 44, 43, 42}},
}};

int small_board_first_pin(char letter)
{
    switch (letter) {
    case 'D': return 0;
    case 'B': return 8;
    case 'C': return 14;
    default: return -1;
    }
}

}  // namespace

int port_pin(const BoardState& board, char letter, int bit)
{
    // Bits outside 0..7 drive no pin.
    if (bit < 0 || bit > 7) return -1;
    if (board.maxDigitalPin < 14) {
        const int first = small_board_first_pin(letter);
        if (first < 0) return -1;
        const int pin = first + bit;
        // Port C bit 5 gives pin 19; bit 6 would give 20, which is past the last small-board pin,
        // so the result is -1.
        return pin < kSmallBoardPortPins ? pin : -1;
    }
    for (const MegaPort& port : MegaPortPins)
        if (port.letter == letter) return port.pins[bit];
    return -1;
}

}  // namespace pinwright
