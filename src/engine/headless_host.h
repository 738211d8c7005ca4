#pragma once
// A front end without windows: records what the interpreter asked of it and
// answers every dialog as cancelled (the error dialog as closed).

#include "engine/host.h"
#include "runtime/time_library.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pinwright {

class HeadlessHost : public Host {
public:
    ErrorDialogChoice show_error_dialog(const ErrorDialogContent& content) override;
    void show_message(const std::string& text) override;
    Answer ask(const std::string& question) override;
    std::string pick_file(const std::string& title, const std::string& filter,
                          const std::string& start_folder) override;
    void select_listing_line(int tab, int line) override;
    void set_status(int panel, const std::string& text) override;
    void set_title(const std::string& title) override;
    void refresh() override;
    void open_document(const std::string& path) override;
    void note_skipped_error(const ErrorDialogContent& content) override;
    std::int64_t clock_start() override { return clock_start_seconds; }

    std::vector<ErrorDialogContent> errors;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> file_requests;  // titles of the open-file dialogs
    std::string status[5];
    std::string title;
    int selected_tab = 1;
    int selected_line = 0;
    int refresh_count = 0;
    std::vector<std::string> opened_documents;
    // Errors met while errors were off; each is also handed to the observer,
    // if any, as it happens (the list would grow without end on a long run).
    std::int64_t skipped_errors = 0;
    std::function<void(const ErrorDialogContent&)> on_skipped_error;

    // What the dialogs answer: the error dialog Close, questions Cancel and
    // the file dialog cancelled, unless a test says otherwise.
    ErrorDialogChoice error_choice = ErrorDialogChoice::Close;
    Answer answer = Answer::Cancel;
    std::string file_to_pick;
    // A fixed start, so that two runs print the same times.
    std::int64_t clock_start_seconds = kDefaultClockStart;
};

}  // namespace pinwright
