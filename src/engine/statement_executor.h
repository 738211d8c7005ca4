#pragma once
// The statement executor: recognises a pooled statement text and carries it out.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Executes one statement whose literals are already pooled; its 64-bit result.
std::int64_t execute_statement(Simulator& sim, std::string_view statement);

}  // namespace pinwright
