#pragma once
// The scan at reset: every line of a tab is walked once; function definitions
// go into the SubroutineTable with their bodies skipped, every other global
// line goes to the line dispatcher (directives, declarations, includes).

namespace pinwright {

class Simulator;

// Scans one tab (1..129). A rescan of a tab replaces the functions recorded
// for it before, so the table never holds a tab's functions twice.
void find_sr(Simulator& sim, int tab);

// The reset's scan of the main sketch (tab 1).
void scan_sketch(Simulator& sim);

}  // namespace pinwright
