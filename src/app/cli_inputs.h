#pragma once
// What the headless runner's options put on the board before and during a run.

#include "app/cli_run.h"

#include <cstdio>
#include <string>
#include <vector>

namespace pinwright {
class Simulator;
}

namespace pinwright::cli {

// Analog values, input pin levels and the serial input text after loading.
// False, with a message, when an option names an input the board lacks.
bool apply_inputs(Simulator& sim, const RunOptions& options, std::FILE* err);

// A pin held by "--pin" keeps its level while it is an input, also after
// pinMode(INPUT_PULLUP) would pull it up.
void hold_pin_levels(Simulator& sim, const std::vector<PinSetting>& pins);

}  // namespace pinwright::cli
