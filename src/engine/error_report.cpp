/*
 * Reports interpreter errors. report_error stops the run, stores the message and current line in
 * the simulator's ErrorState, logs it, and shows the host's modal dialog. The dialog's answer can
 * switch errors off or ask the simulator to exit. error_position_text builds the dialog's position
 * label from the current tab and line, and write_error_log appends time-stamped lines to a daily
 * file in the start folder when logging is on. While a dialog is open, a further error only
 * replaces ErrorText.
 */
#include "engine/error_report.h"

#include "board/board_definition.h"
#include "engine/run_state.h"
#include "engine/simulator.h"
#include "source/statement_splitter.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace pinwright {

std::string error_position_text(const Simulator& sim)
{
    // An expression in a board definition file failed, not the sketch.
    if (std::string position = board_file_position(sim); !position.empty()) return position;
    const ProgramLines& lines = sim.lines;
    const Tab& tab = lines.current_tab();
    const int line = lines.CurrentLine;
    // A current line that is negative, or at or beyond the tab's line count, is labelled "Past
    // End" instead of being indexed.
    if (line < 0 || line >= static_cast<int>(tab.lines.size())) return "Past End";
    std::string text = tab.lines[line];
    // A line past the capacity is shown by its start.
    if (text.size() > kMaxLineLength) text = text.substr(0, kShownLineLength) + "...";
    char head[64];
    if (lines.CurrentTab == 1) {
        std::snprintf(head, sizeof head, " Line %d:", line + 1);
        return head + text;
    }
    std::snprintf(head, sizeof head, " (Tab%d) Line %d:", lines.CurrentTab, line + 1);
    return " " + tab.caption + head + text;
}

namespace {

ErrorDialogContent dialog_content(Simulator& sim, const std::string& message)
{
    ErrorDialogContent content;
    content.message = restore_literals(sim, message, true, true);
    content.position = error_position_text(sim);
    // Only a restored message beginning with "Sketch" counts as a sketch error.
    content.sketch_error = content.message.starts_with("Sketch");
    return content;
}

}  // namespace

void report_error(Simulator& sim, std::string_view message)
{
    ErrorState& errors = sim.errors;
    // With errors off, the content still goes to the host's note_skipped_error, but the run is
    // neither stopped nor logged.
    if (!errors.ErrorsEnabled) {
        sim.host.note_skipped_error(dialog_content(sim, std::string(message)));
        return;
    }
    // The stop comes before the dialog check, so every enabled error halts the run even while a
    // dialog is already showing.
    stop_running(sim);
    errors.ErrorText = std::string(message);
    if (errors.dialog_showing) return;  // a second error only replaces the text

    errors.ErrorLine = sim.lines.CurrentLine;
    const ErrorDialogContent content = dialog_content(sim, errors.ErrorText);
    write_error_log(sim, "**ERROR**," + content.message + "," + content.position);

    ++errors.reported_count;
    // The flag is held across the modal call, so an error raised while the dialog is open returns
    // early instead of opening a second one.
    errors.dialog_showing = true;
    const ErrorDialogChoice choice = sim.host.show_error_dialog(content);
    errors.dialog_showing = false;
    if (choice == ErrorDialogChoice::SkipAll) errors.ErrorsEnabled = false;
    if (choice == ErrorDialogChoice::ExitSimulator) sim.run.exit_requested = true;
}

std::tm local_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

std::string error_log_file_name(int year, int month, int day)
{
    char name[64];
    // %.2d pads to two digits, so month 3 and day 7 appear as "03" and "07".
    std::snprintf(name, sizeof name, "Errorlog %.2d-%.2d-%.2d.txt", year, month, day);
    return name;
}

void write_error_log(Simulator& sim, std::string_view text)
{
    if (!sim.errors.LogErrors) return;
    const std::tm now = local_now();
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    const std::filesystem::path file = std::filesystem::path(sim.StartFolder) /
        error_log_file_name(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    // Append mode makes each call add one line to that day's file.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return;  // a log that cannot be written is skipped
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%.2d:%.2d:%.2d,", now.tm_hour, now.tm_min, now.tm_sec);
    out << stamp << text << '\n';
}

}  // namespace pinwright
