// Structures, unions, enumerations and typedefs, flattened into ordinary
// entries: a structure variable is one entry per member, an enumerator a define.

#include "declarations/compound_types.h"

#include "declarations/declaration_internal.h"
#include "declarations/declarations.h"
#include "declarations/preprocessor.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <unordered_set>

namespace pinwright {

namespace {

// All structure work shares the single counter sim.declarations.nesting, so declare_members,
// member_leaves and struct_size together count each level one inside another.
constexpr int kMaxNesting = 8;  // structures inside structures

// Counts the structure levels being worked through, one inside the other.
class NestingGuard {
public:
    explicit NestingGuard(Simulator& sim) : depth_(sim.declarations.nesting) { ++depth_; }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool too_deep() const { return depth_ > kMaxNesting; }

private:
    // A reference, so that every guard changes the same counter.
    int& depth_;
};


// Whether TYPE is NAME or holds a NAME by value, through members of members;
// SEEN keeps each type looked into once.
bool holds_by_value(const Simulator& sim, std::string_view type, std::string_view name,
                    std::unordered_set<std::string>& seen)
{
    if (starts_with_word(type, "struct")) type = trim_view(type.substr(6));
    if (type == name) return true;
    if (!seen.emplace(type).second) return false;
    for (const MemberDeclaration& member : struct_members(sim, type))
        if (!member.declarator.starts_with('*') && holds_by_value(sim, member.type, name, seen)) return true;
    return false;
}

// The count of name characters at the start; 0 when the text does not start with one.
std::size_t name_length(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && is_name_char(text[end])) ++end;
    return end;
}

// The elements of "{1, 2}" (or of "(1, 2)"); nested lists stay whole.
std::vector<std::string> brace_elements(std::string_view text)
{
    std::string list = trim(text);
    if (list.size() >= 2 && ((list.front() == '{' && list.back() == '}') || (list.front() == '(' && list.back() == ')')))
        list = trim(std::string_view(list).substr(1, list.size() - 2));
    if (list.empty()) return {};
    std::vector<std::string> pieces = top_level_pieces(list);
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();  // "{1, 2, }"
    return pieces;
}

}  // namespace

// "*p = &q" declares "*p" in the char row and then assigns "p = &q". A declarator without "*"
// gives false, so the caller goes on with it.
bool declare_pointer_to_compound(Simulator& sim, const std::string& declarator, const std::string& init)
{
    if (!declarator.starts_with('*')) return false;
    // A pointer is a String naming the variable it points to.
    const std::string name = trim(std::string_view(declarator).substr(1));
    declare_scalar(sim, "*" + name, kCharRow);
    if (!init.empty()) execute_pooled(sim, name + " = " + init);
    return true;
}

std::string join_braced_lines(Simulator& sim, std::string text)
{
    return join_until_braces_close(sim, text, " ") ? pool_literals(sim, text) : text;
}

