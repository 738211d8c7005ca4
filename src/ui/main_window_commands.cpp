// The main window's commands: run control, files, tabs, breakpoints, options.

#include "ui/main_window.h"

#include "board/analog_inputs.h"
#include "board/board_files.h"
#include "board/board_selection.h"
#include "board/pin_display.h"
#include "engine/breakpoints.h"
#include "engine/error_report.h"
#include "engine/run_control.h"
#include "engine/sim_clock.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/text_scanners.h"
#include "source/sketch_loading.h"
#include "source/tab_commands.h"
#include "ui/brace_block.h"
#include "ui/listing_view.h"
#include "ui/run_timers.h"
#include "ui/syntax_colouring.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

namespace pinwright::ui {

namespace {

// Connects the main window's menu, toolbar and widget signals to handlers, and carries out those
// handlers. Most handlers pass run control, breakpoints, tabs, files and options on to engine
// functions that take sim_, each wrapped in command(...). connect_commands wires six groups of
// these signals. The listing's pop-up menu works in two stages: show_listing_menu records
// popup_line_, and the set-next-statement and breakpoint actions read it once chosen. Brace
// matching and the subroutine highlight keep their state in state_. kBraceScrollMargin caps how
// far above a matched block the view scrolls back.
constexpr int kBraceScrollMargin = 10;  // lines shown above a matched block
const QColor kSubroutineHighlight{0, 128, 128};

// Runs work on each trigger and drops the checked flag that triggered carries. work is copied into
// the lambda, and with context as receiver the connection ends when context is destroyed.
void on(QAction* action, QObject* context, const std::function<void()>& work)
{
    QObject::connect(action, &QAction::triggered, context, [work] { work(); });
}

}  // namespace

void MainWindow::connect_commands()
{
    connect_run_commands();
    connect_file_commands();
    connect_option_commands();
    connect_listing_commands();
    connect_layout_commands();
    connect_language_commands();
}

void MainWindow::connect_run_commands()
{
    on(actions_.step_into, this, [this] { step_into(); });
    // The step button first stops a run in progress, so the step starts from a stopped program.
    on(actions_.step_button, this, [this] {
        if (sim_.run.Running) abort_run();
        step_into();
    });
    on(actions_.step_over, this, [this] { step_over(); });
    on(actions_.step_out, this, [this] { step_out(); });
    on(actions_.run, this, [this] { toggle_run(); });
    on(actions_.abort, this, [this] { abort_run(); });
    on(actions_.hard_reset, this, [this] { hard_reset(); });
    on(actions_.soft_reset, this, [this] { soft_reset(); });
    on(actions_.update, this, [this] { refresh_after_step(); });
    connect(ms_button_, &QToolButton::clicked, this, [this] { command([this] { add_clock_increment(sim_); }); });
    connect(millis_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typed text in the millis box sets the clock. It goes through timers_->guarded rather
        // than command.
        timers_->guarded([this, text] { set_clock_from_text(sim_, text.toStdString()); });
    });
    connect(subroutine_box_, &QComboBox::activated, this, [this](int index) { choose_subroutine(index); });
}

