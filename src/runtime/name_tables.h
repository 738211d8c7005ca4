#pragma once
// The fixed name tables through which statements reach the built-in library
// and the control-flow words. Each name is matched case-sensitively at the
// start of the statement; the order decides between names that share a start.

#include <array>
#include <string_view>

namespace pinwright {

inline constexpr std::array<std::string_view, 21> StatementWords = {
    "else",       "if",         "while",    "for",        "}",               "{",
    "continue",   "switch",     "break",    "pulseIn",    "reserve",         "return",
    "initialize", "attachInterrupt", "interrupts", "noInterrupts", "strlen", "do",
    "goto",       "sizeof",     "detachInterrupt",
};

}  // namespace pinwright
