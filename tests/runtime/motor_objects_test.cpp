// Servos and the stepper motor: declarations taking their slots, the angle
// read back as the board's library computes it, and the stepper's coil
// sequence and time on the simulated clock.

#include "io_fixture.h"

#include "declarations/declarations.h"
#include "evaluation/evaluator.h"
#include "runtime/motor_objects.h"
#include "source/string_pool.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

struct MotorTest : IoFixture {
    // Runs one statement on the shared simulator and returns its value, which the read(),
    // attached() and step checks compare.
    std::int64_t run(const std::string& statement) { return execute_pooled(sim, statement); }
    // Gives each listed pin's level in the order given, 1 for high and 0 for low, so a coil
    // pattern can be matched as a whole.
    std::vector<int> coils(std::initializer_list<int> pins) const
    {
        std::vector<int> levels;
        for (const int p : pins) levels.push_back(sim.pins.is_high(p) ? 1 : 0);
        return levels;
    }
};

TEST_F(MotorTest, AServoReadsBackWhatWasWrittenUntilItIsDetached)
{
    run("Servo s;");
    run("s.attach(9);");
    run("s.write(90);");
    EXPECT_EQ(run("s.read();"), 90);
    EXPECT_EQ(run("s.attached();"), 1);
    EXPECT_EQ(pin(9).mode, PinMode::Output);
    EXPECT_EQ(pin(9).caption, "s");
    // After write(90) the pin's text shows the angle as three digits.
    EXPECT_EQ(pin(9).value_text, "090");
    run("s.detach();");
    EXPECT_EQ(run("s.attached();"), 0);
    // The pulse width stays with the servo.
    EXPECT_EQ(run("s.read();"), 90);
    EXPECT_TRUE(errors().empty());
}

