/*
 * Builds the text rows of the variables grid from the simulator's variable table, and turns clicks
 * and typed text back into marks and stores. rebuild reuses rows_ in place: a header and its rows
 * for each type group, then one group per structure type or class with owner rows and their
 * members, then the #define group. marks_ is kept by row position and copied into the mark column,
 * after which apply_visibility hides rows according to array marks, watch and the last store.
 * Values are rendered by the row's group and the chosen GridFormat, and store_text parses typed
 * text by the variable's group or by that format before writing it through the typed stores. A
 * search that marks its hit and the text of the listing's hover tip over a name are built here
 * too.
 */
#include "ui/variables_grid_model.h"

#include "declarations/class_objects.h"
#include "declarations/compound_types.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/number_format.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace pinwright::ui {

namespace {

// Type groups 1 up to this number are scanned by rebuild and add_member_groups, each type group
// under a header of its own.
constexpr int kLastTypeGroup = 14;

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Output longer than 127 bytes is cut off, because snprintf stops at the buffer's end and still
// terminates the text.
std::string printf_text(const char* format, auto... args)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// The character of a code, as UTF-8 (the grid shows texts as UTF-8); empty for 0.
std::string character_text(std::int64_t code)
{
    // A negative code keeps only its low byte, so -1 becomes 255 and is shown as the two bytes
    // 0xC3 0xBF.
    if (code < 0) code &= 0xFF;
    // Zero, codes above the Unicode range and surrogate codes all give an empty text.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    const auto c = static_cast<std::uint32_t>(code);
    std::string text;
    // The standard UTF-8 lengths: 0x41 takes one byte, and 0x20AC takes three, 0xE2 0x82 0xAC.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// The code of the first character of a UTF-8 text.
std::int64_t first_character_code(std::string_view text)
{
    // The text must not be empty; store_text turns down empty text before this is called.
    const auto b0 = static_cast<unsigned char>(text[0]);
    auto tail = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) & 0x3F : 0; };
    // 0xC3 0xA9 decodes as (0x03 << 6) | 0x29 = 233. A lead byte whose sequence is cut short falls
    // through to the last line and returns the byte itself.
    if (b0 < 0x80) return b0;
    if ((b0 & 0xE0) == 0xC0 && text.size() >= 2) return ((b0 & 0x1F) << 6) | tail(1);
    if ((b0 & 0xF0) == 0xE0 && text.size() >= 3) return ((b0 & 0x0F) << 12) | (tail(1) << 6) | tail(2);
    if ((b0 & 0xF8) == 0xF0 && text.size() >= 4)
        return ((b0 & 0x07) << 18) | (tail(1) << 12) | (tail(2) << 6) | tail(3);
    return b0;  // not UTF-8: the byte itself
}

// Limits hex output to the group's width, so -1 in a group masked with 0xFF prints as "ff", and in
// the default groups as "ffffffff" rather than sixteen digits.
std::uint64_t hex_mask(int group)
{
    switch (group) {
    case 1: return 0x1;
    case 2: case 9: case 12: case 14: return 0xFF;
    case 3: case 4: case 10: case 13: return 0xFFFF;  // unsigned: an unsigned int's width
    default: return 0xFFFFFFFF;                       // long, uint32_t and wider
    }
}

// The array an element belongs to: "buf" for buf[3] and m[1][2], "pts[1].v" for pts[1].v[2].
std::string_view array_base(std::string_view name)
{
    // Only brackets after the last dot count, so "pts[1].x" and a plain "count" both give an empty
    // base.
    const std::size_t dot = name.rfind('.');
    const std::size_t bracket = name.find('[', dot == std::string_view::npos ? 0 : dot);
    return bracket == std::string_view::npos ? std::string_view{} : name.substr(0, bracket);
}

// The variable a member entry belongs to: "pts" for pts[1].y, "obj" for
// obj.count, "Counter" for a static member Counter.total; empty for an entry
// that is no member.
std::string_view member_owner(std::string_view name)
{
    // A name that starts with a dot, or has no dot at all, such as "m[2]", has no owner; when
    // there is no '[' the minimum is simply the dot.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(0, std::min(dot, name.find('[')));
}

