// Pieces the operator handlers share: reading an operand with its kind, and
// finding an operator outside quotes and brackets.

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

#include <cmath>
#include <limits>

namespace pinwright {

bool is_float_type(int type) { return type == 6 || type == 8; }

std::int64_t truncate_to_int(double value)
{
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}


Operand evaluate_operand(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    // A predefined float constant (PI ...) is a define that also sets FloatResult;
    // a marker shows whether this evaluation did so.
    const double before = reg.FloatResult;
    reg.FloatResult = std::numeric_limits<double>::quiet_NaN();
    const std::int64_t value = evaluate_argument(sim, text);
    return operand_from_registers(sim, value, before);
}

Operand operand_from_registers(Simulator& sim, std::int64_t value, double float_before)
{
    ValueRegisters& reg = sim.registers;
    Operand op;
    op.value = value;
    op.type = reg.ResultType;
    op.text = reg.TextResult;
    // A built-in that read a pointer argument leaves its text behind; only a
    // text result is the pointer itself.
    if (op.type == kStringType) op.pointer = reg.PointerText;
    const bool float_set = !std::isnan(reg.FloatResult);
    op.floating = is_float_type(op.type) || (op.type == 18 && float_set);
    op.real = op.floating ? reg.FloatResult : static_cast<double>(op.value);
    if (!float_set && !is_float_type(op.type)) reg.FloatResult = float_before;
    return op;
}

std::vector<std::size_t> top_level_positions(std::string_view token, std::string_view text)
{
    std::vector<std::size_t> positions;
    if (token.empty()) return positions;
    // As the last-occurrence split does: each search continues after the
    // previous match, which lies at top level, so the depths start at 0 again.
    const std::size_t last_trigger = last_scan_trigger(text);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::string_view rest = text.substr(start);
        const bool scan = last_trigger != std::string_view::npos && start <= last_trigger;
        const std::size_t at = outside_index(token, rest, 0, scan);
        if (at == std::string_view::npos) break;
        positions.push_back(start + at);
        start += at + token.size();
    }
    return positions;
}

std::string_view cut_at_semicolon(std::string_view text)
{
    const std::size_t at = text.find(';');
    return trim_view(text.substr(0, at == std::string_view::npos ? text.size() : at));
}

std::int64_t decline(Simulator& sim)
{
    sim.registers.Declined = 1;
    return 0;
}

bool colon_is_conditional(std::string_view text)
{
    const std::vector<std::size_t> colons = top_level_positions(":", text);
    if (colons.empty()) return false;
    const std::vector<std::size_t> marks = top_level_positions("?", text);
    return !marks.empty() && marks.front() < colons.front();
}

}  // namespace pinwright
