#pragma once
// Stepping and running: one step, Step Into / Over / Out, the run toggle and
// the ticks of the run and half-second timers. The front end owns the timers
// and calls the tick operations; a tick performs at most one step.

namespace pinwright {

class Simulator;

// One step without touching the display: input events, the next statement
// of the current line, the loop-body budget, the clock and the advance. The
// run timer, the headless runner and the tests all step through it.
void step_once(Simulator& sim);
// "Step Into (F7)".
void step_into(Simulator& sim);
// "Step Over (F8)": a function entered is run to its end on the run timer.
void step_over(Simulator& sim);
// "Step Out Of (Sh F8)".
void step_out(Simulator& sim);
// "Run (F9)": toggles running.
void toggle_run(Simulator& sim);
// "Abort": stops running and stepping.
void abort_run(Simulator& sim);
// The run timer's tick.
void run_tick(Simulator& sim);
// The half-second timer's tick.
void half_second_tick(Simulator& sim);
// "Set Next Statement" on a line of the shown tab.
void set_next_statement(Simulator& sim, int line, int shown_tab);

}  // namespace pinwright
