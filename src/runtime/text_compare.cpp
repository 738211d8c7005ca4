// strcmp, strncmp and strtok: the C-string built-ins of the character family.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

namespace {

// The member numbers that the three built-ins pass to char_function, and that
// text_compare_function tests to choose strtok or the limited compare.
enum TextMember { kStrcmp = 14, kStrncmp = 15, kStrtok = 16 };

std::string text_of(Simulator& sim, const ArgSplit& call, int k)
{
    if (k >= call.count) return {};
    // Cleared first, so text left by an earlier evaluation cannot stand in for this argument if it
    // writes none; a missing argument gives the empty string.
    sim.registers.TextResult.clear();
    evaluate_argument(sim, call.args[k]);
    return sim.registers.TextResult;
}

std::int64_t compare_texts(Simulator& sim, const ArgSplit& call, bool limited)
{
    ValueRegisters& reg = sim.registers;
    std::string a = text_of(sim, call, 0);
    std::string b = text_of(sim, call, 1);
    // strncmp cuts both texts to its count before comparing: "abc" and "abd" with 2 both become
    // "ab" and compare equal; a negative count keeps nothing, so any two texts compare equal.
    if (limited && call.count > 2) {
        const std::int64_t m = evaluate_argument(sim, call.args[2]);
        const std::size_t keep = m < 0 ? 0 : static_cast<std::size_t>(m);
        if (a.size() > keep) a.resize(keep);
        if (b.size() > keep) b.resize(keep);
    }
    reg.TextResult.clear();
    reg.ResultType = 4;
    const int order = a.compare(b);
    // Only the sign of the comparison is kept, as -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// The first delimiter of d (in d's order) that occurs in s ends the token. A
// text holding none of them is a token on its own.
std::int64_t first_token(Simulator& sim, const ArgSplit& call)
{
    const std::string s = text_of(sim, call, 0);
    const std::string d = text_of(sim, call, 1);
    std::string token = s;
    // With s "a,b;c" and d ";,", ';' is tried first and occurs, so the token is "a,b". Nothing of
    // s is kept for a later call.
    for (const char delimiter : d) {
        if (s.find(delimiter) == std::string::npos) continue;
        token = split_at(std::string_view(&delimiter, 1), s).before;
        break;
    }
    ValueRegisters& reg = sim.registers;
    reg.TextResult = token;
    reg.ResultType = 7;
    return 0;
}

}  // namespace

std::int64_t text_compare_function(Simulator& sim, int member, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (member == kStrtok) return first_token(sim, call);
    return compare_texts(sim, call, member == kStrncmp);
}

std::int64_t builtin_strcmp(Simulator& sim, std::string_view text) { return char_function(sim, kStrcmp, text); }
std::int64_t builtin_strncmp(Simulator& sim, std::string_view text) { return char_function(sim, kStrncmp, text); }
std::int64_t builtin_strtok(Simulator& sim, std::string_view text) { return char_function(sim, kStrtok, text); }

}  // namespace pinwright
