#pragma once
// Colours every listing line by what it holds: comment, preprocessor line,
// declaration, function header, constant or library object.

#include "ui/listing_state.h"

#include <string>
#include <string_view>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

// Clears all line colours and, with the option on, colours every tab again.
void colour_syntax(Simulator& sim, ListingState& state);

// A listing line without its comments and tab characters, trimmed; the flag
// carries an open block comment from line to line.
std::string code_of_line(std::string_view line, bool& in_block_comment);

}  // namespace pinwright::ui
