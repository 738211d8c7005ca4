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

std::string lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The name appears only in another letter case, as a whole name followed by
// "(": "onOff(" holds "f(" but calls no F.
bool miscased_call(std::string_view statement, const std::string& lowered, std::string_view name)
{
    if (contains(statement, name)) return false;
    const std::string call = lower(name) + "(";
    for (std::size_t at = lowered.find(call); at != std::string::npos; at = lowered.find(call, at + 1))
        if (at == 0 || !is_plain_name(lowered.substr(at - 1, 1))) return true;
    return false;
}

template <typename Table>
bool hint_from(Simulator& sim, const Table& table, std::string_view statement, const std::string& lowered)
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
