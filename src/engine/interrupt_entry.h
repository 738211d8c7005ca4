#pragma once
// Routines the simulator enters on its own, between statements: pin
// interrupts, timer interrupts, the serial events after a pass of loop() and
// the input event of a library (a Wire handler). Each is entered as a call
// made at the current position; when it returns, the interrupted code goes
// on where it stood.

namespace pinwright {

class Simulator;

// The step's check before its statement: enters the first routine that is
// due. True when it entered one; the step ends there.
bool enter_due_routine(Simulator& sim);

// A function's closing brace has brought execution back to `caller_level`:
// an interrupt routine or an event routine entered from there has ended.
void routine_returned(Simulator& sim, int caller_level);

// loop() has ended a pass: the serial events are looked at before the next.
void loop_pass_ended(Simulator& sim);

}  // namespace pinwright
