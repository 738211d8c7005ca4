// The sketch's own classes: the class body is read once, its methods become
// sketch functions "Class.method" and its member declarations are kept for the
// instances; each instance's members are entries "object.member".

#include "declarations/class_objects.h"

#include "declarations/compound_types.h"
#include "declarations/declaration_internal.h"
#include "declarations/declarations.h"
#include "declarations/function_header.h"
#include "declarations/preprocessor.h"
#include "declarations/variable_table.h"
#include "engine/call_function.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"

#include <cctype>

namespace pinwright {

namespace {


// True on the last line and beyond it; every forward scan below checks it before calling
// next_line, so a body that never closes stops at the sketch's end instead of stepping past it.
bool on_last_line(const Simulator& sim) { return sim.lines.CurrentLine >= sim.lines.line_count() - 1; }

// Strips the listed words from the front again and again, in any order, until none is left, as
// starts_with_word judges a whole word: with {"static", "inline"}, "inline static int f()" becomes
// "int f()".
std::string without_leading_words(std::string text, std::initializer_list<std::string_view> words)
{
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view word : words)
            if (starts_with_word(text, word)) {
                text = trim(std::string_view(text).substr(word.size()));
                again = true;
            }
    }
    return text;
}

// Labels are matched as plain prefixes and repeated ones all go, so "public: private: int x;"
// leaves "int x;"; a label standing alone leaves "".
std::string without_access_labels(std::string text)
{
    for (bool again = true; again;) {
        again = false;
        for (const std::string_view label : {"public:", "private:", "protected:"})
            if (text.starts_with(label)) {
                text = trim(std::string_view(text).substr(label.size()));
                again = true;
            }
    }
    return text;
}

// A method header: a "(" that no "=" and no ";" stands before.
bool is_method_line(const std::string& line)
{
    // find_outside gives one past the match's index, and 0 for no match, so position - 1 is the
    // character's index. For "int x = f(3);" the "=" sits at index 6 and the "(" at 9, so the line
    // is taken as a member with an initialiser, not a method.
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos) return false;
    const Split equals = find_outside("=", line);
    const Split end = find_outside(";", line);
    // A ";" before the "(" means a finished statement comes first, as in "int a; f(b)".
    if (end.position > 0 && static_cast<std::size_t>(end.position - 1) < paren) return false;
    return equals.position == 0 || paren < static_cast<std::size_t>(equals.position - 1);
}

// A line at the class's depth that opens a block of its own which is no
// method body and no nested type (an anonymous union, say): passed over.
bool opens_nested_block(const std::string& text)
{
    // Labels are dropped first, so "public: int arr[] = {" is judged by its declaration. A line
    // with no net opening brace, a method header, or an enum, struct or union (which
    // read_body_line declares) is not skipped.
    const std::string line = without_access_labels(trim(text));
    if (count_braces(line, 0) <= 0 || is_method_line(line)) return false;
    return !starts_with_word(line, "enum") && !starts_with_word(line, "struct") && !starts_with_word(line, "union");
}

// Moves over a body whose header is the current text; leaves the current
// line on the body's last line.
void skip_body(Simulator& sim, const std::string& header)
{
    // When the header holds no "{", the scan moves to the first line that has one and starts from
    // that line's own balance. It then goes on until the balance is back at 0, so "void f()"
    // followed by "{" and later "}" ends on the "}".
    int depth = count_braces(header, 0);
    if (header.find('{') == std::string::npos) {
        while (!on_last_line(sim)) {
            next_line(sim);
            const std::string line = get_line(sim);
            depth = count_braces(line, 0);
            if (line.find('{') != std::string::npos) break;
        }
    }
    while (depth > 0 && !on_last_line(sim)) {
        next_line(sim);
        depth = count_braces(get_line(sim), depth);
    }
}

