// Recognising a declaration by the type or qualifier word that starts it.

#include "declarations/declarations.h"

#include "declarations/declaration_internal.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/first_char_index.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

#include <span>
#include <string>

namespace pinwright {

namespace {

enum class Outcome {
    Declared,        // handled: the rest of the line after ";" is declared too
    Redispatched,    // the text went through the line dispatcher again, rest and all
    Declined,        // not this word's: the next type word is tried
    NotDeclaration,  // the whole text is no declaration
};

constexpr int kVoidCode = 0;
constexpr int kHardwareSerialCode = 44;
constexpr int kStructCode = 15;
constexpr int kLastPrefixedCode = 50;   // words whose declarators take the ClassPrefix
constexpr int kWordCode = 31;
constexpr int kLocalCode = 19;          // the words below it take setup()'s level bits

// Words accepted where they stand and otherwise ignored: access labels,
// storage and linkage words, template headers.
bool is_ignored_word(int code)
{
    switch (code) {
    case 34: case 35: case 36: case 37: case 38: case 40: case 51: case 52: case 66: case 68:
        return true;
    default:
        return false;
    }
}

Outcome declare_variables(Simulator& sim, int code, const std::string& rest)
{
    const RowOfType target = row_of_type(code);
    // "word(x)" is the conversion function, not a declaration; in
    // "word w = word(a, b)" only the value calls it.
    if (code == kWordCode && split_at("=", rest).before.find('(') != std::string::npos) return Outcome::Declined;
    if (target.unsigned_bit) sim.registers.DeclFlags |= static_cast<int>(kFlagUnsigned);
    declare_scalar(sim, rest, target.row);
    return Outcome::Declared;
}

Outcome act_on_word(Simulator& sim, int code, std::string_view text, const std::string& rest)
{
    // A function header, not a declaration. loop() is entered when setup()
    // ends, so a "loop" header needs nothing from here.
    if (code == kVoidCode) return Outcome::NotDeclaration;
    if (row_of_type(code).row != 0) return declare_variables(sim, code, rest);
    if (code == kHardwareSerialCode) {
        // A serial pointer is kept as a String naming the port.
        declare_scalar(sim, "*" + rest, kCharRow);
        return Outcome::Declared;
    }
    if (is_qualifier_word(code))
        return declare_qualified(sim, code, text, rest) ? Outcome::Redispatched : Outcome::NotDeclaration;
    if (is_ignored_word(code)) return Outcome::Declared;
    if (hand_over_type_declaration(sim, code, rest)) return Outcome::Declared;
    return Outcome::Declined;
}

// More declarations on the same text, after its first ";".
void declare_rest_of_line(Simulator& sim, std::string_view text)
{
    const Split end = find_outside(";", text);
    if (end.position > 0 && !end.after.empty()) declare_line(sim, end.after);
}

// Text that starts with no type word: declarations of the sketch's own types,
// and a few words that are accepted and ignored.
bool declare_without_type_word(Simulator& sim, std::string_view text)
{
    if (hand_over_named_type_declaration(sim, text)) return true;
    return text.starts_with("operator") || text.starts_with("using ");
}

const FirstCharIndex& type_word_index()
{
    static const FirstCharIndex index(std::span(TypeKeywords.data(), kTypeWordCount),
                                      [](std::string_view word) { return word; });
    return index;
}

// Whether the bracket a type word is followed by holds one argument: the
// commas of "float(constrain(x, 0, 1))" are its inner call's.
bool single_argument(const std::string& rest)
{
    const int close = rest.front() == '(' ? match_paren(rest) : 0;
    if (close < 2 || static_cast<std::size_t>(close) > rest.size()) return rest.find(',') == std::string::npos;
    return top_level_pieces(std::string_view(rest).substr(1, static_cast<std::size_t>(close) - 2)).size() <= 1;
}

}  // namespace

bool declare_line(Simulator& sim, std::string_view trimmed_text)
{
    // Most statements start with no type word: the text is looked at, not copied.
    const std::string_view text = trim_view(trimmed_text);
    ValueRegisters& registers = sim.registers;
    for (const int code : type_word_index().candidates(text)) {
        const std::string_view word = TypeKeywords[static_cast<std::size_t>(code)];
        if (!text.starts_with(word)) continue;
        const std::string_view after = text.substr(word.size());
        if (!after.empty() && after.front() != '{' && static_cast<unsigned char>(after.front()) > '0')
            continue;
        std::string rest = trim(after);
        // "word = s", "word.length()", "word += s": a variable named like the type word.
        if (!rest.empty() && std::string_view("=.+-/%!<>|^[").find(rest.front()) != std::string_view::npos) continue;
        if (!rest.empty() && (rest.front() == '(' || rest.front() == ')')) {
            // A cast or conversion such as "int(x)"; with several arguments,
            // "String(x, 2)", it is a call.
            registers.CastType = single_argument(rest) ? code : 0;
            continue;
        }
        const int flags_before = registers.DeclFlags;
        if (sim.executor.SetupPhase && code < kLocalCode)
            registers.DeclFlags = (registers.DeclFlags & ~static_cast<int>(kFlagLevelMask)) |
                                  current_level_bits(sim);
        const std::string& prefix = sim.declarations.ClassPrefix;
        if (!prefix.empty() && code <= kLastPrefixedCode && split_at("=", rest).before.find(' ') == std::string::npos)
            rest = prefix + "." + rest;

        registers.Declined = 0;
        const Outcome outcome = act_on_word(sim, code, text, rest);
        if (outcome == Outcome::NotDeclaration || outcome == Outcome::Declined) {
            // Bits taken for a declaration that did not happen must not reach the next one.
            registers.DeclFlags = flags_before;
            if (outcome == Outcome::NotDeclaration) return false;
            continue;
        }
        if (outcome == Outcome::Declared && code != kStructCode) declare_rest_of_line(sim, text);
        return true;
    }
    return declare_without_type_word(sim, text);
}

}  // namespace pinwright
