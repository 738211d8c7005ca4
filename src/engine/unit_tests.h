#pragma once
// Unit test files: rows that run a statement, an expression or a check
// against the loaded sketch and compare what it gives with what they expect.
//
// A file's first line names the columns, as "Tests(Int, Float, String, Result)".
// Then each "test(COMMAND, INT, FLOAT, STRING)" line is one test, "NA" marking
// a value not checked; "simulate(BOARD)" chooses the board and "analog(K, V)"
// sets analog input K. Other lines are ignored; // and /* */ comments too.
// COMMAND may start with "+" for each step to take first, then be
//   "@OBJECT" (line INT of the object's output pane must read STRING),
//   "!SKETCH" (load the sketch), "$BOARD" (choose the board),
//   "~digPin" (pin INT shows colour FLOAT), "~line on|off", "~Errors_on|off",
//   a statement ending in ";" or an expression.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kTestColumns = 6;
constexpr int kTestFailureLimit = 10;  // a run stops after this many failures

enum TestColumn : int {
    kNumberColumn = 0,
    kCommandColumn = 1,
    kIntColumn = 2,
    kFloatColumn = 3,
    kStringColumn = 4,
    kResultColumn = 5,
};

enum class TestVerdict { Pass, Fail, Error };

struct TestRow {
    std::array<std::string, kTestColumns> cells;
    int file_line = 0;   // 1-based line of the test file
    std::string error;   // the first error reported while the test ran
    TestVerdict verdict = TestVerdict::Pass;
};

struct TestGrid {
    std::vector<TestRow> rows;  // row 0 holds the captions; tests are rows 1..test_count()
    std::string file;
    int test_count() const { return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1; }
};

struct TestRunState {
    int PassCount = 0;
    int FailCount = 0;   // failures and errors
    int ErrorCount = 0;  // of those, tests during which an error was reported
    int first_failing_row = -1;
    int last_error_row = -1;  // "Last Error = %d  "
    int single_row = 1;       // the row "Single" runs next
    std::string caption;      // "Tests=%d PASS/FAIL=%d/%d"
    bool aborted = false;     // a failure escaped a test
};

// Reads the file into the grid; false when it cannot be read.
bool load_test_file(Simulator& sim, const std::string& path, TestGrid& grid);
// The same for the file's lines already read; `path` names the file in the grid.
void read_test_lines(Simulator& sim, const std::string& path, const std::vector<std::string>& lines, TestGrid& grid);

// Runs row j (1-based) and writes its result; the counts are not touched.
TestVerdict run_test(Simulator& sim, TestGrid& grid, int j);

// "Test": the rows from `from` to the last, counted afresh; stops early after
// kTestFailureLimit failures. `after_test` (may be empty) runs after each row.
void run_tests(Simulator& sim, TestGrid& grid, TestRunState& state, int from = 1,
               const std::function<void(int row)>& after_test = {});

// "Single": runs the row state.single_row, counts it and moves on one row.
void run_single_test(Simulator& sim, TestGrid& grid, TestRunState& state);

// "->": the next row after `from` whose result is not "PASS"; -1 when none.
int next_unpassed_row(const TestGrid& grid, int from);

}  // namespace pinwright
