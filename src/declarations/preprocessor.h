#pragma once
// Directives and the line dispatcher. There is no separate preprocessing pass:
// a directive acts when its line is dispatched, at the sketch scan or while
// the sketch runs. Defines live in the define row of the variable table;
// conditionals skip lines by moving the current line forward.

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// One directive or declaration text; true when handled.
bool dispatch_line(Simulator& sim, std::string_view trimmed_text);

// The texts after the directive words.
void define_directive(Simulator& sim, std::string_view text);
void undef_directive(Simulator& sim, std::string_view text);
void ifdef_directive(Simulator& sim, std::string_view text);
void ifndef_directive(Simulator& sim, std::string_view text);
void if_directive(Simulator& sim, std::string_view text);
void else_directive(Simulator& sim, std::string_view text);
void elif_directive(Simulator& sim, std::string_view text);
void endif_directive(Simulator& sim, std::string_view text);
void warning_directive(Simulator& sim, std::string_view text);
void error_directive(Simulator& sim, std::string_view text);

// Moves the current line over a branch not taken, up to its #endif, or up to
// an #else / #elif of the same level (then ReprocessLine is set).
void skip_conditional(Simulator& sim);

// The text with continuation lines (a trailing backslash) appended; advances
// the current line over the lines taken.
std::string join_continuation(Simulator& sim, std::string_view text);

// A function-like define such as MAX(a, b) with its parts.
struct FunctionLikeMacro {
    int index = 0;                        // its index in the define row
    std::string signature;                // the stored name, e.g. "MAX(a, b)"
    std::string name;                     // the text in front of the list, e.g. "MAX"
    std::vector<std::string> parameters;  // e.g. "a", "b"
    std::string body;                     // the replacement text
};

// The function-like defines in table order (undefined ones left out).
std::vector<FunctionLikeMacro> function_like_macros(const Simulator& sim);

}  // namespace pinwright
