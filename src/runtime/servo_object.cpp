// Servo declarations and methods. A servo keeps its pulse width as the
// board's library does: write() turns an angle into microseconds between the
// servo's limits, read() turns the microseconds back into the angle.

#include "runtime/motor_objects.h"

#include "board/pin_levels.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "runtime/library_objects.h"
#include "runtime/math_builtins.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// Values below kMinPulse passed to write() are taken as angles; larger ones are taken as
// microseconds.
constexpr int kMinPulse = 544;   // the library's default limits, and below
constexpr int kMaxPulse = 2400;  // kMinPulse a written value is an angle
constexpr int kMaxAngle = 180;
// A slot whose name starts with this prefix counts as a free servo.
constexpr std::string_view kFreeServoName = "servo_object";

// number runs 0..kServoCount-1 with no check here; servo_object derives it as member-1 after its
// own range check.
ServoChannel& channel(Simulator& sim, int number) { return sim.motors.servos[static_cast<std::size_t>(number)]; }

const std::string& servo_name(const Simulator& sim, int number)
{
    return sim.library_objects.slot(kFirstServoSlot + number).name;
}

// The servo number the name has, or the first free one; -1 when all are taken.
int servo_for(const Simulator& sim, const std::string& name)
{
    for (int number = 0; number < kServoCount; ++number)
        if (servo_name(sim, number) == name) return number;
    for (int number = 0; number < kServoCount; ++number)
        if (servo_name(sim, number).starts_with(kFreeServoName)) return number;
    return -1;
}

bool claim_servo(Simulator& sim, const std::string& name)
{
    const int number = servo_for(sim, name);
    // On false, declare_servo abandons the rest of the declaration.
    if (number < 0) {
        report_error(sim, "Sketch Error - too many Servo objects: at most " + std::to_string(kServoCount));
        return false;
    }
    claim_library_object(sim, kFirstServoSlot + number, name);
    return true;
}

// The pin shows the angle as its value and a shade of red for the position.
void show_servo(Simulator& sim, const ServoChannel& servo, int shown_value)
{
    // A detached servo (pin -1) shows nothing.
    if (!PinTable::valid(servo.pin)) return;
    char text[32];
    // "%.3d" pads to three digits: 90 shows as "090", while 1500 stays "1500".
    std::snprintf(text, sizeof text, "%.3d", shown_value);
    set_pin_value_text(sim, servo.pin, text);
    show_pin_value(sim, servo.pin);
    // Shade grows with angle: 90 degrees gives 90*255/180 = 127.
    set_pin_shade(sim, servo.pin, servo_angle(servo) * 255 / kMaxAngle);
}

void set_pulse(ServoChannel& servo, std::int64_t microseconds)
{
    // The pulse is clamped to this servo's limits: 3000 with the default limits becomes 2400.
    servo.pulse_us = static_cast<int>(std::clamp<std::int64_t>(microseconds, servo.min_us, servo.max_us));
}

// The library keeps each limit as a signed byte of 4 us steps from its default.
int limit_of(std::int64_t requested, int default_us)
{
    // Division truncates toward zero, and the step count wraps as a signed byte. Requested 500
    // against 544: 44/4 = 11 steps, giving 500. Requested 2000 against 544: -364 steps wraps to
    // -108, giving 976.
    const auto steps = static_cast<std::int8_t>((default_us - requested) / 4);
    return default_us - 4 * steps;
}

std::int64_t attach(Simulator& sim, ServoChannel& servo, const ArgSplit& call, int number)
{
    const std::int64_t pin = evaluate_argument(sim, call.args[0]);
    // A pin outside 0..maxAllPins reports an error and leaves the servo unchanged.
    if (pin < 0 || pin > sim.board.maxAllPins) {
        report_error(sim, "Sketch Error - Pin " + std::to_string(pin) + " is too large (max=" +
                              std::to_string(sim.board.maxAllPins) + ")");
        return 0;
    }
    // Limits change only with three arguments; attach(pin) keeps the current limits.
    if (call.count >= 3) {
        servo.min_us = limit_of(evaluate_argument(sim, call.args[1]), kMinPulse);
        servo.max_us = limit_of(evaluate_argument(sim, call.args[2]), kMaxPulse);
    }
    servo.pin = static_cast<int>(pin);
    set_pin_mode(sim, servo.pin, PinMode::Output, servo_name(sim, number));
    // The result is the servo's number, typed as a byte.
    sim.registers.ResultType = kByteType;
    return number;
}

