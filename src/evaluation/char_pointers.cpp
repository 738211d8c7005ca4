/*
 * Resolves pointers held as String entries whose text is "&array[offset]". char_pointer_of parses
 * such a text and accepts it only when the named array exists, and its CharPointer is what the
 * other functions take to read, move or index the pointer. array_length counts an array's elements
 * by their entry names, and moved_pointer uses that count as the pointer's upper bound.
 */
#include "evaluation/char_pointers.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

// The number of elements of an array; the arrays a pointer was given may be
// a caller's locals.
int array_length(Simulator& sim, const std::string& array)
{
    // Without this, a pointer handed into a function could not find the caller's array it names,
    // and the length would read as 0.
    const AllScopesVisible callers_too(sim.variables);
    const RowHit first = row_search(sim, array + "[0]");
    if (!first.found()) return 0;
    // Elements are taken as lying side by side in one row: counting stops at the first entry not
    // named array[length], so buf[0] to buf[3] give 4.
    int length = 1;
    while (first.index + length < sim.variables.EntryCount(first.row) &&
           sim.variables.entry(first.row, first.index + length).Name() == array + "[" + std::to_string(length) + "]")
        ++length;
    return length;
}

}  // namespace

std::optional<CharPointer> char_pointer_of(Simulator& sim, std::string_view text)
{
    const std::string pointer = trim(text);
    if (!pointer.starts_with('&') || !pointer.ends_with(']')) return std::nullopt;
    const std::size_t open = pointer.find('[');
    if (open == std::string::npos) return std::nullopt;
    const std::string array = trim(std::string_view(pointer).substr(1, open - 1));
    // For "&buf[3]", open is 4 and the index text runs from 5 up to the closing bracket, giving
    // "3".
    const std::string index = pointer.substr(open + 1, pointer.size() - open - 2);
    if (!is_name(array) || !is_decimal(index)) return std::nullopt;
    if (array_length(sim, array) == 0) return std::nullopt;
    return CharPointer{array, static_cast<int>(decimal_value(index))};
}

std::string char_pointer_text(const CharPointer& pointer)
{
    return "&" + pointer.array + "[" + std::to_string(pointer.offset) + "]";
}

std::int64_t read_char_pointer(Simulator& sim, const CharPointer& pointer)
{
    ValueRegisters& reg = sim.registers;
    {
        const AllScopesVisible callers_too(sim.variables);
        reg.TextResult = char_array_text(sim, pointer.array, pointer.offset);
    }
    reg.PointerText = char_pointer_text(pointer);
    reg.ResultType = kStringRow;
    reg.ValueFound = 1;
    // A pointer at element 0 still yields 1 here.
    return pointer.offset + 1;
}

std::optional<CharPointer> moved_pointer(Simulator& sim, const CharPointer& pointer, std::int64_t step)
{
    const std::int64_t offset = pointer.offset + step;
    // One past the last element is still a pointer C allows.
    if (offset < 0 || offset > array_length(sim, pointer.array)) {
        report_error(sim, "Sketch Error - pointer moved outside the array " + pointer.array);
        return std::nullopt;
    }
    return CharPointer{pointer.array, static_cast<int>(offset)};
}

std::string pointed_element(Simulator& sim, std::string_view reference)
{
    const std::string text = trim(reference);
    const std::size_t open = text.find('[');
    if (open == std::string::npos || !text.ends_with(']')) return {};
    const RowHit hit = row_search(sim, trim(std::string_view(text).substr(0, open)));
    if (!hit.found() || hit.row != kStringRow) return {};
    const auto pointer = char_pointer_of(sim, sim.variables.entry(kStringRow, hit.index).Text);
    if (!pointer) return {};
    const std::int64_t index = evaluate_argument(sim, text.substr(open + 1, text.size() - open - 2));
    // With p holding "&buf[3]", "p[2]" names "buf[5]"; the index text is evaluated, so any
    // expression may stand there.
    return pointer->array + "[" + std::to_string(pointer->offset + index) + "]";
}

}  // namespace pinwright
