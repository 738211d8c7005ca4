#pragma once
// Declarations of variables and arrays: the type words at the start of a
// statement, their qualifiers, and the entries they create.

#include <string_view>

namespace pinwright {

class Simulator;

// True when the trimmed text was a declaration (handled, or accepted and ignored).
bool declare_line(Simulator& sim, std::string_view trimmed_text);

// One or more variables of a row; the declarator text comes without its type word.
void declare_scalar(Simulator& sim, std::string_view declarator, int row);

// One entry per element of an array declarator such as "a[3] = {1, 2, 3}".
void declare_array(Simulator& sim, std::string_view declarator, int row);

// A member of a structure array element, generated as "type name[k].member"
// or "type name[k].member[n]", each with an optional "= value".
void declare_member_element(Simulator& sim, std::string_view text);

}  // namespace pinwright
