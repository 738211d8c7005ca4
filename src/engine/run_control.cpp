/*
 * Resets the simulator and starts the sketch at its entry function. A hard reset empties the extra
 * tabs, included libraries and every variable, reads the included tab files again, then runs the
 * shared reset; a soft reset only sets its flag before that shared reset. reset_all clears run,
 * block, call, string and device state, rescans the sketch from tab 1 while timing the scan, then
 * goto_setup calls the entry function and the status bar shows the line and scan time.
 */
#include "engine/run_control.h"

#include "board/pin_display.h"
#include "declarations/sketch_scan.h"
#include "declarations/variable_table.h"
#include "engine/call_function.h"
#include "engine/error_report.h"
#include "engine/hidden_commands.h"
#include "engine/simulator.h"
#include "engine/stimulus_schedule.h"
#include "source/sketch_loading.h"
#include "source/statement_splitter.h"
#include "evaluation/text_scanners.h"
#include "runtime/graphics_object.h"
#include "runtime/interrupt_table.h"
#include "runtime/lcd_object.h"
#include "runtime/library_objects.h"
#include "runtime/serial_objects.h"
#include "runtime/time_library.h"
#include "source/string_pool.h"

#include <chrono>
#include <cstdio>

namespace pinwright {

namespace {

// The run restarts with the default clock step, 10-bit analog reads, 8-bit writes, fresh timers,
// no pause, zero simulated time and step-out mode off.
void clear_run(Simulator& sim)
{
    auto& run = sim.run;
    run.ClockIncrement = kDefaultClockIncrement;
    sim.board.readResolutionBits = 10;
    sim.board.writeResolutionBits = 8;
    sim.timers = TimerTable{};
    stop_running(sim);
    run.RunPause = 0;
    run.SimMicros = 0;
    run.StepOutMode = false;
    run.TargetLevel = 0;
    run.StepOutSteps = 0;
}

void clear_level_records(Simulator& sim)
{
    sim.blocks.clear();
    sim.calls.clear();
    sim.splitter.clear();
    sim.variables.set_function_level(0);
}

// A soft reset keeps the variables but not the texts of the Strings.
void clear_string_texts(Simulator& sim)
{
    auto& table = sim.variables;
    // Counting starts at index 1, so entry 0 of the String row keeps its text.
    for (int index = 1; index < table.EntryCount(kStringRow); ++index) table.entry(kStringRow, index).Text.clear();
}

void show_reset_status(Simulator& sim, double scan_seconds)
{
    char text[96];
    std::snprintf(text, sizeof text, "Line: %.4d/%.2d", sim.lines.CurrentLine, sim.lines.line_count());
    sim.host.set_status(0, text);
    std::snprintf(text, sizeof text, "Reset %1.3fs Tabs%d", scan_seconds, sim.lines.HighestTab);
    sim.host.set_status(3, text);
}

}  // namespace

void hard_reset(Simulator& sim)
{
    auto& lines = sim.lines;
    lines.HighestTab = 0;
    sim.includes.IncludedLibraries.reset();
    lines.tabs[1].caption = sim.window_title;
    reset_library_objects(sim);
    for (int tab = 2; tab <= kMaxTabs; ++tab) lines.tabs[tab] = Tab{};
    sim.includes.IncludeStack.clear();
    sim.includes.LastIncludeName.clear();
    sim.run.SoftResetFlag = false;
    // Variables are emptied before include_tab_files and the scan in reset_all, so nothing
    // declared by the previous run survives a hard reset.
    clear_all_variables(sim);
    include_tab_files(sim);
    reset_all(sim);
    sim.host.refresh();
}

void soft_reset(Simulator& sim)
{
    sim.run.SoftResetFlag = true;
    // The function table is not emptied here: the included tabs are not read
    // again, so their functions must stay; the scan replaces the main tab's.
    reset_all(sim);
}

void reset_all(Simulator& sim)
{
    clear_run(sim);
    clear_level_records(sim);
    sim.variables.drop_locals();
    sim.variables.forget_static_locals();  // the board initialises them again
    sim.errors.ErrorText.clear();
    sim.lines.FollowLine = true;
    sim.InBlockComment = false;
    // The device and library resets below run with the level at 1; it drops to 0 only once the
    // sketch is known to be loaded.
    sim.blocks.BlockLevel = 1;
    sim.pool.clear_counts();
    sim.expression_cache.clear();
    sim.random_generator = RandomGenerator{};  // the board's library starts over
    reset_interrupts(sim);
    reset_sketch_time(sim);
    clear_stimulus(sim);
    forget_hidden_commands(sim);
    reset_serial_ports(sim);
    reset_bus(sim);
    reset_motors(sim);
    reset_lcd(sim);
    reset_graphics(sim);
    reset_network(sim);
    reset_file_objects(sim);
    hide_every_pin(sim);
    clear_string_texts(sim);
    sim.lines.CurrentLine = 0;
    sim.host.select_listing_line(sim.lines.CurrentTab, 0);
    // With no sketch loaded the reset still clears all the state above, then stops the run and
    // skips the scan and the entry call.
    if (sim.lines.tabs[1].lines.empty()) {
        report_error(sim, "Sketch Error - Please load a sketch first before resetting");
        stop_running(sim);
        return;
    }
    sim.blocks.BlockLevel = 0;
    select_tab(sim, 1);
    // Only scan_sketch is timed; show_reset_status puts the seconds in status slot 3.
    const auto scan_start = std::chrono::steady_clock::now();
    scan_sketch(sim);
    const std::chrono::duration<double> scan_time = std::chrono::steady_clock::now() - scan_start;

    sim.blocks.BlockLevel = 0;
    select_tab(sim, 1);
    goto_setup(sim);
    show_reset_status(sim, scan_time.count());
    sim.host.refresh();
}

void goto_setup(Simulator& sim)
{
    // Clearing the kinds of levels 0 to 10 keeps a function body marker from the last run from
    // being mistaken for the new entry function.
    for (int level = 0; level <= 10; ++level) sim.blocks.BlockKind[level] = 0;
    sim.lines.CurrentLine = 0;
    select_tab(sim, 1);
    std::vector<std::string> entries = {"setup"};
    // A title containing ".c" also tries three main forms after setup, in order; the loop stops at
    // the first call_function that succeeds.
    if (sim.window_title.find(".c") != std::string::npos)
        entries.insert(entries.end(), {"main(int argc, char* argv[])", "main()", "main(void)"});

    sim.blocks.PositionSet = false;
    sim.blocks.BlockLevel = 0;
    sim.executor.SetupPhase = true;
    bool found = false;
    for (const auto& entry : entries)
        if ((found = call_function(sim, entry, -1))) break;
    if (!found) {
        // The message always names "setup", even when the main forms were tried too.
        report_error(sim, "Sketch Error - Unable to find " + entries.front());
        return;
    }
    // Level 0 keeps the entry function's start and body kind; leave_top_function goes back to
    // BlockStartLine[0] when setup or loop returns.
    sim.blocks.BlockStartLine[0] = sim.lines.CurrentLine;
    sim.blocks.BlockKind[0] = kFunctionBody;
    const std::string header = get_line(sim);
    const auto brace = header.find('{');
    // Statements after the "{" run from the header line: entering the
    // function pointed the statement column at them.
    if (brace != std::string::npos && header.find('}') == std::string::npos &&
        trim(std::string_view(header).substr(brace + 1)).empty())
        find_next_line(sim);
}

}  // namespace pinwright
