/*
 * HeadlessHost answers the interpreter's host calls without windows. Each dialog, message or
 * request is appended to a public list and answered from a preset field. A test can therefore set
 * the answers before a run and read what was asked afterwards.
 */
#include "engine/headless_host.h"

namespace pinwright {

ErrorDialogChoice HeadlessHost::show_error_dialog(const ErrorDialogContent& content)
{
    // Returns error_choice, Close unless changed, so report_error neither switches errors off nor
    // requests an exit.
    errors.push_back(content);
    return error_choice;
}

void HeadlessHost::show_message(const std::string& text) { messages.push_back(text); }

Answer HeadlessHost::ask(const std::string& question)
{
    questions.push_back(question);
    return answer;
}

std::string HeadlessHost::pick_file(const std::string& title, const std::string&, const std::string&)
{
    file_requests.push_back(title);
    return file_to_pick;
}

void HeadlessHost::select_listing_line(int tab, int line)
{
    selected_tab = tab;
    selected_line = line;
}

void HeadlessHost::set_status(int panel, const std::string& text)
{
    // Panels outside 0 to 4 are ignored, matching the five entries of status.
    if (panel >= 0 && panel < 5) status[panel] = text;
}

void HeadlessHost::set_title(const std::string& text) { title = text; }

void HeadlessHost::refresh() { ++refresh_count; }

void HeadlessHost::open_document(const std::string& path) { opened_documents.push_back(path); }

void HeadlessHost::note_skipped_error(const ErrorDialogContent& content)
{
    // Only the count is kept here; the content itself goes to the observer, if one is set.
    ++skipped_errors;
    if (on_skipped_error) on_skipped_error(content);
}

}  // namespace pinwright
