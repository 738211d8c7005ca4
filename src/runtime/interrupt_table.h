#pragma once
// The external interrupt table, the global interrupt flag, the sleep state and
// the Input / Output window values the pin built-ins read (pulse slider,
// shiftIn box), plus the last tone asked for, which has no sound to go to.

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

    // The pin changes seen by the interrupt test, for the routine entry to come.
    int last_tested_pin = -1;
    int tested_count = 0;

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

// Runs after every change of a pin's mode or level. For now it records the
// change only; entering the attached routine arrives with the interrupt
// engine, which owns calling sketch functions between statements.
void interrupt_test(Simulator& sim, int pin);

// The one way a pin's level is set from outside the sketch (the runner's
// held pins, a unit test): the level is recorded, then the interrupt test runs.
void drive_input_pin(Simulator& sim, int pin, bool high);

}  // namespace pinwright
