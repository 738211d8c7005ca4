#pragma once
// Up to 50 breakpoints, each a line with its tab and an optional condition.

#include <array>
#include <string>

namespace pinwright {

class Simulator;

constexpr int kBreakpointSlots = 50;  // points 1..50

struct Breakpoint {
    int line = -1;  // -1: free
    int tab = -1;
    std::string condition;
};

struct BreakpointTable {
    std::array<Breakpoint, kBreakpointSlots + 1> points;  // slot 0 unused
    int NextBreakpointSlot = 1;
    int set_count = 0;  // slots holding a line: none set, no step looks at the slots

    // Every change of a slot's line goes through here, so the count stays true.
    void place(int slot, int line, int tab);
};

// Stops execution at a breakpoint on the current line; true when it stopped.
// The tab is not compared: a line number stops in every tab.
bool check_breakpoints(Simulator& sim);
// The listing's pop-up entry: sets or clears a breakpoint at the line of the shown tab.
void toggle_breakpoint(Simulator& sim, int line, int shown_tab);
void clear_breakpoints(Simulator& sim);

}  // namespace pinwright
