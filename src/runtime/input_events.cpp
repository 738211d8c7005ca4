// Entering the sketch's receive handler (serialEvent) between statements
// while input waits in the watched input box.

#include "runtime/serial_objects.h"

#include "board/port_panes.h"
#include "engine/call_function.h"
#include "engine/simulator.h"
#include "runtime/serial_input.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {

bool input_waits(const Simulator& sim)
{
    const InputEvent& event = sim.input_event;
    if (!PortPanes::valid(event.EventPane) || !PortPanes::valid(event.EventInput)) return false;
    return sim.panes.pane[static_cast<std::size_t>(event.EventPane)].shown &&
           !sim.panes.pane[static_cast<std::size_t>(event.EventInput)].input.empty();
}

// The routine was entered like a call from the interrupted line; that line
// has made no call, so the routine's return leaves it to run as it stands.
void detach_from_caller(Simulator& sim, int caller)
{
    sim.calls.CallMark[static_cast<std::size_t>(caller)] = false;
    PendingCallLevel& pending = sim.calls.PendingCalls[static_cast<std::size_t>(caller)];
    if (pending.count > 0) --pending.count;
}

}  // namespace

bool input_event_check(Simulator& sim)
{
    InputEvent& event = sim.input_event;
    if (event.EventBusy != 0 || !input_waits(sim)) return false;
    const int caller = sim.blocks.BlockLevel;
    // A call entered by the previous step does not count against this one.
    sim.calls.EnteredInStep = false;
    PortPane& input = sim.panes.pane[static_cast<std::size_t>(event.EventInput)];
    std::string call = event.EventName + "()";
    if (event.Kind == InputEventKind::WireReceive)
        call = event.EventName + "(" + std::to_string(input.input.characters(count_input_chars)) + ")";
    if (!call_function(sim, call, -1)) return false;
    if (sim.blocks.BlockLevel != caller + 1) return false;
    detach_from_caller(sim, caller);
    if (event.Kind == InputEventKind::WireRequest) input.input.clear();
    event.EventBusy = 1;
    const int level = sim.blocks.BlockLevel;
    sim.blocks.ForActive[static_cast<std::size_t>(level)] = false;
    // Into the body, as a step that entered a function moves on.
    if (sim.splitter.StatementColumn[static_cast<std::size_t>(level)] == 0) next_line(sim);
    return true;
}

}  // namespace pinwright
