#pragma once
// Which pin each bit of a port register drives.

namespace pinwright {

struct BoardState;

// The pin driven by bit 0..7 of port register `letter`, or -1 for none.
int port_pin(const BoardState& board, char letter, int bit);

}  // namespace pinwright
