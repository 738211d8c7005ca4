// The comparisons: integers converted to their common type as on the board
// (so -1 < 1UL is false), floats as doubles, Strings by their text.

#include "evaluation/operators.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

#include <cmath>
#include <compare>
#include <optional>

namespace pinwright {

namespace {

bool holds(std::string_view op, std::partial_ordering order)
{
    // An unordered pair (a NaN) makes every comparison but == true.
    if (order == std::partial_ordering::unordered) return op != "==";
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    return order >= 0;  // ">="
}

double float_side(const Operand& op)
{
    return op.floating ? op.real : static_cast<double>(op.value);
}

std::partial_ordering integer_order(const Operand& l, const Operand& r)
{
    const int type = common_type(operand_type(l.value, l.type), operand_type(r.value, r.type));
    return wrap_to_type(l.value, type) <=> wrap_to_type(r.value, type);
}

// Two pointers into one array compare by the elements they point at.
std::optional<std::partial_ordering> pointer_order(Simulator& sim, const Operand& l, const Operand& r)
{
    if (l.pointer.empty() || r.pointer.empty()) return std::nullopt;
    const auto left = char_pointer_of(sim, l.pointer);
    const auto right = char_pointer_of(sim, r.pointer);
    if (!left || !right || left->array != right->array) return std::nullopt;
    return left->offset <=> right->offset;
}

}  // namespace

std::int64_t compare_operator(Simulator& sim, std::string_view statement, std::string_view op)
{
    const std::string_view whole = cut_at_semicolon(statement);
    // The first top-level occurrence splits the text.
    const std::size_t at = outside_index(op, whole, 0, needs_bracket_scan(whole));
    if (at == std::string_view::npos) return decline(sim);
    if (whole.substr(0, at).find_first_of("\"'") != std::string_view::npos) return decline(sim);

    const Operand l = evaluate_operand(sim, whole.substr(0, at));
    const Operand r = evaluate_operand(sim, whole.substr(at + op.size()));
    return compare_operands(sim, op, l, r);
}

std::int64_t compare_operands(Simulator& sim, std::string_view op, const Operand& l, Operand r)
{
    ValueRegisters& reg = sim.registers;
    bool result = false;
    if (const auto order = pointer_order(sim, l, r)) {
        result = holds(op, *order);
    } else if (l.type == 7 && !l.floating) {
        // As the board holds them: the bytes, escapes resolved.
        result = holds(op, unescaped_bytes(l.text) <=> unescaped_bytes(operand_text(r)));
    } else {
        if (r.type == 7) r.value = r.text.empty() ? 0 : static_cast<unsigned char>(r.text.front());
        if (r.type == 18 && is_decimal(trim(r.text))) r.value = decimal_value(trim(r.text));
        if (r.type == 7 || r.type == 18) r.type = kIntType;
        if (l.floating || r.floating)
            result = holds(op, float_side(l) <=> float_side(r));
        else
            result = holds(op, integer_order(l, r));
    }
    reg.ResultType = 4;
    reg.Declined = 0;
    return result ? 1 : 0;
}

}  // namespace pinwright
