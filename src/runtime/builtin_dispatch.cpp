// The table scans of the built-in dispatch. Each scan has its own rule for
// where a name ends; the first entry whose handler keeps the statement wins.

#include "runtime/builtin_dispatch.h"

#include "engine/simulator.h"
#include "evaluation/first_char_index.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "runtime/name_tables.h"

#include <algorithm>
#include <array>
#include <string>

namespace pinwright {

namespace {

bool is_letter_or_digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "atoi(t) * 2": the call's bracket closes before the text ends, so the call
// is one operand of an expression. The operators split the text and bring the
// bare call back here.
bool call_is_an_operand(std::string_view rest)
{
    if (rest.empty() || rest.front() != '(') return false;
    const std::size_t close = static_cast<std::size_t>(match_paren(rest));
    if (close >= rest.size()) return false;
    const std::string after = trim(rest.substr(close));
    return !after.empty() && after != ";";
}

// Runs an entry: its handler, or the header test and "not yet supported"
// when its library is not simulated yet. True when the statement was kept.
bool run_entry(Simulator& sim, const BuiltinEntry& entry, std::string_view rest, std::int64_t& result)
{
    if (entry.form == EntryForm::Call && call_is_an_operand(rest)) {
        sim.registers.Declined = 1;
        return false;
    }
    sim.registers.Declined = 0;
    if (entry.handler != nullptr) {
        result = entry.handler(sim, rest);
    } else if (!library_included(sim, entry.library)) {
        result = missing_library_result(entry.library);
    } else {
        result = not_yet_supported(sim, entry.name);
    }
    return sim.registers.Declined == 0;
}

bool run_slot(Simulator& sim, int slot, std::string_view rest, std::int64_t& result)
{
    const LibraryObjectEntry& entry = LibraryObjectTable[static_cast<std::size_t>(slot - 1)];
    sim.registers.Declined = 0;
    if (entry.handler != nullptr) {
        result = entry.handler(sim, rest, entry.member);
    } else if (!library_included(sim, entry.library)) {
        result = missing_library_result(entry.library);
    } else {
        result = not_yet_supported(sim, sim.library_objects.slot(slot).name);
    }
    return sim.registers.Declined == 0;
}

template <const auto& Table>
const FirstCharIndex& index_of()
{
    // One index per table, built on first use; the tables never change.
    static const FirstCharIndex index(Table, [](const BuiltinEntry& entry) { return entry.name; });
    return index;
}

// A sketch's own function of a built-in's name is the one its calls mean.
bool sketch_defines(const Simulator& sim, std::string_view name) { return sim.subroutines.find(name) >= 0; }

// "arm[i].write(90)" for the objects of "Servo arm[3]", whose slots are
// named "arm[0]" ...: the index is worked out once and the element's name
// put in its place. Empty when no slot holds an element of the name.
std::string element_statement(Simulator& sim, std::string_view statement)
{
    const std::size_t open = statement.find('[');
    if (open == 0 || open == std::string_view::npos || !is_plain_name(statement.substr(0, open))) return {};
    const std::string prefix(statement.substr(0, open + 1));
    const auto& group = sim.library_objects.slots_by_first_char[static_cast<unsigned char>(statement.front())];
    const bool has_elements = std::any_of(group.begin(), group.end(), [&](std::uint8_t slot) {
        return sim.library_objects.slot(slot).name.starts_with(prefix);
    });
    if (!has_elements) return {};
    const ArgSplit index = split_args(statement.substr(open), "[", "]");
    if (index.count != 1 || is_decimal(trim(index.args[0]))) return {};
    const std::int64_t element = evaluate_argument(sim, index.args[0]);
    return prefix + std::to_string(element) + "]" + index.tail;
}

}  // namespace

bool dispatch_library_object(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    if (statement.empty()) return false;
    if (const std::string element = element_statement(sim, statement); !element.empty())
        return dispatch_library_object(sim, element, result);
    // A copy: a handler may rename slots (a constructor's claim) while we go on.
    const auto& group = sim.library_objects.slots_by_first_char[static_cast<unsigned char>(statement.front())];
    std::array<std::uint8_t, kLibraryObjectSlots> candidates{};
    const std::size_t count = std::min(group.size(), candidates.size());
    std::copy_n(group.begin(), count, candidates.begin());
    for (std::size_t k = 0; k < count; ++k) {
        const int slot = candidates[k];
        const std::string& name = sim.library_objects.slot(slot).name;
        if (!statement.starts_with(name)) continue;
        const std::string rest = trim(statement.substr(name.size()));
        // "Serialx.print(1)" names no object; "Serial" alone, a member or an
        // event does, and an element (EEPROM[3]) of a simulated object or an
        // assignment to one ("logFile = SD.open(name)").
        const bool simulated = LibraryObjectTable[slot - 1u].handler != nullptr;
        const bool element = !rest.empty() && rest.front() == '[' && simulated;
        const bool assigned = rest.starts_with("=") && !rest.starts_with("==") && simulated;
        if (!rest.empty() && rest.front() != '.' && !element && !assigned && rest.find("event") == std::string::npos)
            continue;
        if (run_slot(sim, slot, rest, result)) return true;
    }
    return false;
}

const BuiltinEntry* dispatch_statement_word(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    for (const std::uint16_t k : index_of<StatementWords>().candidates(statement)) {
        const BuiltinEntry& entry = StatementWords[k];
        const std::string_view word = entry.name;
        if (!statement.starts_with(word)) continue;
        const std::string_view rest = statement.substr(word.size());
        std::string_view text = rest;
        if (word != "{" && word != "}") {
            // "pulseInLong" is not "pulseIn", nor "do_step()" a do loop.
            if (!rest.empty() && rest.front() != ';' && (is_letter_or_digit(rest.front()) || rest.front() == '_'))
                continue;
            text = trim_view(rest);
        }
        if (run_entry(sim, entry, text, result)) return &entry;
    }
    return nullptr;
}

const BuiltinEntry* dispatch_value_function(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    if (statement.empty() || statement.back() != ')') return nullptr;
    for (const std::uint16_t k : index_of<ValueFunctions>().candidates(statement)) {
        const BuiltinEntry& entry = ValueFunctions[k];
        if (!statement.starts_with(entry.name)) continue;
        const std::string_view rest = trim_view(statement.substr(entry.name.size()));
        // Only the name followed by "(" is a call: "delayMicroseconds(5)" is
        // not "delay", nor "year += days(m)" a call of the Time library's year.
        if (rest.empty() || rest.front() != '(') continue;
        if (sketch_defines(sim, entry.name)) return nullptr;
        if (run_entry(sim, entry, rest, result)) return &entry;
    }
    return nullptr;
}

const BuiltinEntry* dispatch_other_builtin(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    for (const std::uint16_t k : index_of<OtherBuiltins>().candidates(statement)) {
        const BuiltinEntry& entry = OtherBuiltins[k];
        if (!statement.starts_with(entry.name)) continue;
        const std::string rest = trim(statement.substr(entry.name.size())) + " ";
        // A longer name ("FORCE_INLINE" past "F") goes on to the later entries;
        // the first name that starts the text without a call ends the scan.
        if (k != 0 && (is_letter_or_digit(rest.front()) || rest.front() == '_')) continue;
        if (rest.front() != '(' && k != 0) return nullptr;
        if (sketch_defines(sim, entry.name)) return nullptr;
        if (run_entry(sim, entry, rest, result)) return &entry;
    }
    return nullptr;
}

}  // namespace pinwright
