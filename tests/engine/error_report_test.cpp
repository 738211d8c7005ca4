/*
 * Tests how the engine reports a sketch error and what the reporting changes in the simulator.
 * `error_position_text` turns the current tab and the zero-based `CurrentLine` into the position
 * shown to the user. `report_error` stops the run, records the text and line, and hands the
 * message to the host's dialog. The host's answer then feeds back into simulator state: SkipAll
 * turns later reports off and ExitSimulator asks the front end to quit. Further cases cover
 * literal expansion in messages, a report made while the dialog is still open, and the daily error
 * log file.
 */
#include "engine/error_report.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <ctime>

namespace pinwright {
namespace {

struct ErrorReportTest : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    void SetUp() override
    {
        sim.lines.tabs[1].lines = {"void setup() {", "  x = 1;", "}"};
        // Tab 3 holds five lines, so index 4 is its last line and index 5 is past the end.
        sim.lines.tabs[3].lines = {"a", "b", "c", "d", "  digitalWrite(99, HIGH);"};
        sim.lines.tabs[3].caption = "extra.h";
        sim.lines.tabs[3].visible = true;
    }
};

TEST_F(ErrorReportTest, PositionNamesTabLineAndText)
{
    sim.lines.CurrentLine = 1;
    // The active tab here is tab 1, and its position carries no caption or tab number, only the
    // line. The source text keeps its leading spaces.
    EXPECT_EQ(error_position_text(sim), " Line 2:  x = 1;");

    select_tab(sim, 3);
    sim.lines.CurrentLine = 4;
    EXPECT_EQ(error_position_text(sim), " extra.h (Tab3) Line 5:  digitalWrite(99, HIGH);");

    sim.lines.CurrentLine = 5;
    // Tab 3 has no line at index 5, so the position becomes "Past End" instead of a line.
    EXPECT_EQ(error_position_text(sim), "Past End");
}

TEST_F(ErrorReportTest, ErrorStopsTheRunAndShowsTheDialog)
{
    sim.run.Running = true;
    sim.lines.CurrentLine = 1;
    report_error(sim, "Sketch Error - something");
    EXPECT_FALSE(sim.run.Running);
    EXPECT_EQ(sim.errors.ErrorText, "Sketch Error - something");
    EXPECT_EQ(sim.errors.ErrorLine, 1);
    ASSERT_EQ(host.errors.size(), 1u);
    // This message starts with "Sketch Error" and is flagged as a sketch error; the "Unknown
    // command" report below is not.
    EXPECT_TRUE(host.errors[0].sketch_error);
    EXPECT_EQ(host.errors[0].position, " Line 2:  x = 1;");

    report_error(sim, "Unknown command: x");
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_FALSE(host.errors[1].sketch_error);
}

TEST_F(ErrorReportTest, SkipAllSilencesLaterErrors)
{
    // Once the host answers SkipAll, `ErrorsEnabled` is cleared. Later reports then open no
    // dialog, leave `ErrorText` unchanged and do not stop the run.
    host.error_choice = ErrorDialogChoice::SkipAll;
    report_error(sim, "first");
    EXPECT_FALSE(sim.errors.ErrorsEnabled);
    sim.run.Running = true;
    report_error(sim, "second");
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(sim.run.Running) << "an ignored error does not stop the run";
    EXPECT_EQ(sim.errors.ErrorText, "first");
}

TEST_F(ErrorReportTest, ExitSimulatorIsPassedToTheFrontEnd)
{
    host.error_choice = ErrorDialogChoice::ExitSimulator;
    report_error(sim, "bad");
    EXPECT_TRUE(sim.run.exit_requested);
}

TEST_F(ErrorReportTest, DialogShowsTheSketchsOwnLiterals)
{
    sim.pool.strings = {"hello, world"};
    sim.pool.chars = {"a"};
    // Index 0 of `zzzstr` and `zzzchar` exists in the pool and is replaced by the quoted literal.
    // Index 7 is out of range and index x is not a number, so both stay as written.
    report_error(sim, "Unknown command: print(zzzstr[0], zzzchar[0], zzzstr[7], zzzstr[x])");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Unknown command: print(\"hello, world\", 'a', zzzstr[7], zzzstr[x])");
}

// A host whose error dialog runs more of the sketch, which reports again.
class ReentrantHost : public HeadlessHost {
public:
    // Set after the `Simulator` is built, because the `Simulator` needs the host first.
    Simulator* sim = nullptr;
    ErrorDialogChoice show_error_dialog(const ErrorDialogContent& content) override
    {
        // Reports again before the base dialog records anything, which simulates a sketch error
        // raised while the dialog is open.
        report_error(*sim, "while open");
        return HeadlessHost::show_error_dialog(content);
    }
};

TEST(ErrorReportReentry, SecondErrorWhileDialogOpenOnlyReplacesText)
{
    ReentrantHost host;
    Simulator sim(host);
    host.sim = &sim;
    report_error(sim, "first");
    EXPECT_EQ(host.errors.size(), 1u);
    // Only one dialog was recorded, yet the stored text is the nested message: a report made
    // during an open dialog only replaces the text.
    EXPECT_EQ(sim.errors.ErrorText, "while open");
}

TEST_F(ErrorReportTest, ErrorLogLinesGoToTheDailyFileInTheStartFolder)
{
    testing::TempFolder folder;
    sim.StartFolder = folder.path().string();
    // `LogErrors` is still off for this report, so its text must not appear in the log file.
    report_error(sim, "not logged");
    sim.errors.LogErrors = true;
    sim.lines.CurrentLine = 1;
    report_error(sim, "Sketch Error - logged");

    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string name = error_log_file_name(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    const std::string log = folder.read(name);
    ASSERT_FALSE(log.empty()) << name;
    EXPECT_EQ(log.find("not logged"), std::string::npos);
    // Each log line starts with a clock time: eight characters with a colon at index 2, followed
    // by the comma-separated fields.
    EXPECT_EQ(log.substr(2, 1), ":");
    EXPECT_EQ(log.substr(8), ",**ERROR**,Sketch Error - logged, Line 2:  x = 1;\n");
}

TEST(ErrorLogName, FormatsTheDate)
{
    // Month and day are padded to two digits, so month 3 and day 7 become "03" and "07".
    EXPECT_EQ(error_log_file_name(2026, 3, 7), "Errorlog 2026-03-07.txt");
}

}  // namespace
}  // namespace pinwright
