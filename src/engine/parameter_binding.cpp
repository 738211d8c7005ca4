// Parameters of a sketch function: the arguments are evaluated in the
// caller's context, then each parameter is declared as a local of the
// function's level and given its value. Arrays and reference parameters are
// copied in and copied back at the return, so the function works on the
// caller's variables.

#include "engine/call_internal.h"

#include "declarations/class_objects.h"
#include "declarations/compound_types.h"
#include "declarations/declaration_internal.h"
#include "declarations/declarations.h"
#include "declarations/preprocessor_state.h"
#include "declarations/subroutine_table.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/control_flow_internal.h"
#include "engine/simulator.h"
#include "source/program_lines.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstdio>

namespace pinwright {

namespace {

std::string header_line(const Simulator& sim, int tab, int line)
{
    const auto& lines = sim.lines.tabs[tab].lines;
    if (line < 0 || line >= static_cast<int>(lines.size())) return {};
    const std::string_view text = line_text_view(sim, lines[line]);
    return trim(text.substr(0, text.find("//")));
}

// The type code of the value a function declares it returns.
int return_type_of(std::string_view head)
{
    const std::string words = trim(head.substr(0, head.find_last_of(" *&") == std::string_view::npos
                                                      ? 0
                                                      : head.find_last_of(" *&") + 1));
    // "unsigned long", "uint16_t", "byte": the board's integer type.
    if (const int board = cast_type_code(words); integer_layout(board).bits > 0) return board;
    int code = 0;
    std::size_t from = 0;
    while (from < words.size()) {
        auto end = words.find_first_of(" *&", from);
        if (end == std::string::npos) end = words.size();
        const int word_code = type_code(std::string_view(words).substr(from, end - from));
        if (word_code == 32) code = 7;  // string
        else if (word_code == 13 && code == 0) code = 4;  // unsigned alone
        else if (word_code > 0 && word_code <= 12) code = word_code;
        else if (word_code == 31 || word_code == 43 || word_code == 47 || word_code == 48) code = 4;
        else if (word_code == 49) code = 5;
        from = end + 1;
    }
    if (code == 3 && contains(words, "*")) code = 7;  // char* results are texts
    if (code == 8) code = 6;
    return code;
}

bool is_pointer_parameter(std::string_view parameter)
{
    return contains(parameter, "*") || trim(parameter).ends_with(']');
}

bool is_reference_parameter(std::string_view parameter) { return contains(parameter, "&"); }

bool names_array(const Simulator& sim, const std::string& name)
{
    if (!is_plain_name(name)) return false;
    return row_search(sim, name + "[0]").found() || row_search(sim, name + "[0][0]").found();
}

int level_bits(const Simulator& sim) { return sim.blocks.BlockLevel & static_cast<int>(kFlagLevelMask); }

std::int64_t truncated(double x)
{
    if (std::isnan(x)) return 0;
    if (x >= 9.2e18) return INT64_MAX;
    if (x <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(x);
}

void store_value(Simulator& sim, int row, int index, const ArgumentValue& value)
{
    VariableEntry& entry = sim.variables.entry(row, index);
    const bool floating = value.type == 6 || value.type == 8;
    if (row == kFloatRow) {
        entry.Float = floating ? value.real : static_cast<double>(value.value);
        entry.Value = truncated(entry.Float);
        return;
    }
    if (row == kStringRow) {
        if (value.type == 7) entry.Text = value.str;
        else if (value.type == 3) entry.Text = std::string(1, static_cast<char>(value.value));
        else if (floating) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", value.real);
            entry.Text = text;
        } else entry.Text = std::to_string(value.value);
        entry.Value = value.value;
        return;
    }
    entry.Value = floating ? truncated(value.real) : value.value;
    check_limits(sim, row, index, 0);
}

// A new local entry with the values of an existing one; its index, 0 when the row is full.
int copy_to_local(Simulator& sim, const RowHit& from, const std::string& name)
{
    const VariableEntry source = sim.variables.entry(from.row, from.index);
    const auto flags = (source.Flags & ~kFlagLevelMask) | static_cast<std::uint32_t>(level_bits(sim));
    const int index = add_entry(sim, from.row, name, flags);
    if (index != 0) copy_entry_values(sim.variables.entry(from.row, index), source);
    return index;
}

// The caller's array copied into the function's own, element by element; each
// element is copied back at the return. The elements of an array of
// structures are copied member by member (`leaves`: ".temp", ".pos.x" ...).
void copy_array_in(Simulator& sim, const std::string& local, const std::string& source,
                   const std::vector<std::string>& leaves, std::vector<WriteBack>& write_backs)
{
    auto copy_cell = [&](const RowHit& cell, const std::string& name) {
        const int index = copy_to_local(sim, cell, name);
        if (index != 0) write_backs.push_back({{cell.row, index}, cell});
        return index != 0;
    };
    for (int k = 0; k < kMaxRowEntries; ++k) {
        const std::string element = "[" + std::to_string(k) + "]";
        if (!leaves.empty()) {
            bool any = false;
            for (const std::string& leaf : leaves) {
                const RowHit cell = row_search(sim, source + element + leaf);
                if (!cell.found()) continue;
                if (!copy_cell(cell, local + element + leaf)) return;
                any = true;
            }
            if (!any) return;
            continue;
        }
        const RowHit hit = row_search(sim, source + element);
        if (hit.found()) {
            if (!copy_cell(hit, local + element)) return;
            continue;
        }
        bool any = false;
        for (int l = 0; l < kMaxRowEntries; ++l) {
            const std::string inner = element + "[" + std::to_string(l) + "]";
            const RowHit cell = row_search(sim, source + inner);
            if (!cell.found()) break;
            if (!copy_cell(cell, local + inner)) return;
            any = true;
        }
        if (!any) return;
    }
}

// Whether the function about to run still sees the caller's entry by name:
// globals, not the caller's own locals (its static locals among them).
bool seen_by_callee(const Simulator& sim, const RowHit& hit)
{
    return !hit.found() || hit.row > kScopedRows || hit.index < sim.variables.LevelCounts(1, hit.row);
}

using RowCounts = std::array<int, kVariableRows + 1>;

RowCounts row_counts(const Simulator& sim)
{
    RowCounts counts{};
    for (int row = 1; row <= kVariableRows; ++row) counts[row] = sim.variables.EntryCount(row);
    return counts;
}

// Gives the entries a declaration created their values: the parameter itself,
// or the members of a structure copied from the argument's members.
void fill_declared(Simulator& sim, const RowCounts& before, const std::string& name, const ArgumentValue& value)
{
    auto& table = sim.variables;
    for (int row = 1; row <= kVariableRows; ++row) {
        for (int index = before[row]; index < table.EntryCount(row); ++index) {
            const std::string& entry_name = table.entry(row, index).Name();
            if (entry_name == name) {
                store_value(sim, row, index, value);
            } else if (entry_name.starts_with(name + ".")) {
                const RowHit member = row_search(sim, value.text + entry_name.substr(name.size()));
                if (member.found()) copy_entry_values(table.entry(row, index), table.entry(member.row, member.index));
            }
        }
    }
}

// The row a plain type word declares into, and whether it is unsigned; row 0 for others.
std::pair<int, bool> row_of_type_word(std::string_view declaration)
{
    std::size_t from = 0;
    std::pair<int, bool> found{0, false};
    const std::string text(declaration);
    while (from < text.size()) {
        auto end = text.find_first_of(" *&", from);
        if (end == std::string::npos) end = text.size();
        switch (type_code(std::string_view(text).substr(from, end - from))) {
            case 1: case 12: found.first = 1; break;
            case 2: case 9: found.first = 2; break;
            case 3: case 47: found.first = 3; break;
            case 4: case 43: case 48: found.first = 4; break;
            case 10: case 31: found = {4, true}; break;
            case 13: if (found.first == 0) found.first = 4; found.second = true; break;
            case 5: case 49: found.first = 5; break;
            case 11: found = {5, true}; break;
            case 6: case 8: found.first = 6; break;
            case 7: case 32: found.first = 7; break;
            default: break;
        }
        from = end + 1;
    }
    return found;
}

bool declared_anew(const Simulator& sim, const RowCounts& before, const std::string& name)
{
    for (int row = 1; row <= kVariableRows; ++row)
        for (int index = before[row]; index < sim.variables.EntryCount(row); ++index)
            if (sim.variables.entry(row, index).Name() == name) return true;
    return false;
}

void declare_local(Simulator& sim, const std::string& declaration, const std::string& name, const ArgumentValue& value)
{
    const RowCounts before = row_counts(sim);
    declare_line(sim, "local " + declaration);
    if (!declared_anew(sim, before, name)) {
        // The declaration keeps a name already declared at a level with the
        // same level bits (16 levels apart); a recursive call needs its own.
        const auto [row, is_unsigned] = row_of_type_word(declaration);
        if (row != 0) {
            auto flags = static_cast<std::uint32_t>(level_bits(sim));
            if (is_unsigned) flags |= kFlagUnsigned;
            if (contains(declaration, "const")) flags |= kFlagConst;
            add_entry(sim, row, name, flags);
        }
    }
    fill_declared(sim, before, name, value);
}

void bind_pointer(Simulator& sim, const std::string& parameter, const std::string& name, const ArgumentValue& value)
{
    // A char pointer given a text holds that text; any other pointer names
    // the variable it points to (a String entry whose text is that name).
    const bool text = contains(parameter, "char") && (value.type == 7 || value.type == 3);
    ArgumentValue pointer = value;
    pointer.type = 7;
    pointer.str = text ? value.str : value.text;
    if (text && value.type == 3 && value.str.empty()) pointer.str = std::string(1, static_cast<char>(value.value));
    declare_local(sim, "String " + name, name, pointer);
    if (const RowHit local = row_search(sim, name); local.found() && local.row == kStringRow)
        sim.variables.entry(kStringRow, local.index).Flags |= kFlagPointer;
}

// A structure or object parameter: a local variable of the type whose members
// take the argument's; by reference they are copied back at the return.
void bind_compound(Simulator& sim, const std::string& parameter, const std::string& name, const ArgumentValue& value,
                   std::vector<WriteBack>& write_backs)
{
    if (names_returned_structure(sim, value.text)) {
        // The result of a function call: a copy, whatever the parameter's kind.
        declare_members(sim, name, struct_members(sim, value.compound), {}, 0);
        copy_struct(sim, name, value.text);
        return;
    }
    const std::vector<std::string> leaves = member_leaves(sim, value.compound);
    std::vector<RowHit> sources;
    for (const std::string& leaf : leaves) sources.push_back(row_search(sim, value.text + leaf));
    const bool by_reference = is_reference_parameter(parameter);
    const bool same_variable = name == value.text &&
                               std::all_of(sources.begin(), sources.end(),
                                           [&](const RowHit& hit) { return seen_by_callee(sim, hit); });
    if (by_reference && same_variable) return;
    declare_members(sim, name, struct_members(sim, value.compound), {}, 0);
    alias_object(sim, name, value.compound);
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const RowHit local = row_search(sim, name + leaves[k]);
        if (!local.found() || !sources[k].found() || local == sources[k]) continue;
        copy_entry_values(sim.variables.entry(local.row, local.index), sim.variables.entry(sources[k].row, sources[k].index));
        if (by_reference) write_backs.push_back({local, sources[k]});
    }
}

// "int n", "const unsigned long t": words of a type and a name only.
void read_plain_parameter(ParameterFacts& facts)
{
    std::vector<std::string_view> words;
    const std::string_view text = facts.declaration;
    std::size_t from = 0;
    while (from < text.size()) {
        auto end = text.find(' ', from);
        if (end == std::string_view::npos) end = text.size();
        if (end > from) words.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    std::size_t k = 0;
    std::uint32_t flags = 0;
    if (k < words.size() && words[k] == "const") {
        flags |= kFlagConst;
        ++k;
    }
    if (k < words.size() && words[k] == "unsigned") {
        flags |= kFlagUnsigned;
        ++k;
    }
    if (words.size() != k + 2 || words[k + 1] != facts.name || !is_plain_name(facts.name) ||
        type_code(facts.name) >= 0)
        return;
    const RowOfType type = row_of_type(type_code(words[k]));
    if (type.row < kBooleanRow || type.row > kFloatRow) return;
    facts.plain_row = type.row;
    facts.plain_flags = flags | (type.unsigned_bit ? kFlagUnsigned : 0);
}

ParameterFacts facts_of(std::string_view parameter)
{
    ParameterFacts facts;
    facts.declaration = without_default(parameter);
    facts.name = parameter_name(facts.declaration);
    facts.pointer = is_pointer_parameter(facts.declaration);
    facts.reference = is_reference_parameter(facts.declaration);
    facts.pointer_as_written = is_pointer_parameter(parameter);
    facts.reference_as_written = is_reference_parameter(parameter);
    facts.const_char_pointer = contains(parameter, "const") && contains(parameter, "char") && contains(parameter, "*");
    const auto [row, is_unsigned] = row_of_type_word(facts.declaration);
    facts.spare_row = row;
    facts.spare_flags = (is_unsigned ? kFlagUnsigned : 0) | (contains(facts.declaration, "const") ? kFlagConst : 0);
    if (!facts.pointer && !facts.reference) read_plain_parameter(facts);
    return facts;
}

// A plain numeric parameter declared as declare_local's "local" declaration
// would declare it, with the same lookup, entries, registers and checks,
// without reading the declaration's text again. False (nothing done) where
// the text path must decide: on a level with no level bits, inside a class
// declaration, or near the limit of nested dispatches.
bool declare_plain_local(Simulator& sim, const ParameterFacts& facts, const ArgumentValue& value)
{
    const int level = level_bits(sim);
    constexpr int kDispatchesOfLocal = 3;  // "local", then "const" and "unsigned" each dispatch again
    if (facts.plain_row == 0 || !sim.calls.direct_binding_enabled || level == 0 || !sim.declarations.ClassPrefix.empty() ||
        sim.preprocessor.dispatch_depth + kDispatchesOfLocal > kMaxDispatchDepth)
        return false;
    ValueRegisters& registers = sim.registers;
    VariableTable& table = sim.variables;
    sim.declarations.ArrayDeclaring = 0;
    registers.Declined = 0;
    registers.CastType = 0;
    int row = facts.plain_row;
    // An entry of the name that the lookup finds with higher level bits is
    // kept by the declaration; the parameter then gets an entry of its own.
    find_var(sim, facts.name);
    const bool kept_older = registers.ValueFound == 1 &&
                            registers.ResultType == entry_value_type(row, static_cast<std::uint32_t>(registers.ValueFlags)) &&
                            (registers.ValueFlags & static_cast<int>(kFlagLevelMask)) > level;
    registers.DeclFlags = 0;
    int index = 0;
    if (!kept_older) {
        index = add_entry(sim, row, facts.name, static_cast<std::uint32_t>(level) | facts.plain_flags);
        if (index != 0) {
            VariableEntry& entry = table.entry(row, index);
            entry.Value = 0;
            entry.Float = 0.0;
            entry.Text.clear();
            check_limits(sim, row, index, 0);
            registers.ResultType = row;
        }
    }
    if (index == 0) {
        row = facts.spare_row;
        if (row == 0) return true;
        index = add_entry(sim, row, facts.name, static_cast<std::uint32_t>(level) | facts.spare_flags);
        if (index == 0) return true;
    }
    store_value(sim, row, index, value);
    return true;
}

std::string without_reference_mark(std::string parameter)
{
    std::erase(parameter, '&');
    return trim(parameter);
}

}  // namespace

// The structure or class type a parameter is declared with, "" for others.
std::string compound_type_of_parameter(const Simulator& sim, std::string_view parameter)
{
    // No structure or class declared: no word can name one.
    if (sim.variables.EntryCount(kStructRow) <= 1 && sim.declarations.class_slots.empty()) return {};
    const std::string text = without_default(parameter);
    std::size_t from = 0;
    while (from < text.size()) {
        auto end = text.find_first_of(" *&", from);
        if (end == std::string::npos) end = text.size();
        const std::string_view word = std::string_view(text).substr(from, end - from);
        if (!word.empty() && (struct_type_slot(sim, word) != 0 || class_slot_of(sim, word) >= 0)) return std::string(word);
        from = end + 1;
    }
    return {};
}

void copy_entry_values(VariableEntry& to, const VariableEntry& from)
{
    to.Value = from.Value;
    to.Float = from.Float;
    to.Text = from.Text;
}

std::string without_default(std::string_view parameter)
{
    return trim(parameter.substr(0, parameter.find('=')));
}

std::string parameter_name(std::string_view parameter)
{
    std::string text = without_default(parameter);
    if (const auto bracket = text.find('['); bracket != std::string::npos) text = trim(text.substr(0, bracket));
    const auto cut = text.find_last_of(" *&");
    return cut == std::string::npos ? text : trim(text.substr(cut + 1));
}

FunctionHeader read_header(Simulator& sim, const Subroutine& function)
{
    FunctionHeader header;
    header.text = header_line(sim, function.tab, function.line);
    if (!contains(header.text, ")")) {
        header.text += " " + header_line(sim, function.tab, function.line + 1);
        header.extra_lines = 1;
    }
    header.declared = sim.calls.declared_headers.recall(header.text, [](std::string_view text) {
        const ArgSplit split = split_args(text, "(", ")");
        auto read = std::make_shared<DeclaredHeader>();
        read->params = split.args;
        read->return_type = return_type_of(split.head);
        if (read->params.size() == 1 && (trim(read->params[0]) == "void" || trim(read->params[0]).empty()))
            read->params.clear();
        for (const std::string& parameter : read->params) read->facts.push_back(facts_of(parameter));
        return std::shared_ptr<const DeclaredHeader>(std::move(read));
    });
    return header;
}

bool evaluate_arguments(Simulator& sim, const FunctionHeader& header, const std::vector<std::string>& args,
                        std::vector<ArgumentValue>& values)
{
    values.clear();
    const std::vector<std::string>& params = header.params();
    for (std::size_t k = 0; k < params.size(); ++k) {
        const std::string& parameter = params[k];
        const ParameterFacts& facts = header.declared->facts[k];
        ArgumentValue value;
        if (k < args.size()) value.text = trim(args[k]);
        else if (const auto equals = parameter.find('='); equals != std::string::npos)
            value.text = trim(std::string_view(parameter).substr(equals + 1));
        else value.text = "0";  // a missing argument

        // A const char pointer given a char array points into it: the
        // function reads the caller's array and can walk along it.
        if (facts.const_char_pointer && row_search(sim, value.text + "[0]").row == kCharRow) {
            value.type = kStringRow;
            value.str = char_pointer_text({value.text, 0});
            value.value = 1;
            values.push_back(std::move(value));
            continue;
        }
        if (facts.pointer_as_written && names_array(sim, value.text)) {
            value.array = true;
            values.push_back(std::move(value));
            continue;
        }
        const std::string type = compound_type_of_parameter(sim, parameter);
        if (!type.empty() && facts.pointer_as_written && is_plain_name(value.text)) {
            // An array of structures is handed over like any array.
            value.element_leaves = member_leaves(sim, type);
            if (!value.element_leaves.empty() && row_search(sim, value.text + "[0]" + value.element_leaves.front()).found()) {
                value.array = true;
                values.push_back(std::move(value));
                continue;
            }
            value.element_leaves.clear();
        }
        if (!type.empty()) {
            // A whole structure or object: its members are copied when the parameter is bound.
            // A call giving the structure runs first; its result comes back as a name.
            const int level = sim.blocks.BlockLevel;
            if (!is_name(value.text) && !value.text.starts_with('&')) {
                evaluate_argument(sim, value.text);
                if (sim.blocks.BlockLevel != level) return false;
            }
            value.text = element_name(sim, value.text);
            if (value.text.starts_with('&')) value.text = trim(std::string_view(value.text).substr(1));
            value.type = 7;
            value.str = value.text;
            if (!facts.pointer_as_written) value.compound = type;
            values.push_back(std::move(value));
            continue;
        }
        if (facts.reference_as_written) value.target = element_name(sim, value.text);
        const int level = sim.blocks.BlockLevel;
        const int line = sim.lines.CurrentLine;
        const int tab = sim.lines.CurrentTab;
        value.value = evaluate_argument(sim, value.text);
        value.type = sim.registers.ResultType;
        value.real = sim.registers.FloatResult;
        value.str = sim.registers.TextResult;
        if (sim.blocks.BlockLevel != level || sim.lines.CurrentLine != line || sim.lines.CurrentTab != tab)
            return false;
        values.push_back(std::move(value));
    }
    return true;
}

void bind_parameters(Simulator& sim, const FunctionHeader& header, const std::vector<ArgumentValue>& values)
{
    auto& write_backs = sim.calls.WriteBacks[sim.blocks.BlockLevel];
    const std::vector<ParameterFacts>& all_facts = header.declared->facts;
    for (std::size_t k = 0; k < all_facts.size() && k < values.size(); ++k) {
        const ParameterFacts& facts = all_facts[k];
        const std::string& parameter = facts.declaration;
        const std::string& name = facts.name;
        const ArgumentValue& value = values[k];
        if (name.empty()) continue;
        if (!value.compound.empty()) {
            bind_compound(sim, parameter, name, value, write_backs);
        } else if (value.array) {
            // Under its own name a global array is seen directly.
            const std::string first = value.element_leaves.empty() ? "[0]" : "[0]" + value.element_leaves.front();
            if (name == value.text && seen_by_callee(sim, row_search(sim, value.text + first)) &&
                seen_by_callee(sim, row_search(sim, value.text + "[0][0]")))
                continue;
            copy_array_in(sim, name, value.text, value.element_leaves, write_backs);
        } else if (facts.pointer) {
            bind_pointer(sim, parameter, name, value);
        } else if (facts.reference) {
            const RowHit target = value.target.empty() ? RowHit{} : row_search(sim, value.target);
            if (name == value.target && seen_by_callee(sim, target)) continue;
            declare_local(sim, without_reference_mark(parameter), name, value);
            const RowHit local = row_search(sim, name);
            if (target.found() && local.found() && local != target) write_backs.push_back({local, target});
        } else if (!declare_plain_local(sim, facts, value)) {
            declare_local(sim, parameter, name, value);
        }
    }
}

}  // namespace pinwright