void MainWindow::connect_file_commands()
{
    on(actions_.load, this, [this] {
        command([this] {
            open_sketch(sim_);
            clear_breakpoints(sim_);
        });
    });
    // Recent entries are numbered 1 to kRecentEntries inclusive, so actions_.recent is read from
    // index 1. slot is captured by value, so each entry opens its own slot.
    for (int slot = 1; slot <= kRecentEntries; ++slot)
        on(actions_.recent[slot], this, [this, slot] { command([this, slot] { open_recent_sketch(sim_, slot); }); });
    on(actions_.close_sketch, this, [this] { command([this] { close_current_sketch(sim_); }); });
    on(actions_.open_in_text_editor, this, [this] {
        // Does nothing while no sketch has a file name.
        if (!sim_.lines.SketchFileName.empty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(sim_.lines.SketchFileName)));
    });
    on(actions_.open_in_ide, this, [this] {
        // Looks for arduino on the search path, then arduino-ide. If neither is found, or no
        // sketch is loaded, nothing starts; otherwise the program runs detached from this window.
        QString program = QStandardPaths::findExecutable("arduino");
        if (program.isEmpty()) program = QStandardPaths::findExecutable("arduino-ide");
        if (program.isEmpty() || sim_.lines.SketchFileName.empty()) return;
        QProcess::startDetached(program, {QString::fromLocal8Bit(sim_.lines.SketchFileName)});
    });
    on(actions_.log_errors, this, [this] { sim_.errors.LogErrors = actions_.log_errors->isChecked(); });
    on(actions_.exit, this, [this] { close(); });
    on(actions_.show_help, this, [this] { open_help(); });
    for (const auto& [entry, address] : actions_.web_pages) {
        // The address is copied into the lambda so the handler does not refer back to the pair.
        const QString url = address;
        on(entry, this, [url] { QDesktopServices::openUrl(QUrl(url)); });
    }
}

void MainWindow::connect_option_commands()
{
    for (std::size_t i = 0; i < kBoardEntries.size(); ++i) {
        const BoardKind kind = kBoardEntries[i].kind;
        // kBoardEntries and actions_.boards share the index i. The Other entry opens a chooser
        // instead of selecting a fixed kind.
        on(actions_.boards[i], this, [this, kind] {
            command([this, kind] {
                if (kind == BoardKind::Other) choose_other_board(sim_);
                else select_board(sim_, kind);
            });
        });
    }
    on(actions_.load_hardware, this, [this] { command([this] { pick_hardware_settings(sim_); }); });
    on(actions_.save_hardware, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, "Save Hardware Settings",
                                                            QString::fromLocal8Bit(proposed_settings_name(sim_)),
                                                            "Hardware Setup Files (*.txt);;All Files (*)");
        // A cancelled dialog returns an empty name, and then nothing is saved.
        if (!chosen.isEmpty()) command([this, chosen] { save_hardware_settings(sim_, chosen.toLocal8Bit().toStdString()); });
    });
    on(actions_.show_all_pins, this, [this] { command([this] { show_every_pin(sim_); }); });
    on(actions_.hide_all_pins, this, [this] { command([this] { hide_every_pin(sim_); }); });
    on(actions_.trace_on, this, [this] {
        const bool trace = actions_.trace_on->isChecked();
        sim_.trace.TraceOn = trace;
        // Tracing on or off sets the serial, SPI and Wire entries to match. setChecked does not
        // emit triggered, so their handlers don't run, and the bus flags are therefore set
        // directly on the next line.
        for (QAction* detail : {actions_.trace_serial, actions_.trace_spi, actions_.trace_wire}) detail->setChecked(trace);
        sim_.bus.TraceSPI = sim_.bus.TraceWire = trace;
    });
    on(actions_.trace_spi, this, [this] { sim_.bus.TraceSPI = actions_.trace_spi->isChecked(); });
    on(actions_.trace_wire, this, [this] { sim_.bus.TraceWire = actions_.trace_wire->isChecked(); });
    on(actions_.library_code, this, [this] { sim_.includes.LibraryCode = actions_.library_code->isChecked(); });
    on(actions_.standard_includes, this,
       [this] { sim_.includes.StandardIncludes = actions_.standard_includes->isChecked(); });
    on(actions_.avr_code, this, [this] { sim_.includes.AvrFileCode = actions_.avr_code->isChecked(); });
    on(actions_.no_includes, this, [this] { sim_.includes.NoIncludeFiles = actions_.no_includes->isChecked(); });
    on(actions_.board_lights, this, [this] { sim_.lights.BoardLights = actions_.board_lights->isChecked(); });
    on(actions_.show_volts, this, [this] { command([this] { set_show_volts(sim_, actions_.show_volts->isChecked()); }); });
    on(actions_.errors_enabled, this, [this] {
        sim_.errors.ErrorsEnabled = actions_.errors_enabled->isChecked();
        // Rewrites status panel 1 from panel1_text_ after the flag changes.
        show_status(1, panel1_text_);
    });
}

