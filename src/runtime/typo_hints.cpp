// Hints for statements nothing took: a library object or built-in name
// written in the wrong letter case.

#include "runtime/builtin_dispatch.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "runtime/name_tables.h"

#include <string>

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

// Whether `lowered` holds the name in lower case at `at`, followed by "(".
bool lowered_call_at(std::string_view lowered, std::size_t at, std::string_view name)
{
    if (lowered.size() - at <= name.size() || lowered[at + name.size()] != '(') return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (lowered[at + k] != lower(name[k])) return false;
    return true;
}

// The name appears only in another letter case, as a whole name followed by
// "(": "onOff(" holds "f(" but calls no F. Every unknown statement asks this
// of each built-in name, so the name is compared in place, not lowered.
bool miscased_call(std::string_view statement, std::string_view lowered, std::string_view name)
{
    if (contains(statement, name)) return false;
    const char first = lower(name.front());
    for (std::size_t at = lowered.find(first); at != std::string_view::npos; at = lowered.find(first, at + 1))
        if (lowered_call_at(lowered, at, name) && (at == 0 || !is_name_char(lowered[at - 1]))) return true;
    return false;
}

template <typename Table>
bool hint_from(Simulator& sim, const Table& table, std::string_view statement, std::string_view lowered)
{
    for (const BuiltinEntry& entry : table) {
        if (!miscased_call(statement, lowered, entry.name)) continue;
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
        const std::string name = lower(slot.name);
        const std::size_t at = lowered.find(name);
        if (name.empty() || at == std::string::npos || contains(statement, slot.name)) continue;
        report_error(sim, "Typo?: try " + slot.name + lowered.substr(at + name.size()));
        return true;
    }
    return false;
}

bool typo_hint_builtin(Simulator& sim, std::string_view statement)
{
    const std::string lowered = lower(statement);
    return hint_from(sim, ValueFunctions, statement, lowered) || hint_from(sim, StatementWords, statement, lowered) ||
           hint_from(sim, OtherBuiltins, statement, lowered);
}

}  // namespace pinwright
