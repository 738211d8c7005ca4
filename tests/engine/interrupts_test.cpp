// Pin and timer interrupts entered between statements, through the real step.

#include "sketch_runner.h"

#include "runtime/interrupt_table.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::SketchRunner;

// The fixture is also the runner, so tests call load, step, value and sim directly as their own
// members.
struct InterruptsTest : ::testing::Test, SketchRunner {
    // The sketch's setup() runs up to loop(), then a few passes more, so
    // that a routine requested by setup's last statement has run too.
    void run_sketch(const std::vector<std::string>& lines)
    {
        load(lines);
        run_setup();
        run(50);
        // run() stops stepping at the first error, so an error raised anywhere in the sketch shows
        // up here as the first message.
        EXPECT_EQ(first_error(), "");
    }
};

TEST_F(InterruptsTest, EdgeRulesOnAPinTheSketchWrites)
{
    run_sketch({
        "volatile int hits = 0;",
        "int change = 0, held = 0, after_on = 0, one_more = 0, rising = 0, after_mode = 0, falling = 0;",
        "void isr() { hits++; }",
        "void setup() {",
        "  pinMode(2, OUTPUT);",
        "  attachInterrupt(0, isr, CHANGE);",
        "  digitalWrite(2, HIGH);",
        "  digitalWrite(2, LOW);",
        "  change = hits;",
        "  noInterrupts();",
        "  digitalWrite(2, HIGH);",
        "  digitalWrite(2, LOW);",
        "  held = hits;",
        "  interrupts();",
        "  after_on = hits;",
        "  digitalWrite(2, HIGH);",
        "  one_more = hits;",
        "  attachInterrupt(0, isr, RISING);",
        "  hits = 0;",
        "  digitalWrite(2, LOW);",
        "  digitalWrite(2, HIGH);",
        "  digitalWrite(2, HIGH);",
        "  rising = hits;",
        "  pinMode(2, INPUT);",
        "  pinMode(2, OUTPUT);",
        "  after_mode = hits;",
        "  attachInterrupt(digitalPinToInterrupt(2), isr, FALLING);",
        "  hits = 0;",
        "  digitalWrite(2, LOW);",
        "  digitalWrite(2, LOW);",
        "  digitalWrite(2, HIGH);",
        "  falling = hits;",
        "}",
        "void loop() {",
        "}",
    });
    // Under CHANGE both writes are edges, and each routine has already run before the next
    // statement reads hits.
    EXPECT_EQ(value("change"), 2);
    // Edges while interrupts are off wait, one per line, for interrupts().
    EXPECT_EQ(value("held"), 2);
    EXPECT_EQ(value("after_on"), 3);
    EXPECT_EQ(value("one_more"), 4);
    // Under RISING only the LOW-to-HIGH write counts; the second HIGH write leaves the level
    // unchanged and enters nothing.
    EXPECT_EQ(value("rising"), 1);
    // Switching pin 2 to INPUT and back to OUTPUT enters no routine.
    EXPECT_EQ(value("after_mode"), 1);
    // Attaching through digitalPinToInterrupt(2) replaces the mode on pin 2; of the writes LOW,
    // LOW, HIGH only the first one falls.
    EXPECT_EQ(value("falling"), 1);
}

TEST_F(InterruptsTest, TheInterruptedStatementFinishesAndTheNextWaitsForTheRoutine)
{
    run_sketch({
        "int a = 0, b = 0, seen_a = -1, seen_b = -1, calls = 0;",
        "void isr() {",
        "  seen_a = a;",
        "  seen_b = b;",
        "  calls++;",
        "}",
        "void setup() {",
        "  pinMode(3, OUTPUT);",
        "  attachInterrupt(1, isr, RISING);",
        "  a = 1; digitalWrite(3, HIGH); a = 2; b = 2;",
        "}",
        "void loop() {",
        "}",
    });
    // All four statements share one line, so the routine enters between statements. seen_a 1 shows
    // that a = 1 and the write had finished, seen_b 0 shows that b = 2 had not yet run, and a and
    // b both end at 2 once the rest resumed.
    EXPECT_EQ(value("calls"), 1);
    EXPECT_EQ(value("seen_a"), 1);
    EXPECT_EQ(value("seen_b"), 0);
    EXPECT_EQ(value("a"), 2);
    EXPECT_EQ(value("b"), 2);
}

