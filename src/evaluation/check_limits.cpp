#include "evaluation/typed_stores.h"

#include "declarations/type_keywords.h"
#include "engine/simulator.h"
#include "evaluation/format_fill.h"

#include <array>

namespace pinwright {

namespace {

struct TypeLimit {
    std::int64_t unsigned_end;  // U: unsigned values must be below
    std::int64_t signed_upper;  // S: signed values must be below
    std::int64_t signed_lower;  // signed values must be at least
};

// By row 1..5: boolean, byte, char, int, long. The unsigned lower limit is 0.
constexpr std::array<TypeLimit, 6> TypeLimits = {{
    {0, 0, 0},
    {2, 0, 0},
    {256, 0, 0},
    {256, 128, -128},
    {65536, 32768, -32768},
    {4294967296LL, 2147483648LL, -2147483648LL},
}};

void check_boolean(Simulator& sim, VariableEntry& entry)
{
    const std::int64_t old = entry.Value;
    if (old >= 2) {
        entry.Value = 1;
        report_error(sim, fill_format("Sketch Error - %s is a boolean - Value is %d which is > limit(%d) - set to TRUE",
                                      {entry.Name(), old, 2}));
    } else if (old < 0) {
        entry.Value = 0;
        report_error(sim, fill_format("Sketch Error - %s is a boolean- Value is %d which is < limit(%d) - set to FALSE",
                                      {entry.Name(), old, 0}));
    }
}

void check_unsigned(Simulator& sim, VariableEntry& entry, std::string_view word, std::int64_t end)
{
    const std::int64_t old = entry.Value;
    if (old >= end) {
        entry.Value = old % end;
        report_error(sim, fill_format("Sketch Error - %s is an unsigned %s - Value is %d which is > limit(%d) - set to %d",
                                      {entry.Name(), word, old, end, entry.Value}));
    } else if (old < 0) {
        entry.Value = old + end;  // old is negative: the sum cannot overflow
        report_error(sim, fill_format("Sketch Error - %s is an unsigned %s - Value is %d which is < limit(%d)- set to %d",
                                      {entry.Name(), word, old, 0, entry.Value}));
    }
}

void check_signed(Simulator& sim, VariableEntry& entry, std::string_view word, const TypeLimit& limit)
{
    const std::int64_t old = entry.Value;
    const std::int64_t span = 2 * limit.signed_upper;
    if (old >= limit.signed_upper) {
        entry.Value = old - span;  // old is positive: the difference cannot overflow
        report_error(sim, fill_format("Sketch Error - %s is a %s - Value is %d which is >= limit(%d)",
                                      {entry.Name(), word, old, limit.signed_upper}));
    } else if (old < limit.signed_lower) {
        entry.Value = old + span;  // old is negative: the sum cannot overflow
        report_error(sim, fill_format("Sketch Error - %s is a %s - Value is %d which is < limit(%d)",
                                      {entry.Name(), word, old, limit.signed_lower}));
    }
}

}  // namespace

void check_limits(Simulator& sim, int row, int index, int assignment)
{
    if (row < kBooleanRow || row > kLongRow || !sim.variables.has_slot(row, index)) return;
    VariableEntry& entry = sim.variables.entry(row, index);
    // A const keeps the value just stored; declarations pass 0 to set it first.
    if ((entry.Flags & kFlagConst) && assignment == 1)
        report_error(sim, "Sketch Error - Cannot change a const variable! " + entry.Name());

    // One correction only: a value far out of range may stay outside after it.
    const TypeLimit& limit = TypeLimits[row];
    const std::string_view word = type_word(row);
    if (row == kBooleanRow)
        check_boolean(sim, entry);
    else if (row == kByteRow || (entry.Flags & kFlagUnsigned))
        check_unsigned(sim, entry, word, limit.unsigned_end);
    else
        check_signed(sim, entry, word, limit);

    // Union members share the value: they follow here once unions are modelled.
}

}  // namespace pinwright
