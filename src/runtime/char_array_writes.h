#pragma once
// Writing the characters of a text into a char array, element by element,
// without running past the array's last element.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The number of elements name[0], name[1] ... that exist, counting no
// further than `limit`.
int char_array_room(const Simulator& sim, const std::string& name, int limit);

// "Sketch Error - <who> text of <length> characters does not fit in name[room]".
std::string too_long_message(std::string_view who, const std::string& name, std::size_t length, int room);

// Writes the code of each character of `text` into name[0], name[1] ...
// through the executor, with no terminating 0. Characters beyond the array
// are dropped with a message naming the built-in `who`.
void write_char_codes(Simulator& sim, const std::string& name, const std::string& text, std::string_view who);

// As write_char_codes, followed by the terminating 0 when the array has room
// for it: the C string functions' write.
void write_c_string(Simulator& sim, const std::string& name, const std::string& text, std::string_view who);

// Whether `name` names an array (it has an element 0).
bool is_array_name(const Simulator& sim, const std::string& name);

// A text stored as the C string functions store it: into a char array as a C
// string, into a String or char as store_string does.
void store_text(Simulator& sim, const std::string& target, const std::string& text, std::string_view who);

}  // namespace pinwright
