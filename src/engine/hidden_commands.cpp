#include "engine/hidden_commands.h"

namespace pinwright {

// The board choice, breakpoint, serial-input and stimulus commands are read
// here once the run-control and board models exist; until then a comment
// holds no command the interpreter acts on.
void run_hidden_commands(Simulator&, std::string_view) {}

}  // namespace pinwright