// The element indexes between an owner's name and its member's leaf: {1} for pts[1].y.
std::vector<std::int64_t> element_indexes(std::string_view name, std::size_t owner_length)
{
    // Reads the [n] groups that directly follow the owner name: with an owner length of 3,
    // "pts[1][2].y" gives {1, 2}. The scan stops at the dot, and text that is not a number reads
    // as 0.
    std::vector<std::int64_t> indexes;
    std::size_t at = owner_length;
    while (at < name.size() && name[at] == '[') {
        const std::size_t close = name.find(']', at);
        if (close == std::string_view::npos) break;
        indexes.push_back(std::atoll(std::string(name.substr(at + 1, close - at - 1)).c_str()));
        at = close + 1;
    }
    return indexes;
}

bool is_element_of(std::string_view name, std::string_view base)
{
    // An empty base never matches, so a row that is not an array element is never taken as the
    // next element of another row.
    return !base.empty() && array_base(name) == base;
}

bool whole_decimal(std::string_view text)
{
    // Accepts one leading minus and at least one digit: "-12" passes, while "-", "" and "1.5" do
    // not.
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

std::optional<std::int64_t> hex_number(std::string_view text)
{
    // The 0x prefix may be left out, but at least one hex digit must follow: "ff" gives 255, and
    // "0x" alone is turned down.
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
        return std::nullopt;
    return hex_value(text);
}

std::optional<double> float_number(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "1.5" and "2e3" pass, while "1,5", "1.5x" and "" give
    // nullopt.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return x;
}

// Stores an integer through the typed stores, announced as a plain integer.
void store_integer(Simulator& sim, const std::string& name, std::int64_t value)
{
    // The result registers are set to a long result with the same value before the store.
    sim.registers.ResultType = kLongRow;
    sim.registers.FloatResult = static_cast<double>(value);
    store_reference(sim, name, value);
}

}  // namespace

std::string_view format_name(GridFormat format)
{
    switch (format) {
    case GridFormat::Binary: return "Binary";
    case GridFormat::Decimal: return "Decimal";
    case GridFormat::Hex: return "Hex";
    case GridFormat::Char: return "Char";
    }
    // Reached only for a value outside the four enumerators.
    return "Decimal";
}

std::optional<GridFormat> format_from_name(std::string_view name)
{
    for (GridFormat format : {GridFormat::Binary, GridFormat::Decimal, GridFormat::Hex, GridFormat::Char})
        if (format_name(format) == name) return format;
    return std::nullopt;
}

GridFormat next_header_format(GridFormat format)
{
    // The cycle is Binary, Char, Decimal, Hex and back to Binary, so four header clicks return to
    // the starting format.
    switch (format) {
    case GridFormat::Binary: return GridFormat::Char;
    case GridFormat::Char: return GridFormat::Decimal;
    case GridFormat::Decimal: return GridFormat::Hex;
    case GridFormat::Hex: return GridFormat::Binary;
    }
    return GridFormat::Decimal;
}

std::string enum_type_name(std::string_view enum_text)
{
    // The trimmed text before '{'; without a brace the whole text is trimmed.
    const std::size_t brace = enum_text.find('{');
    return trim(enum_text.substr(0, brace));
}

