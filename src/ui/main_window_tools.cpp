// The tool windows the main window owns: Input / Output, Call Stack,
// Subroutines and Unit Test. Each toggles from its menu entry, marks the entry while shown
// and passes the run and step keys back here.

#include "ui/main_window.h"

#include "engine/simulator.h"
#include "ui/board_view.h"
#include "ui/call_stack_window.h"
#include "ui/io_window.h"
#include "ui/logic_analyzer_window.h"
#include "ui/serial_logger_window.h"
#include "ui/serial_monitor_window.h"
#include "ui/serial_port_link.h"
#include "ui/subroutines_window.h"
#include "ui/unit_test_window.h"

#include <QAction>
#include <QEvent>
#include <QPointer>

namespace pinwright::ui {

namespace {

// Keeps a checkable menu entry in step with its window's visibility.
class VisibilityMark : public QObject {
public:
    // Parented to the window, so it is deleted with it. The entry is held through a QPointer,
    // which reads null once the action is gone.
    VisibilityMark(QWidget* window, QAction* entry) : QObject(window), entry_(entry) {}

protected:
    // Returns false so the window still gets every event. On a Hide event isVisible is already
    // false, so the entry is unchecked.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // At shutdown the entry may be gone before its window.
        if (entry_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            entry_->setChecked(static_cast<QWidget*>(watched)->isVisible());
        return false;
    }

private:
    QPointer<QAction> entry_;
};

// A checkable action flips its own check when triggered. Here that flip is overruled: closing a
// shown window unchecks through the Hide event, and showing checks explicitly. before_show may be
// empty. The connection's context is the window, so it ends when the window is destroyed.
void toggle_from(QAction* entry, QWidget* window, const std::function<void()>& before_show)
{
    entry->setEnabled(true);
    entry->setCheckable(true);
    window->installEventFilter(new VisibilityMark(window, entry));
    QObject::connect(entry, &QAction::triggered, window, [entry, window, before_show] {
        if (window->isVisible()) {
            window->close();
            return;
        }
        if (before_show) before_show();
        window->show();
        window->raise();
        entry->setChecked(true);
    });
}

}  // namespace

void MainWindow::build_tool_windows()
{
    // Tool windows pass their key presses to handle_key, so run and step keys work while they have
    // focus.
    const auto forward = [this](QKeyEvent* event) { return handle_key(event); };

    io_window_ = new IoWindow(sim_, this);
    io_window_->set_key_forwarder(forward);
    // The board is refreshed only when refresh_board_ has been set.
    io_window_->on_model_changed = [this] {
        if (refresh_board_) refresh_board_();
    };
    // io_window_shown is set each time before the window is shown.
    toggle_from(actions_.input_output, io_window_, [this] { sim_.panes.io_window_shown = true; });
    // Gives the I/O window only while it is visible, nullptr otherwise.
    companion_window = [this]() -> QWidget* { return io_window_->isVisible() ? io_window_ : nullptr; };

    call_stack_window_ = new CallStackWindow(sim_, this);
    call_stack_window_->set_key_forwarder(forward);
    toggle_from(actions_.call_stack, call_stack_window_, [this] { call_stack_window_->refresh(); });

    subroutines_window_ = new SubroutinesWindow(sim_, this);
    subroutines_window_->set_key_forwarder(forward);
    toggle_from(actions_.subroutines, subroutines_window_, [this] { subroutines_window_->refresh(); });

    unit_test_window_ = new UnitTestWindow(sim_, this);
    unit_test_window_->set_key_forwarder(forward);
    unit_test_window_->on_model_changed = [this] { command([] {}); };
    toggle_from(actions_.unit_testing, unit_test_window_, [this] {
        // The test window works beside the Input / Output window, whose panes it checks.
        if (!io_window_->isVisible()) actions_.input_output->trigger();
        unit_test_window_->load_default_file();
    });

    connect(actions_.autoopen_io, &QAction::toggled, this, [this](bool on) { sim_.panes.AutoOpen = on; });
    // toggled fires only on a change, so the current state is copied once now.
    sim_.panes.AutoOpen = actions_.autoopen_io->isChecked();
    build_instrument_windows();
}

void MainWindow::build_instrument_windows()
{
    const auto forward = [this](QKeyEvent* event) { return handle_key(event); };
    // One link serves both the serial monitor and the logger.
    serial_link_ = new SerialPortLink(this);

    serial_monitor_ = new SerialMonitorWindow(sim_, *serial_link_, this);
    serial_monitor_->set_key_forwarder(forward);
    serial_monitor_->on_sketch_input = [this] {
        if (io_window_) io_window_->refresh();
    };
    toggle_from(actions_.serial_monitor, serial_monitor_, nullptr);

    serial_logger_ = new SerialLoggerWindow(*serial_link_, this);
    serial_logger_->set_key_forwarder(forward);
    // The logger opens the port through the monitor rather than directly.
    serial_logger_->open_port = [this] { serial_monitor_->open_port_quietly(); };
    toggle_from(actions_.serial_logger, serial_logger_, nullptr);

    bridge_serial_bytes(sim_, *serial_monitor_, *serial_logger_);

    logic_analyzer_ = new LogicAnalyzerWindow(this);
    logic_analyzer_->set_key_forwarder(forward);
    logic_analyzer_->trace_file_of_today = [this] { return QString::fromLocal8Bit(trace_path(sim_)); };
    logic_analyzer_->switch_trace_on = [this] {
        // trigger is used, not setChecked, so the entry's own connections run; it fires only while
        // tracing is off.
        if (!actions_.trace_on->isChecked()) actions_.trace_on->trigger();
    };
    // The line is selected in tab 1.
    logic_analyzer_->mark_line = [this](int line) { select_line(1, line); };
    toggle_from(actions_.logic_analyzer, logic_analyzer_, nullptr);
}

// The I/O window refreshes even while hidden; the other two only while shown. The null checks
// allow calls before build_tool_windows has run.
void MainWindow::refresh_tool_windows()
{
    if (io_window_) io_window_->refresh();
    if (call_stack_window_ && call_stack_window_->isVisible()) call_stack_window_->refresh();
    if (subroutines_window_ && subroutines_window_->isVisible()) subroutines_window_->refresh();
}

}  // namespace pinwright::ui
