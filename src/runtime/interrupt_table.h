#pragma once
// The external interrupt table, the global interrupt flag, the sleep state and
// the Input / Output window values the pin built-ins read (pulse slider,
// shiftIn box), plus the last tone asked for, which has no sound to go to.

#include "board/pin_table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

constexpr int kInterruptTableSize = 100;

// Texts of an entry freed by detachInterrupt: no sketch routine or mode has them.
inline constexpr std::string_view kFreeRoutine = "xyz 9";
inline constexpr std::string_view kFreeMode = "xyz 8";

struct InterruptEntry {
    std::string routine = "?";
    std::string mode = "?";   // as the sketch wrote it: "LOW", "CHANGE", "RISING", "FALLING"
    int level_mark = -1;
};

enum SleepState : int { kAwake = 0, kSleepEnabled = 1, kAsleep = 2 };

constexpr int kPulseSliderMaximum = 10000;  // until a timeout sets another

struct ToneRecord {
    std::int64_t frequency = 0;  // Hz, at least 10
    std::int64_t duration = 0;   // ms, at least 100
    int count = 0;               // tones asked for since reset
};

struct InterruptState {
    std::array<InterruptEntry, kInterruptTableSize> table;
    int InterruptsEnabled = 1;
    int SleepMode = kAwake;

    // Each pin's level as the interrupt test last saw it: edges are judged against it.
    std::array<bool, kPinCount> seen_high{};
    // Interrupts whose condition held and whose routine has not been entered
    // yet: one flag per number, as the board latches one request per line.
    std::array<bool, kInterruptTableSize> pending{};
    int pending_count = 0;
    // The block level an interrupt routine (pin or timer) was entered from,
    // -1 when none runs: while one runs the others wait, as on the board.
    int routine_caller_level = -1;
    // A routine has just returned: one statement of the interrupted code runs
    // before the next routine is entered.
    bool routine_returned = false;

    // Input / Output window values the pulse and shift built-ins read.
    int pulse_position = 1000;
    int pulse_maximum = kPulseSliderMaximum;
    std::string shift_in_text = "100";

    ToneRecord tone;
};

// The reset's part: table entries "?", interrupts enabled, board awake.
void reset_interrupts(Simulator& sim);

// Entries 0..maxInterrupt of the board (never past the table).
int last_interrupt_number(const Simulator& sim);

void attach_interrupt_entry(Simulator& sim, int number, std::string_view routine, std::string_view mode);
void free_interrupt_entry(Simulator& sim, int number);

// Runs after every change of a pin's mode or level: an interrupt attached to
// the pin whose edge rule the change meets (RISING LOW to HIGH, FALLING HIGH
// to LOW, CHANGE either, LOW a fall to LOW) is requested; the step enters its
// routine after the statement in progress.
void interrupt_test(Simulator& sim, int pin);

// A level driven onto a pin from outside the sketch (the runner's --pin, a
// stimulus, a click on an indicator): recorded, then tested for interrupts.
// The one entry point for pin changes that do not come from the sketch.
void set_input_pin_level(Simulator& sim, int pin, bool high);

// Takes the lowest requested interrupt's routine name off the requests; empty
// when none waits.
std::string take_pending_interrupt(Simulator& sim);

}  // namespace pinwright
