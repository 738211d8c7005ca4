// The window's captions in the chosen language, the language entries of the
// window pop-up and "Languages.txt".

#include "ui/main_window.h"

#include "engine/simulator.h"
#include "ui/call_stack_window.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include <utility>

namespace pinwright::ui {

namespace {

// Sets every caption of the main window from the language table. apply_language picks the
// language, writes menu titles, action texts and toolbar short captions by table row, checks the
// matching language entry, and then refreshes actions, the help panel and the listing.
// choose_language also stores the choice in user settings when writing settings is allowed.
// Reading a languages file re-applies the current language so the new texts take effect.
QString caption(const LanguageTable& table, int row)
{
    return QString::fromStdString(table.text(row));
}

}  // namespace

void MainWindow::apply_language(int index)
{
    languages_.set_language(index);
    const MainActions& a = actions_;
    // Menu i takes row i + 1, so the menu titles fill the first rows in menu order.
    for (std::size_t i = 0; i < a.menus.size(); ++i) a.menus[i]->setTitle(caption(languages_, static_cast<int>(i) + 1));
    // The board entries keep their names in every language.
    const std::pair<QAction*, int> texts[] = {
        {a.load, 14}, {a.edit_sketch, 15}, {a.close_sketch, 16}, {a.print_setup, 17}, {a.print_screen, 18},
        {a.print_text, 19}, {a.open_in_text_editor, 20}, {a.open_in_ide, 21}, {a.log_errors, 22}, {a.exit, 23},
        {a.hard_reset, 24}, {a.step_into, 11}, {a.step_button, 11}, {a.step_over, 25}, {a.step_out, 26},
        {a.run, 27}, {a.soft_reset, 28}, {a.input_output, 29}, {a.subroutines, 13}, {a.eeprom, 30},
        {a.call_stack, 31}, {a.class_explorer, 32}, {a.save_hardware, 47}, {a.load_hardware, 48},
        {a.show_all_pins, 49}, {a.hide_all_pins, 50}, {a.small_tools[0], 51}, {a.small_tools[1], 52},
        {a.small_tools[2], 53}, {a.small_tools[3], 54}, {a.logic_analyzer, 55}, {a.serial_logger, 56},
        {a.serial_monitor, 57}, {a.unit_testing, 58}, {a.trace_on, 59}, {a.trace_serial, 60}, {a.trace_spi, 61},
        {a.trace_wire, 62}, {a.library_code, 63}, {a.standard_includes, 64}, {a.avr_code, 65},
        {a.no_includes, 66}, {a.board_lights, 67}, {a.variable_insight, 68}, {a.show_arduino, 69},
        {a.show_variables, 70}, {a.autosize_variables, 71}, {a.about, 73}, {a.show_help, 74},
        {a.web_pages[0].first, 75}, {a.web_pages[1].first, 77}, {a.web_pages[2].first, 78},
        {a.web_pages[3].first, 79}, {a.web_pages[4].first, 80}, {a.web_pages[5].first, 81},
        {a.web_pages[6].first, 82}, {a.set_next_statement, 154}, {a.breakpoint, 155}, {a.clear_breakpoints, 156},
        {a.syntax_colouring, 158}, {a.line_numbers, 157}, {a.match_braces, 159}, {a.tabs_on_top, 160},
        {a.find, 127}, {a.errors_enabled, 161}, {a.arduino_on_left, 171}, {a.legend, 172}, {a.show_volts, 173},
        {a.minimize, 174}, {a.undock_variables, 169}, {a.insert_tab, 162}, {a.save_languages, 152},
        {a.read_languages, 153},
    };
    // Each action's text comes from its fixed row number in the table.
    for (const auto& [action, row] : texts) action->setText(caption(languages_, row));
    // Toolbar buttons whose short caption differs from their menu entry's.
    const std::pair<QAction*, int> buttons[] = {
        {a.load, 9}, {a.edit_sketch, 10}, {a.hard_reset, 24}, {a.soft_reset, 107}, {a.input_output, 12},
    };
    // setIconText changes only the toolbar caption; the menu text set above stays.
    for (const auto& [action, row] : buttons) action->setIconText(caption(languages_, row));
    // Only the entry whose language equals the table's current language is checked.
    for (std::size_t i = 0; i < kLanguageEntries.size(); ++i)
        a.languages[i]->setChecked(kLanguageEntries[i].language == languages_.language());
    // The call stack window may not exist yet, so its title is set only when it does.
    if (call_stack_window_) call_stack_window_->setWindowTitle(caption(languages_, 31));
    sync_actions();
    show_status(4, help_panel_text());
    refresh_after_step();
}

void MainWindow::choose_language(int index)
{
    apply_language(index);
    // Without write_settings the choice lasts only for this session.
    if (!options_.write_settings) return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    settings.setValue("Edit/Language", languages_.language());
}

QString MainWindow::help_panel_text() const
{
    return "F1=" + caption(languages_, 8);
}

void MainWindow::connect_language_commands()
{
    for (std::size_t i = 0; i < kLanguageEntries.size(); ++i) {
        const int language = kLanguageEntries[i].language;
        // The handler captures the entry's language value, not the index i.
        connect(actions_.languages[i], &QAction::triggered, this, [this, language] { choose_language(language); });
    }
    connect(actions_.save_languages, &QAction::triggered, this,
            [this] { command([this] { save_languages_file(sim_, languages_); }); });
    connect(actions_.read_languages, &QAction::triggered, this, [this] {
        bool read = false;
        // read is captured by reference and stays false unless read_languages_file returns true.
        command([this, &read] { read = read_languages_file(sim_, languages_); });
        // Re-applies the same language so the newly read texts replace the old captions.
        if (read) choose_language(languages_.language());
    });
}

}  // namespace pinwright::ui
