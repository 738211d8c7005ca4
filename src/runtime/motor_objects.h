#pragma once
// Servos and the stepper motor as the board's libraries drive them: a servo
// keeps its pulse width in microseconds and reads its angle back from it; a
// stepper walks its coil pins through the library's step sequence, taking
// its time on the simulated clock as the board's blocking step() does.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

constexpr int kServoCount = 15;  // servo numbers 0..14, library slots 28..42
constexpr int kFirstServoSlot = 28;
constexpr int kStepperSlot = 17;

// The board's Servo library: pulses between min_us and max_us stand for
// 0..180 degrees; a new servo sends 1500 us.
struct ServoChannel {
    int pin = -1;  // -1 while detached
    int pulse_us = 1500;
    int min_us = 544;
    int max_us = 2400;
};

struct StepperMotor {
    bool declared = false;
    int steps_per_revolution = 0;
    int pin_count = 0;               // 2 or 4 coil pins
    std::array<int, 4> pins{-1, -1, -1, -1};
    int step_number = 0;             // 0 .. steps_per_revolution - 1
    std::int64_t step_delay_us = 0;  // from setSpeed
    std::int64_t last_step_us = 0;   // when the last step was taken
};

struct MotorState {
    std::array<ServoChannel, kServoCount> servos;
    StepperMotor stepper;
};

// "Servo a, b, arm[4];": `text` is what follows the type word. Each name
// takes a free servo slot, or keeps the one it already has.
void declare_servo(Simulator& sim, std::string_view text);
// "Stepper m(steps, pin1, pin2[, pin3, pin4]);".
void declare_stepper(Simulator& sim, std::string_view text);

// Handlers of the servo slots (member 1..15) and of the stepper's slot.
std::int64_t servo_object(Simulator& sim, std::string_view rest, int member);
std::int64_t stepper_object(Simulator& sim, std::string_view rest, int member);

// The angle read() gives for the channel's pulse width.
int servo_angle(const ServoChannel& servo);

// Every reset: servos detached at their start pulse, the stepper forgotten.
void reset_motors(Simulator& sim);

}  // namespace pinwright