void MainWindow::connect_listing_commands()
{
    // popup_line_ is the line that show_listing_menu stored when the pop-up opened; a negative
    // value is ignored downstream.
    on(actions_.set_next_statement, this, [this] { set_next_statement(popup_line_); });
    on(actions_.breakpoint, this, [this] { toggle_breakpoint(popup_line_); });
    on(actions_.clear_breakpoints, this, [this] { command([this] { clear_breakpoints(sim_); }); });
    on(actions_.syntax_colouring, this, [this] {
        state_.syntax_colouring = actions_.syntax_colouring->isChecked();
        colour_syntax(sim_, state_);
        refresh_listing();
    });
    on(actions_.line_numbers, this, [this] { toggle_line_numbers(); });
    // Uses the last line clicked in a listing, which only ever holds a line at or above 0, rather
    // than popup_line_, which may be negative.
    on(actions_.match_braces, this, [this] { match_braces(state_.last_clicked_line); });
    on(actions_.tabs_on_top, this, [this] {
        tabs_->setTabPosition(actions_.tabs_on_top->isChecked() ? QTabWidget::North : QTabWidget::South);
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { on_tab_changed(); });
    connect(tabs_->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The entry names the tab shown when the menu opens, e.g. "Tab2 showing".
        actions_.this_is_tab->setText(QString("Tab%1 showing").arg(shown_tab()));
        actions_.tab_menu->exec(tabs_->tabBar()->mapToGlobal(at));
    });
    on(actions_.close_other_tabs, this, [this] { command([this] { close_all_other_tabs(sim_); }); });
    on(actions_.insert_tab, this, [this] {
        int tab = 0;
        // tab is captured by reference and stays 0 unless insert_new_tab returns. Only a positive
        // tab number is then selected, at its first line.
        command([this, &tab] { tab = insert_new_tab(sim_); });
        if (tab > 0) select_line(tab, 0);
    });
    on(actions_.restore_main_tab, this, [this] {
        // Tab 1 is the main sketch tab; marking it visible and redrawing brings it back.
        sim_.lines.tabs[1].visible = true;
        refresh_listing();
    });
    on(actions_.this_is_tab, this, [this] { show_status(0, QString("Tab%1 showing").arg(shown_tab())); });
}

void MainWindow::load_sketch(const QString& path)
{
    command([this, path] {
        const std::string name = path.toLocal8Bit().toStdString();
        sim_.lines.tabs[1].lines.clear();
        sim_.lines.CurrentLine = 0;
        // Cleared first: breakpoints written in the sketch's comments are set while it loads.
        clear_breakpoints(sim_);
        // Only an Unreadable result gets a message here; any other result passes without one.
        if (load_sketch_file(sim_, name) == LoadResult::Unreadable) sim_.host.show_message("Unable to Load file: " + name);
    });
}

void MainWindow::step_into()
{
    command([this] {
        // While SleepMode is at or above kAsleep, stepping is refused and status panel 2 says so.
        if (sim_.interrupts.SleepMode >= kAsleep) {
            show_status(2, "In Sleep");
            return;
        }
        // Qualified so that it calls the engine function of the same name; unqualified, it would
        // call this member again.
        pinwright::step_into(sim_);
    });
}

void MainWindow::step_over()
{
    command([this] { pinwright::step_over(sim_); });
}

void MainWindow::step_out()
{
    command([this] { pinwright::step_out(sim_); });
}

void MainWindow::toggle_run()
{
    command([this] { pinwright::toggle_run(sim_); });
}

void MainWindow::abort_run()
{
    command([this] { pinwright::abort_run(sim_); });
}