namespace {

// The member's name: its declarator without pointer mark, initialiser and dimensions.
std::string member_name(const MemberDeclaration& member)
{
    std::string name = find_outside("=", member.declarator).before;
    name.erase(0, name.find_first_not_of("*& "));
    name = name.substr(0, std::min(name.find('['), name.find(':')));
    return trim(name);
}

// The dimensions written after a member's name, evaluated.
std::vector<std::int64_t> member_dimensions(Simulator& sim, const MemberDeclaration& member)
{
    std::vector<std::int64_t> sizes;
    const std::string name = find_outside("=", member.declarator).before;
    for (std::size_t open = name.find('['); open != std::string::npos; open = name.find('[', open + 1)) {
        const std::size_t close = name.find(']', open);
        if (close == std::string::npos) break;
        const std::string size = trim(std::string_view(name).substr(open + 1, close - open - 1));
        sizes.push_back(size.empty() ? 0 : evaluate_argument(sim, size));
    }
    return sizes;
}

// Brace-list elements put in member order; ".name = value" elements go to their member.
std::vector<std::string> values_in_member_order(const std::vector<std::string>& elements,
                                                const std::vector<MemberDeclaration>& members)
{
    const bool designated = std::any_of(elements.begin(), elements.end(),
                                        [](const std::string& e) { return e.starts_with('.'); });
    if (!designated) return elements;
    std::vector<std::string> values(members.size());
    for (const std::string& element : elements) {
        const Split parts = find_outside("=", element.substr(1));
        for (std::size_t k = 0; k < members.size(); ++k)
            if (member_name(members[k]) == parts.before) values[k] = parts.after;
    }
    return values;
}

bool is_union_type(const Simulator& sim, int slot)
{
    return (sim.variables.entry(kStructRow, slot).Flags & kFlagUnion) != 0;
}

// One declarator of a structure type: a variable, an array, or a pointer.
void declare_one_struct(Simulator& sim, const std::string& type, int slot, const std::string& piece)
{
    const std::vector<MemberDeclaration> members = struct_members(sim, type);
    const int extra = is_union_type(sim, slot) ? static_cast<int>(kFlagUnion) : 0;
    Split parts = find_outside("=", piece);
    std::string name = parts.before;
    std::string init = parts.position > 0 ? parts.after : "";
    if (parts.position == 0 && name.find('{') != std::string::npos) {  // "p{1, 2}"
        init = name.substr(name.find('{'));
        name = trim(std::string_view(name).substr(0, name.find('{')));
    }
    if (declare_pointer_to_compound(sim, name, init)) return;
    if (name.starts_with('&')) name = trim(std::string_view(name).substr(1));
    if (name.ends_with(']')) {
        const std::size_t open = name.find('[');
        const std::string base = trim(std::string_view(name).substr(0, open));
        const std::string size_text = trim(std::string_view(name).substr(open + 1, name.size() - open - 2));
        const std::vector<std::string> elements = init.empty() ? std::vector<std::string>{} : brace_elements(init);
        const std::int64_t count = size_text.empty() ? static_cast<std::int64_t>(elements.size())
                                                     : evaluate_argument(sim, size_text);
        // Sizes must lie from 0 to kMaxRowEntries. Each element "pts[k]" takes its members' values
        // from the k-th list element; elements past the list keep their declared defaults.
        if (count < 0 || count > kMaxRowEntries) {
            report_error(sim, "Sketch Error - array size " + std::to_string(count) + " out of range: " + name);
            return;
        }
        for (std::int64_t k = 0; k < count; ++k) {
            const std::string element = base + "[" + std::to_string(k) + "]";
            std::vector<std::string> values;
            if (k < static_cast<std::int64_t>(elements.size()))
                values = values_in_member_order(brace_elements(elements[static_cast<std::size_t>(k)]), members);
            declare_members(sim, element, members, values, extra);
        }
        return;
    }
    const bool brace_init = init.starts_with('{');
    declare_members(sim, name, members, brace_init ? values_in_member_order(brace_elements(init), members)
                                                   : std::vector<std::string>{},
                    extra);
    // Only a single union variable's member names are recorded, for sync_union; union arrays are
    // not recorded.
    if (extra != 0) {
        std::vector<std::string> names;
        for (const MemberDeclaration& member : members) names.push_back(member_name(member));
        sim.declarations.union_members[name] = std::move(names);
    }
    if (!init.empty() && !brace_init) {
        // "Point q = p;" copies; "Point q = make();" takes the function's result.
        if (is_name(init)) copy_struct(sim, name, init);
        else execute_pooled(sim, name + " = " + init);
    }
}

void copy_values(VariableEntry& to, const VariableEntry& from)
{
    to.Value = from.Value;
    to.Float = from.Float;
    to.Text = from.Text;
}

void add_enum_type(Simulator& sim, const std::string& name, bool scoped)
{
    auto& declarations = sim.declarations;
    if (const auto known = declarations.enum_slots.find(name); known != declarations.enum_slots.end()) {
        declarations.EnumTypes[static_cast<std::size_t>(known->second)].scoped = scoped;
        return;
    }
    declarations.enum_slots.emplace(name, static_cast<int>(declarations.EnumTypes.size()));
    declarations.EnumTypes.push_back({name, scoped});
}

bool is_enum_type(const Simulator& sim, std::string_view name)
{
    const auto& slots = sim.declarations.enum_slots;
    return !slots.empty() && slots.find(std::string(name)) != slots.end();
}

bool is_class_name(const Simulator& sim, std::string_view name)
{
    const auto& slots = sim.declarations.class_slots;
    return !slots.empty() && slots.find(std::string(name)) != slots.end();
}

void add_typedef(Simulator& sim, const std::string& name, const std::string& definition)
{
    auto& names = sim.declarations.TypedefNames;
    auto& definitions = sim.declarations.TypedefDefinitions;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) {
            definitions[k] = definition;
            return;
        }
    if (names.size() > static_cast<std::size_t>(kMaxTypedefs)) {
        report_error(sim, "Error - too many typedefs: " + std::to_string(names.size()));
        return;
    }
    names.push_back(name);
    definitions.push_back(definition);
}

}  // namespace

