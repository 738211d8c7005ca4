#include "evaluation/typed_stores.h"

#include "evaluation/references.h"
#include "evaluation/store_internal.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

void store_into_float(Simulator& sim, int index, double x)
{
    VariableEntry& entry = sim.variables.entry(kFloatRow, index);
    if (entry.Flags & kFlagConst) {
        report_error(sim, "Sketch Error - Cannot change a const float! " + entry.Name());
        return;
    }
    entry.Float = x;  // the integer view stays as it was
    record_store(sim, kFloatRow, index, float_trace_text(entry.Name(), x));
}

RowHit find_float(Simulator& sim, std::string& target)
{
    const RowHit hit = sim.variables.find_in_row(kFloatRow, target);
    if (hit.found() || target.find('[') == std::string::npos) return hit;
    target = element_name(sim, target);
    return sim.variables.find_in_row(kFloatRow, target);
}

}  // namespace

void store_float(Simulator& sim, std::string_view target_text, double x)
{
    std::string target = trim(target_text);
    // A define names the variable it stands for; a define chain that loops ends here.
    for (int restart = 0; restart <= kMaxStoreDepth; ++restart) {
        if (const RowHit hit = find_float(sim, target); hit.found()) {
            store_into_float(sim, hit.index, x);
            return;
        }
        const RowHit define = sim.variables.find_in_row(kDefineRow, target);
        if (!define.found()) break;
        target = trim(sim.variables.entry(kDefineRow, define.index).Replacement);
    }
    // Members of class instances (instance.target, object.target) are tried here once instances exist.

    // Stores reach the variable rows 1..14 only. A float converts to an
    // integer by truncation toward zero, as on the board.
    if (const RowHit other = row_search(sim, target); other.found() && other.row <= kEnumRow) {
        // A boolean is true for any non-zero float, 0.5 included.
        const bool boolean = other.row == kBooleanRow;
        sim.registers.ResultType = boolean ? kBooleanRow : kFloatRow;
        sim.registers.FloatResult = x;
        store_reference(sim, target, boolean ? x != 0.0 : truncate_toward_zero(x));
        return;
    }
    report_error(sim, "Sketch Error - undefined variable: " + target);
}

}  // namespace pinwright