// A method defined in the class body: recorded as "Class.method", its body
// passed over. The text after a body that closes on the header's own line
// (a one-line class) comes back, "" otherwise.
std::string read_method(Simulator& sim, ClassRecord& record, std::string header)
{
    // The header's line is kept before join_until_char may move on, so the function is recorded at
    // the line where its header starts.
    const int line = sim.lines.CurrentLine;
    join_until_char(sim, header, ')', " ");
    const std::size_t paren = header.find('(');
    // close is the index just past the matching ")" as match_paren measures it from the "(".
    // std::min below keeps substr in range when the parenthesis never closes.
    const std::size_t close = paren + static_cast<std::size_t>(match_paren(std::string_view(header).substr(paren)));
    const std::string after = trim(std::string_view(header).substr(std::min(close, header.size())));
    // "void f(); int x;" gives back "int x;" for the caller to read. A header that ends in ";"
    // after other words, such as "void f() const;", is only a declaration.
    if (after.find('{') == std::string::npos && after.starts_with(';')) return trim(std::string_view(after).substr(1));
    if (after.find('{') == std::string::npos && after.ends_with(';')) return {};  // declared here, defined outside
    // Leading specifiers are dropped so that header_parts sees the return type first. Destructors
    // and operators get no entry, and neither does a header whose name comes out empty.
    const HeaderParts parts = header_parts(
        without_leading_words(header.substr(0, close), {"static", "virtual", "inline", "explicit"}));
    if (!parts.name.empty() && !parts.name.starts_with('~') && !parts.name.starts_with("operator")) {
        if (sim.subroutines.full())
            report_error(sim, "Sketch Error - more than " + std::to_string(kMaxSubroutines) + " functions: " +
                                  record.name + "." + parts.name);
        else
            sim.subroutines.add(record.name + "." + parts.name, parts.parameter_count, line, sim.lines.CurrentTab);
    }
    // When the body opens on the header's line, braces are counted from that "{"; once they
    // balance, the text after the closing "}" is returned. "int get() { return v; } int w;" gives
    // "int w;". A body still open at the line's end goes to skip_body.
    if (const std::size_t open = header.find('{', close); open != std::string::npos) {
        int depth = 0;
        for (std::size_t k = open; k < header.size(); ++k) {
            if (header[k] == '{') ++depth;
            if (header[k] == '}' && --depth == 0) return trim(std::string_view(header).substr(k + 1));
        }
    }
    skip_body(sim, header);
    return {};
}

// Member declarations: "static" ones live once as "Class.member".
void read_members(Simulator& sim, ClassRecord& record, const std::string& text)
{
    // Each top-level statement is read by itself; "friend" and "using" statements declare nothing.
    for (const std::string& statement : top_level_statements(text)) {
        if (starts_with_word(statement, "friend") || starts_with_word(statement, "using")) continue;
        if (starts_with_word(statement, "typedef")) {
            // Cutting at 7 drops the word "typedef"; the ";" is put back because declare_typedef
            // cuts its text at the statement's end.
            declare_typedef(sim, statement.substr(7) + ";");
            continue;
        }
        if (starts_with_word(statement, "static")) {
            const std::string shared = without_leading_words(statement, {"static", "inline", "constexpr"});
            // Without a value it is defined outside the class ("int Counter::total = 0;").
            if (find_outside("=", shared).position > 0) declare_members(sim, record.name, parse_members(shared), {}, 0);
            continue;
        }
        // Instance members are only kept in the record here; instantiate_object declares them for
        // each object.
        for (MemberDeclaration member : parse_members(statement)) {
            // A const member set by the constructor's initialiser list takes its value there.
            if (starts_with_word(member.type, "const") && find_outside("=", member.declarator).position == 0)
                member.type = trim(std::string_view(member.type).substr(5));
            // The limit is checked before each member is added, so reaching it reports once and
            // drops the rest of this text.
            if (record.members.size() >= static_cast<std::size_t>(kMaxStructMembers)) {
                report_error(sim, "Sketch Error - more than 200 structure elements");
                return;
            }
            record.members.push_back(std::move(member));
        }
    }
}

// One line of the class body at the class's own depth. False once the body ends.
bool read_body_line(Simulator& sim, ClassRecord& record, std::string line, std::string& after_body)
{
    // The loop lets one line hold several items: after a method or a member statement, the text
    // that follows it is read in the same call.
    while (true) {
        line = without_access_labels(trim(line));
        if (line.empty()) return true;
        if (line.starts_with('#')) {
            const std::string directive = trim(std::string_view(line).substr(1));
            // Conditional directives and "#error" are passed over inside a class; others, such as
            // "#define", are run.
            if (!directive.starts_with("if") && !directive.starts_with("endif") && !directive.starts_with("else") &&
                !directive.starts_with("error"))
                dispatch_line(sim, line);
            return true;
        }
        if (starts_with_word(line, "enum")) {
            // substr(4) drops "enum"; for struct and union the text from the first space on drops
            // the keyword.
            declare_enum(sim, line.substr(4));
            return true;
        }
        if (starts_with_word(line, "struct") || starts_with_word(line, "union")) {
            declare_struct(sim, line.substr(line.find(' ')), starts_with_word(line, "union"));
            return true;
        }
        if (line.starts_with('}')) {
            // What follows the class's "}", such as " a, b;", goes to declare_class, which
            // declares those objects.
            after_body = before_statement_end(std::string_view(line).substr(1));
            return false;
        }
        if (is_method_line(line)) {
            line = read_method(sim, record, line);
            continue;
        }
        // Members up to the first ";", or up to the brace that ends the class.
        const Split end = find_outside(";", line);
        const Split close = find_outside("}", line);
        if (end.position > 0 && (close.position == 0 || end.position < close.position)) {
            read_members(sim, record, end.before);
            line = end.after;
            continue;
        }
        read_members(sim, record, close.before);
        if (close.position == 0) return true;
        after_body = before_statement_end(close.after);
        return false;
    }
}

