// sizeof: the byte size of a type word, a variable or an array, in the
// sizes of the simulated board (int 2, long 4, float 4).

#include "runtime/math_builtins.h"

#include "declarations/compound_types.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

namespace {

// "char*" and "volatile int" are the sizes of char and int.
std::string without_qualifiers(std::string_view text)
{
    std::string plain(text);
    for (char& c : plain)
        if (c == '*') c = ' ';
    for (std::size_t at = plain.find("volatile"); at != std::string::npos; at = plain.find("volatile"))
        plain.replace(at, 8, " ");
    return trim(plain);
}

std::string element(const std::string& name, int k) { return name + "[" + std::to_string(k) + "]"; }

std::int64_t size_of_name(Simulator& sim, const std::string& t)
{
    ValueRegisters& reg = sim.registers;
    find_var(sim, t);
    if (reg.ValueFound != 0) return byte_size_of_type(reg.ResultType);
    find_var(sim, element(t, 0));
    if (reg.ValueFound == 0) return 0;
    const int element_size = byte_size_of_type(reg.ResultType);
    int count = 1;
    while (count < kMaxRowEntries && row_search(sim, element(t, count)).found()) ++count;
    return static_cast<std::int64_t>(count) * element_size;
}

// The entries whose names start with t: the members of a structure variable.
std::int64_t count_entries_named(const Simulator& sim, const std::string& t)
{
    std::int64_t count = 0;
    const VariableTable& table = sim.variables;
    for (int row = 1; row <= kVariableRows; ++row)
        for (int index = 1; index < table.EntryCount(row); ++index)
            if (table.entry(row, index).Name().starts_with(t)) ++count;
    return count;
}

}  // namespace

std::int64_t builtin_sizeof(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    // "sizeof(a) / sizeof(a[0])" is the divide operator's; each side comes back alone.
    if (text.find('/') != std::string_view::npos) {
        reg.Declined = 1;
        return 0;
    }
    const ArgSplit call = split_call(without_qualifiers(text));
    const std::string t = call.count > 0 ? trim(call.args[0]) : std::string();
    if (t.starts_with("uint8_t")) return 1;
    if (t.starts_with("uint16_t")) return 2;
    if (t.starts_with("uint32_t")) return 4;
    std::int64_t value = 0;
    if (call.count == 1) {
        value = size_of_name(sim, t);
        reg.CastType = 0;  // a type word read here names a size, not a cast
        reg.ResultType = 4;
        reg.TextResult.clear();
    } else {
        report_error(sim, "Sketch Error - sizeof needs 1 parameter - has " + std::to_string(call.count));
    }
    // Structure types and variables are sized from their member declarations.
    if (value == 0 && !t.empty()) value = struct_size(sim, t);
    if (value == 0 && !t.empty()) value = count_entries_named(sim, t);
    return value;
}

}  // namespace pinwright
