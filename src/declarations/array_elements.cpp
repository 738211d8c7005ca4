// Element entries of arrays: from an initialiser, from a string literal, or
// declared one by one when there is no initialiser.

#include "declarations/array_elements.h"

#include "declarations/declarations.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <algorithm>

namespace pinwright {

namespace {

// The prefix of a pooled-literal placeholder "zzzstr[N]", where N is a slot in sim.pool.strings.
constexpr std::string_view kPooledString = "zzzstr[";

bool is_string_literal(std::string_view text)
{
    // Either a pooled placeholder or a quoted literal counts as a string element.
    return text.starts_with(kPooledString) || text.starts_with('"');
}

// The text of a pooled literal "zzzstr[N]" standing alone.
std::optional<std::string> pooled_string(const Simulator& sim, std::string_view text)
{
    // The whole text must be the placeholder: "zzzstr[12]" leaves the digits "12".
    if (!text.starts_with(kPooledString) || !text.ends_with(']')) return std::nullopt;
    const std::string_view digits = text.substr(kPooledString.size(), text.size() - kPooledString.size() - 1);
    // At most four digits keep the slot at or below 9999, so the sum cannot overflow; any other
    // character rejects the text.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    std::size_t slot = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        slot = slot * 10 + static_cast<std::size_t>(c - '0');
    }
    // A slot past the end of the pool means the text is not a pooled literal.
    if (slot >= sim.pool.strings.size()) return std::nullopt;
    return sim.pool.strings[slot];
}

std::string element_name(const std::string& name, std::int64_t k)
{
    // For example, "a" and 3 give "a[3]"; the two-index form gives "a[1][2]".
    return name + "[" + std::to_string(k) + "]";
}

std::string element_name(const std::string& name, std::int64_t k, std::int64_t l)
{
    return element_name(name, k) + "[" + std::to_string(l) + "]";
}

const std::string& element_text(const std::vector<std::string>& elements, std::int64_t k)
{
    // Elements past the initialiser get empty text, which element_value turns into a
    // default-constructed ElementValue.
    static const std::string missing;
    return k < static_cast<std::int64_t>(elements.size()) ? elements[static_cast<std::size_t>(k)] : missing;
}

}  // namespace

ElementValue element_value(Simulator& sim, const std::string& text)
{
    if (text.empty()) return {};
    const std::int64_t value = evaluate_argument(sim, text);
    const ValueRegisters& registers = sim.registers;
    ElementValue element;
    element.value = value;
    // Result types 6 and 8 take FloatResult and types 7 and 3 take TextResult. Any other type
    // converts the integer, so 42 gives 42.0 and "42".
    const bool is_float = registers.ResultType == 6 || registers.ResultType == 8;
    element.float_value = is_float ? registers.FloatResult : static_cast<double>(value);
    const bool is_text = registers.ResultType == 7 || registers.ResultType == 3;
    element.text = is_text ? registers.TextResult : std::to_string(value);
    return element;
}

bool append_element(Simulator& sim, int row, const std::string& name, const ElementValue& element, int flags,
                    bool checked)
{
    int index = 0;
    // Static handling applies inside a block only; at file level a static array goes through
    // add_entry like any other.
    if ((flags & static_cast<int>(kFlagStatic)) && sim.blocks.BlockLevel > 0) {
        // A static local array is initialised on its first pass only.
        const StaticLocal local = declare_static_local(sim, row, name, static_cast<std::uint32_t>(flags));
        // Index 0 means the declaration failed; false makes the caller stop appending.
        if (local.index == 0) return false;
        // Later passes keep the stored values and still return true, so the caller's loop goes on
        // without overwriting.
        if (!local.first_pass) return true;
        index = local.index;
    } else {
        index = add_entry(sim, row, name, static_cast<std::uint32_t>(flags));
    }
    if (index == 0) return false;
    VariableEntry& entry = sim.variables.entry(row, index);
    entry.Value = element.value;
    // Only the float row keeps the float, and only the string row keeps the text; other rows get
    // 0.0 and empty text.
    entry.Float = row == kFloatRow ? element.float_value : 0.0;
    entry.Text = row == kStringRow ? element.text : std::string();
    // Limit checks run only when asked; declare_char_text passes false.
    if (checked) check_limits(sim, row, index, 0);
    return true;
}

bool ArrayInitialiser::holds_strings() const
{
    // Only the first element decides.
    return !elements.empty() && is_string_literal(elements.front());
}

ArrayInitialiser read_initialiser(const Simulator& sim, std::string_view declarator)
{
    ArrayInitialiser init;
    const Split assign = split_at("=", declarator);
    std::string text = assign.position > 0 ? assign.after : std::string();
    // When split_at reports position 0, a brace in the declarator starts the initialiser instead.
    if (assign.position == 0) {
        const std::size_t brace = declarator.find('{');
        if (brace != std::string_view::npos) text = trim(declarator.substr(brace));
    }
    init.present = !text.empty();
    if (text.starts_with('{')) {
        init.elements = split_args(text, "{", "}").args;
        // Any element that starts with a brace makes the initialiser nested, one row per element.
        init.nested = std::any_of(init.elements.begin(), init.elements.end(),
                                  [](const std::string& e) { return e.starts_with('{'); });
    } else if (auto literal = pooled_string(sim, text)) {
        init.text_literal = std::move(literal);
    } else if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        init.text_literal = text.substr(1, text.size() - 2);
        init.quoted = true;
    }
    return init;
}

