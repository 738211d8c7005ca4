/*
 * Parses the headless runner's command line with CLI11 into one of three subcommands and
 * dispatches it. "run" and "test" pass their filled option structs to run_sketch and
 * run_test_files; "tabs" is handled here by loading a sketch and printing its visible tabs. A help
 * request prints to `out` and exits 0, and a parse error goes to `err` with the usage status.
 * print_error and print_errors print the host's collected errors in the error dialog's form, and
 * the run path uses them too.
 */
#include "app/cli_commands.h"

#include "app/cli_run.h"
#include "app/cli_test.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"

#include <CLI/CLI.hpp>

namespace pinwright::cli {

namespace {

// Shared by the top-level help and, after the note on Serial, by the run subcommand's help.
const char* const kFooter =
    "Errors go to standard error as the error dialog shows them.\n"
    "Exit status: 0 the budget ran out without an error (or the expected text\n"
    "appeared), 1 the sketch reported an error (with --errors skip too), the\n"
    "failure text appeared or the expected text did not, 2 usage or file error,\n"
    "3 standard output, the trace file or the --display picture could not be\n"
    "written.";

// Loads the sketch as run_sketch does but never runs it; a missing or unreadable file is a usage
// error, and any error the host collected while loading makes the status 1.
int print_tabs(const std::string& sketch, std::FILE* out, std::FILE* err)
{
    HeadlessHost host;
    Simulator sim(host);
    switch (load_sketch_file(sim, sketch)) {
    case LoadResult::Missing:
        std::fprintf(err, "pinwright-cli: no such sketch: %s\n", sketch.c_str());
        return kExitUsage;
    case LoadResult::Unreadable:
        std::fprintf(err, "Unable to Load file: %s\n", sketch.c_str());
        return kExitUsage;
    case LoadResult::Loaded:
        break;
    }
    // Tabs are numbered from 1 up to kMaxTabs inclusive, and hidden ones are skipped.
    for (int tab = 1; tab <= kMaxTabs; ++tab) {
        const Tab& t = sim.lines.tabs[tab];
        if (!t.visible) continue;
        std::fprintf(out, "== Tab %d: %s\n", tab, t.caption.c_str());
        for (const std::string& line : t.lines) std::fprintf(out, "%s\n", line.c_str());
    }
    print_errors(host, err);
    return host.errors.empty() ? kExitOk : kExitSketchError;
}

}  // namespace

void print_error(const ErrorDialogContent& error, std::FILE* err)
{
    std::fprintf(err, "%s\n%s\n", error.message.c_str(), error.position.c_str());
}

void print_errors(const HeadlessHost& host, std::FILE* err)
{
    for (const auto& error : host.errors) print_error(error, err);
    for (const auto& message : host.messages) std::fprintf(err, "%s\n", message.c_str());
}

int run_command(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    CLI::App app("Runs Arduino sketches without a board, for scripts and CI.", "pinwright-cli");
    // Exactly one subcommand is required, so after a successful parse one of run, test or tabs is
    // set; that is why tabs needs no parsed() check at the end.
    app.require_subcommand(1);
    app.footer(kFooter);

    RunOptions run_options;
    CLI::App* run = app.add_subcommand("run", "run a sketch until its step or time budget is used up");
    run->footer(
        "Serial's bytes go to standard output as the board sends them, CR LF written as LF,\n"
        "each line flushed as soon as it is complete.\n\n" +
        std::string(kFooter));
    add_run_options(*run, run_options);

    TestOptions test_options;
    CLI::App* test = app.add_subcommand(
        "test", "run unit test files: a line for each row that did not pass, then \"N passed, N failed\"");
    test->footer(
        "Exit status: 0 every row passed, 1 a row failed, 2 usage error or a test file missing or malformed,\n"
        "3 the report could not be written.");
    add_test_options(*test, test_options);

    std::string tabs_sketch;
    CLI::App* tabs = app.add_subcommand(
        "tabs", "load a sketch with the files beside it and print every tab: \"== Tab N: CAPTION\", then its lines");
    tabs->add_option("SKETCH", tabs_sketch, "the sketch (.ino) to load")->required();

    // CLI11 takes its arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // A leading "help" word becomes "--help"; as the last element of the reversed vector it is the
    // first argument CLI11 reads, so "pinwright-cli help" prints the top-level help.
    if (!args.empty() && args[0] == "help") reversed.back() = "--help";
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help goes to `out`, not `err`, and counts as success.
        std::fputs(app.help().c_str(), out);
        return kExitOk;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), out);
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        std::fprintf(err, "pinwright-cli: %s\n", e.what());
        std::fprintf(err, "Run with --help for more information.\n");
        return kExitUsage;
    }
    if (run->parsed()) return run_sketch(run_options, out, err);
    if (test->parsed()) return run_test_files(test_options, out, err);
    // Reached only when tabs was the subcommand given.
    return print_tabs(tabs_sketch, out, err);
}

}  // namespace pinwright::cli
