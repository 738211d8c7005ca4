#pragma once
// Choosing the simulated board: the built-in boards, the Other board and the
// definition files that replace them.

#include "board/board_state.h"

#include <string>

namespace pinwright {

class Simulator;

// Unchecks the board entries and hides the LCD and every pin and analog element.
void clear_board(Simulator& sim);

// The board's menu command: its setup file in the working folder when one
// exists, else its built-in lines. The Other kind selects the Other board
// with the stored picture path.
void select_board(Simulator& sim, BoardKind kind);

// The Other board with the user's picture: the definition file of the same
// base name beside it when one exists, else a plain board of 14 or 54
// digital pins by the picture's height.
void select_other_board(Simulator& sim, const std::string& picture_path);
// The menu entry "Other": the user picks the picture; cancelling changes nothing.
void choose_other_board(Simulator& sim);

// "Picture folder/MyBoard.jpg" gives "Picture folder/MyBoard.txt".
std::string other_setup_file(const std::string& picture_path);

}  // namespace pinwright
