#pragma once
// The library objects a sketch addresses by name (Serial, Wire, lcd, a servo
// ...): one slot each, with the name in use now and whether it is in use.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kLibraryObjectSlots = 60;

struct LibraryObjectSlot {
    std::string name;
    int in_use = 0;
};

// Slots are numbered 1 to 60; slot(k) is slot k.
struct LibraryObjectState {
    LibraryObjectState();
    std::array<LibraryObjectSlot, kLibraryObjectSlots> LibraryObjectSlots;
    // Slot numbers by the first character of their names, ascending: a
    // statement is tried only against the slots whose names may start it.
    std::array<std::vector<std::uint8_t>, 256> slots_by_first_char;
    // Call after changing any slot's name.
    void names_changed();

    LibraryObjectSlot& slot(int number) { return LibraryObjectSlots[static_cast<std::size_t>(number - 1)]; }
    const LibraryObjectSlot& slot(int number) const { return LibraryObjectSlots[static_cast<std::size_t>(number - 1)]; }
};

// The hard reset's part: every slot gets its reset name back and leaves use.
void reset_library_objects(Simulator& sim);

// The text after an object's name, trimmed, without one trailing ";".
std::string method_text(std::string_view rest);

// ".write(0, 5)": a method call of its own, the bracket after the method
// closing at the end of the text.
bool plain_method_call(std::string_view rest);

// A constructor's part: the declared name goes into the slot, which is in use.
void claim_library_object(Simulator& sim, int slot, std::string_view name);

// A method call standing alone (".print(x)" with an optional ";"): the text
// trimmed and without its ";", the bracket after the method closing at the
// end. False for anything around the call, which the operator patterns take.
bool plain_method_call(std::string& rest);

// The in_use flag of the slot named `name`; found tells whether one is.
int library_object_in_use(const Simulator& sim, std::string_view name, bool& found);

// The text after an object's name as a call of its own: trimmed, without
// one trailing ";", and true when it ends in its ")" (".read() == 'a'" does
// not: the operators take such a statement apart first).
bool plain_call(std::string& rest);

}  // namespace pinwright
