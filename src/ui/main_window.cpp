/*
 * Lays out the tabbed listing, the variables grid and the board view in a horizontal splitter,
 * adds the toolbar and the five status panels, and keeps them all in step with the Simulator
 * model. Commands pass through command(), where RunTimers may refuse them; when one runs,
 * after_command and then refresh_after_step follow it. refresh_after_step is the shared redraw
 * path: it resyncs the tabs and, after a reset, the function box, then redraws the listing, grid,
 * board, tool windows, millis box and status panels. It skips all of this while the sketch runs at
 * full speed. The RunTimers callbacks set in the constructor reach the same paths on each tick.
 */
#include "ui/main_window.h"

#include "engine/error_report.h"
#include "engine/sim_clock.h"
#include "engine/simulator.h"
#include "ui/app_settings.h"
#include "ui/board_view.h"
#include "ui/brace_block.h"
#include "ui/listing_model.h"
#include "ui/listing_view.h"
#include "ui/run_timers.h"
#include "ui/status_texts.h"
#include "ui/variables_grid.h"
#include "ui/syntax_colouring.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace pinwright::ui {

namespace {

// Shows only the file name part of a tab's caption. For example "dir/blink.ino" gives "blink.ino";
// a caption with no file name part, such as an empty one, is shown whole.
QString tab_caption(const Tab& tab)
{
    const QString caption = QString::fromLocal8Bit(tab.caption);
    const QString name = QFileInfo(caption).fileName();
    return name.isEmpty() ? caption : name;
}

}  // namespace

MainWindow::MainWindow(Simulator& sim, QWidget* parent, WindowOptions options)
    : QMainWindow(parent), sim_(sim), options_(options)
{
    setWindowTitle("Pinwright");
    timers_ = new RunTimers(sim_, this);
    // The menus must exist before the regions, because make_board_area enables actions_.legend and
    // reads actions_.board_menu, both of which are null until build_main_menus runs.
    build_main_menus(this, actions_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(true);
    tabs_ = new QTabWidget(splitter_);
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    variables_area_ = make_variables_area();
    board_area_ = make_board_area();
    board_area_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The insertion order fixes the splitter indexes: listing 0, variables 1, board 2.
    splitter_->addWidget(tabs_);
    splitter_->addWidget(variables_area_);
    splitter_->addWidget(board_area_);
    // Only the listing takes extra width when the window is resized; the variables and board
    // regions keep their widths.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 0);
    setCentralWidget(splitter_);

    build_toolbar();
    build_status_bar();
    connect_commands();
    // A tick redraws only when the run is slowed (interval above 1) and no pause is counting down.
    // after_command runs on every tick, so the Run button and a requested exit still follow the
    // model.
    timers_->after_run_tick = [this] {
        // While a long delay pauses the run the tick only counted it down.
        if (!full_speed() && sim_.run.RunPause == 0) refresh_after_step();
        after_command();
    };
    // Every half second the actions are synced, the listing is redrawn only while stopped, and the
    // board is redrawn only while the LCD blink is on.
    timers_->after_half_second = [this] {
        after_command();
        if (!sim_.run.Running) refresh_listing();
        // The LCD's blinking block changed phase.
        if (sim_.lcd.display.blink && refresh_board_) refresh_board_();
    };
    timers_->after_lights = [this] {
        if (refresh_board_) refresh_board_();
    };
    build_tool_windows();
    resize(1000, 630);
    // sync_tabs creates the listing pages before the layout is applied and the first refresh draws
    // them.
    sync_tabs();
    apply_layout();
    refresh_after_step();
}

MainWindow::~MainWindow()
{
    // The timers stop first, so no tick reaches the model while settings are written and the
    // window is torn down.
    timers_->stop_all();
    // Settings are written only when started_ is set and the options allow writing, so a window
    // that was made but never started leaves the stored settings untouched.
    if (started_ && options_.write_settings) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
        write_main_settings(settings, collect_settings());
        // A failed write is reported through the simulator's error report; it is not thrown.
        if (settings.status() != QSettings::NoError) report_error(sim_, "Error in saving registry keys");
    }
    if (started_ && sim_.errors.LogErrors) write_error_log(sim_, " Quit");
}

