#include "evaluation/references.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

std::int64_t arrow_read(Simulator& sim, std::string_view statement)
{
    const Split parts = split_at("->", statement);
    if (parts.position == 0) {
        sim.registers.Declined = 1;
        return -1;
    }
    const RowHit pointer = sim.variables.find_in_row(kStringRow, parts.before);
    if (!pointer.found()) return -1;
    std::string target = sim.variables.entry(kStringRow, pointer.index).Text;
    // The store side drops a leading "&" too; no variable name begins with one.
    if (target.starts_with('&')) target.erase(0, 1);
    return find_var(sim, trim(target) + "." + parts.after);
}

}  // namespace pinwright
