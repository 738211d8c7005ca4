#pragma once
// Calls of sketch functions. A call moves execution into the function's body
// one block level above the caller; the caller's statement waits, and when
// the function returns, the caller's line is executed again with the
// returned value in place of the call text.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// Enters the sketch function that `text` calls; false when the text names no
// known function (nothing changed). `tab` is -1 for any tab, or the only tab
// whose functions may match.
bool call_function(Simulator& sim, std::string_view text, int tab);

// The closing brace of a function body has lowered the level to the caller's:
// back to the caller's line and tab, with the caller level's records restored.
void return_to_caller(Simulator& sim);
// Copies parameters that stand for the caller's variables (arrays, references)
// back to them; called while the function's locals still exist.
void apply_write_backs(Simulator& sim, int callee_level);
// Keeps a returned value for the caller's latest pending call, converted to
// the function's declared return type, and marks it ready.
void store_return_value(Simulator& sim, int caller_level, int function_level, std::int64_t value);

// The line with the call text replaced by the value of pending record
// `index` (1-based) of the current level.
std::string substitute_call_value(Simulator& sim, std::string_view call_text, std::string_view line, int index);

// Start of a step's statement: when values of calls made from this level have
// arrived, puts them into the line. The line may come back empty when the
// waiting statement has been executed here. False when none of the calls
// occurs in the line any more (the records are forgotten; the step moves on).
bool substitute_pending_calls(Simulator& sim, std::string& line);
// A statement kept apart from its line (engine/statement_lists.cpp): once the
// latest call made from this level has returned, the values of its calls are
// put in place of their texts. False when no value was waiting.
bool complete_with_returned_values(Simulator& sim, std::string& statement);
// The text with the values returned to the current level put in place of
// the calls that gave them.
std::string with_returned_values(const Simulator& sim, std::string text);
// Forgets the calls recorded at a level.
void forget_pending_calls(Simulator& sim, int level);

}  // namespace pinwright
