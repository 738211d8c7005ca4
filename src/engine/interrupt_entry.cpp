// Entering interrupt, timer and event routines between statements.

#include "engine/interrupt_entry.h"

#include "board/port_panes.h"
#include "engine/call_function.h"
#include "engine/simulator.h"
#include "runtime/serial_input.h"
#include "source/program_lines.h"

#include <string>

namespace pinwright {

namespace {

// A timer far behind (a long delay) catches up at most this many periods; the
// rest are dropped, so a short period cannot hold the sketch for long.
constexpr std::int64_t kTimerCatchUp = 1000;

// The routine was entered like a call from the interrupted line; that line
// has made no call, so the routine's return leaves it to run as it stands.
void detach_from_caller(Simulator& sim, int caller)
{
    sim.calls.CallMark[static_cast<std::size_t>(caller)] = false;
    PendingCallLevel& pending = sim.calls.PendingCalls[static_cast<std::size_t>(caller)];
    if (pending.count > 0) --pending.count;
}

// Enters the sketch function `name` one level above the current code, with
// `arguments` if any. False when the sketch has no such function (nothing changed).
bool enter_routine(Simulator& sim, const std::string& name, const std::string& arguments = "")
{
    const int caller = sim.blocks.BlockLevel;
    // Most sketches have no such routine: known without trying a call.
    if (name.empty() || sim.subroutines.find(name) < 0) return false;
    // A call entered by the previous step does not count against this one.
    sim.calls.EnteredInStep = false;
    if (!call_function(sim, name + "(" + arguments + ")", -1)) return false;
    if (sim.blocks.BlockLevel != caller + 1) return false;
    detach_from_caller(sim, caller);
    const int level = sim.blocks.BlockLevel;
    sim.blocks.ForActive[static_cast<std::size_t>(level)] = false;
    // Into the body, as a step that entered a function moves on.
    if (sim.splitter.StatementColumn[static_cast<std::size_t>(level)] == 0) next_line(sim);
    return true;
}

bool enter_interrupt_routine(Simulator& sim, const std::string& name)
{
    const int caller = sim.blocks.BlockLevel;
    if (!enter_routine(sim, name)) return false;
    sim.interrupts.routine_caller_level = caller;
    return true;
}

std::string due_timer_routine(Simulator& sim)
{
    const std::int64_t now = sim.run.SimMicros;
    for (InterruptTimer& timer : sim.timers.timers) {
        if (timer.period <= 0 || timer.routine.empty() || timer.next_due > now) continue;
        // Due times keep the timer's own rhythm, as a hardware timer counts on.
        timer.next_due += timer.period;
        if (timer.next_due <= now - kTimerCatchUp * timer.period) timer.next_due = now + timer.period;
        return timer.routine;
    }
    return {};
}

// Pin interrupts first, then the timers, as the board ranks its vectors.
bool enter_interrupt(Simulator& sim)
{
    auto& state = sim.interrupts;
    if (state.InterruptsEnabled == 0 || state.routine_caller_level >= 0) return false;
    if (state.routine_returned) {
        state.routine_returned = false;
        return false;
    }
    // Levels 0 is between setup() and loop(): a routine waits until code runs.
    if (sim.blocks.BlockLevel < 1) return false;
    while (state.pending_count > 0)
        if (enter_interrupt_routine(sim, take_pending_interrupt(sim))) return true;
    while (true) {
        const std::string routine = due_timer_routine(sim);
        if (routine.empty()) return false;
        if (enter_interrupt_routine(sim, routine)) return true;
    }
}

bool input_waits(const Simulator& sim, int pane, bool must_be_shown)
{
    if (!PortPanes::valid(pane)) return false;
    const PortPane& box = sim.panes.pane[static_cast<std::size_t>(pane)];
    return (box.shown || !must_be_shown) && !box.input.empty();
}

// After a pass of loop(), serialEvent, serialEvent1 .. serialEvent3 in turn,
// each once when its port has input waiting.
bool enter_serial_event(Simulator& sim)
{
    InputEvent& event = sim.input_event;
    if (!event.LoopPassEnded || sim.blocks.BlockLevel < 1) return false;
    static constexpr int kEventPorts = 4;
    while (event.NextSerialEvent < kEventPorts) {
        const int member = event.NextSerialEvent++;
        const int pane = sim.serial.PortPaneOfSerial[static_cast<std::size_t>(member)];
        if (!input_waits(sim, pane, false)) continue;
        const std::string name = member == 0 ? "serialEvent" : "serialEvent" + std::to_string(member);
        if (enter_routine(sim, name)) return true;
    }
    event.LoopPassEnded = false;
    return false;
}

// A library's handler (EventName) while input waits in its box and no event runs.
bool enter_input_event(Simulator& sim)
{
    InputEvent& event = sim.input_event;
    if (event.EventName.empty() || event.EventBusy != 0 || !input_waits(sim, event.EventInput, true)) return false;
    if (!PortPanes::valid(event.EventPane) || !sim.panes.pane[static_cast<std::size_t>(event.EventPane)].shown)
        return false;
    const int caller = sim.blocks.BlockLevel;
    PortPane& input = sim.panes.pane[static_cast<std::size_t>(event.EventInput)];
    // Wire's receive handler is told how many bytes wait.
    const std::string arguments = event.Kind == InputEventKind::WireReceive
                                      ? std::to_string(input.input.characters(count_input_chars))
                                      : "";
    if (!enter_routine(sim, event.EventName, arguments)) return false;
    // A request is answered once: its input is a placeholder.
    if (event.Kind == InputEventKind::WireRequest) input.input.clear();
    event.EventBusy = 1;
    event.EventLevel = caller;
    return true;
}

}  // namespace

bool enter_due_routine(Simulator& sim)
{
    return enter_interrupt(sim) || enter_serial_event(sim) || enter_input_event(sim);
}

void routine_returned(Simulator& sim, int caller_level)
{
    auto& state = sim.interrupts;
    if (state.routine_caller_level >= 0 && caller_level == state.routine_caller_level) {
        state.routine_caller_level = -1;
        state.routine_returned = true;
    }
    InputEvent& event = sim.input_event;
    if (event.EventBusy != 0 && caller_level == event.EventLevel) {
        event.EventBusy = 0;
        event.EventLevel = -1;
    }
}

void loop_pass_ended(Simulator& sim)
{
    sim.input_event.LoopPassEnded = true;
    sim.input_event.NextSerialEvent = 0;
}

}  // namespace pinwright
