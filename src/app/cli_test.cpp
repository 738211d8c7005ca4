/*
 * Runs the "test" command: each test file gets a fresh FileRun with its own host and simulator, an
 * optional sketch load, the test file load, and a run of its rows. Failing rows are printed as
 * each file finishes. A sketch that fails to load, an unreadable test file or an invalid test file
 * returns kExitUsage at once, so later files never run. Runs are kept until the end so the JUnit
 * report can point at each file's grid; a totals line comes last, and the exit status follows the
 * failures.
 */
#include "app/cli_test.h"

#include "app/cli_commands.h"
#include "app/cli_junit.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/unit_tests.h"
#include "source/sketch_loading.h"

#include <CLI/App.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace pinwright::cli {

namespace {

// One file's run in a simulator of its own, so files do not see each other's state.
struct FileRun {
    // Declared before `sim`, which is constructed from it, so the host exists first.
    HeadlessHost host;
    Simulator sim{host};
    TestGrid grid;
    TestRunState state;
    // The last row number the progress callback reported; rows after it count as skipped.
    int run_rows = 0;
    double seconds = 0;
};

void print_failures(const FileRun& run, const std::string& path, std::FILE* out)
{
    // Rows are numbered from 1, so this reads rows[1] through rows[run_rows].
    for (int j = 1; j <= run.run_rows; ++j) {
        const TestRow& row = run.grid.rows[static_cast<std::size_t>(j)];
        if (row.verdict == TestVerdict::Pass) continue;
        // Prints, for example, "t.txt:12: test 3 CMD: RESULT", with the error text appended for
        // rows in error.
        std::fprintf(out, "%s:%d: test %d %s: %s", path.c_str(), row.file_line, j, row.cells[kCommandColumn].c_str(),
                     row.cells[kResultColumn].c_str());
        if (row.verdict == TestVerdict::Error) std::fprintf(out, " %s", row.error.c_str());
        std::fputc('\n', out);
    }
}

bool write_report(const std::string& path, const std::string& xml)
{
    // Any failure of opening, writing or closing the file shows up in the stream's fail state,
    // which is checked after close.
    std::ofstream report(path, std::ios::binary | std::ios::trunc);
    report << xml;
    report.close();
    return !report.fail();
}

}  // namespace

void add_test_options(CLI::App& test, TestOptions& options)
{
    test.add_option("FILE", options.files, "the unit test files")->required()->type_name("FILE...");
    test.add_option("--sketch", options.sketch, "load SKETCH before each file's rows run")->type_name("SKETCH");
    test.add_option("--junit", options.junit, "write a JUnit XML report to FILE")->type_name("FILE");
}

int run_test_files(const TestOptions& options, std::FILE* out, std::FILE* err)
{
    // Read once before any file is loaded and handed to every file's simulator.
    const std::string start_folder = std::filesystem::current_path().string();
    std::vector<std::unique_ptr<FileRun>> runs;
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    for (const std::string& path : options.files) {
        // Heap allocation keeps each FileRun at a fixed address, so the grid pointers given to the
        // report stay valid as `runs` grows.
        auto run = std::make_unique<FileRun>();
        Simulator& sim = run->sim;
        sim.StartFolder = start_folder;
        const auto started = std::chrono::steady_clock::now();
        // The sketch is loaded anew for every file, into that file's own simulator.
        if (!options.sketch.empty() && load_sketch_file(sim, options.sketch) != LoadResult::Loaded) {
            std::fprintf(err, "pinwright-cli: cannot load the sketch %s\n", options.sketch.c_str());
            return kExitUsage;
        }
        // Problems in the test file are reported through the host, so errors added while loading
        // mark it as invalid even when loading returns true.
        const std::size_t errors_before = run->host.errors.size();
        if (!load_test_file(sim, path, run->grid)) {
            std::fprintf(err, "pinwright-cli: cannot read the test file %s\n", path.c_str());
            return kExitUsage;
        }
        if (run->host.errors.size() != errors_before) {
            for (std::size_t k = errors_before; k < run->host.errors.size(); ++k) print_error(run->host.errors[k], err);
            std::fprintf(err, "pinwright-cli: the test file %s is not valid\n", path.c_str());
            return kExitUsage;
        }
        // Starts at row 1; the callback records the latest row reached.
        run_tests(sim, run->grid, run->state, 1, [&run](int row) { run->run_rows = row; });
        run->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        print_failures(*run, path, out);
        passed += run->state.PassCount;
        failed += run->state.FailCount;
        // With 10 tests and the run stopping after row 7, 3 are counted as skipped.
        skipped += run->grid.test_count() - run->run_rows;
        runs.push_back(std::move(run));
    }
    if (!options.junit.empty()) {
        std::vector<TestFileResult> results;
        for (std::size_t k = 0; k < runs.size(); ++k)
            results.push_back({options.files[k], &runs[k]->grid, runs[k]->run_rows, runs[k]->seconds});
        if (!write_report(options.junit, junit_report(results))) {
            std::fprintf(err, "pinwright-cli: cannot write the report %s\n", options.junit.c_str());
            return kExitOutput;
        }
    }
    if (skipped > 0) std::fprintf(out, "%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    else std::fprintf(out, "%d passed, %d failed\n", passed, failed);
    // Flushing surfaces write errors on `out`, such as a closed pipe, which turn the exit status
    // into kExitOutput.
    if (std::fflush(out) != 0 || std::ferror(out)) return kExitOutput;
    return failed > 0 ? kExitSketchError : kExitOk;
}

}  // namespace pinwright::cli
