#pragma once
// The unit test runner's results as a JUnit XML report, which CI servers read.

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {
struct TestGrid;
}

namespace pinwright::cli {

struct TestFileResult {
    std::string path;
    const TestGrid* grid = nullptr;
    int run_rows = 0;                // rows 1..run_rows ran; the rest were skipped
    double seconds = 0;
};

// One <testsuite> per file, one <testcase> per row; every text escaped so the
// report stays well-formed whatever the sketch printed.
std::string junit_report(const std::vector<TestFileResult>& files);

// The text as XML character data: markup escaped, characters XML forbids and
// bytes that are not UTF-8 replaced by U+FFFD.
std::string xml_text(std::string_view text);

}  // namespace pinwright::cli
