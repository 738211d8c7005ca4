// #define and #undef: names and replacement texts in the define row.

#include "declarations/preprocessor.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// undef_directive renames an entry by putting this prefix in front of its name, so the entry keeps
// its index but no longer matches its old name.
constexpr std::string_view kUndefPrefix = "#undef ";

// A name with a parenthesis is a macro with parameters, unless undef_directive has renamed it; a
// renamed macro stops counting as one.
bool is_function_like(std::string_view name)
{
    return name.find('(') != std::string_view::npos && !name.starts_with(kUndefPrefix);
}

// "(5)" stands for 5; a list in parentheses for its first item.
std::string unwrapped_replacement(const std::string& replacement)
{
    // Only a replacement whose opening parenthesis match_paren pairs with the text's full length
    // is unwrapped, so "(5)" becomes "5" while "(1) + (2)" stays whole; an empty "()" gives an
    // empty replacement.
    if (replacement.size() < 2 || replacement.front() != '(') return replacement;
    if (match_paren(replacement) != static_cast<int>(replacement.size())) return replacement;
    const ArgSplit items = split_args(replacement, "(", ")");
    return items.count > 0 ? items.args.front() : std::string();
}

void remember_function_macro(Simulator& sim, int index)
{
    // The index list is kept sorted and free of duplicates by inserting at the lower bound;
    // function_like_macros relies on that order when it stops at the first index past the row's
    // end.
    auto& indices = sim.preprocessor.function_macro_indices;
    const auto at = std::lower_bound(indices.begin(), indices.end(), index);
    if (at == indices.end() || *at != index) indices.insert(at, index);
}

bool is_float_type(int type) { return type == 6 || type == 8; }

// A define met again: identical values pass, anything else is reported.
void check_repeat(Simulator& sim, const std::string& name, const std::string& replacement, int index)
{
    const std::string old_replacement = sim.variables.entry(kDefineRow, index).Replacement;
    if (old_replacement == replacement) return;
    if (is_function_like(name)) {
        // A macro body with parameters has no value of its own to compare.
        report_error(sim, "Sketch Error - repeat non-identical #define " + name + " was " + old_replacement + "=>" +
                              replacement);
        return;
    }
    // An empty replacement (a bare "#define NAME") stands for 0 without an evaluation.
    const std::int64_t old_value = old_replacement.empty() ? 0 : evaluate_argument(sim, old_replacement);
    // When the old text evaluated to a result type that is_float_type accepts, a repeat with
    // different text passes without comparison.
    if (!old_replacement.empty() && is_float_type(sim.registers.ResultType)) return;
    // Names containing PIN, PORT or DDR accept any repeat.
    for (std::string_view register_word : {"PIN", "PORT", "DDR"})
        if (name.find(register_word) != std::string::npos) return;
    // The new text first passes if it is literally the old value in decimal or lowercase hex,
    // without evaluating it: an old "255" against a new "0xff" passes here.
    const std::string decimal = std::to_string(old_value);
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(old_value));
    if (replacement == decimal || replacement == hex) return;
    // An empty new replacement is never evaluated, so against different old text it is reported.
    // The report shows the old value in decimal, not the old text.
    if (!replacement.empty() && evaluate_argument(sim, replacement) == old_value) return;
    report_error(sim, "Sketch Error - repeat non-identical #define " + name + " was " + decimal + "=>" +
                          replacement);
}

}  // namespace

void define_directive(Simulator& sim, std::string_view text)
{
    const std::string line = trim(join_continuation(sim, text));
    // The first space outside brackets splits the name from the replacement: "LED 13" gives name
    // "LED" and replacement "13". A line with no such space is all name and has an empty
    // replacement.
    const Split parts = find_outside(" ", line);
    const std::string name = parts.position == 0 ? line : parts.before;
    const std::string replacement = parts.position == 0 ? std::string() : unwrapped_replacement(parts.after);
    if (name.empty()) return;

    const RowHit existing = sim.variables.find_in_row(kDefineRow, name);
    // The hit is used only when its name is exactly the one defined.
    if (existing.found() && sim.variables.entry(kDefineRow, existing.index).Name() == name) {
        check_repeat(sim, name, replacement, existing.index);
        return;
    }
    // add_entry returns 0 when it made no entry. A define keeps its text in Replacement, and the
    // numeric fields start cleared.
    const int index = add_entry(sim, kDefineRow, name, 0);
    if (index == 0) return;
    VariableEntry& entry = sim.variables.entry(kDefineRow, index);
    entry.Value = 0;
    entry.Float = 0.0;
    entry.Text.clear();
    entry.Replacement = replacement;
    if (is_function_like(name)) remember_function_macro(sim, index);
}

void undef_directive(Simulator& sim, std::string_view text)
{
    const std::string line = trim(join_continuation(sim, text));
    // The name runs up to the first space; std::min turns a missing space into the whole line.
    const std::string name = line.substr(0, std::min(line.find(' '), line.size()));
    if (name.empty()) return;
    const int count = sim.variables.EntryCount(kDefineRow);
    // Every entry of that name from index 1 on is renamed rather than removed, so indices held in
    // function_macro_indices stay in place.
    for (int index = 1; index < count; ++index)
        if (sim.variables.entry(kDefineRow, index).Name() == name)
            rename_entry(sim, kDefineRow, index, std::string(kUndefPrefix) + name);
}

std::vector<FunctionLikeMacro> function_like_macros(const Simulator& sim)
{
    std::vector<FunctionLikeMacro> macros;
    const VariableTable& table = sim.variables;
    const int count = table.EntryCount(kDefineRow);
    // Indices are sorted, so the first one past the row's count ends the walk. Entries renamed by
    // #undef fail is_function_like and are skipped, and split_args gives the macro's head and its
    // parameter names.
    for (const int index : sim.preprocessor.function_macro_indices) {
        if (index >= count) break;
        const VariableEntry& entry = table.entry(kDefineRow, index);
        if (!is_function_like(entry.Name())) continue;
        ArgSplit list = split_args(entry.Name(), "(", ")");
        macros.push_back({index, entry.Name(), list.head, std::move(list.args), entry.Replacement});
    }
    return macros;
}

}  // namespace pinwright
