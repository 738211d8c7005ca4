// Commands in sketch comments and the stimulus schedule, through the reset's
// scan and the real step.

#include "board/board_selection.h"
#include "engine/breakpoints.h"
#include "engine/hidden_commands.h"
#include "engine/run_control.h"
#include "engine/stimulus_schedule.h"
#include "runtime/serial_state.h"
#include "sketch_runner.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// `SetUp` points `SketchFolder` at a temporary folder, so Stimulus file names used in the sketches
// are looked up there.
struct HiddenCommands : ::testing::Test {
    testing::SketchRunner runner;
    Simulator& sim = runner.sim;
    HeadlessHost& host = runner.host;
    testing::TempFolder folder;

    void SetUp() override { sim.lines.SketchFolder = folder.path().string(); }

    // Keeps only the message text of each reported error, in order, so a whole list can be
    // compared in one check.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> messages;
        for (const auto& error : host.errors) messages.push_back(error.message);
        return messages;
    }
};

TEST_F(HiddenCommands, SimulateChoosesTheBoardWhenTheSketchIsScanned)
{
    // Loading scans the sketch's comments, so simulate(mega) takes effect before any statement
    // runs. A Mega's highest digital pin is 53.
    runner.load({"// simulate(mega)", "void setup() {", "}", "void loop() {", "}"});
    EXPECT_EQ(sim.board.kind, BoardKind::Mega);
    EXPECT_EQ(sim.board.maxDigitalPin, 53);
    EXPECT_TRUE(host.errors.empty());

    // Every reset reads the comment again.
    select_board(sim, BoardKind::Uno);
    // `select_board` has switched back to Uno. The reset scans the comments again, so the board
    // returns to Mega.
    soft_reset(sim);
    EXPECT_EQ(sim.board.kind, BoardKind::Mega);
}

TEST_F(HiddenCommands, SerialInFeedsSerialWithEscapedCommas)
{
    // The sketch text contains a backslash before the comma, which keeps the comma inside the
    // SerialIn argument instead of splitting it into two arguments.
    runner.load({"String got;", "void setup() {", "  Serial.begin(9600);  // SerialIn(hello\\, world)",
                 "  got = Serial.readString();", "}", "void loop() {", "}"});
    EXPECT_EQ(sim.serial.SerialIndata, "hello, world");
    runner.run_setup();
    EXPECT_EQ(runner.text("got"), "hello, world");
    EXPECT_TRUE(host.errors.empty()) << runner.first_error();
}

TEST_F(HiddenCommands, BreakpointWithConditionTakesLineTabAndCondition)
{
    runner.load({"int x = 0;", "// breakpoint(12, 1, x > 3)", "void setup() {", "}", "void loop() {", "}"});
    const Breakpoint& point = sim.breakpoints.points[1];
    EXPECT_EQ(point.line, 11);
    EXPECT_EQ(point.tab, 1);
    EXPECT_EQ(point.condition, "x > 3");
    EXPECT_EQ(sim.breakpoints.NextBreakpointSlot, 2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "BreakPoint condition 1 is x > 3 at Line11,tab1");
}

TEST_F(HiddenCommands, CommandsRunOncePerResetNotOnEveryPass)
{
    // The stored line is 2, which is one less than the argument, not the comment's own position at
    // index 4.
    runner.load({"int n = 0;", "void setup() {", "}", "void loop() {", "  n++;  // breakpoint(3)", "}"});
    EXPECT_EQ(sim.breakpoints.points[1].line, 2);
    // The user clears the breakpoints; loop() passes the comment many times.
    clear_breakpoints(sim);
    // More than 20 loop passes go over the comment, yet every slot stays empty: the commands run
    // only during the reset scan.
    runner.run(200);
    EXPECT_GT(runner.value("n"), 20);
    for (int slot = 1; slot <= kBreakpointSlots; ++slot) EXPECT_EQ(sim.breakpoints.points[slot].line, -1) << slot;

    // A reset sets it again, once: a second reset does not toggle it off.
    soft_reset(sim);
    soft_reset(sim);
    EXPECT_EQ(sim.breakpoints.points[1].line, 2);
    EXPECT_EQ(sim.breakpoints.points[2].line, -1);
}

TEST_F(HiddenCommands, AFailingCommandReportsAndTheOthersStillRun)
{
    // Three commands sit on one line. The unknown board gives a parse error and Uno stays
    // selected, SerialIn still applies, and the missing Stimulus file reports its own error, in
    // command order.
    run_hidden_commands(sim, "int a;  // simulate(nosuchboard) SerialIn(abc) Stimulus(missing.txt)");
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Sketch Error - picked up but could not parse a hidden code command Simulate..(",
                            "Sketch Error - Could not find Stimulus file: missing.txt"}));
    EXPECT_EQ(sim.serial.SerialIndata, "abc");
    EXPECT_EQ(sim.board.kind, BoardKind::Uno);
}