std::vector<std::string> enum_names(std::string_view enum_text)
{
    std::vector<std::string> names;
    const std::size_t open = enum_text.find('{');
    const std::size_t close = enum_text.find('}', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos) return names;
    // Only the text between the first '{' and the '}' after it is split; "{A, B = 5, C}" gives A,
    // B and C, and "{}" gives no names.
    std::string_view list = enum_text.substr(open + 1, close - open - 1);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        item = item.substr(0, item.find('='));  // "B = 5" names B
        names.push_back(trim(item));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

std::string integer_text(Simulator& sim, int group, std::int64_t value, GridFormat format)
{
    switch (format) {
    case GridFormat::Decimal: return std::to_string(value);
    case GridFormat::Hex:
        // At least two digits: 5 prints as "05", and 300 in a group masked with 0xFF prints as
        // "2c".
        return printf_text("%.2llx", static_cast<unsigned long long>(static_cast<std::uint64_t>(value) & hex_mask(group)));
    case GridFormat::Char: return character_text(value);
    case GridFormat::Binary: {
        // The print conversion reads the value's type from the registers: lend it the group's.
        ValueRegisters& registers = sim.registers;
        const int saved_type = registers.ResultType;
        registers.ResultType = group;
        std::string text = format_number(sim, "binx", value);
        // The previous type is put back, so the render leaves ResultType as it found it.
        registers.ResultType = saved_type;
        return text;
    }
    }
    return {};
}

std::string qualifier_text(std::uint32_t flags)
{
    std::string text;
    if (flags & kFlagConst) text += "const ";
    if (flags & kFlagUnsigned) text += "unsigned ";
    if (flags & kFlagStatic) text += "static ";
    if (flags & kFlagVolatile) text += "volatile ";
    if (flags & kFlagLevelMask) text += printf_text("local %d", static_cast<int>(flags & kFlagLevelMask));
    if (flags & kFlagPointer) text += "pointer ";
    if (flags & kFlagUnion) text += "union ";
    return text;
}

std::string millis_text(std::int64_t sim_micros)
{
    // Milliseconds with three decimals: 12345 microseconds gives "12.345", and 5 gives "0.005".
    return printf_text("%lld.%.3d", static_cast<long long>(sim_micros / 1000), static_cast<int>(sim_micros % 1000));
}

// ---- rebuilding ----

std::string_view VariablesGridModel::value_title() const
{
    static constexpr std::array<std::string_view, 4> kValueTitles = {"Value (Bin)", "Value (Dec)", "Value (Hex)",
                                                                    "Value (Char)"};
    // Indexed by the enum's value, so the order of these titles has to follow GridFormat's.
    return kValueTitles[static_cast<int>(format_)];
}

std::array<std::string, kGridColumns> VariablesGridModel::titles() const
{
    // The mark column is titled "W" only while watch is on.
    return {"No", watch_ ? "W" : " ", "Variable", std::string(value_title()), "Qualifier"};
}

void VariablesGridModel::rebuild(Simulator& sim)
{
    // Rows are rewritten in place so their texts keep their storage from step to step.
    used_ = 0;
    int number = 0;
    // The groups are listed in a fixed order: type groups, then structure and class groups, then
    // #define. number runs across all of them, and only variable and member rows get one.
    for (int group = 1; group <= kLastTypeGroup; ++group) add_group(sim, group, number);
    add_member_groups(sim, number);
    add_group(sim, kDefineRow, number);
    // Drops the rows left over from a longer earlier build.
    rows_.resize(used_);
    // marks_ grows but never shrinks, so marks are kept by row position, and a row past the
    // current end keeps its mark for a later, longer build.
    if (marks_.size() < rows_.size()) marks_.resize(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r].cells[kMarkColumn] = marks_[r];
    // Visibility comes last, because it reads the marks that were just copied into the rows.
    apply_visibility(sim);
}

GridRow& VariablesGridModel::next_row(bool header, int group, int index)
{
    // The vector grows only when this build has more rows than any before it. Each flag is reset
    // here, while the cells are overwritten by the callers.
    if (used_ == rows_.size()) rows_.emplace_back();
    GridRow& row = rows_[used_++];
    row.header = header;
    row.owner = false;
    row.group = group;
    row.index = index;
    row.hidden = false;
    return row;
}

namespace {

void fill_header(GridRow& header, std::string_view name, std::string_view value_title, int count)
{
    // A header's name is empty, so a search matches its name cell, which holds the type word; the
    // count goes into the qualifier column.
    header.name.clear();
    header.cells[kNumberColumn].clear();
    header.cells[kNameColumn] = name;
    header.cells[kValueColumn] = value_title;
    header.cells[kQualifierColumn] = std::to_string(count);
}

// Members are listed under their variable, not in their type's group.
bool is_member_entry(int group, const std::string& name)
{
    // A #define is never treated as a member, even when its name has a dot.
    return group != kDefineRow && !member_owner(name).empty();
}

}  // namespace

void VariablesGridModel::add_group(Simulator& sim, int group, int& number)
{
    const VariableTable& table = sim.variables;
    const int last = table.EntryCount(group) - 1;
    int count = 0;
    // Entry 0 is never listed: the entries run from 1 to EntryCount - 1. Members are not counted,
    // so a group that holds only members gets no header at all.
    for (int index = 1; index <= last; ++index)
        if (!is_member_entry(group, table.entry(group, index).Name())) ++count;
    if (count < 1) return;
    fill_header(next_row(true, group, 0), group == kDefineRow ? std::string_view("#define") : type_word(group),
                value_title(), count);
    for (int index = 1; index <= last; ++index) {
        const std::string& name = table.entry(group, index).Name();
        if (is_member_entry(group, name)) continue;
        GridRow& row = next_row(false, group, index);
        row.name = name;
        // For example, three ints followed by two longs are numbered 1 to 5, while headers are
        // skipped.
        row.cells[kNumberColumn] = std::to_string(++number);
        row.cells[kNameColumn] = name;
        row.cells[kQualifierColumn].clear();
        fill_value(sim, row);
    }
}

namespace {

struct MemberEntry {
    int group = 0;
    int index = 0;
};

struct OwnerMembers {
    std::string name;
    std::string type;
    std::vector<MemberEntry> members;
};

// The class or structure type an owner's members come from; "struct" when it is not known.
std::string owner_type(Simulator& sim, const std::string& owner, const std::string& first_member)
{
    // An owner that is itself a class name, as with a static member Counter.total, takes that
    // class's name.
    if (const int slot = class_slot_of(sim, owner); slot >= 0)
        return sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name;  // its static members
    // For an array of structures the object's name includes the element, "pts[0]", so both that
    // and the bare owner are tried as class objects.
    const std::string variable = first_member.substr(0, first_member.find('.'));  // "pts[0]" for pts[0].x
    for (const std::string& object : {owner, variable})
        if (const int slot = class_of_object(sim, object); slot >= 0)
            return sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name;
    std::string type = struct_type_of(sim, variable);
    return type.empty() ? std::string("struct") : type;
}

}  // namespace

// One group per structure type or class, after the type groups: each variable
// of the type on a row of its own, its members indented below it in the order
// they are declared, element by element for an array of structures.
void VariablesGridModel::add_member_groups(Simulator& sim, int& number)
{
    const VariableTable& table = sim.variables;
    std::vector<OwnerMembers> owners;
    std::unordered_map<std::string, std::size_t> owner_slots;
    // Collects the owners in the order they are first met across the groups; try_emplace gives
    // each new owner the next index into owners.
    for (int group = 1; group <= kLastTypeGroup; ++group) {
        for (int index = 1; index < table.EntryCount(group); ++index) {
            const std::string_view owner = member_owner(table.entry(group, index).Name());
            if (owner.empty()) continue;
            const auto [slot, added] = owner_slots.try_emplace(std::string(owner), owners.size());
            if (added) owners.push_back({std::string(owner), {}, {}});
            owners[slot->second].members.push_back({group, index});
        }
    }
    if (owners.empty()) return;
    std::vector<std::string> types;  // in the order first met
    std::unordered_map<std::string, std::unordered_map<std::string, std::size_t>> leaf_orders;
    // Each type's declared member order is read once, and a leaf that appears twice keeps its
    // first place.
    for (OwnerMembers& owner : owners) {
        const MemberEntry first = owner.members.front();
        owner.type = owner_type(sim, owner.name, table.entry(first.group, first.index).Name());
        if (leaf_orders.contains(owner.type)) continue;
        types.push_back(owner.type);
        auto& order = leaf_orders[owner.type];
        for (const std::string& leaf : member_leaves(sim, owner.type)) order.try_emplace(leaf, order.size());
    }
    for (const std::string& type : types) {
        const auto& order = leaf_orders[type];
        int count = 0;
        // The header counts the owners of this type, not their members.
        for (const OwnerMembers& owner : owners) count += owner.type == type;
        fill_header(next_row(true, kStructRow, 0), type, value_title(), count);
        for (OwnerMembers& owner : owners) {
            if (owner.type != type) continue;
            // Declaration order: by element, then by the member's place in its type.
            auto key = [&](const MemberEntry& member) {
                const std::string& name = table.entry(member.group, member.index).Name();
                std::vector<std::int64_t> indexes = element_indexes(name, owner.name.size());
                const auto place = order.find(name.substr(name.find('.')));
                indexes.push_back(place == order.end() ? static_cast<std::int64_t>(order.size())
                                                       : static_cast<std::int64_t>(place->second));
                return indexes;
            };
            std::stable_sort(owner.members.begin(), owner.members.end(),
                             [&](const MemberEntry& a, const MemberEntry& b) { return key(a) < key(b); });
            // The owner row carries no number, no value and no table index; its qualifier cell
            // holds the type.
            GridRow& head = next_row(false, kStructRow, 0);
            head.owner = true;
            head.name = owner.name;
            head.cells[kNumberColumn].clear();
            head.cells[kNameColumn] = owner.name;
            head.cells[kValueColumn].clear();
            head.cells[kQualifierColumn] = type;
            for (const MemberEntry& member : owner.members) {
                GridRow& row = next_row(false, member.group, member.index);
                row.name = table.entry(member.group, member.index).Name();
                row.cells[kNumberColumn] = std::to_string(++number);
                // The member is shown without the owner's name, indented by two spaces: "pts[1].y"
                // under pts reads "  [1].y".
                row.cells[kNameColumn] = "  " + row.name.substr(owner.name.size());
                row.cells[kQualifierColumn].clear();
                fill_value(sim, row);
            }
        }
    }
}

void VariablesGridModel::fill_value(Simulator& sim, GridRow& row)
{
    VariableEntry& entry = sim.variables.entry(row.group, row.index);
    std::string& value = row.cells[kValueColumn];
    switch (row.group) {
    case kBooleanRow:
        // The stored value itself is clamped, so a boolean holding 5 is written back as 1 during
        // the render.
        entry.Value = std::clamp<std::int64_t>(entry.Value, 0, 1);
        value = entry.Value ? "TRUE" : "FALSE";
        break;
    case kFloatRow:
    // %g uses the shortest form: 0.1 shows as "0.1", and 1e20 as "1e+20".
    case 8: value = printf_text("%g", entry.Float); break;
    case kStringRow: value = entry.Text; break;
    case kDefineRow: value = entry.Replacement; break;
    case kEnumRow: {
        const std::string type = enum_text(sim, row.index);
        if (type.empty()) {
            value = std::to_string(entry.Value);  // its enumeration is not known: the number at least
            break;
        }
        const std::vector<std::string> names = enum_names(type);
        // A value with no matching name shows empty, and the qualifier cell names the enumeration.
        value = entry.Value >= 0 && entry.Value < static_cast<std::int64_t>(names.size()) ? names[entry.Value] : "";
        row.cells[kQualifierColumn] = enum_type_name(type);
        break;
    }
    default: value = integer_text(sim, row.group, entry.Value, format_); break;
    }
    // Groups numbered up to kStringRow show their flags in the qualifier column.
    if (row.group <= kStringRow) row.cells[kQualifierColumn] = qualifier_text(entry.Flags);
}

std::string VariablesGridModel::enum_text(const Simulator& sim, int index) const
{
    // Without a lookup, enumerations are unknown and their values show as plain numbers.
    return enum_lookup_ ? enum_lookup_(sim, index) : std::string();
}

void VariablesGridModel::apply_visibility(const Simulator& sim)
{
    // The order matters. Array rests are hidden first, Char mode then fills the text, watch hides
    // the unmarked rows, the last stored variable is shown again, and owners come last because
    // they follow their members.
    hide_rest_of_arrays();
    if (format_ == GridFormat::Char) show_rest_as_text(sim);
    if (watch_) {
        for (GridRow& row : rows_) {
            const std::string& mark = row.cells[kMarkColumn];
            // Under watch, only rows marked with something other than kMarkHide stay visible;
            // headers are never hidden here.
            if (!row.header && (mark.empty() || mark == kMarkHide)) row.hidden = true;
        }
    }
    const StoreState& store = sim.store;
    // The variable that was stored last stays visible, even where watch or an array rest would
    // hide it.
    for (GridRow& row : rows_)
        if (!row.header && !row.owner && row.group == store.LastChangedRow && row.index == store.LastChangedIndex)
            row.hidden = false;
    show_owners();
}

// An owner row is shown while any of its members is.
void VariablesGridModel::show_owners()
{
    for (int r = 0; r < row_count(); ++r) {
        if (!rows_[r].owner) continue;
        // The loop jumps past the block. An owner whose block has no members is hidden, since
        // all_of over an empty range is true.
        const int end = block_end(r);
        rows_[r].hidden = std::all_of(rows_.begin() + r + 1, rows_.begin() + end,
                                      [](const GridRow& member) { return member.hidden; });
        r = end - 1;
    }
}

void VariablesGridModel::hide_rest_of_arrays()
{
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // From an element marked kMarkRest, the unmarked elements of the same array that follow
        // are hidden. If buf[0] is marked, buf[1] to buf[9] are hidden, and a mark on buf[5] ends
        // the run there.
        if (rows_[r].header || rows_[r].owner || rows_[r].cells[kMarkColumn] != kMarkRest) continue;
        const std::string_view base = array_base(rows_[r].name);
        std::size_t next = r + 1;
        for (; next < rows_.size(); ++next) {
            GridRow& row = rows_[next];
            if (row.header || row.owner || !row.cells[kMarkColumn].empty() || !is_element_of(row.name, base)) break;
            row.hidden = true;
        }
        r = next - 1;
    }
}

