/*
 * Calls the interrupt, sleep and port builtins directly with the argument text a sketch would
 * pass, in parentheses, on an IoFixture simulator. Each result is read back from the interrupt
 * table, the global enable flag, the sleep state or the returned number. Sketch errors collect on
 * the host and are compared as message lists. Later calls see the state earlier ones left, so the
 * order of calls within each test matters.
 */
#include "io_fixture.h"

#include "board/pin_levels.h"
#include "runtime/interrupt_table.h"
#include "runtime/io_builtins.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

struct InterruptBuiltinsTest : IoFixture {
    const InterruptEntry& entry(int n) const { return sim.interrupts.table[static_cast<std::size_t>(n)]; }
};

TEST_F(InterruptBuiltinsTest, AttachFillsAndDetachFreesAnEntry)
{
    // attach returns -1 and stores the routine and mode as text. An entry never attached shows
    // "?". detach fills the entry with "xyz 9" and "xyz 8" instead, which reset_interrupts later
    // replaces with "?".
    EXPECT_EQ(builtin_attachInterrupt(sim, "(0, blink, CHANGE)"), -1);
    EXPECT_EQ(entry(0).routine, "blink");
    EXPECT_EQ(entry(0).mode, "CHANGE");
    EXPECT_EQ(entry(1).routine, "?");

    EXPECT_EQ(builtin_detachInterrupt(sim, "(0)"), -1);
    EXPECT_EQ(entry(0).routine, "xyz 9");
    EXPECT_EQ(entry(0).mode, "xyz 8");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(InterruptBuiltinsTest, AttachChecksTheCountAndTheBoardsRange)
{
    const int last = sim.board.maxInterrupt;
    // A single parameter is accepted without error and a count of 2 is refused. Pins must lie in
    // 0..maxInterrupt, so last is the highest one that attaches.
    EXPECT_EQ(builtin_attachInterrupt(sim, "(0)"), -1);
    EXPECT_TRUE(host.errors.empty());
    builtin_attachInterrupt(sim, "(0, blink)");
    builtin_attachInterrupt(sim, "(" + std::to_string(last + 1) + ", blink, CHANGE)");
    builtin_attachInterrupt(sim, "(-1, blink, CHANGE)");
    builtin_attachInterrupt(sim, "(" + std::to_string(last) + ", isr, RISING)");
    const std::string range = "Sketch Error - attachInterrupt pin must be 0-" + std::to_string(last) + " not ";
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - attachInterrupt needs 1 or3 parameters - not 2",
                                      range + std::to_string(last + 1), range + "-1"));
    EXPECT_EQ(entry(last).routine, "isr");
}

TEST_F(InterruptBuiltinsTest, DetachTakesOnlyZeroOrOne)
{
    // detach accepts only pins 0 and 1 and exactly one parameter. Both refusals leave entry 1
    // attached.
    builtin_attachInterrupt(sim, "(1, blink, LOW)");
    builtin_detachInterrupt(sim, "(2)");
    builtin_detachInterrupt(sim, "(0, 1)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - detachInterrupt pin must be 0 or 1 not 2",
                                      "Sketch Error - detachInterrupt needs 1 parameter - not 2"));
    EXPECT_EQ(entry(1).routine, "blink");
}

TEST_F(InterruptBuiltinsTest, GlobalSwitchAndReset)
{
    builtin_noInterrupts(sim, "()");
    EXPECT_EQ(sim.interrupts.InterruptsEnabled, 0);
    // An empty argument text works like "()". reset_interrupts re-enables interrupts, clears the
    // entries to "?" and sets level_mark back to -1.
    builtin_interrupts(sim, "");
    EXPECT_EQ(sim.interrupts.InterruptsEnabled, 1);

    builtin_noInterrupts(sim, "() ");
    builtin_attachInterrupt(sim, "(0, blink, CHANGE)");
    reset_interrupts(sim);
    EXPECT_EQ(sim.interrupts.InterruptsEnabled, 1);
    EXPECT_EQ(entry(0).routine, "?");
    EXPECT_EQ(entry(0).level_mark, -1);
}