TEST_F(InterruptsTest, ARoutineRunsWithInterruptsOffSoItNeverNests)
{
    run_sketch({
        "volatile int depth = 0, deepest = 0, calls = 0, main_steps = 0;",
        "void isr() {",
        "  depth++;",
        "  if (depth > deepest) deepest = depth;",
        "  calls++;",
        "  digitalWrite(2, LOW);",
        "  digitalWrite(2, HIGH);",
        "  depth--;",
        "}",
        "void setup() {",
        "  pinMode(2, OUTPUT);",
        "  attachInterrupt(0, isr, RISING);",
        "  digitalWrite(2, HIGH);",
        "}",
        "void loop() {",
        "  main_steps++;",
        "}",
    });
    // The routine's own edge asks for it again, after it returned; between
    // two entries the interrupted code goes on.
    EXPECT_EQ(value("deepest"), 1);
    EXPECT_GT(value("calls"), 1);
    EXPECT_GT(value("main_steps"), 0);
}

TEST_F(InterruptsTest, ALevelDrivenFromOutsideEntersTheRoutineAtTheNextStep)
{
    load({
        "volatile int hits = 0;",
        "int n = 0;",
        "void blink() { hits++; }",
        "void setup() {",
        "  attachInterrupt(0, blink, FALLING);",
        "}",
        "void loop() {",
        "  n++;",
        "}",
    });
    run_setup();
    run(10);
    set_input_pin_level(sim, 2, true);  // a rise: FALLING does not fire
    run(10);
    EXPECT_EQ(value("hits"), 0);
    // This is the block level before the fall; entering blink must add exactly one, and returning
    // must restore it.
    const int level = sim.blocks.BlockLevel;
    set_input_pin_level(sim, 2, false);
    step();  // enters blink
    EXPECT_EQ(sim.blocks.BlockLevel, level + 1);
    run(10);
    EXPECT_EQ(value("hits"), 1);
    EXPECT_EQ(sim.blocks.BlockLevel, level);

    // Clearing the flag directly stands for noInterrupts(). The fall made meanwhile enters nothing
    // and is held, and blink runs once after the flag is set back.
    sim.interrupts.InterruptsEnabled = 0;
    set_input_pin_level(sim, 2, true);
    set_input_pin_level(sim, 2, false);
    run(10);
    EXPECT_EQ(value("hits"), 1);
    sim.interrupts.InterruptsEnabled = 1;
    run(10);
    EXPECT_EQ(value("hits"), 2);
    EXPECT_EQ(first_error(), "");
}

TEST_F(InterruptsTest, TimerRoutineRunsOncePerPeriodAndKeepsItsPeriodWhenStopped)
{
    sim.includes.IncludedLibraries.set(0x200);  // <TimerOne.h>
    load({
        "volatile int ticks = 0;",
        "void tick() { ticks++; }",
        "void setup() {",
        "  Timer1.initialize(1000);",
        "  Timer1.attachInterrupt(tick);",
        "}",
        "void loop() {",
        "  delayMicroseconds(100);",
        "}",
    });
    run_setup();
    while (sim.run.SimMicros < 10500 && host.errors.empty()) step();
    // The 1000 µs period fits ten times into the first 10500 µs, while loop() moves the clock on
    // by 100 µs per delay.
    EXPECT_EQ(value("ticks"), 10);
    // This is a reference, so the later checks read the timer's state after stop(), start() and
    // detachInterrupt().
    const InterruptTimer& timer = sim.timers.timers[0];
    EXPECT_EQ(timer.period, 1000);

    execute_pooled(sim, "Timer1.stop()");
    // A second stop() on a stopped timer must leave it stopped and raise no error.
    execute_pooled(sim, "Timer1.stop()");
    const std::int64_t stopped_at = value("ticks");
    run(300);
    EXPECT_EQ(value("ticks"), stopped_at);
    execute_pooled(sim, "Timer1.start()");
    EXPECT_EQ(timer.period, 1000);
    EXPECT_EQ(timer.routine, "tick");
    const std::int64_t restart = sim.run.SimMicros;
    while (sim.run.SimMicros < restart + 3150 && host.errors.empty()) step();
    // The 3150 µs after the restart hold three full periods, so exactly three more ticks are
    // expected.
    EXPECT_EQ(value("ticks"), stopped_at + 3);

    // Without its routine the timer counts on; start() brings nothing back.
    execute_pooled(sim, "Timer1.detachInterrupt()");
    execute_pooled(sim, "Timer1.stop()");
    execute_pooled(sim, "Timer1.start()");
    EXPECT_EQ(timer.period, 1000);
    const std::int64_t detached_at = value("ticks");
    run(300);
    EXPECT_EQ(value("ticks"), detached_at);
    EXPECT_EQ(first_error(), "");
}

}  // namespace
}  // namespace pinwright
