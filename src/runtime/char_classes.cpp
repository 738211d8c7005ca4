// The character-class built-ins (isAlpha, isDigit ...), with the C library's
// classes as the board has them: isWhitespace is a blank (space or tab),
// isSpace any white space, isPunct every printable that is no letter, digit
// or space. Also the C library's own isalpha ... toupper, tolower.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

// Members are numbered from 1 up to kHexadecimalDigit (13). char_function passes numbers from 14
// on to text_compare_function.
enum CharMember {
    kAlphaNumeric = 1, kAlpha, kAscii, kWhitespace, kControl, kDigit, kGraph,
    kLowerCase, kPrintable, kPunct, kSpace, kUpperCase, kHexadecimalDigit,
};

bool within(std::int64_t c, std::int64_t low, std::int64_t high) { return c >= low && c <= high; }

// The Arduino-style yes/no test. kSpace covers '\t'..'\r' (9..13) plus the space. kPunct is every
// graphic character that is not alphanumeric, so '@' (64) counts. Values outside 0..127 fail every
// class, negatives included.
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

// The board's C library answers "yes" not with 1 but with the byte its test
// left behind: the character's distance below the end of its range, taken
// modulo 256 (isalpha('a') is 230, 'a' - ('z' + 1)); a space is its own code.
// Sketches print these, so they are kept. Arguments outside 0..255 (EOF)
// belong to no class.
std::int64_t below(std::int64_t c, std::int64_t end) { return (c - end) & 0xff; }

// kAscii is tested before the 0..255 range check, so it answers 1 or 0 for any value. Every other
// class gives 0 outside 0..255. A range answer c - end, masked to a byte, is never 0, because each
// range is shorter than 256.
std::int64_t c_class(int member, std::int64_t c)
{
    if (member == kAscii) return within(c, 0, 127) ? 1 : 0;
    if (!within(c, 0, 255)) return 0;
    const bool digit = within(c, '0', '9');
    const bool upper = within(c, 'A', 'Z');
    const bool lower = within(c, 'a', 'z');
    // Upper-case letters are folded so both cases are measured against 'z' + 1. 'A' (65) folds to
    // 97, and 97 - 123 = -26 gives 230, the same answer as 'a'.
    const std::int64_t folded = upper ? c + ('a' - 'A') : c;
    switch (member) {
    case kAlpha: return upper || lower ? below(folded, 'z' + 1) : 0;
    // Measured against 'Z' + 1: 'A' gives 65 - 91 = -26, so 230, while 'Z' gives 255.
    case kUpperCase: return upper ? below(c, 'Z' + 1) : 0;
    case kLowerCase: return lower ? below(c, 'z' + 1) : 0;
    case kDigit: return digit ? 1 : 0;
    // A digit is measured against '9' + 1, so '0' gives 48 - 58 = -10, i.e. 246. Letters take
    // isalpha's answer.
    case kAlphaNumeric: return digit ? below(c, '9' + 1) : c_class(kAlpha, c);
    case kHexadecimalDigit:
        if (digit) return below(c, '9' + 1);
        // Hex letters of either case are measured against 'f' + 1: 'a' gives 250 and 'F' (folded
        // to 'f') gives 255.
        return within(folded, 'a', 'f') ? below(folded, 'f' + 1) : 0;
    case kSpace:
        // The space answers 32. '\t' gives 9 - 14 = -5, i.e. 251.
        if (c == ' ') return c;
        return within(c, '\t', '\r') ? below(c, '\r' + 1) : 0;
    // isblank answers with the character itself: 32 for a space, 9 for a tab.
    case kWhitespace: return c == ' ' || c == '\t' ? c : 0;
    case kPunct: return in_class(kPunct, c) ? 1 : 0;
    // ' ' gives 32 - 127 = -95, i.e. 161, and '~' gives 255. isgraph uses the same end.
    case kPrintable: return within(c, 32, 126) ? below(c, 127) : 0;
    case kGraph: return within(c, 33, 126) ? below(c, 127) : 0;
    case kControl:
        // DEL answers 127. The other controls are measured against 32, so '\0' gives 224.
        if (c == 127) return c;
        return within(c, 0, 31) ? below(c, 32) : 0;
    default: return 0;
    }
}

