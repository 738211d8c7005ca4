#pragma once
// Boards chosen by name: the command line's "-b=" option, the hidden
// "simulate(" command and the unit test's board rows. Names compare lower-cased.

#include "board/board_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// ASCII letters lower-cased: board names and script commands compare so.
std::string lower_case(std::string_view text);

std::optional<BoardKind> command_line_board(std::string_view key);
std::optional<BoardKind> script_board(std::string_view key);

// "-b=" + key: selects the board; a name of no board reloads the Other board
// when it is the chosen one.
void apply_command_line_board(Simulator& sim, std::string_view key);

// A board name of a script, or a name containing ".txt" read as a definition
// file. False when the name is neither.
bool apply_script_board(Simulator& sim, std::string_view name);

}  // namespace pinwright
