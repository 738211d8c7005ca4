#pragma once
// "pinwright-cli test": runs unit test files headless, for CI.

#include <cstdio>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pinwright::cli {

struct TestOptions {
    std::vector<std::string> files;
    std::string sketch;  // loaded before each file's rows, when given
    std::string junit;   // the JUnit XML report, when given
};

// Declares the options of the "test" command on `test`; parsing fills `options`.
void add_test_options(CLI::App& test, TestOptions& options);

// Prints a line per row that did not pass and ends with "N passed, N failed".
// Exit 0 when every row passed, 1 when any failed, 2 on a file error.
int run_test_files(const TestOptions& options, std::FILE* out, std::FILE* err);

}  // namespace pinwright::cli
