// Members of structure array elements: "int p[2].x = 5", "char p[0].name[8] = a, b".
// Their entries are appended directly, as the elements of initialised arrays are.

#include "declarations/declarations.h"

#include "declarations/array_elements.h"
#include "declarations/declaration_internal.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

namespace {

// A leading qualifier word sets its bit and is dropped.
std::string take_leading_qualifier(std::string text, std::string_view word, std::uint32_t flag, int& flags)
{
    if (leading_type_code(text) != type_code(word)) return text;
    flags |= static_cast<int>(flag);
    return trim(std::string_view(text).substr(word.size()));
}

// "name[k].member[n] = a, b": elements j < n with the listed values.
void declare_member_array(Simulator& sim, const std::string& name, const std::string& init, int row, int flags)
{
    const std::size_t open = name.rfind('[');
    const std::string base = name.substr(0, open);
    const std::string size_text = trim(std::string_view(name).substr(open + 1, name.size() - open - 2));
    const std::int64_t size = size_text.empty() ? 0 : evaluate_argument(sim, size_text);
    std::string list = trim(init);
    if (list.starts_with('{') && list.ends_with('}')) list = list.substr(1, list.size() - 2);
    const std::vector<std::string> values = list.empty() ? std::vector<std::string>{} : top_level_pieces(list);
    if (!fits_in_row(sim, row, {base, size, 0})) return;
    for (std::int64_t j = 0; j < size; ++j) {
        const std::string value_text = j < static_cast<std::int64_t>(values.size()) ? values[static_cast<std::size_t>(j)] : "";
        const ElementValue value = element_value(sim, value_text);
        if (!append_element(sim, row, base + "[" + std::to_string(j) + "]", value, flags, true)) return;
    }
}

}  // namespace

void declare_member_element(Simulator& sim, std::string_view text_in)
{
    int flags = sim.registers.DeclFlags;
    sim.registers.DeclFlags = 0;
    std::string text = before_statement_end(text_in);
    text = take_leading_qualifier(text, "const", kFlagConst, flags);
    text = take_leading_qualifier(text, "unsigned", kFlagUnsigned, flags);
    const int code = leading_type_code(text);
    const RowOfType type = code < 0 ? RowOfType{} : row_of_type(code);
    // Members of other kinds (nested structures, library objects) are no entries of their own here.
    if (type.row == 0) return;
    if (type.unsigned_bit) flags |= static_cast<int>(kFlagUnsigned);
    if (sim.blocks.BlockLevel > 0)
        flags = (flags & ~static_cast<int>(kFlagLevelMask)) | current_level_bits(sim);

    const std::string declarator = trim(std::string_view(text).substr(type_word(code).size()));
    const Split parts = split_at("=", declarator);
    const std::string name = parts.position > 0 ? parts.before : declarator;
    if (name.empty()) return;
    if (name.ends_with(']')) {
        declare_member_array(sim, name, parts.after, type.row, flags);
        return;
    }
    const ElementValue value = element_value(sim, parts.after);
    // A char member given a String holds the text.
    const int row = type.row == kCharRow && sim.registers.ResultType == kStringRow && !parts.after.empty()
                        ? kStringRow
                        : type.row;
    append_element(sim, row, name, value, flags, true);
}

}  // namespace pinwright
