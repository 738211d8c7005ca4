#pragma once
// Structures, unions, enumerations and typedefs. A structure type is a row-15
// entry whose Text keeps its member declarations; a variable of the type is
// one entry per member, named "variable.member". Enumerators are defines.

#include "declarations/declaration_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// "Point { int x; int y; } p;", "Point p = {1, 2};", "Point *pp = &p;" (the
// text after "struct" or "union").
void declare_struct(Simulator& sim, std::string_view rest, bool is_union);
// A text that starts with a structure type name: its variables. False when no type matched.
bool declare_struct_variable(Simulator& sim, std::string_view text);
// "Color {RED, GREEN = 5, BLUE} c;", "class Mode {A, B};", "Color c = RED;".
void declare_enum(Simulator& sim, std::string_view rest);
// A text that starts with a declared enumeration type: its variables. False otherwise.
bool declare_enum_variable(Simulator& sim, std::string_view text);
void declare_typedef(Simulator& sim, std::string_view rest);
// The text with a leading typedef name put back as its definition; none when
// the text starts with no typedef name.
std::optional<std::string> typedef_substituted(const Simulator& sim, std::string_view text);
// The value type a cast to the sketch's own type words gives, "(Mode)" of an
// enumeration or "(level_t)" of a typedef; 0 for words naming no such type.
int sketch_cast_type(const Simulator& sim, std::string_view words);

// "*p" with an optional initialiser "&q": a String entry naming what it
// points to. False when the declarator is no pointer.
bool declare_pointer_to_compound(Simulator& sim, const std::string& declarator, const std::string& init);

// The text with the following lines appended until its braces balance (and
// at least one opened); the literals of the lines taken are pooled.
std::string join_braced_lines(Simulator& sim, std::string text);

// The member declarations of a member list text such as "int x, y; long t = 5;".
std::vector<MemberDeclaration> parse_members(std::string_view list);
// Declares "variable.member" for each member; `values` are the brace-list
// elements in member order (a member without one keeps its own initialiser).
void declare_members(Simulator& sim, const std::string& variable, const std::vector<MemberDeclaration>& members,
                     const std::vector<std::string>& values, int extra_flags);

// The row-15 slot of a structure type, 0 when the name is none.
int struct_type_slot(const Simulator& sim, std::string_view name);
// Members of a structure type.
std::vector<MemberDeclaration> struct_members(const Simulator& sim, std::string_view type);
// The names under a variable of the type, each starting with "." (".x", ".pos.y", ".v[2]").
std::vector<std::string> member_leaves(Simulator& sim, std::string_view type);
// The structure type of a variable whose member entries exist, or "".
std::string struct_type_of(Simulator& sim, std::string_view variable);
// Copies every member of `from` (a variable, or a returned structure) into
// the member of the same name under `to`; false when `to` is no structure
// variable or `from` has none of its members.
bool copy_struct(Simulator& sim, const std::string& to, const std::string& from);
// A function returning a structure leaves this text as its value; the
// caller's line then copies the members kept by keep_returned_structure.
inline constexpr std::string_view kReturnedStructure = "zzzreturned";
// Keeps the members of a structure variable as a function's result; false
// when the text names no structure variable.
bool keep_returned_structure(Simulator& sim, const std::string& variable);
// Whether the text is the pooled literal standing for a returned structure.
bool names_returned_structure(const Simulator& sim, std::string_view text);

// Bytes of a structure type, a structure variable or an array of them; 0 for neither.
std::int64_t struct_size(Simulator& sim, std::string_view name);
// The byte size of a type word of the board; 0 for other words.
int size_of_type_word(std::string_view type);

// After a write to a union member: the other members take the value, cut to their types.
void sync_union(Simulator& sim, int row, int index);

// "Color::RED" and "Counter::count" read as "Color.RED" and "Counter.count"
// for declared enumerations and classes. The text itself when none occurs.
std::string qualified_names_as_members(const Simulator& sim, std::string_view text);

}  // namespace pinwright
