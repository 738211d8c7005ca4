// Reading a name: predefined names, the variable table (elements, members,
// pointers, defines), pooled literals, indexed Strings and char arrays.

#include "evaluation/evaluator.h"

#include "declarations/class_objects.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "source/string_pool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pinwright {

namespace {

constexpr std::string_view kStringSlot = "zzzstr[";
constexpr std::string_view kCharSlot = "zzzchar[";

// Counts nested lookups, so that a define or pointer naming itself ends.
class LookupDepthGuard {
public:
    explicit LookupDepthGuard(Simulator& sim) : depth_(sim.executor.LookupDepth) { ++depth_; }
    ~LookupDepthGuard() { --depth_; }
    LookupDepthGuard(const LookupDepthGuard&) = delete;
    LookupDepthGuard& operator=(const LookupDepthGuard&) = delete;
    bool too_deep() const { return depth_ > kMaxLookupDepth; }

private:
    int& depth_;
};

// The slot of a pooled literal name such as zzzstr[3]; -1 for any other text.
int pooled_slot(std::string_view text, std::string_view prefix)
{
    if (!text.starts_with(prefix) || !text.ends_with(']')) return -1;
    const std::string_view digits = text.substr(prefix.size(), text.size() - prefix.size() - 1);
    if (digits.empty() || digits.size() > 5) return -1;
    int slot = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        slot = slot * 10 + (c - '0');
    }
    return slot;
}

bool read_pooled_literal(Simulator& sim, std::string_view text, std::int64_t& value)
{
    ValueRegisters& reg = sim.registers;
    const StringPool& pool = sim.pool;
    const int string_slot = pooled_slot(text, kStringSlot);
    if (string_slot >= 0 && string_slot < static_cast<int>(pool.strings.size())) {
        reg.TextResult = pool.strings[string_slot];
        reg.ResultType = 7;
        reg.ValueFound = 1;
        value = 1;
        return true;
    }
    const int char_slot = pooled_slot(text, kCharSlot);
    if (char_slot >= 0 && char_slot < static_cast<int>(pool.chars.size())) {
        reg.TextResult = pool.chars[char_slot];
        reg.ResultType = 3;
        reg.ValueFound = 1;
        value = char_literal_value(pool.chars[char_slot]);
        return true;
    }
    return false;
}

// Index of the "]" closing the "[" at `open`, or the text's end.
std::size_t closing_bracket(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && --depth == 0) return i;
    }
    return text.size();
}

// Rewrites name[index]rest with each index evaluated, so a[i+1].x becomes
// a[3].x; false after reporting a third index.
bool evaluate_indices(Simulator& sim, std::string& text)
{
    const std::size_t first = text.find('[');
    if (first == std::string::npos || text.substr(0, first).find('(') != std::string::npos) return true;
    std::string rebuilt;
    std::size_t from = 0;
    int count = 0;
    for (std::size_t open = first; open != std::string::npos; open = text.find('[', from)) {
        if (++count > 2) {
            report_error(sim, "3-dim arrays not yet supported!");
            sim.registers.ValueFound = 0;
            return false;
        }
        const std::size_t close = closing_bracket(text, open);
        const std::string index = text.substr(open + 1, close - open - 1);
        const std::int64_t value = evaluate_argument(sim, index);
        rebuilt += text.substr(from, open - from) + "[" + std::to_string(value) + "]";
        from = std::min(close + 1, text.size());
    }
    rebuilt += text.substr(from);
    text = std::move(rebuilt);
    sim.registers.ValueFound = 0;
    return true;
}

// A define's replacement text read as a value.
std::int64_t define_value(Simulator& sim, const std::string& replacement)
{
    ValueRegisters& reg = sim.registers;
    const std::string text = trim(replacement);
    if (is_float(text) && !is_decimal(text)) {
        const std::string number(without_float_suffix(text));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size()) {
            report_error(sim, "find_var: Bad Float Val convert " + text);
            return 0;
        }
        reg.FloatResult = value;
        reg.ResultType = 6;
        return truncate_to_int(value);
    }
    if (is_constant(text)) return getConstant(sim, text);
    if (is_name(text)) return find_var(sim, text);
    return execute_pooled(sim, text);
}

