#pragma once
// The four table scans the statement executor runs: library objects,
// statement words, value functions and other built-ins. Each tells whether
// a handler took the statement (it left Declined at 0): the three name-table
// scans by the entry that took it, or nullptr. The handler's value is left
// in `result`. The two typo hints report a built-in name
// written in the wrong letter case; each returns whether it reported.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;
struct BuiltinEntry;

bool dispatch_library_object(Simulator& sim, std::string_view statement, std::int64_t& result);
const BuiltinEntry* dispatch_statement_word(Simulator& sim, std::string_view statement, std::int64_t& result);
const BuiltinEntry* dispatch_value_function(Simulator& sim, std::string_view statement, std::int64_t& result);
const BuiltinEntry* dispatch_other_builtin(Simulator& sim, std::string_view statement, std::int64_t& result);

// "serial.begin(9600)": reports "Typo?: try Serial.begin(9600)".
bool typo_hint_library_object(Simulator& sim, std::string_view statement);
// "DigitalWrite(13, HIGH)": reports "Typo?: try digitalWrite(..)".
bool typo_hint_builtin(Simulator& sim, std::string_view statement);

}  // namespace pinwright