// In the Char format an element marked "+" reads as the string that starts there.
void VariablesGridModel::show_rest_as_text(const Simulator& sim)
{
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        GridRow& row = rows_[r];
        // Only integer groups are read as character codes; strings, floats and defines are
        // skipped.
        if (row.header || row.owner || row.cells[kMarkColumn] != kMarkRest || row.group == kStringRow || row.group == kFloatRow ||
            row.group == kDefineRow)
            continue;
        const std::string_view base = array_base(row.name);
        std::string text;
        for (std::size_t k = r; k < rows_.size(); ++k) {
            const GridRow& element = rows_[k];
            // The scan collects elements of the same group and array and stops at the first zero
            // code: 'H', 'i', 0 gives "Hi". Only the marked row's value cell is replaced.
            if (element.header || element.owner || element.group != row.group ||
                (k > r && !is_element_of(element.name, base)))
                break;
            const std::int64_t code = sim.variables.entry(element.group, element.index).Value;
            if (code == 0) break;
            text += character_text(code);
        }
        row.cells[kValueColumn] = text;
    }
}

// ---- marks ----

const std::string& VariablesGridModel::mark(int row) const
{
    // Rows without a mark get this static empty string, so the returned reference stays valid.
    static const std::string empty;
    return row >= 0 && row < static_cast<int>(marks_.size()) ? marks_[row] : empty;
}

