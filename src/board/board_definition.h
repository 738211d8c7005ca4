#pragma once
// The board definition language: one command per line, such as
// "digitalPin13(367,260,331,260,390,260,R)" or "maxPin(13,5,19)".

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// A board definition as text lines.
using BoardDefinition = std::vector<std::string>;

// Applies one line. Comments are removed first; `in_block_comment` carries an
// open /* comment from one line of a file to the next. A line that names no
// command is ignored; a command whose numbers do not convert shows
// "Sketch Error - bad syntax for " and the line, keeping what it already did.
void apply_board_line(Simulator& sim, std::string_view text, bool& in_block_comment);
void apply_board_line(Simulator& sim, std::string_view text);
void apply_board_definition(Simulator& sim, const BoardDefinition& lines);

// Enables and places the LCD display from the nine arguments x, y, w, h,
// pixel width, pitch, blit, on and off colour. False, with nothing changed,
// when one does not convert.
bool simulate_lcd_picture(Simulator& sim, const std::vector<std::string>& args);

// Enables and places the seven-segment display from x, y, w, h and the
// segment colour, with all digits dark. False, with nothing changed, when
// one does not convert.
bool simulate_led_picture(Simulator& sim, const std::vector<std::string>& args);

// While a definition file is read: "Board file NAME, line N: " and the line,
// which the file's messages and errors show; "" otherwise.
std::string board_file_position(const Simulator& sim);
// A message of the definition being applied, naming the file when one is read.
void board_message(Simulator& sim, const std::string& text);

// The line with tabs expanded and // and /* */ comments removed, trimmed.
std::string strip_board_comments(std::string_view line, bool& in_block_comment);

}  // namespace pinwright
