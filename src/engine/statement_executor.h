#pragma once
// The statement executor: recognises a pooled statement text and carries it out.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Executes one statement whose literals are already pooled; its 64-bit result.
std::int64_t execute_statement(Simulator& sim, std::string_view statement);

// The length of the text's first statement, its ";" included: kept per text.
std::size_t first_statement_length(Simulator& sim, std::string_view text);

}  // namespace pinwright
