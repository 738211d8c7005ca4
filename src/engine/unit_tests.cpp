/*
 * Reads a test file into a grid whose row 0 holds the column captions and whose rows 1..n are
 * tests, and runs those tests against the simulator. While the file is read, simulate and analog
 * lines take effect at once. Each test's command is sent by its first character to an output
 * check, a sketch load or a board choice; commands containing "~" are tried as switches, and
 * anything else runs as a statement or expression checked against the first expected column that
 * is not "NA". run_test turns a result into ERROR when the simulator's reported error count
 * changes while the row runs. run_tests and run_single_test add each verdict to TestRunState, and
 * both keep single_row when they reset the counts.
 */
#include "engine/unit_tests.h"

#include "board/analog_inputs.h"
#include "board/pin_table.h"
#include "engine/error_report.h"
#include "engine/hidden_commands.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/serial_state.h"
#include "source/comment_stripper.h"
#include "source/file_text.h"
#include "source/sketch_loading.h"
#include "source/string_pool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace pinwright {

namespace {

constexpr std::string_view kNotChecked = "NA";
// Absolute tolerance: expected 0.5 passes a result of 0.50000000001 but fails 0.5001.
constexpr double kFloatTolerance = 1e-10;

// snprintf truncates anything longer than the 512-byte buffer.
std::string formatted(const char* format, auto... values)
{
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Only a whole base-10 integer passes: "12" and "-3" give true, while "12a", " 12" and "" give
// false.
bool parse_integer(std::string_view text, std::int64_t& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

std::int64_t evaluated(Simulator& sim, std::string_view expression)
{
    return evaluate_argument(sim, pool_literals(sim, expression));
}

// An expected integer as written, or the value of an expression (HIGH, 0x10).
std::int64_t expected_integer(Simulator& sim, const std::string& cell)
{
    std::int64_t value = 0;
    // A plain number is taken as written, so only other text reaches the evaluator.
    if (parse_integer(cell, value)) return value;
    return evaluated(sim, cell);
}

// "(a, b)" as the fourth argument stands for "a, b".
std::string without_parentheses(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

// A serial object's pane, by the name in the command; other names take the first pane.
int pane_named(const Simulator& sim, std::string_view command)
{
    struct PaneName {
        std::string_view name;
        int serial_member;
    };
    // "SoftSerial" and "Serial1" both contain "Serial", so they are tried first: "Serial1.x" finds
    // slot 1, not slot 0.
    static constexpr PaneName kNames[] = {{"SoftSerial", 4}, {"Serial1", 1}, {"Serial", 0}};
    for (const PaneName& entry : kNames)
        if (command.find(entry.name) != std::string_view::npos)
            return sim.serial.PortPaneOfSerial[static_cast<std::size_t>(entry.serial_member)];
    return 0;
}

// "@OBJECT": line INT of the object's output pane must read STRING.
std::string check_output(Simulator& sim, const TestRow& row, const std::string& command)
{
    const int index = pane_named(sim, command);
    // The pane index must be valid and the pane shown, or the failure names the command.
    if (!PortPanes::valid(index) || !sim.panes.pane[static_cast<std::size_t>(index)].shown)
        return formatted("No %s Output found", command.c_str());
    std::int64_t n = 0;
    if (!parse_integer(trim(row.cells[kIntColumn]), n)) {
        report_error(sim, "Sketch Error - Test File @ bad format");
        return "ERROR";
    }
    const auto& lines = sim.panes.pane[static_cast<std::size_t>(index)].lines;
    const auto count = static_cast<std::int64_t>(lines.size());
    // Line N exists only below the count.
    if (n < 0 || n >= count)
        return formatted("Line %lld>=%lld in %s)", static_cast<long long>(n), static_cast<long long>(count),
                         command.c_str());
    const std::string& line = lines[static_cast<std::size_t>(n)];
    // The comparison is exact: neither the pane line nor the expected text is trimmed.
    if (line != row.cells[kStringColumn]) return formatted("FAIL on String=(%s)", line.c_str());
    return "PASS";
}

std::string sketch_path(const Simulator& sim, const TestGrid& grid, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path path(name);
    // Relative names are looked for beside the test file first. Otherwise the name is joined to
    // StartFolder without checking that the file exists there.
    if (path.is_absolute()) return name;
    const fs::path beside = fs::path(grid.file).parent_path() / path;
    if (fs::exists(beside)) return beside.string();
    return (fs::path(sim.StartFolder) / path).string();
}

// A statement (ending in ";") or an expression, then the first expected
// value that is not "NA".
std::string check_value(Simulator& sim, const TestRow& row, std::string command)
{
    // A statement loses its last character, the ";"; an expression goes to the evaluator.
    std::int64_t result = 0;
    if (command.find(';') != std::string::npos) {
        command.pop_back();
        result = execute_pooled(sim, command);
    } else {
        result = evaluated(sim, command);
    }
    // The results are copied before expected_integer, because evaluating an expected expression
    // could overwrite the registers.
    const double float_result = sim.registers.FloatResult;
    const std::string text_result = sim.registers.TextResult;
    const std::string& want_int = row.cells[kIntColumn];
    const std::string& want_float = row.cells[kFloatColumn];
    const std::string& want_text = row.cells[kStringColumn];
    if (want_int != kNotChecked) {
        // The expected cell may itself be an expression such as HIGH, and it is evaluated after
        // the command has run.
        if (expected_integer(sim, want_int) != result)
            return formatted("FAIL on Int=%lld", static_cast<long long>(result));
    } else if (want_float != kNotChecked) {
        char* end = nullptr;
        const double wanted = std::strtod(want_float.c_str(), &end);
        // strtod must consume the whole cell: "1.5x" or an empty cell is a conversion error, not a
        // failure.
        if (want_float.empty() || end != want_float.c_str() + want_float.size()) {
            report_error(sim, "TestOne: Bad Float Val convert " + want_float);
            return "ERROR";
        }
        // A NaN result makes the comparison false, and the negation turns that into a failure.
        if (!(std::fabs(wanted - float_result) <= kFloatTolerance)) return formatted("FAIL on Float=%g", float_result);
    } else if (want_text != kNotChecked) {
        if (want_text != text_result) return formatted("FAIL on String=%s", text_result.c_str());
    }
    // When all three expected cells are "NA", the row passes once the command has run.
    return "PASS";
}

// "~digPin": pin INT shows the colour FLOAT. Empty when the command is none of the "~" commands.
std::string check_switch(Simulator& sim, const TestRow& row, const std::string& command)
{
    if (command == "~line on" || command == "~line off") {
        sim.lines.ViewLineNumbers = command == "~line on";
        sim.host.refresh();
        return "PASS";
    }
    if (command == "~Errors_off" || command == "~Errors_on") {
        sim.errors.ErrorsEnabled = command == "~Errors_on";
        return "PASS";
    }
    if (command.starts_with("~digPin")) {
        const std::int64_t pin = expected_integer(sim, row.cells[kIntColumn]);
        const std::int64_t colour = expected_integer(sim, row.cells[kFloatColumn]);
        // A pin outside 0..kPinCount-1 fails with colour -1.
        if (pin >= 0 && pin < kPinCount) {
            const PinState& state = sim.pins.pins[static_cast<std::size_t>(pin)];
            // A hidden indicator fails even when its stored colour matches, and the failure
            // reports that stored colour.
            if (state.indicator_shown && state.colour == colour) return "PASS";
            return formatted("FAIL col=%d", static_cast<int>(state.colour));
        }
        return formatted("FAIL col=%d", -1);
    }
    // Empty tells run_command the text is no switch, so it falls back to check_value.
    return {};
}

std::string run_command(Simulator& sim, TestGrid& grid, const TestRow& row, std::string command)
{
    // An empty command is sent by ' ' to the default branch, so it reaches check_value.
    switch (command.empty() ? ' ' : command.front()) {
    case '@': return check_output(sim, row, command);
    case '!': {
        const std::string name = trim(std::string_view(command).substr(1));
        if (load_sketch_file(sim, sketch_path(sim, grid, name)) != LoadResult::Loaded)
            report_error(sim, "Sketch Error - Unit test could not load sketch " + name);
        // A failed load still returns PASS; the error it reports is what can make run_test record
        // ERROR.
        return "PASS";
    }
    case '$':
        // "$BOARD" becomes the same simulate(BOARD) hidden command that a simulate line in the
        // file runs.
        run_hidden_command_text(sim, "simulate(" + command.substr(1) + ")");
        return "PASS";
    default: break;
    }
    // "~" anywhere in the text is enough; an unrecognised "~" command is then evaluated as a
    // value.
    if (command.find('~') != std::string::npos) {
        std::string result = check_switch(sim, row, command);
        if (!result.empty()) return result;
    }
    return check_value(sim, row, command);
}

void count(TestRunState& state, const TestRow& row, int j)
{
    // An error counts as a failure as well. first_failing_row is set once, while last_error_row
    // follows every failure or error.
    if (row.verdict == TestVerdict::Pass) {
        ++state.PassCount;
        return;
    }
    ++state.FailCount;
    if (row.verdict == TestVerdict::Error) ++state.ErrorCount;
    state.last_error_row = j;
    if (state.first_failing_row < 0) state.first_failing_row = j;
}

std::string counts_caption(const TestGrid& grid, const TestRunState& state)
{
    return formatted("Tests=%d PASS/FAIL=%d/%d", grid.test_count(), state.PassCount, state.FailCount);
}

TestRow read_test_row(Simulator& sim, const ArgSplit& call, int number, int file_line)
{
    TestRow row;
    row.file_line = file_line;
    row.cells[kNumberColumn] = std::to_string(number);
    // Arguments fill cells 1..4 as command, Int, Float and String. A missing argument leaves its
    // cell empty, and since empty is not "NA", that cell is checked.
    for (int k = 0; k < 4 && k < call.count; ++k) row.cells[static_cast<std::size_t>(k + 1)] = trim(call.args[static_cast<std::size_t>(k)]);
    row.cells[kStringColumn] = without_parentheses(row.cells[kStringColumn]);
    // A corrupted row is reported but still returned and added to the grid.
    if (call.count < 1 || row.cells[kCommandColumn].empty())
        report_error(sim, "Sketch Error - test file corrupted on line " + std::to_string(number));
    return row;
}

}  // namespace

bool load_test_file(Simulator& sim, const std::string& path, TestGrid& grid)
{
    // A missing or unreadable file returns false and leaves the grid unchanged.
    const auto lines = std::filesystem::is_regular_file(path) ? read_source_lines(path) : std::nullopt;
    if (!lines) return false;
    read_test_lines(sim, path, *lines, grid);
    return true;
}

void read_test_lines(Simulator& sim, const std::string& path, const std::vector<std::string>& lines, TestGrid& grid)
{
    grid = TestGrid{};
    grid.file = path;
    // The file's comments are its own: the sketch's open /* */ state is kept aside.
    const bool in_comment = sim.InBlockComment;
    // Cleared so the test file's comment scanning starts outside a comment; the sketch's state is
    // restored afterwards.
    sim.InBlockComment = false;
    int file_line = 0;
    for (const std::string& raw : lines) {
        ++file_line;
        const std::string line = strip_comments(sim, raw);
        if (line.empty()) continue;
        const ArgSplit call = split_call(line);
        // The first non-empty line is always taken as captions, whatever its head. Its arguments
        // go to columns 2 onward, so "Tests(Int, Float, String, Result)" fills columns 2..5.
        if (grid.rows.empty()) {
            TestRow captions;
            captions.cells[kNumberColumn] = "No";
            captions.cells[kCommandColumn] = call.head;
            for (int k = 0; k < 4 && k < call.count; ++k)
                captions.cells[static_cast<std::size_t>(k + 2)] = trim(call.args[static_cast<std::size_t>(k)]);
            captions.file_line = file_line;
            grid.rows.push_back(captions);
        } else if (call.head == "test") {
            // The number is test_count() + 1 before the push, so it equals the row's index in the
            // grid.
            grid.rows.push_back(read_test_row(sim, call, grid.test_count() + 1, file_line));
        } else if (call.head == "simulate" && call.count >= 1) {
            // These run during loading in file order, not when the tests run.
            run_hidden_command_text(sim, "simulate(" + call.args[0] + ")");
        } else if (call.head == "analog" && call.count >= 2) {
            const auto input = static_cast<int>(evaluate_argument(sim, call.args[0]));
            const auto value = static_cast<int>(evaluate_argument(sim, call.args[1]));
            announce_analog_input(sim, input, value);
        }
    }
    sim.InBlockComment = in_comment;
}

TestVerdict run_test(Simulator& sim, TestGrid& grid, int j)
{
    // An out-of-range row leaves everything untouched and reports Pass.
    if (j < 1 || j > grid.test_count()) return TestVerdict::Pass;
    TestRow& row = grid.rows[static_cast<std::size_t>(j)];
    // This is the baseline for the change that turns any result into ERROR.
    const int errors_before = sim.errors.reported_count;
    sim.executor.ExecCount = 0;
    row.error.clear();
    std::string command = row.cells[kCommandColumn];
    // Each leading "+" is one step first.
    while (command.starts_with('+')) {
        command.erase(0, 1);
        step_into(sim);
    }
    std::string result = run_command(sim, grid, row, command);
    if (sim.errors.reported_count != errors_before) {
        result = "ERROR";
        row.error = sim.errors.ErrorText;
    }
    row.cells[kResultColumn] = result;
    // A result starting with "PASS" is Pass, exactly "ERROR" is Error, and anything else is Fail.
    row.verdict = result.starts_with("PASS") ? TestVerdict::Pass
                  : result == "ERROR"       ? TestVerdict::Error
                                            : TestVerdict::Fail;
    return row.verdict;
}

void run_tests(Simulator& sim, TestGrid& grid, TestRunState& state, int from,
               const std::function<void(int row)>& after_test)
{
    sim.errors.ErrorsEnabled = true;
    sim.trace.TraceOn = false;
    const int single_row = state.single_row;
    // The counts start afresh, but the row that "Single" runs next survives.
    state = TestRunState{};
    state.single_row = single_row;
    // A `from` below 1 starts at row 1. The limit is tested before each row, so the run stops once
    // the tenth failure is counted.
    for (int j = std::max(from, 1); j <= grid.test_count() && state.FailCount < kTestFailureLimit; ++j) {
        try {
            run_test(sim, grid, j);
        } catch (const std::exception&) {
            report_error(sim, "Unit Test Error - exiting;");
            state.aborted = true;
            break;
        }
        count(state, grid.rows[static_cast<std::size_t>(j)], j);
        state.caption = counts_caption(grid, state);
        if (after_test) after_test(j);
    }
    // Set again so the caption is current even when no row ran.
    state.caption = counts_caption(grid, state);
}

void run_single_test(Simulator& sim, TestGrid& grid, TestRunState& state)
{
    if (grid.test_count() < 1) return;
    // Counts reset only when a single-step pass starts at row 1; later calls add to them.
    if (state.single_row <= 1) {
        const int single_row = state.single_row;
        state = TestRunState{};
        state.single_row = single_row;
    }
    // single_row is clamped into 1..test_count before use.
    const int j = std::clamp(state.single_row, 1, grid.test_count());
    run_test(sim, grid, j);
    count(state, grid.rows[static_cast<std::size_t>(j)], j);
    // The position stops at the last row: with 5 tests, after row 5 it stays 5, so each further
    // call reruns row 5 and counts it again.
    state.single_row = std::min(j + 1, grid.test_count());
    state.caption = counts_caption(grid, state);
    sim.lines.FollowLine = true;
    sim.host.refresh();
}

int next_unpassed_row(const TestGrid& grid, int from)
{
    // The row at `from` itself is skipped; a `from` of 0 or -1 starts at row 1.
    for (int j = std::max(from + 1, 1); j <= grid.test_count(); ++j)
        if (!grid.rows[static_cast<std::size_t>(j)].cells[kResultColumn].starts_with("PASS")) return j;
    return -1;
}

}  // namespace pinwright