// "Led(3)", "{3, 4}", "Led{3}" or "3": the constructor's argument text.
std::string constructor_arguments(const std::string& init)
{
    // The text between the first opening bracket and the last closing one: "Led(3)" gives "3" and
    // "{3, 4}" gives "3, 4". With no bracket the whole text is the argument, and an unclosed
    // bracket gives everything after it.
    const std::size_t open = init.find_first_of("({");
    if (open == std::string::npos) return init;
    const std::size_t close = init.find_last_of(")}");
    if (close == std::string::npos || close < open) return trim(std::string_view(init).substr(open + 1));
    return trim(std::string_view(init).substr(open + 1, close - open - 1));
}

// The object's slot and members; its constructor is queued (globals) or
// entered (locals) unless the object is made as a copy.
void instantiate_object(Simulator& sim, const std::string& name, int slot, const std::string& arguments,
                        bool construct = true)
{
    // object_slots maps a name to its ObjectTable index. A name seen before, such as a local
    // declared again on a later call, keeps its row and only takes the new class slot.
    auto& declarations = sim.declarations;
    const auto known = declarations.object_slots.find(name);
    if (known == declarations.object_slots.end()) {
        if (declarations.ObjectTable.size() >= static_cast<std::size_t>(kMaxObjects)) {
            report_error(sim, "Too many objects instantiated " + std::to_string(declarations.ObjectTable.size()));
            return;
        }
        declarations.object_slots.emplace(name, static_cast<int>(declarations.ObjectTable.size()));
        declarations.ObjectTable.push_back({name, slot});
    } else {
        declarations.ObjectTable[static_cast<std::size_t>(known->second)].class_slot = slot;
    }
    // The record is a copy, so no reference into ClassTable is held while declare_members
    // dispatches lines.
    const ClassRecord record = declarations.ClassTable[static_cast<std::size_t>(slot)];
    declare_members(sim, name, record.members, {}, 0);
    if (!construct) return;
    // The constructor is called as a method named like the class, e.g. "c.Counter(1)" for object c
    // of class Counter.
    const std::string call = name + "." + record.name + "(" + arguments + ")";
    // BlockLevel 0 means a global declaration. Once kMaxObjects constructors are queued, further
    // ones are dropped without a report.
    if (sim.blocks.BlockLevel == 0) {
        // Globals are constructed when setup() begins, in the order declared.
        if (declarations.ConstructorQueue.size() < static_cast<std::size_t>(kMaxObjects))
            declarations.ConstructorQueue.push_back({name, call});
        return;
    }
    call_function(sim, call, -1);
}

