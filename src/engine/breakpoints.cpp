/*
 * Sets, clears and checks the simulator's breakpoints. Every change of a slot's line goes through
 * BreakpointTable::place, which keeps set_count, so check_breakpoints can skip the slots while
 * none is set. A slot stops a run when its line is the current one and its condition, if any,
 * evaluates above zero.
 */
#include "engine/breakpoints.h"

#include "engine/simulator.h"
#include "source/string_pool.h"

#include <cstdio>

namespace pinwright {

namespace {

bool stops_here(Simulator& sim, const Breakpoint& point)
{
    if (point.line != sim.lines.CurrentLine) return false;
    return point.condition.empty() || execute_pooled(sim, point.condition) > 0;
}

}  // namespace

void BreakpointTable::place(int slot, int line, int tab)
{
    Breakpoint& point = points[static_cast<std::size_t>(slot)];
    // Adds one for a slot that becomes set and subtracts one for a slot that was set: clearing a
    // set slot (line -1) gives 0 - 1 = -1.
    set_count += (line >= 0 ? 1 : 0) - (point.line >= 0 ? 1 : 0);
    point.line = line;
    point.tab = tab;
}

bool check_breakpoints(Simulator& sim)
{
    auto& table = sim.breakpoints;
    if (table.set_count == 0) return false;
    // Slots are tried from 1 upward, and the first one that stops ends the check.
    for (int slot = 1; slot <= kBreakpointSlots; ++slot) {
        const Breakpoint& point = table.points[slot];
        if (point.line < 0 || !stops_here(sim, point)) continue;
        stop_running(sim);
        sim.lines.FollowLine = true;
        sim.host.refresh();
        char text[64];
        if (point.condition.empty()) std::snprintf(text, sizeof text, "BreakPoint %d", slot);
        else std::snprintf(text, sizeof text, "BreakPoint %d on condition (", slot);
        sim.host.set_status(2, point.condition.empty() ? text : text + point.condition + ")");
        return true;
    }
    return false;
}

void toggle_breakpoint(Simulator& sim, int line, int shown_tab)
{
    auto& table = sim.breakpoints;
    char text[64];
    for (int slot = 1; slot <= kBreakpointSlots; ++slot) {
        Breakpoint& point = table.points[slot];
        if (point.line != line || point.tab != shown_tab) continue;
        table.place(slot, -1, -1);  // the condition stays with the slot
        sim.host.refresh();
        std::snprintf(text, sizeof text, "Breakpoint%d cleared on line %d", slot, line + 1);
        sim.host.set_status(1, text);
        return;
    }
    // A new breakpoint takes the next slot in turn and overwrites any line already there.
    const int slot = table.NextBreakpointSlot;
    table.place(slot, line, shown_tab);
    const Breakpoint& point = table.points[slot];
    sim.host.refresh();
    if (!point.condition.empty()) sim.host.show_message("BreakPoint condition is " + point.condition);
    std::snprintf(text, sizeof text, "Breakpoint%d set on Line %d", slot, line + 1);
    sim.host.set_status(1, text);
    // Wraps around after the last slot: slot 50 gives 50 % 50 + 1 = 1.
    table.NextBreakpointSlot = slot % kBreakpointSlots + 1;
}

void clear_breakpoints(Simulator& sim)
{
    sim.breakpoints = BreakpointTable{};
    sim.host.refresh();
}

}  // namespace pinwright
