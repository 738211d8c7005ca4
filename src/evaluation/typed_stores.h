#pragma once
// Writing values into the variable table: the plain assignment, the three
// typed stores and the range check of the small integer types.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;
struct RowHit;

// Handles "target = expression"; sets registers.Declined = 1 for any other text.
// Yields the stored integer, or -1 for text and float stores.
std::int64_t assign_operator(Simulator& sim, std::string_view statement);
struct AssignmentSplit;
// Where the "=" splits a statement: a pure function of its text.
AssignmentSplit plan_assignment(std::string_view statement);
// The assignment's store of a value just evaluated, as the registers give its kind.
// `found`, when given, is where the plain variable `target` lies.
std::int64_t store_assigned(Simulator& sim, const std::string& target, std::int64_t value,
                            const RowHit* found = nullptr);

// Integer store at the place the reference names (element, member, pointer,
// port register, define ...). The value kind is read from sim.registers.
void store_reference(Simulator& sim, std::string_view target, std::int64_t value);
// store_reference of a plain integer whatever the registers last held, as
// "target = value" stores it; the caller's ResultType and FloatResult stay.
void store_integer(Simulator& sim, std::string_view target, std::int64_t value);
// store_reference into a plain variable (a name of rows 1..6, no port
// register, no member) already found at `hit`.
void store_found_variable(Simulator& sim, RowHit hit, const std::string& name, std::int64_t value);

// Text store into a String, define, char or char array.
void store_string(Simulator& sim, std::string_view target, std::string_view text);

// Float store; an integer target takes x truncated toward zero.
void store_float(Simulator& sim, std::string_view target, double x);

// Const protection and conversion of the entry (row, index) for rows 1..5 to
// its type, as the board converts: a boolean is 1 for any non-zero value,
// unsigned types and char wrap silently, an int or long wraps and reports
// the overflow unless the value came from an unsigned type (ResultType).
// `assignment` is 1 for a store, 0 for a declaration's initial value.
void check_limits(Simulator& sim, int row, int index, int assignment);

// Reports a signed value outside its type with the limit message; `name` is
// the variable or the expression that produced it.
void report_signed_limit(Simulator& sim, const std::string& name, int type, std::int64_t value);

}  // namespace pinwright
