#pragma once
// References: the text that names where a value goes or comes from. Element
// indices are evaluated into names, port registers drive pins, and "p->member"
// reads through a pointer entry.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Value of "p->member" (or "p->next->member"): p is a String entry whose Text
// names the variable it points to. An unknown pointer yields -1 without a message.
std::int64_t arrow_read(Simulator& sim, std::string_view statement);

// "p->m" and "p->next->m" as the member they reach, "node.m"; empty when a
// pointer cannot be followed. EVALUATE_POINTERS lets a pointer that is no
// entry ("(&x)->m") be evaluated for its target.
std::string arrow_target(Simulator& sim, std::string_view reference, bool evaluate_pointers);

// "&x" and " x " as "x".
std::string without_ampersand(std::string name);

// "a[i+1].x" with i holding 2 becomes "a[3].x"; a second index gives "m[1][2]".
// A reference without a complete bracket pair comes back trimmed, unchanged.
std::string element_name(Simulator& sim, std::string_view reference);

// "*a" and "*(a + i)" (or "- i") of a one-dimensional array a read as the
// element a[i]: an array passed to a pointer parameter is walked this way.
// Empty for any other text.
std::string dereferenced_element(const Simulator& sim, std::string_view text);

// A write to a port register "DDRx" or "PORTx" (x one letter): sets the
// modes or levels of the port's pins. False when the reference is no such register.
bool write_port_register(Simulator& sim, std::string_view reference, std::int64_t value);

}  // namespace pinwright