void MainWindow::hard_reset()
{
    command([this] { pinwright::hard_reset(sim_); });
}

void MainWindow::soft_reset()
{
    command([this] { pinwright::soft_reset(sim_); });
}

void MainWindow::toggle_breakpoint(int line)
{
    // A negative line means the pop-up was not over a line. The tab is read now, outside the
    // lambda, and passed in with the line.
    if (line < 0) return;
    const int tab = shown_tab();
    command([this, line, tab] { pinwright::toggle_breakpoint(sim_, line, tab); });
}

void MainWindow::set_next_statement(int line)
{
    if (line < 0) return;
    const int tab = shown_tab();
    command([this, line, tab] { pinwright::set_next_statement(sim_, line, tab); });
}

// Toggles a highlight of the brace block around line. The highlight is cleared in two cases:
// matching is already on and line is a plain line (block first and last both equal line), or
// brace_block finds no block (first below 0). Otherwise the block is stored in state_ and its
// first line is scrolled to the top of the view.
void MainWindow::match_braces(int line)
{
    const int tab = shown_tab();
    const auto& lines = sim_.lines.tabs[tab].lines;
    const BraceBlock block = brace_block(lines, line);
    const bool plain_line = block.first == line && block.last == line;
    if ((state_.match_braces && plain_line) || block.first < 0) {
        state_.clear_brace_block();
    } else {
        state_.match_braces = true;
        state_.brace_tab = tab;
        state_.brace_first = block.first;
        state_.brace_last = block.last;
        if (ListingView* view = listing(tab)) {
            view->scrollTo(view->model()->index(block.first, 0), QAbstractItemView::PositionAtTop);
            view->scroll_lines(-std::min(kBraceScrollMargin, block.first));
        }
    }
    // The check mark follows the result rather than the entry's own toggle.
    actions_.match_braces->setChecked(state_.match_braces);
    refresh_listing();
}

void MainWindow::choose_subroutine(int index)
{
    const QString text = subroutine_box_->itemText(index);
    if (text.isEmpty()) return;
    // The item text is wrapped in parentheses and split on them. The second and third parts are
    // read as a line counted from 1 and a tab number.
    const ArgSplit parts = split_args("(" + text.toLocal8Bit().toStdString() + ")", "(", ")");
    if (parts.count < 3) return;
    // atoi gives 0 for text that is not a number, so a bad tab fails the range check below.
    const int line = std::atoi(parts.args[1].c_str());
    const int tab = std::atoi(parts.args[2].c_str());
    if (tab < 1 || tab > kMaxTabs || !listing(tab)) return;
    // Highlight and selection use line - 1, because the item's line counts from 1.
    state_.highlight = HighlightedLine{line - 1, tab, kSubroutineHighlight, 0, 0};
    select_line(tab, line - 1);
    listing(tab)->viewport()->update();
}

void MainWindow::show_listing_menu(ListingView* view, int line, const QPoint& global)
{
    popup_line_ = line;
    if (line >= 0) state_.last_clicked_line = line;
    // Set next statement and breakpoint are offered only over a line of an existing view.
    const bool on_line = line >= 0 && view;
    actions_.set_next_statement->setEnabled(on_line);
    actions_.breakpoint->setEnabled(on_line);
    actions_.listing_menu->exec(global);
}

void MainWindow::toggle_line_numbers()
{
    command([this] { switch_line_numbers(sim_); });
    colour_syntax(sim_, state_);
    refresh_listing();
}

void MainWindow::open_help()
{
    const std::string path = sim_.StartFolder + "/Help/Pinwright.chm";
    // A missing help file is reported through report_error, inside command, and nothing is opened.
    if (!QFileInfo::exists(QString::fromLocal8Bit(path))) {
        command([this, path] { report_error(sim_, "Sketch Error - cannot find Help File: " + path); });
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(path)));
}

}  // namespace pinwright::ui
