#pragma once
// Pieces the serial method handlers share among their files.

#include "evaluation/text_scanners.h"

#include <cstdint>
#include <string>

namespace pinwright {

class InputBox;
class Simulator;
struct PortPane;

struct SerialCall;
using SerialMethod = std::int64_t (*)(Simulator& sim, SerialCall& call);

// What the text after a serial object's name gives, worked out once per text.
struct SerialCallShape {
    enum class Form : std::uint8_t {
        Operand,   // an operator around the call, or no call: the operators' statement
        Chained,   // a method of the result follows (Serial.readString().toInt())
        Call,
    };
    Form form = Form::Operand;
    std::string rest;        // the text without its ";"
    ArgSplit args;           // method in head, arguments in args
    std::string method;      // the method's name with its "."
    SerialMethod handler = nullptr;  // none for a method serial objects lack
    std::string print_text;  // first argument, or the first two joined by ","
};

// One call of a serial method, taken apart: views into its shape, which the
// caller holds for the length of the call.
struct SerialCall {
    int member = 0;
    std::string name;  // the object's name as written
    const std::string& rest;
    const ArgSplit& args;
    const std::string& print_text;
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
