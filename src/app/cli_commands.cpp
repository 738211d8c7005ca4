#include "app/cli_commands.h"

#include "app/cli_run.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"

namespace pinwright::cli {

namespace {

const char* const kUsage =
    "Usage: pinwright-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  run SKETCH [OPTIONS]\n"
    "                 load SKETCH, reset, and run it until the step or time budget\n"
    "                 is used up; the bytes the sketch sends to Serial go to\n"
    "                 standard output as the board sends them, CR LF written as\n"
    "                 LF, each line flushed as soon as it is complete\n"
    "    --board KEY        the board: uno (default), due, esplora, leonardo, lilypad,\n"
    "                       mega, mega75, nano, lcd, lcd8, screwterminal\n"
    "    --board-folder DIR a board definition file in DIR named as a board's file\n"
    "                       (Uno.txt, Mega.txt ...) replaces that built-in board\n"
    "    --steps N          stop after N steps (default 1000000); a step is one\n"
    "                       statement and one simulated microsecond at least\n"
    "    --ms N             stop after N simulated milliseconds\n"
    "    --analog Ak=V      analog input k (0..15) holds V (repeatable)\n"
    "    --pin N=0|1        input pin N holds LOW or HIGH (repeatable)\n"
    "    --serial-in TEXT   the text waiting in Serial's input box; \\n is a newline\n"
    "                       (without it the input box starts empty)\n"
    "    --raw              keep Serial's CR bytes: CR LF is written as sent\n"
    "    --panes            print every used pane, each line prefixed by its caption\n"
    "    --trace FILE       write the trace of the run to FILE\n"
    "    --eeprom FILE      load the EEPROM from the Intel HEX file FILE before the\n"
    "                       run when it exists, and save it there after the run\n"
    "    --errors stop|skip stop at the first error (default) or go on past errors\n"
    "    --print NAME       show a variable after the run (repeatable)\n"
    "    --stats            print steps, simulated time, wall time and steps per\n"
    "                       second to standard error\n"
    "  tabs SKETCH    load SKETCH with the files beside it and print every tab:\n"
    "                 a line \"== Tab N: CAPTION\", then the tab's lines\n"
    "  --help         show this text\n"
    "\n"
    "Errors go to standard error as the error dialog shows them.\n"
    "Exit status: 0 the budget ran out without an error, 1 the sketch reported\n"
    "an error (with --errors skip too), 2 usage or file error, 3 standard output\n"
    "or the trace file could not be written.\n";

int print_tabs(const std::string& sketch, std::FILE* out, std::FILE* err)
{
    HeadlessHost host;
    Simulator sim(host);
    switch (LoadFile(sim, sketch)) {
    case LoadResult::Missing:
        std::fprintf(err, "pinwright-cli: no such sketch: %s\n", sketch.c_str());
        return kExitUsage;
    case LoadResult::Unreadable:
        std::fprintf(err, "Unable to Load file: %s\n", sketch.c_str());
        return kExitUsage;
    case LoadResult::Loaded:
        break;
    }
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
    if (args.empty()) {
        std::fputs(kUsage, err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::fputs(kUsage, out);
        return kExitOk;
    }
    if (args[0] == "tabs" && args.size() == 2) return print_tabs(args[1], out, err);
    if (args[0] == "run") {
        std::string problem;
        const auto options = parse_run_options({args.begin() + 1, args.end()}, problem);
        if (options) return run_sketch(*options, out, err);
        std::fprintf(err, "pinwright-cli: %s\n\n", problem.c_str());
        std::fputs(kUsage, err);
        return kExitUsage;
    }
    std::fprintf(err, "pinwright-cli: unknown command or wrong arguments: %s\n\n", args[0].c_str());
    std::fputs(kUsage, err);
    return kExitUsage;
}

}  // namespace pinwright::cli