std::vector<MemberDeclaration> parse_members(std::string_view list)
{
    std::vector<MemberDeclaration> members;
    for (const std::string& statement : top_level_statements(list)) {
        const std::vector<std::string> pieces = top_level_pieces(statement);
        const std::string head = find_outside("=", pieces[0]).before;
        const std::string region = head.substr(0, std::min(head.find('['), head.find(':')));
        const std::size_t cut = region.find_last_of(" *&");
        if (cut == std::string::npos) continue;
        MemberDeclaration first{trim(std::string_view(pieces[0]).substr(0, cut + 1)),
                                trim(std::string_view(pieces[0]).substr(cut + 1))};
        // Marks stuck to the type move to the declarator ("*") or are dropped ("&"). Later pieces
        // keep only their own marks, so "int *a, *b" gives "*a" and "*b".
        while (!first.type.empty() && (first.type.back() == '*' || first.type.back() == '&')) {
            if (first.type.back() == '*') first.declarator.insert(0, "*");
            first.type = trim(std::string_view(first.type).substr(0, first.type.size() - 1));
        }
        const std::string type = first.type;
        members.push_back(std::move(first));
        for (std::size_t k = 1; k < pieces.size(); ++k)
            if (!pieces[k].empty()) members.push_back({type, pieces[k]});
    }
    return members;
}

void declare_members(Simulator& sim, const std::string& variable, const std::vector<MemberDeclaration>& members,
                     const std::vector<std::string>& values, int extra_flags)
{
    const NestingGuard nesting(sim);
    if (nesting.too_deep()) {
        report_error(sim, "Sketch Error - structures nested more than " + std::to_string(kMaxNesting) + " deep: " +
                              variable);
        return;
    }
    // DeclFlags is captured once and set again before each member, because dispatching a member
    // declaration may change it (nested structures reset it to 0).
    const int flags = sim.registers.DeclFlags;
    const bool members_before = sim.declarations.MembersDeclaring;
    sim.declarations.MembersDeclaring = true;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const MemberDeclaration& member = members[k];
        const Split own = find_outside("=", member.declarator);
        std::string name = own.position > 0 ? own.before : trim(member.declarator);
        // A value from the brace list wins over the member's own default in the class or
        // structure.
        const std::string init = k < values.size() && !values[k].empty() ? values[k] : own.after;
        const bool pointer = name.starts_with('*');
        if (pointer) name = trim(std::string_view(name).substr(1));
        const std::string text = member.type + " " + (pointer ? "*" : "") + variable + "." + name +
                                 (init.empty() ? "" : " = " + init);
        sim.registers.DeclFlags = flags | extra_flags;
        // A member array inside an array element, such as "pts[0].buf[4]", goes to
        // declare_member_element rather than to the general dispatcher.
        if (variable.find('[') != std::string::npos && name.find('[') != std::string::npos)
            declare_member_element(sim, text);
        else
            dispatch_line(sim, text);
    }
    // MembersDeclaring is restored to what it was, so a nested call does not clear it for the
    // outer one; DeclFlags is left at 0.
    sim.declarations.MembersDeclaring = members_before;
    sim.registers.DeclFlags = 0;
}

