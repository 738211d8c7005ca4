#pragma once
// Removes // and /* */ comments from lines as they are read.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The line without comments, trimmed; carries the open block comment state.
std::string strip_comments(Simulator& sim, std::string_view line);
// Whether the text holds "//", "/*" or "*/" anywhere (literals included):
// without one, stripping only trims the text, or empties it inside a block comment.
bool has_comment_marker(std::string_view text);
// For lines read outside execution: prefix removed (line_number > 0), tabs expanded, comments stripped.
std::string strip_line(Simulator& sim, std::string_view line, int line_number);

}  // namespace pinwright
