// The logical operators, exclusive or and the complement.

#include "evaluation/operators.h"

#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

#include <algorithm>

namespace pinwright {

namespace {

// The complement within the width of the operand's type, as an unsigned number:
// ~5 of type int is 65530.
std::int64_t complement(std::int64_t value, int type)
{
    const std::uint64_t mask = type == 4 ? 0xFFFFu : type == 5 ? 0xFFFFFFFFu : 0xFFu;
    return static_cast<std::int64_t>(~static_cast<std::uint64_t>(value) & mask);
}

bool truth(const Operand& op) { return op.floating ? op.real != 0.0 : op.value != 0; }

}  // namespace

std::int64_t logic_operator(Simulator& sim, std::string_view statement, std::string_view op)
{
    ValueRegisters& reg = sim.registers;
    const std::string text = cut_at_semicolon(statement);
    const std::vector<std::size_t> found = top_level_positions(op, text);
    if (found.empty()) return decline(sim);
    const std::string_view whole(text);
    const std::string left = trim(whole.substr(0, found.front()));
    const std::string right = trim(whole.substr(found.front() + op.size()));
    if (right.empty()) return decline(sim);

    // An operand that calls a sketch function enters it; the line is run again
    // with the function's value once it returns.
    const int level = sim.blocks.BlockLevel;
    Operand l;
    if (!left.empty()) l = evaluate_operand(sim, left);
    reg.Declined = 0;
    if (sim.blocks.BlockLevel != level) return -1;
    reg.ValueFlags = 32;

    const bool is_and = op == "&&" || op == " and ";
    const bool is_or = op == "||" || op == " or ";
    // Both settle on the left value alone when it decides, as in C++.
    if ((is_and && !truth(l)) || (is_or && truth(l))) {
        reg.ResultType = 4;
        return is_or ? 1 : 0;
    }
    const Operand r = evaluate_operand(sim, right);
    reg.Declined = 0;
    if (sim.blocks.BlockLevel != level) return -1;

    std::int64_t result = 0;
    if (is_and || is_or) {
        result = truth(r) ? 1 : 0;
        reg.ResultType = 4;
    } else if (op == "^") {
        result = l.value ^ r.value;
        reg.ResultType = std::max(integer_code(l.type), integer_code(r.type));
    } else {
        result = complement(r.value, r.type);
        reg.ResultType = 255;
    }
    return result;
}

}  // namespace pinwright