TEST_F(InterruptBuiltinsTest, SleepNeedsEnablingFirst)
{
    // sleep_cpu does nothing until sleep_enable. set_sleep_mode after enabling returns the state
    // to awake.
    builtin_sleep_cpu(sim, "() ");
    EXPECT_EQ(sim.interrupts.SleepMode, kAwake);
    builtin_sleep_enable(sim, "() ");
    EXPECT_EQ(sim.interrupts.SleepMode, kSleepEnabled);
    builtin_sleep_cpu(sim, "() ");
    EXPECT_EQ(sim.interrupts.SleepMode, kAsleep);
    builtin_sleep_disable(sim, "() ");
    EXPECT_EQ(sim.interrupts.SleepMode, kAwake);
    builtin_sleep_enable(sim, "() ");
    builtin_set_sleep_mode(sim, "(SLEEP_MODE_PWR_DOWN) ");
    EXPECT_EQ(sim.interrupts.SleepMode, kAwake);
}

TEST_F(InterruptBuiltinsTest, PortAndInterruptNumbersBySize)
{
    // On the Uno, pins 0..7 are port 3, 8..13 are port 1 and 14..19 are port 2. Only pins 2 and 3
    // give interrupts 0 and 1. On the Mega, pins 18..21 give interrupts 5 down to 2, and on the
    // Due the pin number is the interrupt. Any pin outside the board gives -1.
    struct Case { BoardKind board; int pin; int port; int interrupt; };
    const Case cases[] = {
        {BoardKind::Uno, 0, 3, -1},  {BoardKind::Uno, 2, 3, 0},    {BoardKind::Uno, 3, 3, 1},
        {BoardKind::Uno, 6, 3, -1},  {BoardKind::Uno, 9, 1, -1},   {BoardKind::Uno, 15, 2, -1},
        {BoardKind::Uno, 20, -1, -1}, {BoardKind::Uno, -1, -1, -1},
        {BoardKind::Mega, 4, 6, -1}, {BoardKind::Mega, 14, 9, -1}, {BoardKind::Mega, 18, 3, 5},
        {BoardKind::Mega, 19, 3, 4}, {BoardKind::Mega, 20, 3, 3},  {BoardKind::Mega, 21, 3, 2},
        {BoardKind::Mega, 42, 11, -1}, {BoardKind::Mega, 69, 10, -1}, {BoardKind::Mega, 70, -1, -1},
    };
    for (const Case& c : cases) {
        select_board(sim, c.board);
        const std::string arg = "(" + std::to_string(c.pin) + ")";
        EXPECT_EQ(builtin_digitalPinToPort(sim, arg), c.port) << c.pin;
        EXPECT_EQ(builtin_digitalPinToInterrupt(sim, arg), c.interrupt) << c.pin;
    }
    select_board(sim, BoardKind::Due);
    EXPECT_EQ(builtin_digitalPinToInterrupt(sim, "(40)"), 40);
}

TEST_F(InterruptBuiltinsTest, ReadPortMasksTheLevelsOfEightPins)
{
    // Pins 8, 10 and 13 are bits 0, 2 and 5 of port 1, giving 0x25. Mask 4 keeps only bit 2. Port
    // 0 has no pin high, and ports -1 and 9 give 0.
    for (int p : {8, 10, 13}) {
        set_pin_mode(sim, p, PinMode::Output, "o");
        set_pin_level(sim, p, true);
    }
    EXPECT_EQ(builtin_readPort(sim, "(1, 255) "), 0x01 | 0x04 | 0x20);
    EXPECT_EQ(builtin_readPort(sim, "(1, 4) "), 0x04);
    EXPECT_EQ(builtin_readPort(sim, "(0, 255) "), 0);
    EXPECT_EQ(builtin_readPort(sim, "(-1, 255) "), 0);
    EXPECT_EQ(builtin_readPort(sim, "(9, 255) "), 0);
}

}  // namespace
}  // namespace pinwright