TEST_F(MotorTest, EachDeclaredServoTakesAFreeSlot)
{
    // Five servos declared as a list, singly and two to a line each get their own slot, so every
    // write stays with its own name.
    run("Servo a, b;");
    run("Servo c;");
    run("Servo d; Servo e;");
    run("a.write(10);");
    run("b.write(20);");
    run("c.write(30);");
    run("d.write(40);");
    run("e.write(50);");
    EXPECT_EQ(run("a.read();"), 10);
    EXPECT_EQ(run("b.read();"), 20);
    EXPECT_EQ(run("c.read();"), 30);
    EXPECT_EQ(run("d.read();"), 40);
    EXPECT_EQ(run("e.read();"), 50);
    // Declared again (a reset's scan), a name keeps its slot.
    run("Servo b;");
    EXPECT_EQ(run("b.read();"), 20);
    // The slot after the five in use still has a name starting with servo_object, so the repeated
    // declaration of b took no new slot.
    EXPECT_EQ(sim.library_objects.slot(kFirstServoSlot + 5).name.rfind("servo_object", 0), 0u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(MotorTest, AServoArrayNamesOneServoPerElement)
{
    run("Servo arm[3];");
    run("arm[2].attach(5);");
    run("arm[2].write(30);");
    run("arm[0].write(120);");
    EXPECT_EQ(run("arm[2].read();"), 30);
    EXPECT_EQ(run("arm[0].read();"), 120);
    EXPECT_EQ(pin(5).caption, "arm[2]");
    // An index expression picks the element, evaluated once.
    run("int i = 1;");
    run("arm[i].write(60);");
    // With i at 1, arm[i++] writes element 1 once and leaves i at 2, so the next arm[i].read()
    // reads element 2, which still holds 30.
    run("arm[i++].write(70);");
    EXPECT_EQ(run("arm[1].read();"), 70);
    EXPECT_EQ(find_var(sim, "i"), 2);
    run("int r = arm[i].read();");
    EXPECT_EQ(find_var(sim, "r"), 30);
    EXPECT_TRUE(errors().empty());
}

TEST_F(MotorTest, AnglesAndPulsesFollowTheBoardsLibrary)
{
    // Each case attaches a fresh servo with the default 544 to 2400 us range or a given one, and
    // angles map linearly onto it: write(45) gives 544 + 45 * 1856 / 180 = 1008 us, and 1500 us
    // reads back as 956 * 180 / 1856 = 92 after truncation. Values past either end are clamped to
    // it.
    const struct {
        const char* attach;
        const char* write;
        std::int64_t angle;
        std::int64_t microseconds;
    } cases[] = {
        {"s.attach(9);", "", 92, 1500},  // a new servo sends 1500 us
        {"s.attach(9);", "s.write(0);", 0, 544},
        {"s.attach(9);", "s.write(180);", 180, 2400},
        {"s.attach(9);", "s.write(45);", 45, 1008},
        {"s.attach(9);", "s.write(-20);", 0, 544},
        {"s.attach(9);", "s.write(300);", 180, 2400},
        {"s.attach(9);", "s.write(1500);", 92, 1500},  // 544 and above are microseconds
        {"s.attach(9);", "s.writeMicroseconds(3000);", 180, 2400},
        {"s.attach(9);", "s.writeMicroseconds(100);", 0, 544},
        {"s.attach(9, 1000, 2000);", "s.write(90);", 90, 1500},
        {"s.attach(9, 1000, 2000);", "s.writeMicroseconds(900);", 0, 1000},
    };
    for (const auto& c : cases) {
        // Clearing the motor state lets each case declare s again and start from a new servo.
        sim.motors = MotorState{};
        run("Servo s;");
        run(c.attach);
        // An empty write string checks the pulse a servo has straight after attach.
        if (*c.write) run(c.write);
        SCOPED_TRACE(std::string(c.attach) + c.write);
        EXPECT_EQ(run("s.read();"), c.angle);
        EXPECT_EQ(run("s.readMicroseconds();"), c.microseconds);
    }
    run("s.writeMicroseconds(1500);");
    EXPECT_EQ(pin(9).value_text, "1500");
    EXPECT_TRUE(errors().empty());
    run("s.spin();");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - unknown Servo command: .spin()"));
}

TEST_F(MotorTest, StepperWalksTheLibrarySequenceOnTheSimulatedClock)
{
    run("Stepper m(200, 8, 9, 10, 11);");
    EXPECT_EQ(pin(8).mode, PinMode::Output);
    run("m.setSpeed(60);");
    // 60 rpm at 200 steps per revolution gives 60,000,000 us / 200 / 60 = 5000 us per step.
    EXPECT_EQ(sim.motors.stepper.step_delay_us, 5000);
    sim.run.SimMicros = 0;
    run("m.step(1);");
    // Step 1 takes the second pattern of the four-step cycle, and the step waits one step delay on
    // the simulated clock.
    EXPECT_THAT(coils({8, 9, 10, 11}), ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(sim.run.SimMicros, 5000);
    run("m.step(3);");
    // Four steps of 5 ms: back at the pattern of step 0.
    EXPECT_THAT(coils({8, 9, 10, 11}), ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(sim.run.SimMicros, 20000);
    run("m.step(4);");
    // Eight steps forward stay below the 200 of a revolution, so step_number is 8 without
    // wrapping.
    EXPECT_EQ(sim.motors.stepper.step_number, 8);
    EXPECT_EQ(sim.run.SimMicros, 40000);
    // Time already spent counts towards the next step.
    sim.run.SimMicros += 7000;
    run("m.step(1);");
    // The 7000 us already passed exceed the 5000 us delay, so this step adds no time.
    EXPECT_EQ(sim.run.SimMicros, 47000);
    EXPECT_TRUE(errors().empty());
}

TEST_F(MotorTest, StepperBackwardsWrapsToTheLastStepOfTheRevolution)
{
    run("Stepper m(200, 8, 9, 10, 11);");
    run("m.step(-1);");
    // Going back from step 0 wraps to 199, and 199 mod 4 = 3 picks the last pattern of the cycle.
    EXPECT_EQ(sim.motors.stepper.step_number, 199);
    EXPECT_THAT(coils({8, 9, 10, 11}), ElementsAre(1, 0, 0, 1));
    run("m.step(201);");
    // 201 steps forward from 199 reach 400, which wraps to 0.
    EXPECT_EQ(sim.motors.stepper.step_number, 0);
}

TEST_F(MotorTest, TwoWireStepperAndBadDeclarations)
{
    // A two-wire stepper has its own patterns: step 1 drives both pins high and step 3 both low.
    run("Stepper m(48, 4, 5);");
    run("m.setSpeed(100);");
    run("m.step(1);");
    EXPECT_THAT(coils({4, 5}), ElementsAre(1, 1));
    run("m.step(2);");
    EXPECT_THAT(coils({4, 5}), ElementsAre(0, 0));
    EXPECT_TRUE(errors().empty());
    // Each of the three lines reports one error: a zero speed, a second Stepper, and a declaration
    // whose two arguments give only one pin.
    run("m.setSpeed(0);");
    run("Stepper other(200, 8, 9, 10, 11);");
    run("Stepper bad(200, 8);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Stepper setSpeed needs a speed above 0",
                                      "Sketch Error - only one Stepper can be declared: other",
                                      "Sketch Error - Stepper needs the steps per revolution and 2 or 4 pins: bad(200, 8)"));
}

}  // namespace
}  // namespace pinwright
