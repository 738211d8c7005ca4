#pragma once
// The one routine through which interpreter errors are reported, and the error log.

#include <ctime>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

struct ErrorState {
    std::string ErrorText;
    int ErrorLine = -1;          // highlighted while the dialog shows
    bool ErrorsEnabled = true;   // "Errors Enabled"; "Skip All" turns it off
    bool LogErrors = false;      // "Log Errors"
    bool dialog_showing = false;
    int reported_count = 0;      // errors that reached the dialog since start-up
};

void report_error(Simulator& sim, std::string_view message);
// The position label of the error dialog for the current position.
std::string error_position_text(const Simulator& sim);
void write_error_log(Simulator& sim, std::string_view text);
std::string error_log_file_name(int year, int month, int day);
// The computer's local date and time now; the daily log files are named by it.
std::tm local_now();

}  // namespace pinwright