enum class CaseChange { kToUpper, kToLower, kToAscii };

// The argument is cut to a signed 16-bit value as a board int holds it. 65536 + 65 becomes 'A',
// and -1 (EOF) stays -1 and so belongs to no class.
std::int64_t c_character(Simulator& sim, std::string_view text, int member)
{
    const ArgSplit call = split_call(text);
    const std::int64_t c = call.count > 0 ? evaluate_argument(sim, call.args[0]) : 0;
    sim.registers.ResultType = 4;
    return c_class(member, static_cast<std::int16_t>(c));
}

// toupper and tolower change only ASCII letters, so toupper('1') stays 49. toascii keeps the low 7
// bits: 200 gives 72, and -1 (after the 16-bit cut) gives 127.
std::int64_t c_case(Simulator& sim, std::string_view text, CaseChange change)
{
    const ArgSplit call = split_call(text);
    const std::int64_t c = call.count > 0 ? static_cast<std::int16_t>(evaluate_argument(sim, call.args[0])) : 0;
    sim.registers.ResultType = 4;
    switch (change) {
    case CaseChange::kToUpper: return within(c, 'a', 'z') ? c - ('a' - 'A') : c;
    case CaseChange::kToLower: return within(c, 'A', 'Z') ? c + ('a' - 'A') : c;
    case CaseChange::kToAscii: return c & 0x7f;
    }
    return c;
}

}  // namespace

// The Arduino-style isX answers 1 or 0. Unlike the C library versions, the value is not cut to 16
// bits, so 321 is not alpha. The first argument is evaluated before the member number is checked.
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

// The C library's own tests, answering with c_class's byte values rather than 1.
std::int64_t builtin_c_isalpha(Simulator& sim, std::string_view text) { return c_character(sim, text, kAlpha); }
std::int64_t builtin_c_isupper(Simulator& sim, std::string_view text) { return c_character(sim, text, kUpperCase); }
std::int64_t builtin_c_islower(Simulator& sim, std::string_view text) { return c_character(sim, text, kLowerCase); }
std::int64_t builtin_c_isdigit(Simulator& sim, std::string_view text) { return c_character(sim, text, kDigit); }
std::int64_t builtin_c_isalnum(Simulator& sim, std::string_view text) { return c_character(sim, text, kAlphaNumeric); }
std::int64_t builtin_c_isxdigit(Simulator& sim, std::string_view text) { return c_character(sim, text, kHexadecimalDigit); }
std::int64_t builtin_c_isspace(Simulator& sim, std::string_view text) { return c_character(sim, text, kSpace); }
std::int64_t builtin_c_isblank(Simulator& sim, std::string_view text) { return c_character(sim, text, kWhitespace); }
std::int64_t builtin_c_ispunct(Simulator& sim, std::string_view text) { return c_character(sim, text, kPunct); }
std::int64_t builtin_c_isprint(Simulator& sim, std::string_view text) { return c_character(sim, text, kPrintable); }
std::int64_t builtin_c_isgraph(Simulator& sim, std::string_view text) { return c_character(sim, text, kGraph); }
std::int64_t builtin_c_iscntrl(Simulator& sim, std::string_view text) { return c_character(sim, text, kControl); }
std::int64_t builtin_c_isascii(Simulator& sim, std::string_view text) { return c_character(sim, text, kAscii); }
std::int64_t builtin_c_toascii(Simulator& sim, std::string_view text) { return c_case(sim, text, CaseChange::kToAscii); }
std::int64_t builtin_c_toupper(Simulator& sim, std::string_view text) { return c_case(sim, text, CaseChange::kToUpper); }
std::int64_t builtin_c_tolower(Simulator& sim, std::string_view text) { return c_case(sim, text, CaseChange::kToLower); }

}  // namespace pinwright