std::int64_t write(Simulator& sim, ServoChannel& servo, const ArgSplit& call)
{
    std::int64_t value = evaluate_argument(sim, call.args[0]);
    if (value < kMinPulse) {
        // The angle is clamped to 0..180, then mapped linearly between this servo's limits, so 0
        // goes to min_us and 180 to max_us.
        value = board_map(static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kMaxAngle)), 0, kMaxAngle,
                          servo.min_us, servo.max_us);
    }
    set_pulse(servo, value);
    // The angle shown is read back from the stored pulse after clamping, not taken from the value
    // written.
    show_servo(sim, servo, servo_angle(servo));
    return 0;
}

std::int64_t write_microseconds(Simulator& sim, ServoChannel& servo, const ArgSplit& call)
{
    set_pulse(servo, evaluate_argument(sim, call.args[0]));
    // Unlike write, the pin shows microseconds rather than the angle.
    show_servo(sim, servo, servo.pulse_us);
    return 0;
}

// Detached, the pin stops pulsing and stays an output at LOW.
std::int64_t detach(Simulator& sim, ServoChannel& servo)
{
    if (PinTable::valid(servo.pin)) {
        // The pin's mode is left alone. Setting pin to -1 below makes attached() false and makes
        // show_servo skip it.
        set_pin_level(sim, servo.pin, false);
        sim.pins.pins[static_cast<std::size_t>(servo.pin)].value_shown = false;
    }
    servo.pin = -1;
    return 0;
}

}  // namespace

int servo_angle(const ServoChannel& servo)
{
    // The +1 lifts the pulse before the integer map, so a pulse produced from an angle maps back
    // to that angle and not one below it.
    return board_map(servo.pulse_us + 1, servo.min_us, servo.max_us, 0, kMaxAngle);
}

void declare_servo(Simulator& sim, std::string_view text)
{
    const std::string list = find_outside(";", text).before;
    // The list is wrapped in parentheses so that split_call splits it at commas: "a, b[2]" gives
    // the items "a" and "b[2]".
    const ArgSplit names = split_call("(" + list + ")");
    for (const std::string& item : names.args) {
        // "s = Servo()" or "s()": the name alone.
        std::string name = trim(split_at("=", item).before);
        name = trim(split_call(name).head);
        if (name.empty()) continue;
        // An array name claims one servo per element: "b[3]" claims "b[0]", "b[1]" and "b[2]".
        const std::size_t open = name.find('[');
        if (open == std::string::npos) {
            if (!claim_servo(sim, name)) return;
            continue;
        }
        const std::string base = trim(std::string_view(name).substr(0, open));
        const ArgSplit size = split_args(std::string_view(name).substr(open), "[", "]");
        const std::int64_t count = size.count == 1 ? evaluate_argument(sim, size.args.front()) : 0;
        // After this error the loop claims nothing for the item and moves on to the next one.
        if (count <= 0) report_error(sim, "Sketch Error - bad Servo array size: " + name);
        for (std::int64_t k = 0; k < count; ++k)
            if (!claim_servo(sim, base + "[" + std::to_string(k) + "]")) return;
    }
}

std::int64_t servo_object(Simulator& sim, std::string_view text, int member)
{
    std::string rest(text);
    // Members 1..kServoCount map to servos 0..kServoCount-1; statements that are not plain calls
    // are declined so other handlers can take them.
    if (member < 1 || member > kServoCount || !plain_call(rest)) return decline(sim);
    const ArgSplit call = split_call(rest);
    // Text after the call, as in a chained method, is declined.
    if (!trim(call.tail).empty()) return decline(sim);
    const int number = member - 1;
    ServoChannel& servo = channel(sim, number);
    const std::string method = trim(call.head);
    // Int is the default type; attach and attached set their own. Declined is cleared before
    // dispatch.
    sim.registers.ResultType = kIntType;
    sim.registers.Declined = 0;
    const bool has_argument = call.count >= 1;
    // Methods that need a value require at least one argument; a bare ".write()" falls through to
    // the unknown-command error.
    if (method == ".attach" && has_argument) return attach(sim, servo, call, number);
    if (method == ".write" && has_argument) return write(sim, servo, call);
    if (method == ".writeMicroseconds" && has_argument) return write_microseconds(sim, servo, call);
    if (method == ".read") return servo_angle(servo);
    if (method == ".readMicroseconds") return servo.pulse_us;
    if (method == ".attached") {
        sim.registers.ResultType = kBoolType;
        return servo.pin >= 0 ? 1 : 0;
    }
    if (method == ".detach") return detach(sim, servo);
    report_error(sim, "Sketch Error - unknown Servo command: " + rest);
    return 0;
}

// Replaces all motor state with its defaults, including every servo channel's pin, pulse and
// limits.
void reset_motors(Simulator& sim) { sim.motors = MotorState{}; }

}  // namespace pinwright
