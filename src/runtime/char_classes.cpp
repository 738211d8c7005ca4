// The character-class built-ins (isAlpha, isDigit ...). The ranges follow the
// board's library, which is why isPunct counts the space but not ':'.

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
    const bool digit = within(c, 48, 57);
    const bool upper = within(c, 65, 90);
    const bool lower = within(c, 97, 122);
    switch (member) {
    case kAlphaNumeric: return digit || upper || lower;
    case kAlpha: return upper || lower;
    case kAscii: return c < 128;
    case kWhitespace: return c == 32;
    case kControl: return c < 32;
    case kDigit: return digit;
    case kGraph: return within(c, 33, 127);
    case kLowerCase: return lower;
    case kPrintable: return within(c, 32, 127);
    case kPunct: return within(c, 32, 47);
    case kSpace: return c == 32;
    case kUpperCase: return upper;
    case kHexadecimalDigit: return digit || within(c, 65, 70) || within(c, 97, 102);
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
