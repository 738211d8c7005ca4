#pragma once
// Stepping and running: one step, Step Into / Over / Out, the run toggle and
// the ticks of the run and half-second timers. The front end owns the timers
// and calls the tick operations; a tick performs at most one step.

namespace pinwright {

class Simulator;

// One step without refreshing the display.
void Step1ClickNoUpdate(Simulator& sim);
// "Step Into (F7)".
void Step1Click(Simulator& sim);
// "Step Over (F8)": a function entered is run to its end on the run timer.
void StepOverClick(Simulator& sim);
// "Step Out Of (Sh F8)".
void StepOutOfClick(Simulator& sim);
// "Run (F9)": toggles running.
void AutoStepClick(Simulator& sim);
// "Abort": stops running and stepping.
void AbortClick(Simulator& sim);
// The run timer's tick.
void Timer1Timer(Simulator& sim);
// The half-second timer's tick.
void HalfsTimer(Simulator& sim);
// "Set Next Statement" on a line of the shown tab.
void SetNextStatement1Click(Simulator& sim, int line, int shown_tab);

}  // namespace pinwright
