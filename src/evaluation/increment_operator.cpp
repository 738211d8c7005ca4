// ++ and --: the variable's value moves by one; the prefix form yields the
// new value, the postfix form the old one.

#include "evaluation/operators.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "declarations/variable_table.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "evaluation/typed_stores.h"

namespace pinwright {

namespace {

// p++ of a char pointer: into its array, or along the text it was given
// ("s++" over a literal drops the first character).
std::int64_t step_pointer(Simulator& sim, const std::string& variable, bool prefix, int step)
{
    ValueRegisters& reg = sim.registers;
    const RowHit hit = row_search(sim, variable);
    VariableEntry& entry = sim.variables.entry(kStringRow, hit.index);
    const std::int64_t old_value = find_var(sim, variable);
    reg.Declined = 0;
    if (const auto pointer = char_pointer_of(sim, entry.Text)) {
        const auto moved = moved_pointer(sim, *pointer, step);
        if (!moved) return 0;
        entry.Text = char_pointer_text(*moved);
        return prefix ? read_char_pointer(sim, *moved) : old_value;
    }
    if (step < 0 || entry.Text.starts_with('&')) {
        report_error(sim, "Sketch Error - Pointers not yet supported " + variable);
        return 0;
    }
    if (!entry.Text.empty()) entry.Text.erase(0, 1);
    return old_value;
}

std::int64_t step_variable(Simulator& sim, std::string_view statement, std::string_view op, int step)
{
    const std::string_view text = cut_at_semicolon(statement);
    // Outside brackets: in "arr[i++]--" the "++" belongs to the index.
    const std::size_t at = outside_index(op, text, 0, needs_bracket_scan(text));
    if (at == std::string_view::npos) return decline(sim);
    const std::string_view before = trim_view(text.substr(0, at));
    const std::string_view after = trim_view(text.substr(at + op.size()));
    // With text on both sides (i++ + 1) the "+" pattern takes the text and
    // reads i++ as its operand.
    if (!before.empty() && !after.empty()) return decline(sim);
    const bool prefix = before.empty();
    // "a && n++": the operand is n++, for the pattern that binds more loosely.
    if (!is_name(prefix ? after : before)) return decline(sim);
    // "arr[j--]++": the index runs once, for both the read and the store.
    return step_named(sim, element_name(sim, prefix ? after : before), op, prefix, step);
}

}  // namespace

std::int64_t step_named(Simulator& sim, const std::string& variable, std::string_view op, bool prefix, int step,
                        const RowHit* found)
{
    ValueRegisters& reg = sim.registers;
    const RowHit hit = found ? *found : row_search(sim, variable);
    if (hit.row == kStringRow) return step_pointer(sim, variable, prefix, step);
    if (!hit.found() && row_search(sim, variable + "[0]").found()) {
        // An array given to a pointer parameter is a copy here, which cannot move.
        report_error(sim, "Sketch Error - Pointers not yet supported " + variable + std::string(op));
        return 0;
    }

    const auto store = [&](std::int64_t value) {
        if (found)
            store_found_variable(sim, *found, variable, value);
        else
            store_reference(sim, variable, value);
    };
    const std::int64_t old_value = found ? read_found_variable(sim, *found) : find_var(sim, variable);
    const int type = reg.ResultType;
    std::int64_t result = 0;
    if (is_float_type(type)) {
        const double old_real = reg.FloatResult;
        const double new_real = old_real + step;
        reg.FloatResult = new_real;
        store(truncate_to_int(new_real));
        reg.FloatResult = prefix ? new_real : old_real;
        result = truncate_to_int(reg.FloatResult);
    } else {
        // The step is done in the promoted type; the store converts back to
        // the variable (a byte at 255 becomes 0) and reports an int overflow.
        const std::int64_t new_value =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(old_value) + static_cast<std::uint64_t>(step));
        reg.ResultType = result_type_code(operand_type(old_value, type));
        store(new_value);
        result = prefix ? wrap_to_type(new_value, type) : old_value;
    }
    reg.ResultType = type;
    reg.Declined = 0;
    return result;
}

std::int64_t increment_operator(Simulator& sim, std::string_view statement)
{
    return step_variable(sim, statement, "++", 1);
}

std::int64_t decrement_operator(Simulator& sim, std::string_view statement)
{
    return step_variable(sim, statement, "--", -1);
}

}  // namespace pinwright