void declare_object(Simulator& sim, int slot, const std::string& piece)
{
    // The steps, in order: split at "=", hand pointers to declare_pointer_to_compound, drop a "&",
    // then take a "(" or "{" written after the name (as in "c(5)") as the initialiser.
    const std::string& class_name = sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name;
    const Split parts = find_outside("=", piece);
    std::string name = parts.before;
    std::string init = parts.position > 0 ? parts.after : "";
    if (declare_pointer_to_compound(sim, name, init)) return;
    if (name.starts_with('&')) name = trim(std::string_view(name).substr(1));
    if (parts.position == 0) {
        if (const std::size_t open = name.find_first_of("({"); open != std::string::npos && !name.ends_with(']')) {
            init = name.substr(open);
            name = trim(std::string_view(name).substr(0, open));
        }
    }
    // "leds[3] = {Led(3), Led(5), Led(6)}" makes leds[0], leds[1] and leds[2] with arguments "3",
    // "5" and "6". An open size takes the count from the list, and elements past the list get no
    // arguments.
    if (name.ends_with(']')) {
        const std::size_t open = name.find('[');
        const std::string base = trim(std::string_view(name).substr(0, open));
        const std::string size_text = trim(std::string_view(name).substr(open + 1, name.size() - open - 2));
        std::string list = trim(init);
        if (list.starts_with('{') && list.ends_with('}')) list = list.substr(1, list.size() - 2);
        const std::vector<std::string> elements = trim(list).empty() ? std::vector<std::string>{} : top_level_pieces(list);
        const std::int64_t count =
            size_text.empty() ? static_cast<std::int64_t>(elements.size()) : evaluate_argument(sim, size_text);
        // The count is also capped at kMaxObjects, and instantiate_object reports once the table
        // is full.
        for (std::int64_t k = 0; k < count && k <= kMaxObjects; ++k) {
            const std::string arguments =
                k < static_cast<std::int64_t>(elements.size()) ? constructor_arguments(elements[static_cast<std::size_t>(k)]) : "";
            instantiate_object(sim, base + "[" + std::to_string(k) + "]", slot, arguments);
        }
        return;
    }
    // When the initialiser names an object of the same class, the members are declared and then
    // copied from that object.
    if (class_of_object(sim, init) == slot) {
        // "Counter c = a;" copies a's members; no constructor of the class runs.
        instantiate_object(sim, name, slot, "", false);
        copy_struct(sim, name, init);
        return;
    }
    // "Led(3)", "(3)", "{3}" and "Led{3}" yield their inner text; any other initialiser, such as
    // "5" in "Counter c = 5", is passed whole as the single argument.
    if (init.starts_with(class_name + "(") || init.starts_with('(') || init.starts_with('{') ||
        init.starts_with(class_name + "{"))
        instantiate_object(sim, name, slot, constructor_arguments(init));
    else
        instantiate_object(sim, name, slot, init);
}

}  // namespace

// Text with a ";" and no "{" is a declaration ahead of the class and is passed over. Otherwise
// lines are joined until the "{", and the name runs up to the first space, "{" or ":".
void declare_class(Simulator& sim, std::string_view rest)
{
    std::string text = trim(rest);
    if (text.find('{') == std::string::npos && text.find(';') != std::string::npos) return;  // declared ahead
    join_until_char(sim, text, '{', " ");
    const std::size_t name_end = text.find_first_of(" {:");
    ClassRecord record;
    record.name = trim(std::string_view(text).substr(0, name_end));
    // "class Blinker : public Led": the base's members come first.
    const std::size_t brace = text.find('{');
    if (const std::size_t colon = text.find(':'); colon != std::string::npos && colon < brace) {
        // The base is the last word before the "{", so "public Led" gives "Led". A base that is no
        // known class is ignored, and its members are then not copied.
        const std::string base_text = trim(std::string_view(text).substr(colon + 1, brace - colon - 1));
        const std::string base = base_text.substr(base_text.find_last_of(' ') == std::string::npos ? 0 : base_text.find_last_of(' ') + 1);
        if (const int base_slot = class_slot_of(sim, base); base_slot >= 0) {
            record.members = sim.declarations.ClassTable[static_cast<std::size_t>(base_slot)].members;
            record.base = base;
        }
    }
    // A class declared again keeps its slot, and its record is replaced at the end. When the table
    // is full, the body is skipped so that its lines are not read as statements.
    int slot = class_slot_of(sim, record.name);
    if (slot < 0 && sim.declarations.ClassTable.size() >= static_cast<std::size_t>(kMaxClasses)) {
        report_error(sim, "Sketch Error - more than " + std::to_string(kMaxClasses) + " classes: " + record.name);
        skip_body(sim, text);
        return;
    }
    // Registered before the body is read, so a member of the class's own type is known.
    if (slot < 0) {
        slot = static_cast<int>(sim.declarations.ClassTable.size());
        sim.declarations.ClassTable.push_back({record.name, {}, record.base});
        sim.declarations.class_slots.emplace(record.name, slot);
    }
    // The text after the header's "{" is the first body line. depth goes above 1 only while a
    // nested block is being passed over; those lines are counted, not read, and reading resumes on
    // the line after the one that brings depth back to 1.
    std::string line = text.substr(brace + 1);
    std::string after_body;
    int depth = 1;
    while (true) {
        if (depth == 1 && !opens_nested_block(line)) {
            if (!read_body_line(sim, record, line, after_body)) break;
        } else {
            depth = count_braces(line, depth);
            if (depth <= 0) break;
        }
        if (on_last_line(sim)) {
            report_error(sim, "Sketch Error - missing end bracket for class " + record.name);
            break;
        }
        next_line(sim);
        line = get_line(sim);
    }
    // The finished record replaces the placeholder that was registered with no members.
    sim.declarations.ClassTable[static_cast<std::size_t>(slot)] = record;
    // "class Led { ... } a, b;" declares a and b as "Led a, b".
    if (!after_body.empty()) declare_objects(sim, record.name + " " + after_body);
}

