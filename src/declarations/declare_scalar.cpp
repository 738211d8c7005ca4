// Declaring variables of one row: "x", "x = 1", "a, b = 2, c", "*p", and the
// hand-over of array declarators.

#include "declarations/declarations.h"

#include "declarations/declaration_internal.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "source/string_pool.h"

#include <string>

namespace pinwright {

namespace {

constexpr int kLevelMask = static_cast<int>(kFlagLevelMask);

// An entry of the same name in the row being declared, as the lookup finds it.
struct Existing {
    bool found = false;
    int level = 0;   // its level bits
    int flags = 0;
};

Existing existing_entry(Simulator& sim, const std::string& name, int row)
{
    find_var(sim, name);
    const int flags = sim.registers.ValueFlags;
    if (sim.registers.ValueFound != 1 || sim.registers.ResultType != entry_value_type(row, flags)) return {};
    return {true, flags & kLevelMask, flags};
}

// The name part of a declarator: the text before its first "=".
std::string declared_name(std::string_view text)
{
    const Split parts = split_at("=", text);
    return parts.position > 0 ? parts.before : trim(text);
}

// "int const x", "char * const p": the word const is a qualifier wherever it
// stands; a pointer star in front of it stays.
std::string take_inner_const(Simulator& sim, const std::string& text)
{
    const std::size_t at = find_word(text, "const");
    if (at == std::string::npos) return text;
    sim.registers.DeclFlags |= static_cast<int>(kFlagConst);
    std::string rest = trim(std::string_view(text).substr(at + 5));
    const std::string& prefix = sim.declarations.ClassPrefix;
    if (!prefix.empty()) rest = prefix + "." + rest;
    return trim(std::string_view(text).substr(0, at)) == "*" ? "*" + rest : rest;
}

// "p[2].x" names a member of a structure array element, not an array.
bool names_structure_element(const std::string& name)
{
    const std::size_t dot = name.find('.');
    return dot != std::string::npos && name.find('[') < dot;
}

// Rows of plain numbers and chars, whose pointers are Strings.
bool is_plain_value_row(int row) { return row >= kBooleanRow && row < kEnumRow && row != kStringRow; }

bool declares_array(const Simulator& sim, const std::string& text)
{
    const std::string name = declared_name(text);
    return name.find('[') != std::string::npos && sim.declarations.ArrayDeclaring == 0 &&
           !names_structure_element(name);
}

// Each declarator of a list gets the qualifiers written in front of the list.
void declare_each(Simulator& sim, const std::vector<std::string>& pieces, int row, bool arrays)
{
    const int flags = sim.registers.DeclFlags;
    const int line = sim.lines.CurrentLine;
    for (const std::string& piece : pieces) {
        sim.registers.DeclFlags = flags;
        if (arrays && declared_name(piece).find('[') != std::string::npos)
            declare_array(sim, piece, row);
        else
            declare_scalar(sim, piece, row);
        if (!arrays) sim.lines.CurrentLine = line;
    }
    sim.registers.DeclFlags = 0;
}

void run_initialiser(Simulator& sim, int row, int index, const std::string& name, const std::string& init)
{
    // The initial value of a const is its one allowed store.
    const std::uint32_t flags = sim.variables.entry(row, index).Flags;
    sim.variables.entry(row, index).Flags = flags & ~kFlagConst;
    execute_pooled(sim, name + " = " + init + ";");
    sim.variables.entry(row, index).Flags = flags;
}

// Gives a new entry its initial value: blank, then the initialiser's.
void initialise_entry(Simulator& sim, int row, int index, const std::string& name, const Split& parts)
{
    VariableEntry& entry = sim.variables.entry(row, index);
    entry.Value = 0;
    entry.Float = 0.0;
    entry.Text.clear();
    if (parts.position > 0) run_initialiser(sim, row, index, name, parts.after);
    // Bits an initialiser left behind (an unsigned literal) belong to no entry.
    sim.registers.DeclFlags = 0;
    check_limits(sim, row, index, 0);
    sim.registers.ResultType = row;
}

std::uint32_t entry_flags(Simulator& sim, int row, const Split& parts)
{
    std::uint32_t flags = static_cast<std::uint32_t>(sim.registers.DeclFlags);
    if (row == kStringRow && parts.after.find('&') != std::string::npos) flags |= kFlagPointer;
    sim.registers.DeclFlags = 0;
    return flags;
}

// A new entry for `name` at the row's end, with its initial value.
void create_entry(Simulator& sim, int row, const std::string& name, const Split& parts)
{
    const int index = add_entry(sim, row, name, entry_flags(sim, row, parts));
    if (index == 0) return;  // the row is full; add_entry said so
    initialise_entry(sim, row, index, name, parts);
}

// A static local is initialised on its first pass only; later passes find its value.
void create_static_local(Simulator& sim, int row, const std::string& name, const Split& parts)
{
    const StaticLocal local = declare_static_local(sim, row, name, entry_flags(sim, row, parts));
    if (local.index == 0) return;
    if (local.first_pass) initialise_entry(sim, row, local.index, name, parts);
    sim.registers.ResultType = row;
}

// One declarator without a list: "x", "x = 1", "*p = &y", "a[3]" as an element.
void declare_one(Simulator& sim, std::string_view declarator, int row)
{
    int& decl_flags = sim.registers.DeclFlags;
    std::string text = before_statement_end(declarator);
    if (text.starts_with('*')) {
        text = trim(std::string_view(text).substr(1));
        decl_flags |= static_cast<int>(kFlagPointer);
    }
    const Split parts = split_at("=", text);
    const std::string name = parts.position > 0 ? parts.before : text;
    if (name.empty()) {
        decl_flags = 0;
        return;
    }

    const Existing existing = existing_entry(sim, name, row);
    const int level = current_level_bits(sim);
    // Repeating a declaration on its own level leaves the variable as it is.
    if (existing.found && (decl_flags & kLevelMask) == 0 &&
        (existing.level == level || (decl_flags & static_cast<int>(kFlagConst)))) {
        decl_flags = 0;
        return;
    }
    if (sim.blocks.BlockLevel > 0) {
        decl_flags = (decl_flags & ~kLevelMask) | level;
        if (decl_flags & static_cast<int>(kFlagStatic)) {
            create_static_local(sim, row, name, parts);
            return;
        }
    }
    if (existing.found && (existing.level > level || (decl_flags & static_cast<int>(kFlagStatic)))) {
        if (parts.position > 0 && existing.flags == 0) {
            const std::int64_t value = evaluate_argument(sim, parts.after);
            store_reference(sim, name, value);
        }
        decl_flags = 0;
        return;
    }
    create_entry(sim, row, name, parts);
}

}  // namespace

void declare_scalar(Simulator& sim, std::string_view declarator, int row)
{
    sim.registers.CastType = 0;
    std::string text = trim(declarator);
    if (text.empty()) {
        // A type word used as a value.
        sim.registers.CastType = row;
        sim.registers.ResultType = row;
        return;
    }
    if (text == "*") return;
    // Only "* const" makes the pointer itself constant: "const char *p" may
    // be pointed elsewhere.
    const std::size_t inner_const = find_word(text, "const");
    const bool constant_pointer = inner_const != std::string::npos && text.find('*') < inner_const;
    text = take_inner_const(sim, text);
    if (is_plain_value_row(row) && text.starts_with('*')) {
        // A pointer is kept as a String: a char pointer's text, or the name of
        // the variable or array element it points at.
        text = trim(std::string_view(text).substr(1));
        row = kStringRow;
        sim.registers.DeclFlags |= static_cast<int>(kFlagPointer);
        if (!constant_pointer) sim.registers.DeclFlags &= ~static_cast<int>(kFlagConst);
    }

    if (declares_array(sim, text)) {
        declare_each(sim, top_level_pieces(before_statement_end(text)), row, true);
        return;
    }
    if (text.find(',') != std::string::npos) {
        text = join_statement(sim, text);
        if (text.find_first_of("\"'") != std::string::npos) text = pool_literals(sim, text);
        const std::vector<std::string> pieces = top_level_pieces(before_statement_end(text));
        // A comma inside brackets, as in "x = max(a, b)", separates no declarators.
        if (pieces.size() > 1) {
            declare_each(sim, pieces, row, false);
            return;
        }
        text = pieces.front();
    }
    declare_one(sim, text, row);
}

}  // namespace pinwright
