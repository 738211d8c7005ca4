// The Stepper object as the board's library drives it: setSpeed gives the
// time between steps, and step(n) blocks until n steps are taken, each one
// moving the coil pins to the next pattern of the library's sequence.

#include "runtime/motor_objects.h"

#include "board/pin_levels.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "runtime/interrupt_table.h"
#include "runtime/io_builtins.h"
#include "runtime/library_objects.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace pinwright {

namespace {

// This is 60,000,000 microseconds; setSpeed divides it to get the delay between steps.
constexpr std::int64_t kMicrosPerMinute = 60LL * 1000 * 1000;
// The value returned by .version.
constexpr int kVersion = 5;

// Coil levels by step number modulo 4, pin 1 first.
constexpr std::array<std::array<bool, 4>, 4> kFourWire = {{
    {true, false, true, false},
    {false, true, true, false},
    {false, true, false, true},
    {true, false, false, true},
}};
constexpr std::array<std::array<bool, 2>, 4> kTwoWire = {{
    {false, true},
    {true, true},
    {true, false},
    {false, false},
}};

void drive_coils(Simulator& sim, const StepperMotor& motor)
{
    // step_number stays within 0..steps_per_revolution-1, so the phase is 0..3.
    const std::size_t phase = static_cast<std::size_t>(motor.step_number % 4);
    for (int k = 0; k < motor.pin_count; ++k) {
        // A two-pin motor uses the two-wire table. Any other pin count (declare_stepper allows
        // only 4) uses the four-wire table.
        const bool high = motor.pin_count == 2 ? kTwoWire[phase][static_cast<std::size_t>(k)]
                                                : kFourWire[phase][static_cast<std::size_t>(k)];
        const int pin = motor.pins[static_cast<std::size_t>(k)];
        set_pin_level(sim, pin, high);
        // The interrupt test runs after each pin change, so an interrupt can fire partway through
        // a step.
        interrupt_test(sim, pin);
    }
}

std::int64_t set_speed(Simulator& sim, StepperMotor& motor, const ArgSplit& call)
{
    const std::int64_t rpm = evaluate_argument(sim, call.args[0]);
    // A rejected speed leaves the previous step delay in place.
    if (rpm <= 0 || motor.steps_per_revolution <= 0) {
        report_error(sim, "Sketch Error - Stepper setSpeed needs a speed above 0");
        return 0;
    }
    // Integer division is used. For 200 steps per revolution at 60 rpm, 60,000,000 / 200 / 60
    // gives 5000 µs.
    motor.step_delay_us = kMicrosPerMinute / motor.steps_per_revolution / rpm;
    return 0;
}

// Each step waits until step_delay has passed since the last one, on the
// simulated clock, as the board's busy wait on micros() does.
std::int64_t step(Simulator& sim, StepperMotor& motor, const ArgSplit& call)
{
    // The library takes an int.
    const auto steps = static_cast<std::int16_t>(evaluate_argument(sim, call.args[0]));
    // A step count of 0 takes no steps and a negative count steps backward. The int16 cast wraps,
    // so step(70000) takes 4464 forward steps.
    const bool forward = steps > 0;
    std::int64_t& now = sim.run.SimMicros;
    for (int left = std::abs(static_cast<int>(steps)); left > 0; --left) {
        // When less than step_delay has passed since the last step, the clock jumps to exactly
        // last + delay. Otherwise it is left as it is; it never moves backward.
        if (now - motor.last_step_us < motor.step_delay_us) now = motor.last_step_us + motor.step_delay_us;
        motor.last_step_us = now;
        if (forward) {
            // Forward stepping wraps from steps_per_revolution - 1 to 0.
            if (++motor.step_number == motor.steps_per_revolution) motor.step_number = 0;
        } else {
            // Backward stepping wraps from 0 to steps_per_revolution - 1.
            if (motor.step_number == 0) motor.step_number = motor.steps_per_revolution;
            --motor.step_number;
        }
        // The coils are driven after the step number changes, so the new position sets the
        // pattern.
        drive_coils(sim, motor);
    }
    return 0;
}

}  // namespace

void declare_stepper(Simulator& sim, std::string_view text)
{
    const std::string declaration = find_outside(";", text).before;
    // "m(200, 8, 9)" or "m = Stepper(200, 8, 9)".
    const Split assigned = split_at("=", declaration);
    // With "=", the arguments come from the right-hand side. Otherwise the call's head is the
    // variable name.
    const ArgSplit call = split_call(assigned.position > 0 ? assigned.after : declaration);
    const std::string name = trim(assigned.position > 0 ? assigned.before : call.head);
    // Three arguments mean steps plus 2 pins; five mean steps plus 4 pins.
    if (call.count != 3 && call.count != 5) {
        report_error(sim, "Sketch Error - Stepper needs the steps per revolution and 2 or 4 pins: " + declaration);
        return;
    }
    LibraryObjectSlot& slot = sim.library_objects.slot(kStepperSlot);
    // There is only one Stepper slot. Declaring the same name again replaces the motor; any other
    // name is refused.
    if (slot.in_use && slot.name != name) {
        report_error(sim, "Sketch Error - only one Stepper can be declared: " + name);
        return;
    }
    // A fresh motor starts from its default step number, timing and delay, so every earlier step
    // and speed are dropped.
    StepperMotor motor;
    motor.declared = true;
    motor.steps_per_revolution = static_cast<int>(evaluate_argument(sim, call.args[0]));
    motor.pin_count = call.count - 1;
    for (int k = 0; k < motor.pin_count; ++k) {
        const std::string& pin = call.args[static_cast<std::size_t>(k + 1)];
        motor.pins[static_cast<std::size_t>(k)] = static_cast<int>(evaluate_argument(sim, pin));
        // The original pin text is passed to pinMode, so each coil pin is set to OUTPUT as a
        // sketch call would.
        builtin_pinMode(sim, "(" + pin + ",OUTPUT)");
    }
    sim.motors.stepper = motor;
    claim_library_object(sim, kStepperSlot, name);
}

std::int64_t stepper_object(Simulator& sim, std::string_view text, int)
{
    std::string rest(text);
    // Anything other than a plain call with no trailing text is declined for other handlers.
    if (!plain_call(rest)) return decline(sim);
    const ArgSplit call = split_call(rest);
    if (!trim(call.tail).empty()) return decline(sim);
    StepperMotor& motor = sim.motors.stepper;
    const std::string method = trim(call.head);
    sim.registers.ResultType = kIntType;
    sim.registers.Declined = 0;
    // setSpeed and step need an argument. Without one they fall through to the unknown-command
    // error.
    if (method == ".setSpeed" && call.count >= 1) return set_speed(sim, motor, call);
    if (method == ".step" && call.count >= 1) return step(sim, motor, call);
    if (method == ".version") return kVersion;
    report_error(sim, "Unknown Stepper command");
    return 0;
}

}  // namespace pinwright
