// The character-class built-ins (isAlpha, isDigit ...), with the C library's
// classes as the board has them: isWhitespace is a blank (space or tab),
// isSpace any white space, isPunct every printable that is no letter, digit
// or space.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

enum CharMember {
    kAlphaNumeric = 1, kAlpha, kAscii, kWhitespace, kControl, kDigit, kGraph,
    kLowerCase, kPrintable, kPunct, kSpace, kUpperCase, kHexadecimalDigit,
};

bool within(std::int64_t c, std::int64_t low, std::int64_t high) { return c >= low && c <= high; }

bool in_class(int member, std::int64_t c)
{
    const bool digit = within(c, '0', '9');
    const bool upper = within(c, 'A', 'Z');
    const bool lower = within(c, 'a', 'z');
    const bool graph = within(c, 33, 126);
    switch (member) {
    case kAlphaNumeric: return digit || upper || lower;
    case kAlpha: return upper || lower;
    case kAscii: return within(c, 0, 127);
    case kWhitespace: return c == ' ' || c == '\t';
    case kControl: return within(c, 0, 31) || c == 127;
    case kDigit: return digit;
    case kGraph: return graph;
    case kLowerCase: return lower;
    case kPrintable: return within(c, 32, 126);
    case kPunct: return graph && !(digit || upper || lower);
    case kSpace: return c == ' ' || within(c, '\t', '\r');
    case kUpperCase: return upper;
    case kHexadecimalDigit: return digit || within(c, 'A', 'F') || within(c, 'a', 'f');
    default: return false;
    }
}

}  // namespace

std::int64_t char_function(Simulator& sim, int member, std::string_view text)
{
    const ArgSplit call = split_call(text);
    std::int64_t c = 0;
    if (call.count > 0) c = evaluate_argument(sim, call.args[0]);
    if (member >= 14) return text_compare_function(sim, member, text);
    sim.registers.ResultType = 4;
    return in_class(member, c) ? 1 : 0;
}

std::int64_t builtin_isAlphaNumeric(Simulator& sim, std::string_view text) { return char_function(sim, kAlphaNumeric, text); }
std::int64_t builtin_isAlpha(Simulator& sim, std::string_view text) { return char_function(sim, kAlpha, text); }
std::int64_t builtin_isAscii(Simulator& sim, std::string_view text) { return char_function(sim, kAscii, text); }
std::int64_t builtin_isWhitespace(Simulator& sim, std::string_view text) { return char_function(sim, kWhitespace, text); }
std::int64_t builtin_isControl(Simulator& sim, std::string_view text) { return char_function(sim, kControl, text); }
std::int64_t builtin_isDigit(Simulator& sim, std::string_view text) { return char_function(sim, kDigit, text); }
std::int64_t builtin_isGraph(Simulator& sim, std::string_view text) { return char_function(sim, kGraph, text); }
std::int64_t builtin_isLowerCase(Simulator& sim, std::string_view text) { return char_function(sim, kLowerCase, text); }
std::int64_t builtin_isPrintable(Simulator& sim, std::string_view text) { return char_function(sim, kPrintable, text); }
std::int64_t builtin_isPunct(Simulator& sim, std::string_view text) { return char_function(sim, kPunct, text); }
std::int64_t builtin_isSpace(Simulator& sim, std::string_view text) { return char_function(sim, kSpace, text); }
std::int64_t builtin_isUpperCase(Simulator& sim, std::string_view text) { return char_function(sim, kUpperCase, text); }
std::int64_t builtin_isHexadecimalDigit(Simulator& sim, std::string_view text)
{
    return char_function(sim, kHexadecimalDigit, text);
}

}  // namespace pinwright