void VariablesGridModel::set_mark(int row, std::string_view mark)
{
    if (row < 0) return;
    // marks_ grows as needed, and the mark goes straight into the row's mark cell when that row
    // exists.
    if (row >= static_cast<int>(marks_.size())) marks_.resize(row + 1);
    marks_[row] = std::string(mark);
    if (row < row_count()) rows_[row].cells[kMarkColumn] = marks_[row];
}

// The row after the rows a header or an owner row stands for.
int VariablesGridModel::block_end(int row) const
{
    const bool owner = rows_[row].owner;
    int end = row + 1;
    while (end < row_count() && !rows_[end].header && !(owner && rows_[end].owner)) ++end;
    return end;
}

bool VariablesGridModel::click_mark(int row)
{
    if (row < 0 || row >= row_count()) return false;
    const std::string current = mark(row);
    if (rows_[row].header || rows_[row].owner) {
        const int end = block_end(row);
        // If the first row below a header or owner carries a visible mark, the block is cleared
        // and the header marked kMarkHide. Otherwise elements get kMarkRest and other rows
        // kMarkWatch. The result is true, so the grid rebuilds.
        const bool marked_below = row + 1 < end && !mark(row + 1).empty() && mark(row + 1) != kMarkHide;
        set_mark(row, marked_below ? kMarkHide : kMarkWatch);
        for (int r = row + 1; r < end; ++r) {
            const bool element = !array_base(rows_[r].name).empty();
            set_mark(r, marked_below ? "" : (element ? kMarkRest : kMarkWatch));
        }
        return true;
    }
    // An element cycles from empty or kMarkHide to kMarkRest, and from kMarkRest back to empty;
    // other marks are left as they are.
    if (rows_[row].name.ends_with(']')) {
        if (current.empty() || current == kMarkHide) set_mark(row, kMarkRest);
        else if (current == kMarkRest) set_mark(row, "");
        return true;
    }
    // A plain variable alternates between kMarkWatch and kMarkHide; the result is false, so only
    // that row is redrawn.
    set_mark(row, current.empty() || current == kMarkHide ? kMarkWatch : kMarkHide);
    return false;
}