TEST_F(HiddenCommands, SimulateLcdPlacesTheDisplay)
{
    // The display's width comes from the third argument, 288.
    run_hidden_commands(sim, "// SimulateLCD(126,80,288,63,3,3,65407,0,12632256)");
    EXPECT_TRUE(sim.board.layout.lcd.shown);
    EXPECT_EQ(sim.board.layout.lcd.width, 288);
    EXPECT_TRUE(host.errors.empty());
    // A non-numeric argument is rejected with a bad-arg error naming the command.
    run_hidden_commands(sim, "// SimulateLCD(1,2,three)");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - bad arg in hidden code command SimulateLCD..("});
}

TEST_F(HiddenCommands, CodeAndPlainCommentsHoldNoCommand)
{
    // Only the comment counts; a string holding "//" is not one.
    run_hidden_commands(sim, "Serial.println(\"// simulate(mega)\");");
    // This comment mentions "breakpoint" without parentheses or arguments, so it holds no command.
    run_hidden_commands(sim, "// a breakpoint is set from the listing");
    EXPECT_EQ(sim.board.kind, BoardKind::Uno);
    EXPECT_EQ(sim.breakpoints.points[1].line, -1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(HiddenCommands, StimulusRunsEachStatementAtItsTime)
{
    // The blank line and the "no command," line produce no entries. The time expression 2 * 4000
    // is evaluated to 8000, so two entries remain.
    folder.write_lines("pins.txt", {"5000,digitalWrite(3, HIGH);", "", "no command,", "2 * 4000, x = 7;"});
    runner.load({"int x = 0;", "// Stimulus(pins.txt)", "void setup() {", "  pinMode(3, OUTPUT);", "}",
                 "void loop() {", "}"});
    ASSERT_TRUE(host.errors.empty()) << runner.first_error();
    ASSERT_EQ(sim.stimulus.entries.size(), 2u);
    EXPECT_EQ(sim.stimulus.entries[1].time, 8000);
    // Steps until simulated time reaches 5000 microseconds; pin 3 must stay low until then.
    while (sim.run.SimMicros < 5000 && host.errors.empty()) {
        EXPECT_FALSE(sim.pins.is_high(3)) << "at " << sim.run.SimMicros;
        runner.step();
    }
    EXPECT_FALSE(sim.interrupts.seen_high[3]);
    runner.step();
    EXPECT_TRUE(sim.pins.is_high(3));
    // The write went through the interrupt test, which judges edges by what it saw.
    EXPECT_TRUE(sim.interrupts.seen_high[3]);
    // Only the 5000 entry has fired; the assignment to x is due at 8000.
    EXPECT_EQ(runner.value("x"), 0);
    while (sim.run.SimMicros <= 8000) runner.step();
    EXPECT_EQ(runner.value("x"), 7);
    // Once every entry has run, `position` drops to -1, the same value an empty schedule has.
    EXPECT_EQ(sim.stimulus.position, -1);
    EXPECT_TRUE(host.errors.empty()) << runner.first_error();
}

TEST_F(HiddenCommands, EmptyStimulusFileSchedulesNothing)
{
    // The three files are empty, blank lines only, and a time with no statement. Each loads
    // without failing but schedules nothing, and the run reports no errors.
    for (const std::string content : {"", "\n\n", "100,\n"}) {
        runner.load({"void setup() {", "}", "void loop() {", "}"});
        const std::string file = folder.write("empty.txt", content);
        ASSERT_TRUE(load_stimulus_file(sim, file));
        EXPECT_EQ(sim.stimulus.position, -1);
        runner.run(50);
        EXPECT_TRUE(host.errors.empty()) << runner.first_error();
    }
}

TEST_F(HiddenCommands, StimulusPastItsEntriesSaysSo)
{
    std::string content;
    // Writes one entry more than `kStimulusEntries`, the limit the message reports as 2000.
    for (int k = 0; k <= kStimulusEntries; ++k) content += std::to_string(k) + ",n = " + std::to_string(k) + ";\n";
    runner.load({"int n = 0;", "void setup() {", "}", "void loop() {", "}"});
    load_stimulus_file(sim, folder.write("long.txt", content));
    EXPECT_EQ(errors(), std::vector<std::string>{
                            "Sketch Error - Stimulus file " + folder.path().string() +
                            "/long.txt has more than 2000 entries; the rest are ignored"});
    EXPECT_EQ(sim.stimulus.entries.size(), static_cast<std::size_t>(kStimulusEntries));
    // The first `kStimulusEntries` entries are kept and the schedule waits at entry 0.
    EXPECT_EQ(sim.stimulus.position, 0);
}

TEST_F(HiddenCommands, ResetEmptiesTheSchedule)
{
    runner.load({"int n = 0;", "void setup() {", "}", "void loop() {", "}"});
    load_stimulus_file(sim, folder.write("later.txt", "10,n = 5;\n"));
    EXPECT_EQ(sim.stimulus.position, 0);
    // The reset drops the loaded schedule, so the entry due at 10 microseconds never sets n to 5.
    soft_reset(sim);
    EXPECT_EQ(sim.stimulus.position, -1);
    runner.run(50);
    EXPECT_EQ(runner.value("n"), 0);
}

TEST_F(HiddenCommands, ABreakpointMetByAStimulusEndsTheStep)
{
    runner.load({"int n = 0;", "void setup() {", "}", "void loop() {", "  n++;", "}"});
    runner.run_setup();
    runner.run(3);
    // An entry at time 0 is due on the very next step.
    load_stimulus_file(sim, folder.write("stop.txt", "0,n = 100;\n"));
    const int line = sim.lines.CurrentLine;
    const auto micros = sim.run.SimMicros;
    // The breakpoint is on the line about to run, and its condition only becomes true after the
    // stimulus sets n.
    sim.breakpoints.place(1, line, 1);
    sim.breakpoints.points[1].condition = "n >= 100";
    runner.step();
    // The stimulus set n to 100 and the breakpoint's condition was met. The step ended before the
    // line's n++ ran and before simulated time advanced.
    EXPECT_EQ(runner.value("n"), 100);  // the statement of the line did not run
    EXPECT_EQ(sim.lines.CurrentLine, line);
    EXPECT_EQ(sim.run.SimMicros, micros);
}

}  // namespace
}  // namespace pinwright
