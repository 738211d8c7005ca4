// The run and step keys, for the main window and every window that passes
// its keys on; the millis box's own keys choose the clock increment.

#include "ui/main_window.h"

#include "engine/sim_clock.h"
#include "engine/simulator.h"
#include "ui/listing_view.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace pinwright::ui {

namespace {

// Maps key presses to the main window's commands. handle_key serves keyPressEvent directly and,
// through eventFilter, function keys pressed in the subroutine box. In the millis box, F2 to F12
// and keypad divide instead choose the clock increment and update the ms button's tooltip.
// trigger_if_enabled reports whether the action fired, so a key bound to a disabled action is
// passed on unhandled.
bool trigger_if_enabled(QAction* action)
{
    if (!action->isEnabled()) return false;
    action->trigger();
    return true;
}

MillisKey millis_key(const QKeyEvent* event)
{
    // Keypad slash is tested before the switch, because only the keypad modifier tells it apart
    // from the main slash key.
    if (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier)) return MillisKey::NumpadDivide;
    switch (event->key()) {
    case Qt::Key_F2: return MillisKey::F2;
    case Qt::Key_F3: return MillisKey::F3;
    case Qt::Key_F4: return MillisKey::F4;
    case Qt::Key_F5: return MillisKey::F5;
    case Qt::Key_F6: return MillisKey::F6;
    case Qt::Key_F7: return MillisKey::F7;
    case Qt::Key_F8: return MillisKey::F8;
    case Qt::Key_F9: return MillisKey::F9;
    case Qt::Key_F10: return MillisKey::F10;
    case Qt::Key_F11: return MillisKey::F11;
    case Qt::Key_F12: return MillisKey::F12;
    default: return MillisKey::Other;
    }
}

bool is_function_key(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F12;
}

}  // namespace

bool MainWindow::handle_key(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    // Any key ends the pause of a long delay.
    sim_.run.RunPause = 0;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    ListingView* view = listing(shown_tab());
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: step_over(); return true;
    case Qt::Key_Up:
        // Up stops at the top line; Down scrolls without a check here.
        if (view && view->top_line() > 0) view->scroll_lines(-1);
        return true;
    case Qt::Key_Down:
        if (view) view->scroll_lines(1);
        return true;
    case Qt::Key_F1: open_help(); return true;
    case Qt::Key_F2: hard_reset(); return true;
    case Qt::Key_F3:
    // F3 and F10 both open the find action when it is enabled.
    case Qt::Key_F10: return trigger_if_enabled(actions_.find);
    case Qt::Key_F4: actions_.load->trigger(); return true;
    case Qt::Key_F5: return trigger_if_enabled(actions_.input_output);
    case Qt::Key_F6: return trigger_if_enabled(actions_.edit_sketch);
    case Qt::Key_F7: step_into(); return true;
    case Qt::Key_F8:
        if (shift) step_out();
        else step_over();
        return true;
    case Qt::Key_F9: toggle_run(); return true;
    case Qt::Key_F11: soft_reset(); return true;
    // Without Ctrl, F returns false and reaches the base handler like any other letter.
    case Qt::Key_F: return ctrl && trigger_if_enabled(actions_.find);
    default: return false;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that handle_key leaves go on to QMainWindow's default handling.
    if (!handle_key(event)) QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == millis_box_) {
        const MillisKey choice = millis_key(key);
        // Returning false lets every other key, such as typed digits, reach the line edit.
        if (choice == MillisKey::Other) return false;
        choose_clock_increment(sim_, choice);
        ms_button_->setToolTip(QString::fromStdString(clock_button_hint(sim_)));
        return true;
    }
    // Only function keys in the subroutine box are taken over; other keys keep the combo box's own
    // handling.
    if (watched == subroutine_box_ && is_function_key(key->key())) return handle_key(key);
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace pinwright::ui
