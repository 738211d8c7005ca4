#pragma once
// Resets that place execution at the start of the sketch.

namespace pinwright {

class Simulator;

// Full reset: frees the included tabs and loads the tab files again.
void HardResetClick(Simulator& sim);
// The reset common to hard and soft resets.
void ResetAllClick(Simulator& sim);

}  // namespace pinwright
