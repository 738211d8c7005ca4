// The Time library's clock, Firmata, Keyboard, Mouse and FreqCounter.

#include "engine/sketch_runner.h"

#include "board/port_panes.h"
#include "declarations/library_headers.h"
#include "evaluation/evaluator.h"
#include "source/string_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Runs each case on a freshly loaded sketch with empty setup and loop, with the TimeLib, Firmata
// and FreqCounter headers marked as included before load so the marks are in place when the sketch
// is read.
struct TimeAndLibrariesTest : ::testing::Test, testing::SketchRunner {
    TimeAndLibrariesTest()
    {
        for (const char* header : {"<TimeLib.h>", "<Firmata.h>", "<FreqCounter.h>"})
            sim.includes.IncludedLibraries.set(library_header_bit(header));
        load({"void setup() {", "}", "void loop() {", "}"});
    }
    std::int64_t eval(const std::string& text) { return evaluate_argument(sim, text); }
    void exec(const std::string& text) { execute_pooled(sim, text); }
    // Copies only the message texts, so gmock's ElementsAre can compare them with string literals.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto& e : host.errors) texts.push_back(e.message);
        return texts;
    }
};

TEST_F(TimeAndLibrariesTest, SetTimeBreaksDownAsTheLibraryDoes)
{
    // A two-digit year is taken as 2000 plus it, so 21 reads back as 2021, while 1999 is kept as
    // given; weekday counts Sunday as 1, so Monday, 1 February 2021 gives 2.
    exec("setTime(13, 5, 0, 1, 2, 21)");
    // 43200 seconds is noon and 43199 one second before it; hourFormat12 shows midnight as 12;
    // 951782400 is 29 February 2000, so leap days are counted.
    const struct { const char* query; std::int64_t value; } cases[] = {
        {"hour()", 13}, {"minute()", 5}, {"second()", 0},       {"day()", 1},   {"month()", 2},
        {"year()", 2021}, {"weekday()", 2}, {"hourFormat12()", 1}, {"isPM()", 1}, {"isAM()", 0},
        {"now()", 1612184700},
        // 1970-01-01 was a Thursday; a time given as argument is broken down alike.
        {"weekday(0)", 5}, {"year(0)", 1970}, {"hour(43200)", 12}, {"isAM(43199)", 1}, {"isPM(43200)", 1},
        {"hourFormat12(0)", 12}, {"day(951782400)", 29},
    };
    for (const auto& c : cases) EXPECT_EQ(eval(c.query), c.value) << c.query;
    // adjustTime shifts the clock by whole seconds: 1612184700 + 60 = 1612184760.
    exec("adjustTime(60)");
    EXPECT_EQ(eval("now()"), 1612184760);
    exec("setTime(0)");
    EXPECT_EQ(eval("year()"), 1970);
    exec("setTime(1, 2, 3, 4, 5, 1999)");
    EXPECT_EQ(eval("year()"), 1999);
    // Only the one- and six-argument forms exist; any other count is reported and sets nothing.
    exec("setTime(1, 2)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - setTime can have either one argument or six arguments!"));
}

TEST_F(TimeAndLibrariesTest, TheClockStartsWhereTheHostSaysAndRunsWithSimulatedTime)
{
    EXPECT_EQ(eval("now()"), 946684800);  // 2000-01-01 00:00:00
    // 2.5 simulated seconds advance now() by 2, because the fraction of a second is dropped.
    sim.run.SimMicros += 2500000;
    EXPECT_EQ(eval("now()"), 946684802);
    // setTime anchors the clock at the current simulated time, so one more simulated second reads
    // 101.
    exec("setTime(100)");
    sim.run.SimMicros += 1000000;
    EXPECT_EQ(eval("now()"), 101);

    // reset_all starts the clock again from the host's start seconds; 1700000000 falls in 2023.
    host.clock_start_seconds = 1700000000;
    reset_all(sim);
    EXPECT_EQ(eval("now()"), 1700000000);
    EXPECT_EQ(eval("year()"), 2023);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TimeAndLibrariesTest, FirmataPrintsThroughSerial)
{
    exec("Firmata.begin(57600)");
    EXPECT_EQ(sim.panes.pane[0].caption, "Firmata at 57600 baud");
    // The port number is printed, then 31 in hex as 0x1F; both calls return 1.
    EXPECT_EQ(eval("Firmata.sendDigitalPort(2, 31)"), 1);
    EXPECT_EQ(eval("Firmata.processInput()"), 1);
    EXPECT_EQ(eval("Firmata.available()"), 0);
    exec("Firmata.setFirmwareVersion(2, 5)");
    // The pane ends with an empty line after the last one printed.
    EXPECT_THAT(sim.panes.pane[0].lines, ElementsAre("2,0x1F", "2.5", ""));
    exec("Firmata.blink()");
    // Commands it does not handle are reported by name.
    EXPECT_THAT(errors(), ElementsAre("Unable to process Firmata command blink"));
}

TEST_F(TimeAndLibrariesTest, KeyboardTypesIntoItsOwnPaneAndMouseDoesNothing)
{
    exec("Keyboard.print(1)");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - please use Keyboard.begin before Keyboard.print"));
    host.errors.clear();
    exec("Keyboard.begin()");
    const int pane = sim.serial.KeyboardPane;
    ASSERT_TRUE(PortPanes::valid(pane));
    EXPECT_EQ(sim.panes.pane[pane].caption, "Keyboard");
    // press and println complete the line "abc"; write(65) types the character with code 65, 'A'.
    exec("Keyboard.press('a')");
    exec("Keyboard.println(\"bc\")");
    exec("Keyboard.write(65)");
    EXPECT_THAT(sim.panes.pane[pane].lines, ElementsAre("abc", "A"));
    // releaseAll empties the Keyboard pane.
    exec("Keyboard.releaseAll()");
    EXPECT_TRUE(sim.panes.pane[pane].lines.empty());
    // Mouse calls return 0 and raise no error.
    EXPECT_EQ(eval("Mouse.move(10, 5, 0)"), 0);
    exec("Mouse.click()");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TimeAndLibrariesTest, FreqCounterMeasuresTheShiftInBox)
{
    sim.interrupts.shift_in_text = "100";
    // f_freq reads the number in the shift-in box; f_ready is 1 while the box holds text and 0
    // once it is empty.
    EXPECT_EQ(eval("FreqCounter::f_freq"), 100);
    EXPECT_EQ(eval("FreqCounter::f_ready"), 1);
    EXPECT_EQ(eval("FreqCounter::f_ready == 1"), 1);
    EXPECT_EQ(eval("FreqCounter::start(1000)"), 1);
    sim.interrupts.shift_in_text = "";
    EXPECT_EQ(eval("FreqCounter::f_freq"), 0);
    EXPECT_EQ(eval("FreqCounter::f_ready"), 0);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace pinwright