void declare_struct(Simulator& sim, std::string_view rest_in, bool is_union)
{
    std::string text = trim(rest_in);
    if (starts_with_word(text, "union")) text = trim(std::string_view(text).substr(5));
    if (text.empty()) {
        sim.registers.CastType = kStructRow;
        sim.registers.ResultType = kStructRow;
        return;
    }
    // A "{" before any "=" opens a member list; "Point q = {3, 4}" only initialises.
    const std::size_t brace = text.find('{');
    const std::size_t equals = text.find('=');
    const bool definition = (brace != std::string::npos && (equals == std::string::npos || brace < equals)) ||
                            (text.find(' ') == std::string::npos && !text.ends_with(';'));
    if (!definition) {
        if (text.ends_with(';') && text.find(' ') == std::string::npos) return;  // "struct Foo;" declares ahead
        if (!declare_struct_variable(sim, text))
            report_error(sim, "Sketch Error - unknown structure type: " + text);
        return;
    }
    text = join_braced_lines(sim, text);
    const std::size_t open = text.find('{');
    std::size_t close = std::string::npos;
    // Braces are counted so that a nested member list does not end the definition early.
    for (std::size_t k = open, depth = 0; open != std::string::npos && k < text.size(); ++k) {
        if (text[k] == '{') ++depth;
        if (text[k] == '}' && --depth == 0) {
            close = k;
            break;
        }
    }
    if (open == std::string::npos || close == std::string::npos) {
        report_error(sim, "Sketch Error - missing end bracket for structure: " + text);
        return;
    }
    std::string name = trim(std::string_view(text).substr(0, open));
    const std::string list = text.substr(open + 1, close - open - 1);
    // "} a, b;" leaves "a, b" as variables. Text holding "__attribute__" declares none.
    std::string variables = before_statement_end(std::string_view(text).substr(close + 1));
    if (variables.find("__attribute__") != std::string::npos) variables.clear();
    // An unnamed structure takes its first variable's name: "struct { int x; } pos;" becomes
    // "struct_pos".
    if (name.empty()) name = "struct_" + std::string(variables.substr(0, name_length(variables)));
    const std::vector<MemberDeclaration> members = parse_members(list);
    if (members.size() > static_cast<std::size_t>(kMaxStructMembers)) {
        report_error(sim, "Sketch Error - more than 200 structure elements");
        return;
    }
    // A structure holding itself by value has no size; declaring one would
    // unfold it to the nesting limit along every member.
    std::unordered_set<std::string> seen;
    for (const MemberDeclaration& member : members)
        if (!member.declarator.starts_with('*') && holds_by_value(sim, member.type, name, seen)) {
            report_error(sim, "Sketch Error - structure contains itself: " + name);
            return;
        }
    // add_entry returns 0 when nothing was added. The member list text is kept in the entry, and
    // struct_members parses it again each time it is asked.
    const int slot = add_entry(sim, kStructRow, name, is_union ? kFlagUnion : 0);
    if (slot == 0) return;
    sim.variables.entry(kStructRow, slot).Text = list;
    sim.registers.DeclFlags = 0;
    if (!variables.empty()) declare_struct_variable(sim, name + " " + variables);
}

