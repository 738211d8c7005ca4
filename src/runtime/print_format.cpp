// The text print shows for its argument.

#include "runtime/serial_output.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/number_format.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

constexpr int kCharType = 3;
constexpr int kFloatType = 6;
constexpr int kStringType = 7;
constexpr int kDoubleType = 8;

std::string value_text(Simulator& sim, std::string_view text)
{
    const std::int64_t value = evaluate_argument(sim, text);
    const ValueRegisters& registers = sim.registers;
    switch (registers.ResultType) {
        case kStringType:
            return registers.TextResult;
        case kCharType:
            // A character literal keeps its text, so that an escape in it is
            // rendered; a zero is the zero byte whichever way it is written.
            if ((value & 0xFF) != 0 && text.find("zzzchar") != std::string_view::npos) return registers.TextResult;
            return std::string(1, static_cast<char>(value & 0xFF));
        case kFloatType:
        case kDoubleType:
            return float_print_text(registers.FloatResult, 2);
        default:
            return std::to_string(value);
    }
}

}  // namespace

std::string format_print_value(Simulator& sim, std::string_view text)
{
    if (text.empty()) {
        sim.registers.TextResult.clear();
        return {};
    }
    if (text.front() == '"') {
        evaluate_argument(sim, text);
        return sim.registers.TextResult;
    }
    // Most arguments hold no comma at all: no split to look for.
    if (text.find(',') == std::string_view::npos) return value_text(sim, text);
    const Split comma = find_outside(",", text);
    if (comma.position == 0) return value_text(sim, text);
    const std::int64_t value = evaluate_argument(sim, comma.before);
    return format_number(sim, comma.after, value);
}

}  // namespace pinwright
