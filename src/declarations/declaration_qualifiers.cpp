// Qualifier and storage words: each adds its bit to DeclFlags and the text
// without the word goes through the line dispatcher again, so qualifiers
// collect in any order before the type word is reached.

#include "declarations/declaration_internal.h"

#include "declarations/preprocessor.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"

#include <string>

namespace pinwright {

namespace {

constexpr int kUnsignedCode = 13;
constexpr int kStaticCode = 16;
constexpr int kVolatileCode = 17;
constexpr int kConstCode = 18;
constexpr int kLocalCode = 19;
constexpr int kSignedCode = 41;
constexpr int kProgmemCode = 42;

// "unsigned x" and "signed x" mean int.
std::string with_default_type(std::string text)
{
    if (leading_type_code(text) < 0) text = "int " + text;
    return text;
}

void add_flag(Simulator& sim, std::uint32_t flag)
{
    sim.registers.DeclFlags |= static_cast<int>(flag);
}

}  // namespace

bool is_qualifier_word(int code)
{
    switch (code) {
    case kUnsignedCode: case kSignedCode: case kStaticCode: case kVolatileCode:
    case kConstCode: case kProgmemCode: case kLocalCode:
        return true;
    default:
        return false;
    }
}

bool declare_qualified(Simulator& sim, int code, std::string_view text, std::string_view rest)
{
    std::string remaining;
    switch (code) {
    case kUnsignedCode:
        add_flag(sim, kFlagUnsigned);
        remaining = with_default_type(remove_word(text, "unsigned"));
        break;
    case kSignedCode:
        remaining = with_default_type(remove_word(text, "signed"));
        break;
    case kStaticCode:
        add_flag(sim, kFlagStatic);
        remaining = remove_word(text, "static");
        break;
    case kVolatileCode:
        add_flag(sim, kFlagVolatile);
        remaining = remove_word(text, "volatile");
        break;
    case kConstCode:
        add_flag(sim, kFlagConst);
        remaining = remove_word(rest, "PROGMEM");
        break;
    case kProgmemCode:
        remaining = std::string(rest);
        break;
    case kLocalCode:
        // A function parameter: always a new entry on the function's level.
        sim.registers.DeclFlags = current_level_bits(sim);
        remaining = std::string(rest);
        break;
    default:
        return false;
    }
    // The bits stay in DeclFlags for the entry the dispatched text creates.
    return dispatch_line(sim, remaining);
}

}  // namespace pinwright
