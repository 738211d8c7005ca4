#pragma once
// The commands of the board definition language (internal to the reader).

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

struct BoardCommand {
    Simulator& sim;
    std::string selector;           // the name after the keyword, trimmed
    std::vector<std::string> args;  // trimmed; missing trailing ones read as ""

    const std::string& arg(std::size_t i) const;
};

// An action returns false when a number does not convert; what it did so far stays.
using BoardAction = bool (*)(BoardCommand& command);

struct BoardKeyword {
    std::string_view keyword;
    BoardAction action;
};

// In table order; a name beginning with the keyword selects it.
const std::vector<BoardKeyword>& board_keywords();

// Decimal digits with an optional minus sign, within 32 bits.
bool board_number(std::string_view text, int& value);

}  // namespace pinwright
