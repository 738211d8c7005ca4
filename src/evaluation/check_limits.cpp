#include "evaluation/typed_stores.h"

#include "declarations/compound_types.h"
#include "declarations/type_keywords.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/format_fill.h"

namespace pinwright {

void report_signed_limit(Simulator& sim, const std::string& name, int type, std::int64_t value)
{
    const std::int64_t upper = std::int64_t{1} << (integer_layout(type).bits - 1);
    const std::string_view word = type_word(type);
    if (value >= upper)
        report_error(sim, fill_format("Sketch Error - %s is a %s - Value is %d which is >= limit(%d)",
                                      {name, word, value, upper}));
    else
        report_error(sim, fill_format("Sketch Error - %s is a %s - Value is %d which is < limit(%d)",
                                      {name, word, value, -upper}));
}

void check_limits(Simulator& sim, int row, int index, int assignment)
{
    if (row < kBooleanRow || row > kLongRow || !sim.variables.has_slot(row, index)) return;
    VariableEntry& entry = sim.variables.entry(row, index);
    // A const keeps the value just stored; declarations pass 0 to set it first.
    if ((entry.Flags & kFlagConst) && assignment == 1)
        report_error(sim, "Sketch Error - Cannot change a const variable! " + entry.Name());

    const int type = entry_value_type(row, entry.Flags);
    const std::int64_t old = entry.Value;
    entry.Value = wrap_to_type(old, type);
    // A value from an unsigned type keeps its bits, as the board converts it;
    // a char takes the low byte of whatever it is given (Serial.read()).
    const bool reported = entry.Value != old && integer_layout(type).is_signed && row != kCharRow &&
                          !is_unsigned_type(sim.registers.ResultType);
    if (reported) report_signed_limit(sim, entry.Name(), type, old);

    if (entry.Flags & kFlagUnion) sync_union(sim, row, index);
}

}  // namespace pinwright
