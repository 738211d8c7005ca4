#pragma once
// Resets that place execution at the start of the sketch.

namespace pinwright {

class Simulator;

// "Hard Reset (F2)": frees the included tabs and loads the tab files again.
void hard_reset(Simulator& sim);
// "Soft Reset (F11)": resets without reading the included files again.
void soft_reset(Simulator& sim);
// The reset common to both: clears the run, scans the sketch, goes to setup().
void reset_all(Simulator& sim);
// Places execution on the first line of setup() (or main() of a .c sketch).
void goto_setup(Simulator& sim);

}  // namespace pinwright