bool declare_struct_variable(Simulator& sim, std::string_view text_in)
{
    // Most statements name no structure type: told from a view before anything
    // is copied, and at once while the sketch has declared none.
    if (sim.variables.EntryCount(kStructRow) <= 1) return false;
    std::string_view view = trim_view(text_in);
    if (starts_with_word(view, "struct")) view = trim_view(view.substr(6));
    else if (starts_with_word(view, "union")) view = trim_view(view.substr(5));
    const std::size_t length = name_length(view);
    if (length == 0 || length >= view.size()) return false;
    const int slot = struct_type_slot(sim, view.substr(0, length));
    if (slot == 0) return false;
    std::string text(view);
    const std::string type = text.substr(0, length);
    if (text.find('{') != std::string::npos && count_braces(text, 0) > 0) text = join_braced_lines(sim, text);
    const std::string rest = before_statement_end(std::string_view(text).substr(length));
    if (rest.empty() || rest.front() == '(' || rest.front() == ':') return false;
    // Each piece starts from the same DeclFlags, because declaring the previous one resets it to
    // 0.
    const int flags = sim.registers.DeclFlags;
    for (const std::string& piece : top_level_pieces(rest)) {
        sim.registers.DeclFlags = flags;
        if (!piece.empty()) declare_one_struct(sim, type, slot, piece);
    }
    sim.registers.DeclFlags = 0;
    return true;
}

void declare_enum(Simulator& sim, std::string_view rest_in)
{
    std::string text = trim(rest_in);
    bool scoped = false;
    if (starts_with_word(text, "class") || starts_with_word(text, "struct")) {
        scoped = true;
        text = trim(std::string_view(text).substr(text.find(' ')));
    }
    // A header with no "{", ";" or "=" has its brace on a later line, so lines are joined until
    // the braces close.
    if (text.find('{') == std::string::npos && text.find(';') == std::string::npos &&
        text.find('=') == std::string::npos)
        text = join_braced_lines(sim, text);
    // No "{" means a variable: "Mode m = A" if Mode is a known enumeration; otherwise the first
    // word is dropped and the rest is declared as an int.
    if (text.find('{') == std::string::npos) {
        if (!declare_enum_variable(sim, text)) {
            const std::string declarator = trim(std::string_view(text).substr(name_length(text)));
            declare_scalar(sim, declarator, kIntRow);
        }
        return;
    }
    join_until_char(sim, text, '}', " ");
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    std::string name = trim(std::string_view(text).substr(0, open));
    name = trim(std::string_view(name).substr(0, name.find(':')));  // "Mode : uint8_t"
    // When no "}" is found, the list runs to the text's end and no trailing variables are read.
    const std::string list = close == std::string::npos ? text.substr(open + 1) : text.substr(open + 1, close - open - 1);
    std::int64_t value = 0;
    bool first = true;
    for (const std::string& piece : top_level_pieces(list)) {
        if (piece.empty()) continue;
        const Split parts = find_outside("=", piece);
        if (parts.position > 0) {
            value = evaluate_argument(sim, parts.after);
        } else if (!first) {
            // The one after the largest value has none, as the compiler says.
            if (value == std::numeric_limits<std::int64_t>::max()) {
                report_error(sim, "Sketch Error - enumerator value too large: " + parts.before);
                return;
            }
            ++value;
        }
        first = false;
        const std::string digits = std::to_string(value);
        if (!scoped) define_directive(sim, parts.before + " " + digits);
        if (!name.empty()) define_directive(sim, name + "." + parts.before + " " + digits);
    }
    if (!name.empty()) add_enum_type(sim, name, scoped);
    const std::string variables = close == std::string::npos ? "" : before_statement_end(text.substr(close + 1));
    // "} mode;" declares mode as an int.
    if (!variables.empty()) declare_scalar(sim, variables, kIntRow);
}

bool declare_enum_variable(Simulator& sim, std::string_view text_in)
{
    if (sim.declarations.enum_slots.empty()) return false;  // most sketches name no enumeration
    const std::string_view text = trim_view(text_in);
    const std::size_t length = name_length(text);
    if (length == 0 || length >= text.size() || text[length] != ' ') return false;
    if (!is_enum_type(sim, text.substr(0, length))) return false;
    const std::string declarator = trim(text.substr(length));
    if (declarator.starts_with('(')) return false;
    declare_scalar(sim, declarator, kIntRow);
    return true;
}

