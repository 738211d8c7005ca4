#include "evaluation/references.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

// More pointers in one chain than any list walk writes; a pointer whose text
// names itself ends here instead of going round.
constexpr int kMaxArrows = 32;

}  // namespace

std::string without_ampersand(std::string name)
{
    name = trim(name);
    if (name.starts_with('&')) name.erase(0, 1);
    return trim(name);
}

std::string arrow_target(Simulator& sim, std::string_view reference, bool evaluate_pointers)
{
    std::string resolved(reference);
    for (int arrows = 0; arrows < kMaxArrows; ++arrows) {
        const Split parts = split_at("->", resolved);
        if (parts.position == 0) return arrows > 0 ? resolved : std::string();
        // "this->m" is written out as the receiver's member before it gets here.
        if (parts.before == "this") return {};
        std::string target;
        if (const RowHit pointer = sim.variables.find_in_row(kStringRow, parts.before); pointer.found()) {
            target = sim.variables.entry(kStringRow, pointer.index).Text;
        } else if (evaluate_pointers) {
            sim.registers.TextResult.clear();
            evaluate_argument(sim, parts.before);
            target = sim.registers.TextResult;
        }
        target = without_ampersand(target);
        if (target.empty()) return {};
        resolved = target + "." + parts.after;
    }
    return {};
}

std::int64_t arrow_read(Simulator& sim, std::string_view statement)
{
    if (split_at("->", statement).position == 0) {
        sim.registers.Declined = 1;
        return -1;
    }
    const std::string target = arrow_target(sim, statement, false);
    return target.empty() ? -1 : find_var(sim, target);
}

}  // namespace pinwright
