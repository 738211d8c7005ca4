#pragma once
// The String class: its methods, the String(value [, base]) conversion and
// toInt. A String's text keeps the escapes of the literal it came from; the
// methods work on the bytes it stands for, as the board's String holds them.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// "obj.method(args)" whose object is a String (a variable, an element, or a
// value such as another call's result): runs the method, writing a changed
// String back to its variable, and leaves the result in `result` and the
// registers. False when the text is no call of a String method.
bool string_method(Simulator& sim, std::string_view statement, std::int64_t& result);

// "(value)" or "(value, base)": the value's text, as the board's String
// constructors write it. A float's second argument is its decimals.
std::int64_t builtin_String(Simulator& sim, std::string_view text);

// "(text)": the text's leading whole number, as String's toInt reads it.
std::int64_t builtin_toInt(Simulator& sim, std::string_view text);

// An argument that the board's String takes as text: a String or a literal
// as its bytes, a char as itself, a number in decimal.
std::string text_argument(Simulator& sim, const std::string& text);

}  // namespace pinwright
