#pragma once
// Pointers into arrays. Such a pointer is a String entry whose text names the
// element it points at, "&buf[3]": reading one into a char array gives the
// array's text from there on, "*p" the element, and p + n, p - buf, p++ move
// or measure it within the array.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

struct CharPointer {
    std::string array;
    int offset = 0;
};

// The pointer a text "&name[i]" stands for, when name is an array.
std::optional<CharPointer> char_pointer_of(Simulator& sim, std::string_view text);
std::string char_pointer_text(const CharPointer& pointer);
// Reads the pointer as a value: its text in TextResult, PointerText set, and
// a value that is not 0, so that it differs from NULL.
std::int64_t read_char_pointer(Simulator& sim, const CharPointer& pointer);
// The pointer moved by `step` elements; an error message past the array's ends.
std::optional<CharPointer> moved_pointer(Simulator& sim, const CharPointer& pointer, std::int64_t step);
// "p[i]" of a pointer entry p: the element name it stands for, or empty.
std::string pointed_element(Simulator& sim, std::string_view reference);

}  // namespace pinwright
