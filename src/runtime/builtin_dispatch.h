#pragma once
// The four table scans the statement executor runs: library objects,
// statement words, value functions and other built-ins. Each returns whether
// a handler took the statement (it left Declined at 0) and leaves the
// handler's value in `result`.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

bool dispatch_library_object(Simulator& sim, std::string_view statement, std::int64_t& result);
bool dispatch_statement_word(Simulator& sim, std::string_view statement, std::int64_t& result);
bool dispatch_value_function(Simulator& sim, std::string_view statement, std::int64_t& result);
bool dispatch_other_builtin(Simulator& sim, std::string_view statement, std::int64_t& result);

}  // namespace pinwright
