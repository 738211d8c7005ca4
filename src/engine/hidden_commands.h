#pragma once
// Commands written inside sketch comments (board choice, breakpoints, serial input ...).

#include <string_view>

namespace pinwright {

class Simulator;

// Called with every line whose // comment the comment stripper removes.
void run_hidden_commands(Simulator& sim, std::string_view line);

}  // namespace pinwright
