#pragma once
// Writing values into the variable table: the plain assignment, the three
// typed stores and the range check of the small integer types.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Handles "target = expression"; sets registers.Declined = 1 for any other text.
// Yields the stored integer, or -1 for text and float stores.
std::int64_t assign_operator(Simulator& sim, std::string_view statement);

// Integer store at the place the reference names (element, member, pointer,
// port register, define ...). The value kind is read from sim.registers.
void store_reference(Simulator& sim, std::string_view target, std::int64_t value);

// Text store into a String, define, char or char array.
void store_string(Simulator& sim, std::string_view target, std::string_view text);

// Float store; non-float targets take x rounded half to even.
void store_float(Simulator& sim, std::string_view target, double x);

// Const protection and range wrap of the entry (row, index) for rows 1..5.
// `assignment` is 1 for a store, 0 for a declaration's initial value.
void check_limits(Simulator& sim, int row, int index, int assignment);

}  // namespace pinwright