// A String entry holding "&name", or any String read through "*", is a pointer:
// the variable it names is read instead, when there is one.
std::int64_t follow_pointer(Simulator& sim, const VariableEntry& entry, std::int64_t own_value)
{
    std::string target = entry.Text;
    std::erase(target, '&');
    target = trim(target);
    if (target.empty()) return own_value;
    const ValueRegisters own = sim.registers;
    // A pointer passed to a function may name a local of its caller.
    const AllScopesVisible callers_too(sim.variables);
    const std::int64_t value = find_var(sim, target);
    if (sim.registers.ValueFound != 0) return value;
    sim.registers = own;  // names nothing: the String itself is the value
    return own_value;
}

bool names_a_variable(Simulator& sim, const std::string& text)
{
    if (!is_name(text)) return false;
    const AllScopesVisible callers_too(sim.variables);
    return row_search(sim, text).found();
}

// The entry's value and kind, as every found entry gives them first.
std::int64_t read_entry(Simulator& sim, RowHit hit)
{
    ValueRegisters& reg = sim.registers;
    const VariableEntry& entry = sim.variables.entry(hit.row, hit.index);
    reg.ValueFound = 1;
    reg.ValueFlags = static_cast<int>(entry.Flags);
    reg.ResultType = entry_value_type(hit.row, entry.Flags);
    if (hit.row == kFloatRow) reg.FloatResult = entry.Float;
    return entry.Value;
}

bool read_table_entry(Simulator& sim, const std::string& name, bool dereference, std::int64_t& value)
{
    const RowHit hit = row_search(sim, name);
    if (!hit.found()) return false;
    ValueRegisters& reg = sim.registers;
    const VariableEntry& entry = sim.variables.entry(hit.row, hit.index);
    value = read_entry(sim, hit);
    if (hit.row == kStringRow) {
        reg.TextResult = entry.Text;
        if (!dereference)
            if (const auto pointer = char_pointer_of(sim, entry.Text)) {
                value = read_char_pointer(sim, *pointer);
                reg.ValueFlags = static_cast<int>(entry.Flags);
                return true;
            }
        if (dereference && !entry.Text.starts_with('&') && !names_a_variable(sim, entry.Text)) {
            // A char pointer given a text: "*s" is its first character.
            const std::string first = unescaped_bytes(std::string_view(entry.Text).substr(0, 4));
            value = first.empty() ? 0 : static_cast<unsigned char>(first.front());
            reg.ResultType = kCharRow;
            return true;
        }
        if (dereference || entry.Text.find('&') != std::string::npos)
            value = follow_pointer(sim, entry, value);
    }
    if (hit.row == kDefineRow) {
        reg.TextResult = entry.Replacement;
        value = define_value(sim, entry.Replacement);
    }
    return true;
}

// s[i] of a String: the code of its character i, 0 beyond the text. The
// String may be an element itself: rows of text (char grid[3][6] = {"ab", ...})
// and arrays of char pointers are arrays of Strings, so grid[1][3] is a character.
bool read_string_index(Simulator& sim, const std::string& name, std::int64_t& value)
{
    const std::size_t open = name.rfind('[');
    if (open == std::string::npos || !name.ends_with(']')) return false;
    const std::string index_text = name.substr(open + 1, name.size() - open - 2);
    if (!is_decimal(index_text)) return false;
    const RowHit hit = sim.variables.find_in_row(kStringRow, name.substr(0, open));
    if (!hit.found()) return false;
    if (const std::string element = pointed_element(sim, name); !element.empty()) {
        const AllScopesVisible callers_too(sim.variables);
        value = find_var(sim, element);
        return true;
    }
    const std::string& kept = sim.variables.entry(kStringRow, hit.index).Text;
    const std::string text = kept.find('\\') == std::string::npos ? kept : unescaped_bytes(kept);
    const std::int64_t index = decimal_value(index_text);
    value = (index >= 0 && index < static_cast<std::int64_t>(text.size()))
                ? static_cast<unsigned char>(text[static_cast<std::size_t>(index)])
                : 0;
    sim.registers.ResultType = 3;
    sim.registers.ValueFound = 1;
    return true;
}

