#include "evaluation/typed_stores.h"

#include "declarations/compound_types.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"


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
std::string target_name(std::string target)
{
    if (target.find(' ') == std::string::npos || target.find('[') != std::string::npos) return target;
    for (int word = 0; word < 2; ++word) {
        const std::size_t space = target.find(' ');
        if (space == std::string::npos) break;
        target = trim(std::string_view(target).substr(space + 1));
    }
    return target;
}

// "a = b;" of two structure variables (or elements of structure arrays): every member.
bool assign_whole(Simulator& sim, const std::string& target, const std::string& source)
{
    if (!is_name(target) || !is_name(source) || sim.variables.EntryCount(kStructRow) <= 1) return false;
    if (row_search(sim, target).found() || row_search(sim, source).found()) return false;
    return copy_struct(sim, element_name(sim, target), element_name(sim, source));
}

}  // namespace

std::int64_t assign_operator(Simulator& sim, std::string_view statement)
{
    std::string text(statement);
    if (const std::size_t semicolon = text.find(';'); semicolon != std::string::npos) text.resize(semicolon);
    const Split assign = find_outside("=", text);
    if (assign.position == 0) return decline(sim);
    const std::string_view before_assign = std::string_view(text).substr(0, assign.position - 1);
    if (before_assign.find_first_of("\"'") != std::string_view::npos) return decline(sim);
    if (is_comparison(text, static_cast<std::size_t>(assign.position - 1))) return decline(sim);

    const std::string target = target_name(assign.before);
    if (assign_whole(sim, target, assign.after)) return 0;
    const int level = sim.blocks.BlockLevel;
    const std::int64_t value = evaluate_argument(sim, assign.after);
    sim.registers.Declined = 0;
    // The expression called a sketch function: the store happens when the call returns.
    if (sim.blocks.BlockLevel != level) return -1;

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
        store_reference(sim, target, value);
        return value;
    }
}

}  // namespace pinwright
