#pragma once
// What the network and card libraries' handlers share: a method call taken
// apart, their results, constants defined on first use, and the characters
// waiting in a pane's input box.

#include "evaluation/text_scanners.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// ".method(args)" after an object's name, without its ";": the method in
// `method`, the arguments, and what follows the call's ")" in `tail`.
struct MethodCall {
    std::string method;
    ArgSplit args;
    std::string tail;

    const std::string& arg(int k) const;
    int count() const { return args.count; }
};

// The call, or nullopt when the text is not one method call standing alone
// (an operator or a comparison around it: the expression brings the bare
// call back).
std::optional<MethodCall> take_method_call(std::string_view rest);

std::int64_t typed_result(Simulator& sim, std::int64_t value, int type);
// A text result: TextResult holds it, ResultType is String; the value is 0.
std::int64_t text_result(Simulator& sim, std::string text);

// Defines NAME as the value unless the sketch has a define of that name.
void define_on_first_use(Simulator& sim, std::string_view name, std::int64_t value);

// A pane's input box: the characters waiting (0 without a pane), and the
// next byte read from it, -1 when none waits.
std::int64_t pane_input_count(Simulator& sim, int pane);
std::int64_t read_pane_input(Simulator& sim, int pane, bool consume);

// Shows the Input / Output window's pane for a library object: handed out
// if the object has none, captioned, its list black on white.
int show_library_pane(Simulator& sim, int& pane, const std::string& caption);

}  // namespace pinwright
