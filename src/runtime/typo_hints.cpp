// Hints for statements nothing took: a library object or built-in name
// written in the wrong letter case.

#include "runtime/builtin_dispatch.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "runtime/name_tables.h"

#include <string>
#include <vector>

namespace pinwright {

namespace {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = lower(c);
    return result;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Whether `lowered` holds the name in lower case at `at`.
bool lowered_name_at(std::string_view lowered, std::size_t at, std::string_view name)
{
    if (lowered.size() - at < name.size()) return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (lowered[at + k] != lower(name[k])) return false;
    return true;
}

// The first place of the name in lower case in `lowered`, or npos.
std::size_t find_lowered(std::string_view lowered, std::string_view name)
{
    if (name.empty()) return std::string_view::npos;
    const char first = lower(name.front());
    for (std::size_t at = lowered.find(first); at != std::string_view::npos; at = lowered.find(first, at + 1))
        if (lowered_name_at(lowered, at, name)) return at;
    return std::string_view::npos;
}

// Where the statement's "(" stand: a call's name ends at one of them.
std::vector<std::size_t> opening_parentheses(std::string_view text)
{
    std::vector<std::size_t> places;
    for (std::size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1))
        places.push_back(at);
    return places;
}

// The name appears only in another letter case, as a whole name followed by
// "(": "onOff(" holds "f(" but calls no F. Every unknown statement asks this
// of each built-in name, so the name is compared in place before each "(".
bool miscased_call(std::string_view statement, std::string_view lowered, const std::vector<std::size_t>& opens,
                   std::string_view name)
{
    for (const std::size_t open : opens) {
        if (open < name.size()) continue;
        const std::size_t at = open - name.size();
        if (lowered_name_at(lowered, at, name) && (at == 0 || !is_name_char(lowered[at - 1])))
            return !contains(statement, name);
    }
    return false;
}

template <typename Table>
bool hint_from(Simulator& sim, const Table& table, std::string_view statement, std::string_view lowered,
               const std::vector<std::size_t>& opens)
{
    for (const BuiltinEntry& entry : table) {
        if (!miscased_call(statement, lowered, opens, entry.name)) continue;
        report_error(sim, "Typo?: try " + std::string(entry.name) + "(..)");
        return true;
    }
    return false;
}

}  // namespace

bool typo_hint_library_object(Simulator& sim, std::string_view statement)
{
    const std::string lowered = lower(statement);
    for (const LibraryObjectSlot& slot : sim.library_objects.LibraryObjectSlots) {
        const std::size_t at = find_lowered(lowered, slot.name);
        if (at == std::string::npos || contains(statement, slot.name)) continue;
        report_error(sim, "Typo?: try " + slot.name + lowered.substr(at + slot.name.size()));
        return true;
    }
    return false;
}

bool typo_hint_builtin(Simulator& sim, std::string_view statement)
{
    const std::vector<std::size_t> opens = opening_parentheses(statement);
    if (opens.empty()) return false;
    const std::string lowered = lower(statement);
    return hint_from(sim, ValueFunctions, statement, lowered, opens) ||
           hint_from(sim, StatementWords, statement, lowered, opens) ||
           hint_from(sim, OtherBuiltins, statement, lowered, opens);
}

}  // namespace pinwright