void declare_typedef(Simulator& sim, std::string_view rest_in)
{
    std::string text = trim(rest_in);
    if (text.find('{') != std::string::npos) text = join_braced_lines(sim, text);
    join_until_statement_end(sim, text, " ");
    text = before_statement_end(text);
    // Such a typedef is recognised by "(*", and its name runs up to the next ")".
    if (const std::size_t star = text.find("(*"); star != std::string::npos) {
        // "void (*Handler)(int)": a function pointer, kept as a number.
        const std::size_t end = text.find(')', star);
        add_typedef(sim, trim(std::string_view(text).substr(star + 2, end - star - 2)), "int");
        return;
    }
    const std::size_t cut = text.find_last_of(" }*");
    if (cut == std::string::npos) return;
    const std::string name = trim(std::string_view(text).substr(cut + 1));
    std::string definition = trim(std::string_view(text).substr(0, text[cut] == ' ' ? cut : cut + 1));
    if (name.empty()) return;
    const bool is_union = starts_with_word(definition, "union");
    // "typedef struct tag { ... } Name" declares the structure under Name, and the tag then stands
    // for Name.
    if ((is_union || starts_with_word(definition, "struct") || starts_with_word(definition, "enum")) &&
        definition.find('{') != std::string::npos) {
        const std::size_t open = definition.find('{');
        const std::string body = definition.substr(open);
        const std::string keyword = definition.substr(0, definition.find(' '));
        const std::string tag = trim(std::string_view(definition).substr(keyword.size(), open - keyword.size()));
        if (keyword == "enum") declare_enum(sim, name + " " + body + ";");
        else declare_struct(sim, name + " " + body + ";", is_union);
        if (!tag.empty() && tag != name) add_typedef(sim, tag, name);
        return;
    }
    // "struct Foo" leaves "Foo", while enum, void and known enumeration types all become "int".
    if (is_union || starts_with_word(definition, "struct")) definition = trim(std::string_view(definition).substr(definition.find(' ')));
    else if (starts_with_word(definition, "enum")) definition = "int";
    if (definition == "void") definition = "int";
    if (is_enum_type(sim, definition)) definition = "int";
    // A typedef of a typedef is kept as what that one stands for.
    if (const std::optional<std::string> earlier = typedef_substituted(sim, definition)) definition = *earlier;
    add_typedef(sim, name, definition);
}

std::optional<std::string> typedef_substituted(const Simulator& sim, std::string_view text)
{
    // The board's headers name these types with typedefs of their own; a
    // sketch's typedef of the same name comes first.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kLibraryTypedefs = {{
        {"size_t", "unsigned int"}, {"int16_t", "int"}, {"int32_t", "long"}, {"ptrdiff_t", "int"},
    }};
    const std::size_t length = name_length(text);
    if (length == 0) return std::nullopt;
    const std::string_view word = text.substr(0, length);
    const auto& names = sim.declarations.TypedefNames;
    for (std::size_t k = names.size(); k-- > 0;)
        if (names[k] == word) return sim.declarations.TypedefDefinitions[k] + std::string(text.substr(length));
    for (const auto& [name, definition] : kLibraryTypedefs)
        if (name == word) return std::string(definition) + std::string(text.substr(length));
    return std::nullopt;
}

int sketch_cast_type(const Simulator& sim, std::string_view words)
{
    std::string text = trim(words);
    // A typedef may name another typedef; a few steps cover any real chain.
    for (int step = 0; step < 4; ++step) {
        if (is_enum_type(sim, text)) return kIntType;
        if (const int code = cast_type_code(text); code > 0) return code;
        const std::optional<std::string> defined = typedef_substituted(sim, text);
        if (!defined) return 0;
        text = trim(*defined);
    }
    return 0;
}

int struct_type_slot(const Simulator& sim, std::string_view name)
{
    if (name.empty()) return 0;
    return sim.variables.find_in_row(kStructRow, name).index;
}