std::vector<std::string> flatten_init_rows(const ArrayInitialiser& init, std::int64_t rows, std::int64_t row_length)
{
    // A flat list for a two-index array is used as it stands, in row order.
    if (!init.nested) return init.elements;
    std::vector<std::string> flat;
    // Rows past the declared count are ignored; missing rows make the list short, and element_text
    // fills the rest.
    const std::int64_t taken = std::min<std::int64_t>(rows, static_cast<std::int64_t>(init.elements.size()));
    for (std::int64_t k = 0; k < taken; ++k) {
        const std::string& row_text = init.elements[static_cast<std::size_t>(k)];
        std::vector<std::string> row;
        if (row_text.starts_with('{'))
            row = split_args(row_text, "{", "}").args;
        else
            row.push_back(row_text);
        // Short rows are padded with empty text and long rows are cut: 2 rows of 3 from
        // "{{1,2},{3}}" give 1, 2, "", 3, "", "".
        row.resize(static_cast<std::size_t>(row_length));
        flat.insert(flat.end(), row.begin(), row.end());
    }
    return flat;
}

bool fits_in_row(Simulator& sim, int row, const ArrayExtent& extent)
{
    // A zero, negative or malformed extent declares nothing, so there is nothing to check.
    if (extent.size1 <= 0 || extent.size2 < 0) return true;
    // room is the row's maximum less EntryCount(row) - 1 entries already taken.
    const std::int64_t room = kMaxRowEntries - (sim.variables.EntryCount(row) - 1);
    const std::int64_t per_row = std::max<std::int64_t>(extent.size2, 1);
    // Dividing avoids overflowing size1 * per_row: with room 100 and per_row 3, size1 may be up to
    // 33.
    if (extent.size1 <= room / per_row) return true;
    std::string shape = element_name(extent.name, extent.size1);
    // For example, "a[40][3]" in the message.
    if (extent.size2 > 0) shape += "[" + std::to_string(extent.size2) + "]";
    report_error(sim, "Sketch Error - more than " + std::to_string(kMaxRowEntries) + " " +
                          std::string(type_word(row)) + " variables, cannot declare " + shape);
    return false;
}

void declare_elements(Simulator& sim, const ArrayExtent& extent, int row)
{
    // The flags are restored before every element and at the end, so each element is declared with
    // the array's flags and the caller sees them unchanged.
    const int flags = sim.registers.DeclFlags;
    for (std::int64_t k = 0; k < extent.size1; ++k) {
        if (extent.size2 == 0) {
            sim.registers.DeclFlags = flags;
            declare_scalar(sim, element_name(extent.name, k), row);
            continue;
        }
        for (std::int64_t l = 0; l < extent.size2; ++l) {
            sim.registers.DeclFlags = flags;
            declare_scalar(sim, element_name(extent.name, k, l), row);
        }
    }
    sim.registers.DeclFlags = flags;
}

void append_initialised_elements(Simulator& sim, const ArrayExtent& extent, int row, const ArrayInitialiser& init)
{
    const int flags = sim.registers.DeclFlags;
    // A one-index array takes its values straight from the initialiser's elements.
    if (extent.size2 == 0) {
        for (std::int64_t k = 0; k < extent.size1; ++k) {
            const ElementValue element = element_value(sim, element_text(init.elements, k));
            // Stops at the first element that cannot be added.
            if (!append_element(sim, row, element_name(extent.name, k), element, flags, true)) break;
        }
    } else {
        const std::vector<std::string> flat = flatten_init_rows(init, extent.size1, extent.size2);
        for (std::int64_t k = 0; k < extent.size1 * extent.size2; ++k) {
            const ElementValue element = element_value(sim, element_text(flat, k));
            // Flat index 7 with size2 3 names element [2][1].
            const std::string name = element_name(extent.name, k / extent.size2, k % extent.size2);
            if (!append_element(sim, row, name, element, flags, true)) break;
        }
    }
    sim.registers.DeclFlags = flags;
}

void declare_char_text(Simulator& sim, const std::string& name, std::int64_t declared_size, int row,
                       const std::string& text, bool quoted)
{
    // As on the board: the declared size, or the text and its terminating 0;
    // elements past the text hold 0.
    const std::string bytes = unescaped_bytes(text);
    // char s[10] = "hi" gives 10 elements and char s[] = "hi" gives 3, the last one 0; a declared
    // size shorter than the text cuts it.
    const std::int64_t count = declared_size > 0 ? declared_size : static_cast<std::int64_t>(bytes.size()) + 1;
    if (!fits_in_row(sim, row, {name, count, 0})) return;
    const int flags = sim.registers.DeclFlags;
    for (std::int64_t k = 0; k < count; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        // Bytes are read as unsigned, so each code is 0..255.
        const int code = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
        sim.registers.DeclFlags = flags;
        if (quoted) {
            // A quoted literal declares each element as "name[k] = code", while a pooled one is
            // appended directly without limit checks.
            declare_scalar(sim, element_name(name, k) + " = " + std::to_string(code), row);
        } else if (!append_element(sim, row, element_name(name, k), {code, 0.0, {}}, flags, false)) {
            break;
        }
    }
    sim.registers.DeclFlags = flags;
}

}  // namespace pinwright
