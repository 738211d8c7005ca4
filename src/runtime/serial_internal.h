#pragma once
// Pieces the serial method handlers share among their files.

#include "evaluation/text_scanners.h"

#include <cstdint>
#include <string>

namespace pinwright {

class InputBox;
class Simulator;
struct PortPane;

// One call of a serial method, taken apart.
struct SerialCall {
    int member = 0;
    std::string name;        // the object's name as written
    std::string rest;        // the text after the name, without its ";"
    ArgSplit args;           // method in head, arguments in args
    std::string print_text;  // first argument, or the first two joined by ","
    int pane = -1;

    std::string arg(int k) const { return k < args.count ? args.args[static_cast<std::size_t>(k)] : std::string(); }
};

// The input box of the call's pane.
InputBox& input_box(Simulator& sim, const SerialCall& call);

std::int64_t serial_begin(Simulator& sim, SerialCall& call);
std::int64_t serial_end(Simulator& sim, SerialCall& call);
std::int64_t serial_write(Simulator& sim, SerialCall& call);

// The reading methods.
std::int64_t serial_read_bytes(Simulator& sim, SerialCall& call);
std::int64_t serial_read_bytes_until(Simulator& sim, SerialCall& call);
std::int64_t serial_read_string(Simulator& sim, SerialCall& call);
std::int64_t serial_read_string_until(Simulator& sim, SerialCall& call);
std::int64_t serial_parse_float(Simulator& sim, SerialCall& call);
std::int64_t serial_parse_int(Simulator& sim, SerialCall& call);
std::int64_t serial_find(Simulator& sim, SerialCall& call);
std::int64_t serial_find_until(Simulator& sim, SerialCall& call);

}  // namespace pinwright