std::vector<MemberDeclaration> struct_members(const Simulator& sim, std::string_view type)
{
    const int slot = struct_type_slot(sim, type);
    if (slot == 0) {
        // A class's instance members are copied like a structure's.
        const auto known = sim.declarations.class_slots.find(std::string(type));
        if (known == sim.declarations.class_slots.end()) return {};
        return sim.declarations.ClassTable[static_cast<std::size_t>(known->second)].members;
    }
    return parse_members(sim.variables.entry(kStructRow, slot).Text);
}

std::vector<std::string> member_leaves(Simulator& sim, std::string_view type)
{
    std::vector<std::string> leaves;
    const NestingGuard nesting(sim);
    if (nesting.too_deep()) return leaves;
    // No table holds more entries than a row: a member array of several
    // dimensions, or nested ones, stops there instead of multiplying on.
    const auto full = [](std::size_t count) { return count >= static_cast<std::size_t>(kMaxRowEntries); };
    for (const MemberDeclaration& member : struct_members(sim, type)) {
        std::vector<std::string> names{"." + member_name(member)};
        for (const std::int64_t size : member_dimensions(sim, member)) {
            std::vector<std::string> wider;
            for (const std::string& name : names)
                for (std::int64_t k = 0; k < size && !full(wider.size()); ++k)
                    wider.push_back(name + "[" + std::to_string(k) + "]");
            names = std::move(wider);
        }
        std::vector<std::string> inner{""};
        if (!member.declarator.starts_with('*') && struct_type_slot(sim, member.type) != 0)
            inner = member_leaves(sim, member.type);
        for (const std::string& name : names)
            for (const std::string& tail : inner) {
                if (full(leaves.size())) return leaves;
                leaves.push_back(name + tail);
            }
    }
    return leaves;
}

std::string struct_type_of(Simulator& sim, std::string_view variable)
{
    const VariableTable& table = sim.variables;
    const std::string name(variable);
    for (int slot = table.EntryCount(kStructRow) - 1; slot >= 1; --slot) {
        const std::string type = table.entry(kStructRow, slot).Name();
        if (type.empty()) continue;
        const std::vector<std::string> leaves = member_leaves(sim, type);
        if (leaves.empty()) continue;
        if (row_search(sim, name + leaves.front()).found() && row_search(sim, name + leaves.back()).found())
            return type;
    }
    return {};
}

bool keep_returned_structure(Simulator& sim, const std::string& variable)
{
    if (!is_name(variable) || sim.variables.EntryCount(kStructRow) <= 1 || row_search(sim, variable).found()) return false;
    const std::string type = struct_type_of(sim, variable);
    if (type.empty()) return false;
    auto& kept = sim.declarations.ReturnedStructure;
    kept.clear();
    for (const std::string& leaf : member_leaves(sim, type)) {
        const RowHit hit = row_search(sim, variable + leaf);
        if (!hit.found()) continue;
        const VariableEntry& entry = sim.variables.entry(hit.row, hit.index);
        kept.push_back({leaf, entry.Value, entry.Float, entry.Text});
    }
    return true;
}

bool names_returned_structure(const Simulator& sim, std::string_view text)
{
    constexpr std::string_view kSlot = "zzzstr[";
    if (!text.starts_with(kSlot) || !text.ends_with(']')) return false;
    const std::string digits(text.substr(kSlot.size(), text.size() - kSlot.size() - 1));
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return false;
    const std::size_t slot = std::stoul(digits);
    return slot < sim.pool.strings.size() && sim.pool.strings[slot] == kReturnedStructure;
}

