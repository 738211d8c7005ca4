#pragma once
// The contract of every built-in: one text in, a 64-bit value out, with the
// kind of value in the registers (ResultType, FloatResult, TextResult) and
// Declined set when the text is not a plain call of its own.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

using BuiltinHandler = std::int64_t (*)(Simulator& sim, std::string_view text);

}  // namespace pinwright
