// Library-object slots: start names, the hard reset, constructors' claims and
// the in_use look-up of a bare object name.

#include "runtime/library_objects.h"

#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "runtime/name_tables.h"

namespace pinwright {

LibraryObjectState::LibraryObjectState()
{
    // Slot k+1 starts with table entry k's start_name, and the first-character index is built only
    // after every name is set.
    for (std::size_t k = 0; k < LibraryObjectSlots.size(); ++k)
        LibraryObjectSlots[k].name = std::string(LibraryObjectTable[k].start_name);
    names_changed();
}

void LibraryObjectState::names_changed()
{
    // Every bucket is emptied and refilled, and slots are visited from 1 up, so each bucket lists
    // its slot numbers in ascending order.
    for (auto& slots : slots_by_first_char) slots.clear();
    for (int number = 1; number <= kLibraryObjectSlots; ++number) {
        const std::string& name = slot(number).name;
        // An empty name is no object's: it names nothing.
        if (!name.empty())
            slots_by_first_char[static_cast<unsigned char>(name.front())].push_back(static_cast<std::uint8_t>(number));
    }
}

void reset_library_objects(Simulator& sim)
{
    for (std::size_t k = 0; k < LibraryObjectTable.size(); ++k) {
        LibraryObjectSlot& slot = sim.library_objects.LibraryObjectSlots[k];
        // Each slot gets the reset name, not the start name, and in_use 0, and the index is
        // rebuilt after the loop.
        slot.name = std::string(LibraryObjectTable[k].reset_name);
        slot.in_use = 0;
    }
    sim.library_objects.names_changed();
}

void claim_library_object(Simulator& sim, int slot, std::string_view name)
{
    // A slot number outside 1 to 60 is ignored without a report. The slot's earlier name is
    // replaced, so it no longer finds this slot.
    if (slot < 1 || slot > kLibraryObjectSlots) return;
    LibraryObjectSlot& claimed = sim.library_objects.slot(slot);
    claimed.name = std::string(name);
    claimed.in_use = 1;
    sim.library_objects.names_changed();
}

bool plain_method_call(std::string& rest)
{
    rest = trim(rest);
    if (!rest.empty() && rest.back() == ';') rest = trim(std::string_view(rest).substr(0, rest.size() - 1));
    const std::size_t open = rest.find('(');
    // Empty text has no '(' and returns false before back() is read. ".print(x);" becomes
    // ".print(x)" with '(' at 6 and a match length of 3, and 6+3 equals the size 9, so it is true.
    // "(a) + (b)" ends in ')', but its first bracket closes at 3, so it is false.
    if (open == std::string::npos || rest.back() != ')') return false;
    return open + static_cast<std::size_t>(match_paren(std::string_view(rest).substr(open))) == rest.size();
}

int library_object_in_use(const Simulator& sim, std::string_view name, bool& found)
{
    // Slots are scanned in number order without the first-character index, and the first slot with
    // that exact name answers.
    for (const LibraryObjectSlot& slot : sim.library_objects.LibraryObjectSlots) {
        if (slot.name != name) continue;
        found = true;
        return slot.in_use;
    }
    found = false;
    return 0;
}

std::string method_text(std::string_view rest)
{
    std::string text = trim(rest);
    if (!text.empty() && text.back() == ';') text = trim(std::string_view(text).substr(0, text.size() - 1));
    return text;
}

bool plain_method_call(std::string_view rest)
{
    const std::size_t open = rest.find('(');
    // This overload neither trims nor drops a ';', so it expects text such as method_text returns.
    if (open == std::string_view::npos || rest.empty() || rest.back() != ')') return false;
    return open + static_cast<std::size_t>(match_paren(rest.substr(open))) == rest.size();
}

bool plain_call(std::string& rest)
{
    rest = method_text(rest);
    // Only the last character is checked, and the brackets are not paired as plain_method_call
    // pairs them.
    return !rest.empty() && rest.back() == ')';
}

}  // namespace pinwright