// The text must start with a known class name followed by more text. A "(", ":" or "." after the
// name (a call, a qualified name or a member access) means no declaration, and false sends the
// line elsewhere.
bool declare_objects(Simulator& sim, std::string_view text_in)
{
    if (sim.declarations.class_slots.empty()) return false;  // most sketches declare no class
    const std::string_view text = trim_view(text_in);
    std::size_t length = 0;
    while (length < text.size() && is_name_char(text[length])) ++length;
    if (length == 0 || length >= text.size()) return false;
    const int slot = class_slot_of(sim, text.substr(0, length));
    if (slot < 0) return false;
    std::string rest(text.substr(length));
    // A brace list left open on this line is joined with the following lines before the pieces are
    // split at commas.
    if (rest.find('{') != std::string::npos && count_braces(rest, 0) > 0) rest = join_braced_lines(sim, rest);
    rest = before_statement_end(rest);
    if (rest.empty() || rest.front() == '(' || rest.front() == ':' || rest.front() == '.') return false;
    for (const std::string& piece : top_level_pieces(rest))
        if (!piece.empty()) declare_object(sim, slot, piece);
    return true;
}

// -1 both when no class exists and when the name is none of them.
int class_slot_of(const Simulator& sim, std::string_view class_name)
{
    const auto& slots = sim.declarations.class_slots;
    if (slots.empty()) return -1;
    const auto found = slots.find(std::string(class_name));
    return found == slots.end() ? -1 : found->second;
}

// Like instantiate_object's slot handling, but it declares no members and runs no constructor: the
// name only gains a class, so method calls on it resolve.
void alias_object(Simulator& sim, const std::string& name, const std::string& class_name)
{
    const int slot = class_slot_of(sim, class_name);
    if (slot < 0) return;
    auto& declarations = sim.declarations;
    if (const auto known = declarations.object_slots.find(name); known != declarations.object_slots.end()) {
        declarations.ObjectTable[static_cast<std::size_t>(known->second)].class_slot = slot;
        return;
    }
    if (declarations.ObjectTable.size() >= static_cast<std::size_t>(kMaxObjects)) {
        report_error(sim, "Too many objects instantiated " + std::to_string(declarations.ObjectTable.size()));
        return;
    }
    declarations.object_slots.emplace(name, static_cast<int>(declarations.ObjectTable.size()));
    declarations.ObjectTable.push_back({name, slot});
}

// Chained through object_slots to the ObjectTable row's class_slot; -1 for any name that was never
// made an object.
int class_of_object(const Simulator& sim, std::string_view object)
{
    const auto& declarations = sim.declarations;
    if (declarations.object_slots.empty()) return -1;
    const auto found = declarations.object_slots.find(std::string(object));
    if (found == declarations.object_slots.end()) return -1;
    return declarations.ObjectTable[static_cast<std::size_t>(found->second)].class_slot;
}

// A static empty string is returned by reference, so the result can be held in every case. Levels
// outside 0 to kLevelCount - 1 count as "no method running".
const std::string& current_receiver(const Simulator& sim)
{
    static const std::string none;
    const int level = sim.variables.function_level();
    if (level < 0 || level >= kLevelCount) return none;
    return sim.calls.Receiver[static_cast<std::size_t>(level)];
}

