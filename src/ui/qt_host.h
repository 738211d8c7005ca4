/*
 * Implements the interpreter's Host interface over Qt. attach must be given the main window before
 * listing, status, title and refresh calls have any effect; until then they are ignored, and
 * dialogs open without a parent.
 */
#pragma once
// The interpreter's front end as Qt dialogs and the main window's listing.

#include "engine/host.h"

class QWidget;

namespace pinwright::ui {

class MainWindow;

class QtHost : public Host {
public:
    void attach(MainWindow* window) { window_ = window; }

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
    std::int64_t clock_start() override;

private:
    QWidget* parent() const;
    // Not owned; it stays null until attach is called.
    MainWindow* window_ = nullptr;
};

}  // namespace pinwright::ui
