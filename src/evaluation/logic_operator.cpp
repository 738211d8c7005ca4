// The logical operators, exclusive or and the complement.

#include "evaluation/operators.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"


namespace pinwright {

namespace {


bool truth(const Operand& op) { return op.floating ? op.real != 0.0 : op.value != 0; }

}  // namespace

std::int64_t logic_operator(Simulator& sim, std::string_view statement, std::string_view op)
{
    ValueRegisters& reg = sim.registers;
    const std::string_view whole = cut_at_semicolon(statement);
    // The first top-level occurrence splits the text.
    const std::size_t at = outside_index(op, whole, 0, needs_bracket_scan(whole));
    if (at == std::string_view::npos) return decline(sim);
    const std::string_view left = trim_view(whole.substr(0, at));
    const std::string_view right = trim_view(whole.substr(at + op.size()));
    if (right.empty()) return decline(sim);

    // An operand that calls a sketch function enters it; the line is run again
    // with the function's value once it returns.
    const int level = sim.blocks.BlockLevel;
    Operand l;
    if (!left.empty()) l = evaluate_operand(sim, left);
    reg.Declined = 0;
    if (sim.blocks.BlockLevel != level) return -1;
    reg.ValueFlags = 32;
    if (const auto settled = logic_settled(sim, op, l)) return *settled;
    const Operand r = evaluate_operand(sim, right);
    reg.Declined = 0;
    if (sim.blocks.BlockLevel != level) return -1;
    return combine_logic(sim, op, l, r);
}

// Both settle on the left value alone when it decides, as in C++.
std::optional<std::int64_t> logic_settled(Simulator& sim, std::string_view op, const Operand& l)
{
    const bool is_and = op == "&&" || op == " and ";
    const bool is_or = op == "||" || op == " or ";
    if ((is_and && !truth(l)) || (is_or && truth(l))) {
        sim.registers.ResultType = 4;
        return is_or ? 1 : 0;
    }
    return std::nullopt;
}

std::int64_t combine_logic(Simulator& sim, std::string_view op, const Operand& l, const Operand& r)
{
    ValueRegisters& reg = sim.registers;
    const bool is_and = op == "&&" || op == " and ";
    const bool is_or = op == "||" || op == " or ";
    std::int64_t result = 0;
    if (is_and || is_or) {
        result = truth(r) ? 1 : 0;
        reg.ResultType = 4;
    } else if (op == "^") {
        const int type = common_type(operand_type(l.value, l.type), operand_type(r.value, r.type));
        result = wrap_to_type(wrap_to_type(l.value, type) ^ wrap_to_type(r.value, type), type);
        reg.ResultType = result_type_code(type);
    } else {
        // ~ works on the promoted operand: ~0 is -1, ~b of a byte 15 is -16.
        const int type = operand_type(r.value, r.type);
        result = wrap_to_type(~r.value, type);
        reg.ResultType = result_type_code(type);
    }
    return result;
}

}  // namespace pinwright