// The lookup order: a local of the running method, then "receiver.name" (or its element
// "receiver.name[0]" for a member array), then the static "Class.name", then for "obj.member" the
// static "Class.member". In every other case the name comes back unchanged.
std::string object_member_name(Simulator& sim, const std::string& name)
{
    if (sim.declarations.ObjectTable.empty()) return name;
    const std::string& receiver = current_receiver(sim);
    const std::size_t dot = name.find('.');
    if (receiver.empty() && dot == std::string::npos) return name;
    VariableTable& table = sim.variables;
    const RowHit hit = row_search(sim, name);
    // The guard is made after the first search, so only the member lookups below run with it; it
    // stays in place until the function returns.
    const AllScopesVisible callers_too(table);
    if (!receiver.empty()) {
        // The running method's own locals and parameters hide its members.
        const int level = table.function_level();
        // Entries of the current function level lie at or after LevelCounts for their row. With a
        // count of 5 and a hit at index 7, the name is the method's own and hides a member of the
        // same name.
        const bool local = hit.found() && hit.row <= kScopedRows && hit.index >= table.LevelCounts(level, hit.row);
        if (local) return name;
        const std::string member = receiver + "." + name;
        if (row_search(sim, member).found() || row_search(sim, member + "[0]").found()) return member;
        if (const int slot = class_of_object(sim, receiver); slot >= 0) {
            const std::string shared = sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name + "." + name;
            if (row_search(sim, shared).found()) return shared;
        }
    }
    // Outside a method, a name that already has an entry, or one with no dot, is used as written.
    if (hit.found() || dot == std::string::npos) return name;
    if (const int slot = class_of_object(sim, std::string_view(name).substr(0, dot)); slot >= 0) {
        // "c.total", where total is static in Counter, becomes "Counter.total".
        const std::string shared = sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name + name.substr(dot);
        if (row_search(sim, shared).found()) return shared;
    }
    return name;
}

// "Mode::A" and "Counter::total" first become "Mode.A" and "Counter.total". Inside a method,
// "this->pin" with receiver "led1" becomes "led1.pin".
std::string with_object_names(const Simulator& sim, std::string_view text)
{
    std::string result = qualified_names_as_members(sim, text);
    const std::string& receiver = current_receiver(sim);
    if (receiver.empty()) return result;
    for (std::size_t at = result.find("this->"); at != std::string::npos; at = result.find("this->", at)) {
        // "this->" that ends a longer name, as in "xthis->", is left alone.
        if (at > 0 && is_name_char(result[at - 1])) {
            at += 6;
            continue;
        }
        result.replace(at, 6, receiver + ".");
        // The search resumes after the inserted text, so the receiver's own characters are not
        // searched again.
        at += receiver.size() + 1;
    }
    return result;
}

// This runs only at block level 1 during setup. ConstructorIndex persists between calls, so each
// call resumes the queue where the last one stopped.
bool run_queued_constructor(Simulator& sim)
{
    auto& declarations = sim.declarations;
    if (!sim.executor.SetupPhase || sim.blocks.BlockLevel != 1) return false;
    while (declarations.ConstructorIndex < declarations.ConstructorQueue.size()) {
        const QueuedConstructor next = declarations.ConstructorQueue[declarations.ConstructorIndex++];
        const int level = sim.blocks.BlockLevel;
        // The constructor before this one has returned; its record is done with.
        forget_pending_calls(sim, level);
        sim.calls.ConstructorCall = true;
        // ConstructorCall is true only while the call is being set up. A constructor that enters a
        // body changes BlockLevel, and true is returned so that the body runs; one that does not
        // enter is passed over and the next is tried.
        const bool entered = call_function(sim, next.call, -1);
        sim.calls.ConstructorCall = false;
        if (entered && sim.blocks.BlockLevel != level) return true;
    }
    return false;
}

// Works only while a method has a receiver. ": pin(p), on(false) {" runs "pin = p" and then "on =
// false" in written order.
void run_member_initialisers(Simulator& sim, std::string_view header)
{
    const std::size_t paren = header.find('(');
    if (paren == std::string_view::npos || current_receiver(sim).empty()) return;
    const std::size_t close = paren + static_cast<std::size_t>(match_paren(header.substr(paren)));
    if (close >= header.size()) return;
    std::string list = trim(header.substr(close));
    if (!list.starts_with(':')) return;
    // The list keeps what lies between the ":" and the first "{", or runs to the end when there is
    // no "{".
    list = trim(std::string_view(list).substr(1, list.find('{') == std::string::npos ? std::string::npos : list.find('{') - 1));
    for (const std::string& piece : top_level_pieces(list)) {
        const std::size_t open = piece.find_first_of("({");
        if (open == std::string::npos) continue;
        const std::string member = trim(std::string_view(piece).substr(0, open));
        // Pieces with no bracket, and a base class's constructor written in the list, assign
        // nothing.
        if (class_slot_of(sim, member) >= 0) continue;  // a base class's constructor
        const std::string value = constructor_arguments(piece.substr(open));
        if (!member.empty() && !value.empty()) execute_pooled(sim, member + " = " + value);
    }
}

}  // namespace pinwright
