#pragma once
// Built-ins that touch the simulated pins, the analog inputs, the interrupt
// table, the sleep state and the simulated microsecond clock. Each receives the
// rest text of its call (normally the parenthesised argument list).

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// Pin modes and levels
std::int64_t builtin_pinMode(Simulator& sim, std::string_view text);
std::int64_t builtin_digitalWrite(Simulator& sim, std::string_view text);
std::int64_t builtin_digitalRead(Simulator& sim, std::string_view text);

// Analog inputs and outputs
std::int64_t builtin_analogRead(Simulator& sim, std::string_view text);
std::int64_t builtin_analogWrite(Simulator& sim, std::string_view text);
std::int64_t builtin_analogReference(Simulator& sim, std::string_view text);
std::int64_t builtin_analogReadResolution(Simulator& sim, std::string_view text);
std::int64_t builtin_analogWriteResolution(Simulator& sim, std::string_view text);

// Simulated clock
std::int64_t builtin_delay(Simulator& sim, std::string_view text);
std::int64_t builtin_delayMicroseconds(Simulator& sim, std::string_view text);
std::int64_t builtin_millis(Simulator& sim, std::string_view text);
std::int64_t builtin_micros(Simulator& sim, std::string_view text);

// Pulse, shift and tone
std::int64_t builtin_pulseIn(Simulator& sim, std::string_view text);
std::int64_t builtin_shiftOut(Simulator& sim, std::string_view text);
std::int64_t builtin_shiftIn(Simulator& sim, std::string_view text);
std::int64_t builtin_tone(Simulator& sim, std::string_view text);
std::int64_t builtin_noTone(Simulator& sim, std::string_view text);

// Interrupts (sei/SEI share interrupts, cli/CLI share noInterrupts)
std::int64_t builtin_attachInterrupt(Simulator& sim, std::string_view text);
std::int64_t builtin_detachInterrupt(Simulator& sim, std::string_view text);
std::int64_t builtin_interrupts(Simulator& sim, std::string_view text);
std::int64_t builtin_noInterrupts(Simulator& sim, std::string_view text);

// Pin and port lookups
std::int64_t builtin_IS_PIN_DIGITAL(Simulator& sim, std::string_view text);
std::int64_t builtin_PIN_TO_DIGITAL(Simulator& sim, std::string_view text);
std::int64_t builtin_digitalPinToPort(Simulator& sim, std::string_view text);
std::int64_t builtin_digitalPinToInterrupt(Simulator& sim, std::string_view text);
std::int64_t builtin_readPort(Simulator& sim, std::string_view text);

// Sleep modes
std::int64_t builtin_set_sleep_mode(Simulator& sim, std::string_view text);
std::int64_t builtin_sleep_enable(Simulator& sim, std::string_view text);
std::int64_t builtin_sleep_cpu(Simulator& sim, std::string_view text);
std::int64_t builtin_sleep_disable(Simulator& sim, std::string_view text);

}  // namespace pinwright
