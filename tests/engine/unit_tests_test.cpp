// Unit test files run against a sketch: loading, each kind of row, the counts.

#include "board/pin_colours.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/unit_tests.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

// Setup runs five statements in order: Serial.begin, pinMode, println, digitalWrite and count = 5.
// The + prefixes in the rows below step through these one per plus. Each pass of loop() then adds
// one to count.
const std::vector<std::string> kCounterSketch = {
    "int count = 0;",
    "String label = \"idle\";",
    "void setup() {",
    "  Serial.begin(9600);",
    "  pinMode(13, OUTPUT);",
    "  Serial.println(\"hello\");",
    "  digitalWrite(13, HIGH);",
    "  count = 5;",
    "}",
    "void loop() {",
    "  count++;",
    "}",
};

struct UnitTests : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
    // SetUp writes the sketch into this folder beside each test file, and the load row names it by
    // a relative path.
    testing::TempFolder folder;
    TestGrid grid;
    TestRunState state;

    void SetUp() override { folder.write_lines("Counter/Counter.ino", kCounterSketch); }

    // A file of the given rows after the caption line and a row loading the sketch.
    void load_rows(const std::vector<std::string>& rows)
    {
        // Row 1 of every grid is this load row, so the given rows start at row 2, and test_count
        // includes the load row.
        std::vector<std::string> lines = {"Tests(Int, Float, String, Result)", "test(!Counter/Counter.ino, NA, NA, NA)"};
        lines.insert(lines.end(), rows.begin(), rows.end());
        ASSERT_TRUE(load_test_file(sim, folder.write_lines("tests.txt", lines), grid));
    }

    // Index 0 of rows is the caption row, so j counts rows with the load row as 1.
    const std::string& result(int j) const { return grid.rows[static_cast<std::size_t>(j)].cells[kResultColumn]; }
};

TEST_F(UnitTests, PassingFailingAndErroringRowsAreCounted)
{
    // The four pluses run four setup statements, so pin 13 reads HIGH. The next row stores 9 into
    // count, which the rows after it read.
    load_rows({
        "test(count, 0, NA, NA)",
        "test(++++digitalRead(13), 1, NA, NA)",
        "test(count = 9;, NA, NA, NA)",
        "test(count / 2.0, NA, 4.5, NA)",
        "test(label, NA, NA, idle)",
        "test(count, 10, NA, NA)            // fails: count is 9",
        "test(count * 1.0, NA, 9.5, NA)     // fails",
        "test(label, NA, NA, busy)          // fails",
        "test(Serial.begin(), NA, NA, NA)   // an error",
        "test(count, NA, abc, NA)           // an error: no number",
    });
    ASSERT_EQ(grid.test_count(), 11);
    run_tests(sim, grid, state);
    // The counts cover rows 1 to 11 together. The two erroring rows appear in the five failures as
    // well as in ErrorCount.
    EXPECT_EQ(state.PassCount, 6);
    EXPECT_EQ(state.FailCount, 5);
    EXPECT_EQ(state.ErrorCount, 2);
    EXPECT_EQ(state.first_failing_row, 7);
    EXPECT_EQ(state.last_error_row, 11);
    EXPECT_EQ(state.caption, "Tests=11 PASS/FAIL=6/5");
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(result(j), "PASS") << j << " " << grid.rows[j].error;
    // A failure reports the value it actually found: count is 9, and count * 1.0 prints as 9.
    EXPECT_EQ(result(7), "FAIL on Int=9");
    EXPECT_EQ(result(8), "FAIL on Float=9");
    EXPECT_EQ(result(9), "FAIL on String=idle");
    EXPECT_EQ(result(10), "ERROR");
    EXPECT_FALSE(grid.rows[10].error.empty());
    EXPECT_EQ(result(11), "ERROR");
    EXPECT_EQ(grid.rows[11].error, "TestOne: Bad Float Val convert abc");
    // file_line is one-based in the file, where row 7 follows the caption and six earlier rows.
    EXPECT_EQ(grid.rows[7].file_line, 8);
}

TEST_F(UnitTests, EachPlusIsOneStep)
{
    load_rows({"test(++digitalRead(13), 0, NA, NA)", "test(+++count, 5, NA, NA)", "test(micros(), 5, NA, NA)"});
    ASSERT_EQ(run_test(sim, grid, 1), TestVerdict::Pass);
    const auto start = sim.run.SimMicros;
    EXPECT_EQ(run_test(sim, grid, 2), TestVerdict::Pass);
    EXPECT_EQ(sim.run.SimMicros, start + 2);  // Serial.begin and pinMode ran, not the digitalWrite
    EXPECT_EQ(run_test(sim, grid, 3), TestVerdict::Pass) << result(3);  // println, digitalWrite, count = 5
    // Rows run in sequence on the same sketch, so this row sees all five steps of rows 2 and 3,
    // and micros() reads 5.
    EXPECT_EQ(run_test(sim, grid, 4), TestVerdict::Pass) << result(4);
}