bool VariablesGridModel::click_header_value(int row)
{
    if (row < 0 || row >= row_count() || !rows_[row].header) return false;
    // Only the format changes here; the caller refreshes.
    format_ = next_header_format(format_);
    return true;
}

// ---- editing ----

bool VariablesGridModel::editable(int row) const
{
    return row >= 0 && row < row_count() && !rows_[row].header && !rows_[row].owner;
}

bool VariablesGridModel::store_text(Simulator& sim, int row, std::string_view typed)
{
    if (!editable(row)) return false;
    const std::string text = trim(typed);
    // Partial entries that are typed on the way to a number are turned down without an error.
    if (text.empty() || text == "-" || text == ".") return false;
    const std::string name = rows_[row].name;  // a store may lead to a rebuild
    // The variable is looked up again by name; hit.row is its group.
    const RowHit hit = row_search(sim, name);
    if (!hit.found()) return false;
    switch (hit.row) {
    case kBooleanRow: {
        const std::string word = upper(text);
        // "TRUE" in any case stores 1, and a whole decimal stores that number. Anything else, such
        // as "false" or "abc", stores 0.
        store_integer(sim, name, word == "TRUE" ? 1 : whole_decimal(word) ? decimal_value(word) : 0);
        return true;
    }
    case kStringRow:
    case kDefineRow: store_string(sim, name, text); return true;
    case kEnumRow: {
        // The text is evaluated as an expression, so both an enumerator's name and arithmetic are
        // accepted.
        const std::int64_t value = evaluate_argument(sim, text);
        store_integer(sim, name, value);
        return true;
    }
    case kFloatRow: {
        const std::optional<double> x = float_number(text);
        if (!x) {
            // A bad float reports an error and stores nothing: "1,5" is one example.
            report_error(sim, "set_float: Bad Float Val convert " + text);
            return false;
        }
        sim.registers.ResultType = kFloatRow;
        sim.registers.FloatResult = *x;
        store_float(sim, name, *x);
        return true;
    }
    default: break;
    }
    // Other groups are read according to the grid's format. Decimal takes "-12", Hex takes "ff" as
    // 255, Char takes the first character's code ("é" gives 233), and Binary stores nothing.
    std::optional<std::int64_t> value;
    switch (format_) {
    case GridFormat::Decimal:
        if (whole_decimal(text)) value = decimal_value(text);
        break;
    case GridFormat::Hex: value = hex_number(text); break;
    case GridFormat::Char: value = first_character_code(text); break;
    case GridFormat::Binary: break;
    }
    if (!value) return false;
    store_integer(sim, name, *value);
    return true;
}