QWidget* MainWindow::make_board_area()
{
    // Boards taller or wider than the area scroll inside it.
    auto* area = new QScrollArea(splitter_);
    area->setObjectName("BoardArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* view = new BoardView(sim_, area);
    area->setWidget(view);
    board_view_ = view;
    // Keys pressed over the board go through handle_key, so the run and step keys also work there.
    view->key_forwarder = [this](QKeyEvent* event) { return handle_key(event); };
    view->on_model_changed = [this] { refresh_after_step(); };
    view->on_label_click = [this] { actions_.input_output->trigger(); };
    view->on_show_volts_changed = [this, view] {
        // The board changed ShowVolts itself. The blocker stops setChecked from emitting toggled,
        // so the entry's own connections do not act on the change again.
        const QSignalBlocker quiet(actions_.show_volts);
        actions_.show_volts->setChecked(sim_.pins.ShowVolts);
        view->refresh();
    };
    // The view's own Legend and Show Volts come first; the window's other entries follow.
    view->add_menu_entries = [this](QMenu& menu) {
        // The entries are the same action objects as in the window's board pop-up, so their states
        // are shared. Legend and Show Volts are skipped because the view adds its own.
        for (QAction* action : actions_.board_menu->actions())
            if (action != actions_.legend && action != actions_.show_volts) menu.addAction(action);
    };
    // Legend was built disabled; it only becomes usable here, once a view exists to show the
    // legend.
    actions_.legend->setEnabled(true);
    connect(actions_.legend, &QAction::toggled, view, [view](bool on) { view->set_legend_shown(on); });
    // The window's light timer repaints the view (after_lights).
    refresh_board_ = [view] { view->refresh(); };
    return area;
}

QWidget* MainWindow::make_variables_area()
{
    auto* grid = new VariablesGrid(sim_, splitter_);
    grid_ = grid;
    // Keys pressed in the grid also reach handle_key.
    grid->set_key_forwarder([this](QKeyEvent* event) { return handle_key(event); });
    refresh_variables_ = [grid] { grid->refresh(); };
    return grid;
}

void MainWindow::build_toolbar()
{
    toolbar_ = addToolBar("Toolbar");
    toolbar_->setObjectName("toolbar");
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    add_toolbar_buttons(toolbar_, actions_);
    toolbar_->addSeparator();
    millis_box_ = new QLineEdit(toolbar_);
    millis_box_->setObjectName("Millis");
    millis_box_->setToolTip("Millis");
    millis_box_->setFixedWidth(110);
    millis_box_->setAlignment(Qt::AlignRight);
    millis_box_->installEventFilter(this);
    toolbar_->addWidget(millis_box_);
    ms_button_ = new QToolButton(toolbar_);
    ms_button_->setText("ms");
    toolbar_->addWidget(ms_button_);
    toolbar_->addAction(actions_.update);
    toolbar_->addAction(actions_.input_output);
    toolbar_->addSeparator();
    subroutine_box_ = new QComboBox(toolbar_);
    subroutine_box_->setObjectName("sr");
    subroutine_box_->setToolTip("sr");
    subroutine_box_->setMinimumContentsLength(20);
    subroutine_box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    subroutine_box_->installEventFilter(this);
    toolbar_->addWidget(subroutine_box_);
}

void MainWindow::build_status_bar()
{
    // Panels 0 and 4 get a minimum width of 110 and no stretch. The middle panels share any extra
    // width 2:4:2, so panel 2 gets half of it.
    const int stretch[5] = {0, 2, 4, 2, 0};
    for (int panel = 0; panel < 5; ++panel) {
        status_[panel] = new QLabel(this);
        status_[panel]->setMinimumWidth(panel == 0 || panel == 4 ? 110 : 60);
        status_[panel]->setTextFormat(Qt::PlainText);
        statusBar()->addWidget(status_[panel], stretch[panel]);
    }
    show_status(4, help_panel_text());
}

ListingView* MainWindow::listing(int tab) const
{
    // views_ is indexed by tab number 1..kMaxTabs, and slot 0 is unused. Any other number, and any
    // hidden tab, gives null.
    return tab >= 1 && tab <= kMaxTabs ? views_[tab] : nullptr;
}

int MainWindow::shown_tab() const
{
    const auto* view = qobject_cast<const ListingView*>(tabs_->currentWidget());
    // Falls back to tab 1 when the current page is not a listing or when there is no page.
    return view ? view->tab() : 1;
}

void MainWindow::command(const std::function<void()>& work)
{
    // guarded returns false when it refused the work; in that case nothing is synced or redrawn.
    if (!timers_->guarded(work)) return;
    after_command();
    refresh_after_step();
}

void MainWindow::after_command()
{
    sync_actions();
    if (sim_.run.exit_requested) {
        // The flag is cleared before close() so that a request is acted on only once.
        sim_.run.exit_requested = false;
        close();
    }
}

void MainWindow::sync_tabs()
{
    // The flag makes on_tab_changed ignore the page changes caused by inserting and removing pages
    // here.
    syncing_tabs_ = true;
    // page counts the visible tabs so far, so a new view is inserted at its place among the
    // visible tabs. E.g. with tabs 1 and 3 shown and tab 2 newly visible, tab 2 is inserted at
    // page 1 and tab 3 moves to page 2.
    int page = 0;
    for (int tab = 1; tab <= kMaxTabs; ++tab) {
        const Tab& model = sim_.lines.tabs[tab];
        const bool shown = model.visible;
        ListingView*& view = views_[tab];
        if (!shown) {
            if (view) {
                tabs_->removeTab(tabs_->indexOf(view));
                // The widget is deleted once control returns to the event loop. The slot is
                // cleared at once, so listing() stops returning the view.
                view->deleteLater();
                view = nullptr;
            }
            continue;
        }
        if (!view) {
            view = new ListingView(sim_, state_, tab, tabs_);
            view->key_handler = [this](QKeyEvent* event) { return handle_key(event); };
            view->context_menu_handler = [this, view](int line, const QPoint& global) {
                show_listing_menu(view, line, global);
            };
            // The last clicked line drives the brace match in refresh_after_step.
            view->click_handler = [this](int line) { state_.last_clicked_line = line; };
            view->double_click_handler = [this] { fit_to_listing(); };
            tabs_->insertTab(page, view, tab_caption(model));
        } else {
            tabs_->setTabText(tabs_->indexOf(view), tab_caption(model));
            // An existing view keeps its page; only its caption and its model rows are refreshed.
            view->listing_model()->refresh();
        }
        ++page;
    }
    syncing_tabs_ = false;
}

bool MainWindow::full_speed() const
{
    // A timer interval of 0 or 1 while running counts as full speed. With an interval of 5, for
    // example, ticks still redraw.
    return sim_.run.Running && sim_.run.timer_interval <= 1;
}

void MainWindow::refresh_listing()
{
    state_.full_speed = full_speed();
    if (state_.full_speed) return;  // nothing is drawn while the sketch runs at full speed
    sync_tabs();
    // This runs on every redraw but returns early unless the sketch's signature changed.
    sync_after_reset();
    if (ListingView* view = listing(shown_tab())) view->viewport()->update();
}

void MainWindow::refresh_after_step()
{
    refresh_listing();
    if (state_.full_speed) return;
    // The brace block is recomputed from the last clicked line in state_.brace_tab after each
    // step. With no clicked line (-1) nothing is recomputed.
    if (state_.match_braces && state_.last_clicked_line >= 0) {
        const BraceBlock block = brace_block(sim_.lines.tabs[state_.brace_tab].lines, state_.last_clicked_line);
        state_.brace_first = block.first;
        state_.brace_last = block.last;
    }
    // With FollowLine on, the listing moves to the current statement and switches to its page when
    // that statement is in another tab.
    if (sim_.lines.FollowLine) select_line(sim_.lines.CurrentTab, sim_.lines.CurrentLine);
    if (refresh_variables_) refresh_variables_();
    if (refresh_board_) refresh_board_();
    refresh_tool_windows();
    update_millis_box();
    update_status_bar();
}

void MainWindow::select_line(int tab, int line)
{
    ListingView* view = listing(tab);
    // Does nothing for a hidden or out-of-range tab, and nothing at full speed.
    if (!view || full_speed()) return;
    if (tabs_->currentWidget() != view) tabs_->setCurrentWidget(view);
    view->show_line(line);
    view->viewport()->update();
}

void MainWindow::show_status(int panel, const QString& text)
{
    if (panel < 0 || panel >= 5) return;
    if (panel == 1) {
        // The bare text is kept and drawn with the errors prefix only while ErrorsEnabled is set,
        // so update_status_bar can redraw it when that setting changes.
        panel1_text_ = text;
        status_[1]->setText((sim_.errors.ErrorsEnabled ? QString(kErrorsEnabledPrefix) : QString()) + text);
        return;
    }
    status_[panel]->setText(text);
}

void MainWindow::show_model_status(int panel, const QString& text)
{
    if (panel < 0 || panel >= 5) return;
    // The flag stops update_status_bar from overwriting this text on the next refresh; that
    // refresh then clears it.
    status_from_model_[panel] = true;
    show_status(panel, text);
}

QString MainWindow::status_text(int panel) const
{
    return panel >= 0 && panel < 5 ? status_[panel]->text() : QString();
}

void MainWindow::update_status_bar()
{
    if (state_.full_speed) return;
    // Texts run control just put up (a breakpoint, a reset) stay until the next step.
    if (!status_from_model_[0]) show_status(0, QString::fromStdString(line_panel_text(sim_, languages_.text(116))));
    // Panel 1 is always redrawn from the stored text so that its prefix follows ErrorsEnabled.
    // Panel 4 is never touched here.
    show_status(1, panel1_text_);
    if (!status_from_model_[2])
        show_status(2, QString::fromStdString(next_statement_text(sim_, languages_.text(117))));
    if (!status_from_model_[3]) show_status(3, QString::fromStdString(level_panel_text(sim_, languages_.text(119))));
    // Texts from run control therefore last for a single refresh.
    status_from_model_.fill(false);
}

void MainWindow::update_millis_box()
{
    // The box is not overwritten while it has focus, so text being typed is kept.
    if (!millis_box_->hasFocus()) millis_box_->setText(QString::fromStdString(millis_text(sim_.run.SimMicros)));
    ms_button_->setToolTip(QString::fromStdString(clock_button_hint(sim_)));
}

void MainWindow::sync_actions()
{
    const bool running = sim_.run.Running;
    actions_.run->setChecked(running);
    actions_.run->setToolTip(running ? "Stop F9" : "Run F9");
    // When stopped, the caption comes from the language table.
    actions_.run->setIconText(running ? QString("Stop") : QString::fromStdString(languages_.text(2)));
    for (std::size_t i = 0; i < kBoardEntries.size(); ++i)
        actions_.boards[i]->setChecked(sim_.board.entry_checked && sim_.board.kind == kBoardEntries[i].kind);
    actions_.errors_enabled->setChecked(sim_.errors.ErrorsEnabled);
    actions_.line_numbers->setChecked(sim_.lines.ViewLineNumbers);
}

// A reset scans the sketch again: the function box and the colours follow.
void MainWindow::sync_after_reset()
{
    const auto& functions = sim_.subroutines;
    // The signature combines the file name, the function count, the line count of tab 1, the
    // highest tab and the last function's name and place, e.g. "a.ino|3|120|2|loop|40|1". An equal
    // signature skips the work, and any change rebuilds the box, the colours and the recent menu.
    std::string signature = sim_.lines.SketchFileName + "|" + std::to_string(functions.count()) + "|" +
                            std::to_string(sim_.lines.tabs[1].lines.size()) + "|" + std::to_string(sim_.lines.HighestTab);
    if (functions.count() > 0) {
        const Subroutine& last = functions.entry(functions.count() - 1);
        signature += "|" + last.name + "|" + std::to_string(last.line) + "|" + std::to_string(last.tab);
    }
    if (signature == reset_signature_) return;
    reset_signature_ = signature;
    fill_subroutine_box();
    colour_syntax(sim_, state_);
    update_recent_menu();
}

void MainWindow::fill_subroutine_box()
{
    // Signals are blocked so that clearing and refilling the box does not emit a choice of
    // function.
    subroutine_box_->blockSignals(true);
    subroutine_box_->clear();
    int longest = 0;
    for (const Subroutine& function : sim_.subroutines.entries()) {
        char text[64];
        // Each item is the name followed by its one-based line, its tab and its parameter count.
        // For example, "setup,5,1,(0 args)" is a function on line index 4 of tab 1. snprintf cuts
        // off text that does not fit the 64-byte buffer.
        std::snprintf(text, sizeof text, ",%d,%d,(%d args)", function.line + 1, function.tab, function.parameter_count);
        subroutine_box_->addItem(QString::fromLocal8Bit(function.name) + text);
        longest = std::max(longest, static_cast<int>(function.name.size()));
    }
    // Names of up to 20 characters keep a width of 20. Longer names make room for the suffix, so a
    // 30-character name gives 46.
    subroutine_box_->setMinimumContentsLength(longest > 20 ? longest + 16 : 20);
    if (subroutine_box_->count() > 0) subroutine_box_->setCurrentIndex(0);
    subroutine_box_->blockSignals(false);
}

void MainWindow::update_recent_menu()
{
    for (int slot = 1; slot <= kRecentEntries; ++slot) {
        const QString path = QString::fromLocal8Bit(sim_.lines.RecentFiles[slot]);
        QAction* entry = actions_.recent[slot];
        // Empty slots show __SketchN and are disabled. Filled slots show the file name, with the
        // full path as their tooltip.
        entry->setText(path.isEmpty() ? QString("__Sketch%1").arg(slot) : QFileInfo(path).fileName());
        entry->setToolTip(path);
        entry->setEnabled(!path.isEmpty());
    }
}

void MainWindow::on_tab_changed()
{
    // Page changes made by sync_tabs are ignored here.
    if (syncing_tabs_) return;
    const int tab = shown_tab();
    // The brace block belongs to a single tab, so switching tabs clears it and unchecks Match
    // Braces.
    state_.clear_brace_block();
    actions_.match_braces->setChecked(false);
    tabs_->setToolTip(QString("Tab %1").arg(tab));
    actions_.this_is_tab->setText(QString("Tab%1 showing").arg(tab));
    show_status(0, QString::fromStdString(tab_change_text(sim_, languages_.text(116))));
}

}  // namespace pinwright::ui
