#pragma once
// The fourteen built-in boards: their menu entries, setup files, presets and
// definition lines.

#include "board/board_definition.h"
#include "board/board_state.h"

#include <span>
#include <string_view>

namespace pinwright {

struct BuiltinBoard {
    BoardKind kind;
    std::string_view caption;        // the Hardware menu entry
    std::string_view popup_caption;  // the entry of the picture's pop-up menu
    std::string_view setup_file;     // read instead of the built-in lines when present
    int preset_max_digital;
    std::string_view early_picture;  // chosen before the lines, "" for none
    bool sets_write_resolution;      // analog writes become 10 bits
    bool labels_after_lines;         // pin labels shown, indicators hidden after the lines
    std::string_view save_name;      // proposed by "Save Hardware Settings", "" for none
    std::string_view settings_name;  // the board's flag in the settings, "" for none
    std::string_view picture_line;   // written by "Save Hardware Settings", "" for the underlay line
};

std::span<const BuiltinBoard> builtin_boards();
// Nothing for the Other board.
const BuiltinBoard* builtin_board(BoardKind kind);

// The bytes of the board's EEPROM: 4096 on the Megas, 1024 on the others.
int board_eeprom_size(BoardKind kind);

// Where the board's Wire and SPI buses come out.
BusPins board_bus_pins(BoardKind kind);

// The board's definition lines.
BoardDefinition builtin_board_lines(BoardKind kind);

}  // namespace pinwright
