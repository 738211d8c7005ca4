#include "app/cli_run.h"

#include "app/cli_commands.h"
#include "app/cli_eeprom.h"
#include "app/cli_inputs.h"
#include "app/cli_pane_output.h"
#include "board/board_keys.h"
#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "source/sketch_loading.h"

#include <chrono>
#include <filesystem>

namespace pinwright::cli {

namespace {

// Output that did not reach its file (a full disk, a closed pipe) fails the
// run: a script must not take a cut-off output for the whole of it.
bool outputs_written(const Simulator& sim, const RunOptions& options, std::FILE* out, std::FILE* err)
{
    bool written = true;
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "pinwright-cli: cannot write standard output\n");
        written = false;
    }
    if (sim.trace.write_failed) {
        std::fprintf(err, "pinwright-cli: cannot write the trace file %s\n", options.trace_file.c_str());
        written = false;
    }
    return written;
}

void print_variable(Simulator& sim, const std::string& name, std::FILE* out)
{
    const std::int64_t value = find_var(sim, name);
    const auto& registers = sim.registers;
    if (!registers.ValueFound) {
        std::fprintf(out, "%s=?\n", name.c_str());
    } else if (registers.ResultType == 6 || registers.ResultType == 8) {
        std::fprintf(out, "%s=%g\n", name.c_str(), registers.FloatResult);
    } else if (registers.ResultType == 7) {
        std::fprintf(out, "%s=%s\n", name.c_str(), registers.TextResult.c_str());
    } else {
        std::fprintf(out, "%s=%lld\n", name.c_str(), static_cast<long long>(value));
    }
}

void print_stats(const Simulator& sim, const RunOutcome& outcome, double seconds, std::FILE* err)
{
    const double rate = seconds > 0 ? static_cast<double>(outcome.ticks) / seconds : 0;
    std::fprintf(err, "steps: %lld\nsimulated: %lld us\nwall: %.3f s\nsteps per second: %.0f\n",
                 static_cast<long long>(outcome.ticks), static_cast<long long>(sim.run.SimMicros), seconds,
                 rate);
}

// A fresh trace for this run, written where the user asked.
bool start_trace(Simulator& sim, const std::string& file, std::FILE* err)
{
    // Opening for writing empties a file; a device or a pipe is left as it is.
    std::FILE* probe = std::fopen(file.c_str(), "wb");
    if (!probe) {
        std::fprintf(err, "pinwright-cli: cannot write the trace file %s\n", file.c_str());
        return false;
    }
    std::fclose(probe);
    sim.trace.chosen_file = std::filesystem::absolute(file).string();
    sim.trace.TraceOn = true;
    return true;
}

}  // namespace

int run_sketch(const RunOptions& options, std::FILE* out, std::FILE* err)
{
    HeadlessHost host;
    Simulator sim(host);
    sim.errors.ErrorsEnabled = !options.skip_errors;
    // Skipped errors do not stop the run, but each is still told, as it happens.
    host.on_skipped_error = [err](const ErrorDialogContent& error) { print_error(error, err); };
    if (!options.trace_file.empty() && !start_trace(sim, options.trace_file, err)) return kExitUsage;
    // Chosen before the sketch loads, as the desktop's "-b=" option is.
    sim.board.DefinitionFolder = options.board_folder;
    apply_command_line_board(sim, options.board);
    // Before the sketch loads: its global declarations may open files.
    sim.sd.card.set_folder(options.sd_folder);
    // After the board, which sets the EEPROM's size.
    if (!options.eeprom_file.empty() && !load_eeprom_file(sim, options.eeprom_file, err)) return kExitUsage;
    switch (LoadFile(sim, options.sketch)) {
    case LoadResult::Missing:
        std::fprintf(err, "pinwright-cli: no such sketch: %s\n", options.sketch.c_str());
        return kExitUsage;
    case LoadResult::Unreadable:
        std::fprintf(err, "Unable to Load file: %s\n", options.sketch.c_str());
        return kExitUsage;
    case LoadResult::Loaded:
        break;
    }
    if (!apply_inputs(sim, options, err)) return kExitUsage;

    SerialStream stream(options.raw, out);
    PaneOutput panes(sim, out);
    if (!options.all_panes)
        sim.on_serial_byte([&stream](int member, unsigned char byte) {
            if (member == 0) stream.put(byte);
        });
    RunOutcome outcome;
    const auto started = std::chrono::steady_clock::now();
    if (host.errors.empty()) {
        RunBudget budget;
        budget.steps = options.steps;
        budget.micros = options.ms < 0 ? -1 : options.ms * 1000;
        budget.after_step = [&] {
            hold_pin_levels(sim, options.pins);
            if (options.all_panes) panes.flush_complete_lines();
        };
        outcome = run_headless(sim, budget);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    if (options.all_panes) panes.finish();
    stream.finish();
    print_errors(host, err);
    if (options.stats) print_stats(sim, outcome, wall.count(), err);
    for (const std::string& name : options.prints) print_variable(sim, name, out);
    if (!options.eeprom_file.empty() && !save_eeprom_file(sim, options.eeprom_file, err)) return kExitUsage;
    if (!outputs_written(sim, options, out, err)) return kExitOutput;
    const bool failed = !host.errors.empty() || host.skipped_errors > 0 || sim.board.definition_errors > 0;
    return failed ? kExitSketchError : kExitOk;
}

}  // namespace pinwright::cli
