#pragma once
// Pieces the Ethernet and the WiFi and GSM handlers share.

#include "runtime/library_calls.h"
#include "runtime/network_objects.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

int& network_pane(Simulator& sim, NetworkPane which);

// The declared name: the text before "=", "(" or ";".
std::string declared_object_name(std::string_view text);

// Opens (if needed), shows and captions the pane; a new pane, or one with an
// empty input box, gets the sample input. Cleared on request.
int open_network_pane(Simulator& sim, NetworkPane which, const std::string& caption, std::string_view sample_input,
                      bool clear);
// Hides and frees the pane; the object holds none.
void close_network_pane(Simulator& sim, NetworkPane which);

// print, println and write to a pane: true when the method was one of them;
// `result` is what the board's method returns.
bool pane_output(Simulator& sim, int pane, const MethodCall& call, std::int64_t& result);

// read(buffer, count): the waiting characters go into the buffer's elements;
// the number read.
std::int64_t read_pane_into(Simulator& sim, int pane, const MethodCall& call);

// An address as a method's value: its text "a.b.c.d", or one byte of it
// when the call is followed by "[k]".
std::int64_t address_result(Simulator& sim, const std::array<int, 4>& bytes, const std::string& tail);

}  // namespace pinwright
