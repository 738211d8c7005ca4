#pragma once
// The front end as the interpreter sees it. The desktop program implements it
// with Qt; the headless runner and the tests with HeadlessHost.

#include <cstdint>
#include <string>

namespace pinwright {

// What the user chose in the error dialog.
enum class ErrorDialogChoice { Close, SkipAll, ExitSimulator };

// A question answered with OK or Cancel.
enum class Answer { Ok, Cancel };

struct ErrorDialogContent {
    std::string message;   // first label
    std::string position;  // second label: tab, line and the line's text
    bool sketch_error = false;  // message begins with "Sketch": report buttons hidden
};

class Host {
public:
    virtual ~Host() = default;

    // Modal error dialog; execution waits for the answer.
    virtual ErrorDialogChoice show_error_dialog(const ErrorDialogContent& content) = 0;
    // Plain message box (board files, serial ports, "Unable to Load file: ").
    virtual void show_message(const std::string& text) = 0;
    // Modal question; the reload question of a changed sketch file among others.
    virtual Answer ask(const std::string& question) = 0;
    // Open-file dialog; returns the chosen path, or "" when cancelled.
    virtual std::string pick_file(const std::string& title, const std::string& filter,
                                  const std::string& start_folder) = 0;
    // The listing shows this tab and selects this line (both 0-based line, 1-based tab).
    virtual void select_listing_line(int tab, int line) = 0;
    // A status-bar panel (0 to 4) shows a text.
    virtual void set_status(int panel, const std::string& text) = 0;
    // The main window's title.
    virtual void set_title(const std::string& title) = 0;
    // Model state changed in bulk: redraw what shows it.
    virtual void refresh() = 0;
    // Opens a file with the system's default program for it.
    virtual void open_document(const std::string& path) = 0;
    // An error met while errors are switched off: no dialog, the run goes on.
    virtual void note_skipped_error(const ErrorDialogContent&) {}
    // Where the Time library's clock starts at each reset: seconds since
    // 1970-01-01 00:00 of local time. The desktop gives its own clock; the
    // core never reads one.
    virtual std::int64_t clock_start() = 0;
};

}  // namespace pinwright
