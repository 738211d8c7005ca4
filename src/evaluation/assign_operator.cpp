#include "evaluation/typed_stores.h"

#include "declarations/compound_types.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/expression_cache.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"


namespace pinwright {

namespace {

std::int64_t decline(Simulator& sim)
{
    sim.registers.Declined = 1;
    return -1;
}

// A comparison operator at top level at or before the first "=" makes the text
// a comparison. Each comparison holds a "=", and none may come before the first
// top-level one, so only "==" starting there or "!=", "<=", ">=" ending there count.
bool is_comparison(std::string_view text, std::size_t assign_index)
{
    if (assign_index + 1 < text.size() && text[assign_index + 1] == '=') return true;
    if (assign_index == 0) return false;
    const char before = text[assign_index - 1];
    return before == '!' || before == '<' || before == '>';
}

// "int x" and "unsigned int x" name x: a declaration word or two go.
std::string_view target_name(std::string_view target)
{
    if (target.find(' ') == std::string_view::npos || target.find('[') != std::string_view::npos) return target;
    // "*(p + 3)" is a place, with no declaration word in front.
    if (!is_plain_name(target.substr(0, target.find(' ')))) return target;
    for (int word = 0; word < 2; ++word) {
        const std::size_t space = target.find(' ');
        if (space == std::string_view::npos) break;
        target = trim_view(target.substr(space + 1));
    }
    return target;
}

// "a = b;" of two structure variables (or elements of structure arrays): every member.
bool assign_whole(Simulator& sim, std::string_view target, std::string_view source)
{
    if (!is_name(target) || !is_name(source) || sim.variables.EntryCount(kStructRow) <= 1) return false;
    if (row_search(sim, target).found() || row_search(sim, source).found()) return false;
    return copy_struct(sim, element_name(sim, target), element_name(sim, source));
}

}  // namespace

AssignmentSplit plan_assignment(std::string_view statement)
{
    AssignmentSplit plan;
    const std::string_view text = statement.substr(0, statement.find(';'));
    const std::size_t at = outside_index("=", text, 0, needs_bracket_scan(text));
    if (at == std::string_view::npos) return plan;
    if (text.substr(0, at).find_first_of("\"'") != std::string_view::npos) return plan;
    if (is_comparison(text, at)) return plan;
    const std::string_view target = target_name(trim_view(text.substr(0, at)));
    const std::string_view value = trim_view(text.substr(at + 1));
    plan.declined = false;
    plan.target_at = static_cast<std::uint32_t>(target.data() - statement.data());
    plan.target_length = static_cast<std::uint32_t>(target.size());
    plan.value_at = static_cast<std::uint32_t>(value.data() - statement.data());
    plan.value_length = static_cast<std::uint32_t>(value.size());
    return plan;
}

std::int64_t assign_operator(Simulator& sim, std::string_view statement)
{
    const AssignmentSplit plan = sim.expression_cache.assignments.recall(statement, plan_assignment);
    if (plan.declined) return decline(sim);
    const std::string target(statement.substr(plan.target_at, plan.target_length));
    const std::string_view value_text = statement.substr(plan.value_at, plan.value_length);
    if (assign_whole(sim, target, value_text)) return 0;
    const int level = sim.blocks.BlockLevel;
    const std::int64_t value = evaluate_argument(sim, value_text);
    sim.registers.Declined = 0;
    // The expression called a sketch function: the store happens when the call returns.
    if (sim.blocks.BlockLevel != level) return -1;
    return store_assigned(sim, target, value);
}

std::int64_t store_assigned(Simulator& sim, const std::string& target, std::int64_t value, const RowHit* found)
{
    switch (sim.registers.ResultType) {
    case kStringRow: {
        // A char pointer is stored as the element it points at.
        if (!sim.registers.PointerText.empty()) {
            store_reference(sim, target, value);
            return -1;
        }
        const std::string text_value = sim.registers.TextResult;
        store_string(sim, target, text_value);
        return -1;
    }
    case kFloatRow:
        store_float(sim, target, sim.registers.FloatResult);
        return -1;
    default:
        if (found)
            store_found_variable(sim, *found, target, value);
        else
            store_reference(sim, target, value);
        return value;
    }
}

}  // namespace pinwright
