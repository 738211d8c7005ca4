#include "app/cli_run.h"

#include "app/cli_commands.h"
#include "app/cli_eeprom.h"
#include "app/cli_inputs.h"
#include "app/cli_pane_output.h"
#include "app/cli_pty.h"
#include "board/board_keys.h"
#include "engine/headless_host.h"
#include "engine/headless_run.h"
#include "engine/simulator.h"
#include "engine/stimulus_schedule.h"
#include "evaluation/evaluator.h"
#include "runtime/lcd_object.h"
#include "runtime/png_writer.h"
#include "instruments/serial_terminal.h"
#include "instruments/vcd_writer.h"
#include "source/sketch_loading.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace pinwright::cli {

namespace {

// Watches Serial's output for a text ("--expect-text", "--fail-text")
// without keeping the output: only the last bytes, as many as the text is
// long, are held.
class TextWatch {
public:
    explicit TextWatch(std::string text) : text_(std::move(text)) {}

    // One byte of output as the runner shows it (a CR is no part of the text).
    void put(unsigned char byte)
    {
        if (seen_ || text_.empty() || byte == '\r') return;
        window_.push_back(static_cast<char>(byte));
        if (window_.size() > text_.size()) window_.erase(0, window_.size() - text_.size());
        seen_ = window_ == text_;
    }
    bool seen() const { return seen_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string window_;  // at most text_.size() bytes: the latest output
    bool seen_ = false;
};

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

// Says which watched text decided the run; false when the run failed by them.
bool watched_texts_pass(const std::optional<TextWatch>& expected, const std::optional<TextWatch>& failure,
                        std::FILE* err)
{
    if (failure && failure->seen()) {
        std::fprintf(err, "pinwright-cli: the failure text appeared: %s\n", failure->text().c_str());
        return false;
    }
    if (!expected) return true;
    if (expected->seen()) {
        std::fprintf(err, "pinwright-cli: the expected text appeared: %s\n", expected->text().c_str());
        return true;
    }
    std::fprintf(err, "pinwright-cli: the run ended without the expected text: %s\n", expected->text().c_str());
    return false;
}

// Read after loading: the reset empties the schedule.
bool load_stimulus(Simulator& sim, const std::string& file, std::FILE* err)
{
    if (!std::filesystem::is_regular_file(file)) {
        std::fprintf(err, "pinwright-cli: no such stimulus file: %s\n", file.c_str());
        return false;
    }
    return load_stimulus_file(sim, std::filesystem::absolute(file).string());
}

void print_lcd(const Simulator& sim, std::FILE* out)
{
    for (const std::string& line : lcd_text_frame(sim)) std::fprintf(out, "%s\n", line.c_str());
}

// The drawing surface when a sketch set one up, else the LCD as the board shows it.
bool save_display(const Simulator& sim, const std::string& file, std::FILE* err)
{
    const bool surface = sim.graphics.raster.width > 0 && sim.graphics.shown;
    if (!surface && !sim.lcd.declared && !sim.board.layout.lcd.shown) {
        std::fprintf(err, "pinwright-cli: the sketch has no display to save\n");
        return false;
    }
    if (write_png(surface ? sim.graphics.raster : lcd_board_picture(sim), file)) return true;
    std::fprintf(err, "pinwright-cli: cannot write the picture %s\n", file.c_str());
    return false;
}
// Steps between two looks at the pseudo-terminal for input.
constexpr std::int64_t kPtyPollSteps = 256;

}  // namespace

int run_sketch(const RunOptions& options, std::FILE* out, std::FILE* err)
{
    HeadlessHost host;
    Simulator sim(host);
    sim.errors.ErrorsEnabled = !options.skip_errors;
    // Skipped errors do not stop the run, but each is still told, as it happens.
    host.on_skipped_error = [err](const ErrorDialogContent& error) { print_error(error, err); };
    if (!options.trace_file.empty() && !start_trace(sim, options.trace_file, err)) return kExitUsage;
    if (options.clock_start) host.clock_start_seconds = *options.clock_start;
    // Chosen before the sketch loads, as the desktop's "-b=" option is.
    sim.board.DefinitionFolder = options.board_folder;
    apply_command_line_board(sim, options.board);
    // Before the sketch loads: its global declarations may open files.
    sim.sd.card.set_folder(options.sd_folder);
    // After the board, which sets the EEPROM's size.
    if (!options.eeprom_file.empty() && !load_eeprom_file(sim, options.eeprom_file, err)) return kExitUsage;
    switch (load_sketch_file(sim, options.sketch)) {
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
    if (!options.stimulus_file.empty() && !load_stimulus(sim, options.stimulus_file, err)) return kExitUsage;

    // Opened after loading, which sets the board and so the pins declared.
    std::ofstream vcd_out;
    std::unique_ptr<VcdRecorder> vcd;
    if (!options.vcd_file.empty()) {
        vcd_out.open(options.vcd_file, std::ios::binary | std::ios::trunc);
        if (!vcd_out) {
            std::fprintf(err, "pinwright-cli: cannot write the dump file %s\n", options.vcd_file.c_str());
            return kExitUsage;
        }
        vcd = std::make_unique<VcdRecorder>(sim, vcd_out);
    }
    PtyLink pty;
    if (options.pty) {
        std::string problem;
        if (!pty.open(problem)) {
            std::fprintf(err, "pinwright-cli: no pseudo-terminal: %s\n", problem.c_str());
            return kExitUsage;
        }
        std::fprintf(out, "%s\n", pty.path().c_str());
        std::fflush(out);
    }

    SerialStream stream(options.raw, out);
    PaneOutput panes(sim, out);
    if (options.pty)
        sim.on_serial_byte([&pty](int member, unsigned char byte) {
            if (member == 0) pty.send(byte);
        });
    else if (!options.all_panes)
        sim.on_serial_byte([&stream](int member, unsigned char byte) {
            if (member == 0) stream.put(byte);
        });
    std::optional<TextWatch> expected;
    std::optional<TextWatch> failure;
    if (options.expect_text) expected.emplace(*options.expect_text);
    if (options.fail_text) failure.emplace(*options.fail_text);
    if (expected || failure)
        sim.on_serial_byte([&expected, &failure](int member, unsigned char byte) {
            if (member != 0) return;
            if (expected) expected->put(byte);
            if (failure) failure->put(byte);
        });
    std::int64_t steps_since_poll = 0;
    RunOutcome outcome;
    const auto started = std::chrono::steady_clock::now();
    if (host.errors.empty()) {
        RunBudget budget;
        budget.steps = options.steps;
        budget.micros = options.ms < 0 ? -1 : options.ms * 1000;
        budget.after_step = [&] {
            hold_pin_levels(sim, options.pins);
            stream.after_step();
            if (options.all_panes) panes.flush_complete_lines();
            if (vcd) vcd->after_step();
            if (options.pty && ++steps_since_poll >= kPtyPollSteps) {
                steps_since_poll = 0;
                feed_serial_input(sim, pty.receive());
            }
        };
        if (expected || failure)
            budget.stop_when = [&] { return (expected && expected->seen()) || (failure && failure->seen()); };
        outcome = run_headless(sim, budget);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    if (options.all_panes) panes.finish();
    stream.finish();
    if (vcd) vcd->finish();
    if (pty.dropped() > 0)
        std::fprintf(err, "pinwright-cli: %lld bytes for the pseudo-terminal were dropped: nobody read them\n",
                     static_cast<long long>(pty.dropped()));
    print_errors(host, err);
    if (options.stats) print_stats(sim, outcome, wall.count(), err);
    for (const std::string& name : options.prints) print_variable(sim, name, out);
    if (options.lcd) print_lcd(sim, out);
    if (!options.display_file.empty() && !save_display(sim, options.display_file, err)) return kExitOutput;
    if (!options.eeprom_file.empty() && !save_eeprom_file(sim, options.eeprom_file, err)) return kExitUsage;
    if (!outputs_written(sim, options, out, err)) return kExitOutput;
    if (vcd_out.is_open() && !vcd_out) {
        std::fprintf(err, "pinwright-cli: cannot write the dump file %s\n", options.vcd_file.c_str());
        return kExitOutput;
    }
    const bool failed = !host.errors.empty() || host.skipped_errors > 0 || sim.board.definition_errors > 0;
    return (!watched_texts_pass(expected, failure, err) || failed) ? kExitSketchError : kExitOk;
}

}  // namespace pinwright::cli