// A char array named as a whole reads as its first element with its text.
bool read_char_array(Simulator& sim, const std::string& name, std::int64_t& value)
{
    const RowHit hit = sim.variables.find_in_row(kCharRow, name + "[0]");
    if (!hit.found()) return false;
    ValueRegisters& reg = sim.registers;
    value = sim.variables.entry(kCharRow, hit.index).Value;
    reg.TextResult = char_array_text(sim, name, 0);
    reg.PointerText = char_pointer_text({name, 0});
    const bool longer = hit.index + 1 < sim.variables.EntryCount(kCharRow) &&
                        sim.variables.entry(kCharRow, hit.index + 1).Name() == name + "[1]";
    reg.ResultType = longer ? 7 : 3;
    reg.ValueFound = 1;
    return true;
}

// A type word looked up as a name, as in the cast (int): it names its type.
bool read_type_word(Simulator& sim, const std::string& name)
{
    const int code = type_code(name);
    if (code < 0 || code > 14) return false;
    sim.registers.CastType = code;
    sim.registers.ResultType = code;
    sim.registers.ValueFound = 1;
    return true;
}

std::int64_t lookup(Simulator& sim, std::string text)
{
    ValueRegisters& reg = sim.registers;
    const std::int64_t predefined = predefined_value(sim, text);
    if (reg.ValueFound != 0) return predefined;
    if (is_constant(text)) {
        const std::int64_t value = getConstant(sim, text);
        reg.ValueFlags = 16;
        if (reg.ValueFound == 0) report_error(sim, "Sketch Error - unable to find " + text);
        return value;
    }
    for (std::size_t at = text.find("\\\""); at != std::string::npos; at = text.find("\\\"", at))
        text.replace(at, 2, "'");
    reg.ResultType = 4;
    const bool dereference = text.starts_with('*');
    if (dereference) text.erase(0, 1);

    std::int64_t value = 0;
    if (read_pooled_literal(sim, text, value)) return value;
    if (!evaluate_indices(sim, text)) return 0;
    if (const std::string member = object_member_name(sim, text); member != text) {
        // A member of a method's receiver may belong to a caller's local object.
        const AllScopesVisible callers_too(sim.variables);
        if (read_table_entry(sim, member, dereference, value)) return value;
        if (read_char_array(sim, member, value)) return value;
    }
    if (read_table_entry(sim, text, dereference, value)) return value;
    if (read_string_index(sim, text, value)) return value;
    if (read_char_array(sim, text, value)) {
        if (dereference) {  // "*buf" is the first element, a char
            reg.PointerText.clear();
            reg.ResultType = kCharRow;
        }
        return value;
    }
    read_type_word(sim, text);
    return 0;
}

}  // namespace

std::string char_array_text(const Simulator& sim, const std::string& name, int start)
{
    std::string text;
    for (int k = std::max(start, 0); k < kMaxRowEntries; ++k) {
        const RowHit hit = sim.variables.find_in_row(kCharRow, name + "[" + std::to_string(k) + "]");
        if (!hit.found()) break;
        const std::int64_t code = sim.variables.entry(kCharRow, hit.index).Value;
        if (code == 0) break;
        text += static_cast<char>(code);
    }
    return escaped_text(text);
}

std::int64_t read_found_variable(Simulator& sim, RowHit hit)
{
    ValueRegisters& reg = sim.registers;
    reg.ValueFound = 0;
    reg.ValueFlags = 0;
    reg.PointerText.clear();
    return read_entry(sim, hit);
}

std::int64_t find_var(Simulator& sim, std::string_view name)
{
    ValueRegisters& reg = sim.registers;
    std::string text = trim(name);
    reg.ValueFound = 0;
    reg.ResultType = -1;
    reg.ValueFlags = 0;
    reg.PointerText.clear();

    LookupDepthGuard guard(sim);
    if (guard.too_deep()) {
        report_error(sim, "Sketch Error - defines or pointers nested too deeply at " + text);
        return 0;
    }
    // A declaration or assignment text is looked up by its name alone; only
    // the registers report what was found.
    bool name_only = false;
    // An "=" inside an index (a[i == 1]) belongs to the index.
    if (text.find('=') != std::string::npos) {
        if (const Split equals = find_outside("=", text); equals.position > 0) {
            text = equals.before;
            name_only = true;
        }
    }
    if (text.find(' ') != std::string::npos && text.find('[') == std::string::npos) {
        text = text.substr(0, text.find(' '));
        name_only = true;
    }
    text = std::string(cut_at_semicolon(text));
    const std::int64_t value = lookup(sim, text);
    return name_only ? -1 : value;
}

}  // namespace pinwright