// ---- find ----

GridSearchResult VariablesGridModel::find(std::string_view text, int start, bool forward, bool case_sensitive)
{
    // Without case sensitivity both sides are compared in upper case.
    const std::string wanted = case_sensitive ? std::string(text) : upper(text);
    GridSearchResult result;
    if (wanted.empty()) return result;
    const int step = forward ? 1 : -1;
    // The start is clamped to the table, so a start of -1 going forward begins at row 0.
    const int first = forward ? std::max(start, 0) : std::min(start, row_count() - 1);
    for (int r = first; r >= 0 && r < row_count(); r += step) {
        const GridRow& candidate = rows_[r];
        // Header rows have no name and are matched by their name cell.
        const std::string& cell = candidate.name.empty() ? candidate.cells[kNameColumn] : candidate.name;
        const std::string compared = case_sensitive ? cell : upper(cell);
        if (compared.find(wanted) == std::string::npos) continue;
        // The hit gets a watch mark so it stays visible under watch. The label uses the compared
        // texts: searching "cnt" without case gives "CNT in COUNTER".
        set_mark(r, kMarkWatch);
        result.row = r;
        result.label = wanted + " in " + compared;
        return result;
    }
    return result;
}

// ---- the listing's tooltip ----

namespace {

bool word_start_char(char c) { return is_letter(c) || c == '_' || c == '?'; }
bool word_left_char(char c) { return is_letter(c) || c == '_' || c == '.' || c == '?'; }
bool word_char(char c) { return word_left_char(c) || is_digit(c) || c == '[' || c == ']'; }

std::string word_under(std::string_view line, int mouse_x)
{
    if (line.empty()) return {};
    // The mouse position is read as ten pixels per character: x = 35 gives position 4, the
    // character at index 3. A position on a final ';' moves back one.
    int position = std::min<int>(std::max(mouse_x, 0) / 10 + 1, static_cast<int>(line.size()));
    if (position == static_cast<int>(line.size()) && line.back() == ';') --position;
    if (position < 1) return {};
    std::size_t at = static_cast<std::size_t>(position - 1);
    // The character under the mouse must be a letter, '_' or '?'. The word then grows left over
    // those and dots, and right over digits and brackets too: over the 't' in "x = pts[1].y;" it
    // is "pts[1].y".
    if (!word_start_char(line[at])) return {};
    while (at > 0 && word_left_char(line[at - 1])) --at;
    std::size_t end = at;
    while (end < line.size() && word_char(line[end])) ++end;
    return std::string(line.substr(at, end - at));
}

std::optional<std::string> insight_of(const Simulator& sim, const std::string& word, RowHit hit)
{
    const VariableEntry& entry = sim.variables.entry(hit.row, hit.index);
    const char* name = word.c_str();
    const auto value = static_cast<long long>(entry.Value);
    // The text depends on the variable's group, and groups not listed give nullopt, so no tip is
    // shown.
    switch (hit.row) {
    case kBooleanRow: return printf_text("%s=%s (boolean)", name, entry.Value ? "TRUE" : "FALSE");
    case kByteRow: return printf_text("%s=%lld (byte)", name, value);
    case kCharRow: return printf_text("%s='%s' (char)", name, character_text(entry.Value).c_str());
    case kIntRow: return printf_text("%s=%lld (int)", name, value);
    case kLongRow: return printf_text("%s=%lld (long)", name, value);
    case kFloatRow: return printf_text("%s=%g (float)", name, entry.Float);
    case kStringRow: return word + "=" + entry.Text + " (String)";
    case 8: return printf_text("%s=%g (double)", name, entry.Float);
    case 13: return printf_text("%s=%lld (unsigned)", name, value);
    case kEnumRow: return printf_text("%s=%lld (enum)", name, value);
    case kDefineRow: return word + "=" + entry.Replacement + " (double)";
    default: return std::nullopt;  // uint8_t, uint16_t, uint32_t, bool and the rest: unchanged
    }
}

}  // namespace

std::optional<std::string> variable_insight(const Simulator& sim, std::string_view line_text, int mouse_x, bool enabled)
{
    // When turned off, the tip says so rather than showing nothing.
    if (!enabled) return std::string("Options>Variable Insight is off");
    const std::string line = trim(line_text);
    const std::string word = word_under(line, mouse_x);
    if (word.empty()) return std::nullopt;
    // An exact variable name is tried first.
    if (const RowHit hit = row_search(sim, word); hit.found()) return insight_of(sim, word, hit);
    const std::size_t dot = word.find('.');
    if (dot == std::string::npos) return word + "?";
    const std::string head = word.substr(0, dot);
    // Otherwise, for a dotted word whose head is a String variable, as in "s.length", the tip
    // shows that String's text; anything else is shown followed by '?'.
    if (const RowHit hit = row_search(sim, head); hit.found() && hit.row == kStringRow)
        return head + "=" + sim.variables.entry(hit.row, hit.index).Text + " (String)";
    return word + "?";
}

}  // namespace pinwright::ui