bool copy_struct(Simulator& sim, const std::string& to, const std::string& from)
{
    if (names_returned_structure(sim, from)) {
        bool copied = false;
        for (const KeptMember& member : sim.declarations.ReturnedStructure) {
            const RowHit target = row_search(sim, to + member.leaf);
            if (!target.found()) continue;
            VariableEntry& entry = sim.variables.entry(target.row, target.index);
            entry.Value = member.value;
            entry.Float = member.real;
            entry.Text = member.text;
            copied = true;
        }
        return copied;
    }
    std::string type = struct_type_of(sim, to);
    // A target that matches no structure type is looked up as a class object, and its class's
    // members give the leaves.
    if (type.empty()) {
        // An object of a class: the class's members.
        const auto object = sim.declarations.object_slots.find(to);
        if (object == sim.declarations.object_slots.end()) return false;
        const int slot = sim.declarations.ObjectTable[static_cast<std::size_t>(object->second)].class_slot;
        type = sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name;
    }
    bool copied = false;
    for (const std::string& leaf : member_leaves(sim, type)) {
        const RowHit target = row_search(sim, to + leaf);
        const RowHit source = row_search(sim, from + leaf);
        if (!target.found() || !source.found()) continue;
        const VariableEntry value = sim.variables.entry(source.row, source.index);
        copy_values(sim.variables.entry(target.row, target.index), value);
        copied = true;
    }
    return copied;
}

int size_of_type_word(std::string_view type)
{
    const int code = cast_type_code(type);
    return code == kStringType ? 6 : byte_size_of_type(code);  // a String object is 6 bytes
}

std::int64_t struct_size(Simulator& sim, std::string_view name)
{
    const NestingGuard nesting(sim);
    if (nesting.too_deep()) return 0;
    const int slot = struct_type_slot(sim, name);
    if (slot == 0) {
        const std::string variable(name);
        std::string type = struct_type_of(sim, variable);
        if (!type.empty()) return struct_size(sim, type);
        type = struct_type_of(sim, variable + "[0]");
        if (type.empty()) return 0;
        const std::string first = member_leaves(sim, type).front();
        std::int64_t count = 1;
        while (count < kMaxRowEntries && row_search(sim, variable + "[" + std::to_string(count) + "]" + first).found())
            ++count;
        return count * struct_size(sim, type);
    }
    const bool is_union = is_union_type(sim, slot);
    std::int64_t total = 0;
    for (const MemberDeclaration& member : struct_members(sim, name)) {
        // Pointer members count 2 bytes, an enumeration member with no size 2, and each dimension
        // multiplies the size. No padding is added.
        std::int64_t size = member.declarator.starts_with('*') ? 2 : size_of_type_word(member.type);
        if (!member.declarator.starts_with('*') && struct_type_slot(sim, member.type) != 0)
            size = struct_size(sim, member.type);
        if (size == 0 && is_enum_type(sim, member.type)) size = 2;
        for (const std::int64_t count : member_dimensions(sim, member)) size *= count;
        total = is_union ? std::max(total, size) : total + size;
    }
    return total;
}

void sync_union(Simulator& sim, int row, int index)
{
    VariableTable& table = sim.variables;
    const std::string name = table.entry(row, index).Name();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    const std::string variable = name.substr(0, dot);
    const auto found = sim.declarations.union_members.find(variable);
    if (found == sim.declarations.union_members.end()) return;
    const std::int64_t value = table.entry(row, index).Value;
    for (const std::string& member : found->second) {
        const RowHit other = row_search(sim, variable + "." + member);
        if (!other.found() || (other.row == row && other.index == index) || other.row > kLongRow) continue;
        VariableEntry& entry = table.entry(other.row, other.index);
        entry.Value = wrap_to_type(value, entry_value_type(other.row, entry.Flags));
    }
}

std::string qualified_names_as_members(const Simulator& sim, std::string_view text)
{
    std::size_t at = text.find("::");
    if (at == std::string_view::npos) return std::string(text);
    std::string result(text);
    for (; at != std::string::npos; at = result.find("::", at + 1)) {
        std::size_t start = at;
        while (start > 0 && is_name_char(result[start - 1])) --start;
        const std::string_view owner = std::string_view(result).substr(start, at - start);
        if (owner.empty() || !(is_enum_type(sim, owner) || is_class_name(sim, owner))) continue;
        result.replace(at, 2, ".");
    }
    return result;
}

}  // namespace pinwright