TEST_F(UnitTests, OutputRowsReadThePaneLineByLine)
{
    load_rows({
        "test(@Serial, 0, NA, hello)",
        "test(+++++@Serial, 0, NA, hello)",
        "test(@Serial, 0, NA, (hello, world))",
        "test(@Serial, 1, NA, )",
        "test(@Serial, 2, NA, )",
        "test(@Serial, -1, NA, hello)",
        "test(@Serial, two, NA, hello)",
        "test(@Serial1, 0, NA, hello)",
    });
    run_tests(sim, grid, state);
    // Before any step the Serial pane is still empty.
    EXPECT_EQ(result(2), "No @Serial Output found");
    EXPECT_EQ(result(3), "PASS");
    // An expected value written in parentheses does not match the pane line hello, and the failure
    // prints that line as (hello).
    EXPECT_EQ(result(4), "FAIL on String=(hello)");
    EXPECT_EQ(result(5), "PASS");
    // Line 2 of a pane of two lines is past its end.
    EXPECT_EQ(result(6), "Line 2>=2 in @Serial)");
    // A negative line number gets the same message as one past the end.
    EXPECT_EQ(result(7), "Line -1>=2 in @Serial)");
    EXPECT_EQ(result(8), "ERROR");
    // A line number that is not a number is a format error, not a failure.
    EXPECT_EQ(grid.rows[8].error, "Sketch Error - Test File @ bad format");
    EXPECT_EQ(result(9), "No @Serial1 Output found");
}

TEST_F(UnitTests, TenFailuresEndTheRun)
{
    load_rows(std::vector<std::string>(12, "test(count, 1, NA, NA)"));
    run_tests(sim, grid, state);
    // Rows 2 to 11 each fail, since count is 0 before any step. The tenth failure ends the run, so
    // rows 12 and 13 keep empty results.
    EXPECT_EQ(state.FailCount, 10);
    EXPECT_EQ(result(11), "FAIL on Int=0");
    EXPECT_EQ(result(12), "");
    EXPECT_EQ(result(13), "");
}

TEST_F(UnitTests, LoadingReadsCaptionsBoardAndAnalogRows)
{
    // Block comment lines are skipped, and a trailing // comment is cut from the caption line. The
    // simulate, analog and note rows set the board, set an analog level or do nothing, and none of
    // them becomes a test.
    ASSERT_TRUE(load_test_file(sim,
                               folder.write_lines("setup.txt",
                                                  {"/* set-up rows", "test(ignored, 1, NA, NA) */",
                                                   "Checks(Int, Float, Text, Outcome)  // captions",
                                                   "simulate(mega)", "analog(2, 300)", "note(this line is ignored)",
                                                   "test(analogRead(2), 300, NA, NA)",
                                                   "test(Serial.print(\"a, b\");, NA, NA, (a, b))"}),
                               grid));
    // Row 0 keeps the name before the parenthesis and the column captions after No.
    EXPECT_EQ(grid.rows[0].cells,
              (std::array<std::string, kTestColumns>{"No", "Checks", "Int", "Float", "Text", "Outcome"}));
    ASSERT_EQ(grid.test_count(), 2);
    EXPECT_EQ(grid.rows[1].cells[kNumberColumn], "1");
    EXPECT_EQ(grid.rows[1].cells[kCommandColumn], "analogRead(2)");
    EXPECT_EQ(grid.rows[2].cells[kCommandColumn], "Serial.print(\"a, b\");");
    // Outer parentheses let the expected string hold a comma; the cell keeps only the text inside
    // them.
    EXPECT_EQ(grid.rows[2].cells[kStringColumn], "a, b");
    EXPECT_EQ(sim.board.kind, BoardKind::Mega);
    EXPECT_TRUE(host.errors.empty());
    // A file that does not exist loads nothing, and the call returns false.
    EXPECT_FALSE(load_test_file(sim, (folder.path() / "none.txt").string(), grid));
}

TEST_F(UnitTests, ARowWithoutCommandCorruptsTheFile)
{
    load_test_file(sim, folder.write_lines("bad.txt", {"Tests(Int, Float, String)", "test()"}), grid);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - test file corrupted on line 1");
}

TEST_F(UnitTests, PinColourAndSwitchRows)
{
    // Five steps reach digitalWrite(13, HIGH), so the pin shows the colour checked as kPinRed
    // below.
    load_rows({"test(+++++~digPin, 13, 16711680, NA)", "test(~digPin, 13, 0, NA)", "test(~Errors_off, NA, NA, NA)",
               "test(Serial.begin(), NA, NA, NA)", "test(~Errors_on, NA, NA, NA)", "test(~line on, NA, NA, NA)"});
    run_tests(sim, grid, state);
    ASSERT_EQ(kPinRed, 16711680u);
    EXPECT_EQ(result(2), "PASS");
    EXPECT_EQ(result(3), "FAIL col=16711680");
    // With errors off an error passes silently.
    EXPECT_EQ(result(5), "PASS");
    // ~Errors_on and ~line on leave error reporting and line numbers on afterwards. Of the seven
    // rows, only the row expecting colour 0 fails.
    EXPECT_TRUE(sim.errors.ErrorsEnabled);
    EXPECT_TRUE(sim.lines.ViewLineNumbers);
    EXPECT_EQ(state.PassCount, 6);
}

TEST_F(UnitTests, SingleRunsTheNextRowAndArrowFindsFailures)
{
    load_rows({"test(count, 0, NA, NA)", "test(count, 3, NA, NA)", "test(count, 0, NA, NA)"});
    run_single_test(sim, grid, state);
    run_single_test(sim, grid, state);
    run_single_test(sim, grid, state);
    // Three single runs cover rows 1 to 3, and single_row now points at the next one. Row 3 failed
    // because count is still 0.
    EXPECT_EQ(state.single_row, 4);
    EXPECT_EQ(state.caption, "Tests=4 PASS/FAIL=2/1");
    // next_unpassed_row searches after the given row and also stops at a row never run; -1 means
    // none is left.
    EXPECT_EQ(next_unpassed_row(grid, 0), 3);
    EXPECT_EQ(next_unpassed_row(grid, 3), 4);  // not run yet
    run_single_test(sim, grid, state);
    EXPECT_EQ(next_unpassed_row(grid, 3), -1);
    EXPECT_EQ(state.single_row, 4);  // stays on the last row
}

}  // namespace
}  // namespace pinwright
