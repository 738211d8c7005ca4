// The Input / Output window's place, pane heights and analog values, kept
// between runs: written when it closes, read each time it is shown.

#include "ui/io_window.h"

#include "ui/io_window_analog.h"
#include "ui/io_window_pane.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

namespace pinwright::ui {

namespace {

// Saved values above this cap are restored as the cap; restore_value then clamps again to the
// slider's current maximum.
constexpr int kTopAnalogValue = 1023;

// Pane keys are numbered from 1, analog keys from 0.
QString pane_key(int k) { return QString("ListBox%1.Height").arg(k + 1); }
QString analog_key(int k) { return QString("Analog%1").arg(k); }

}  // namespace

void IoWindow::save_settings() const
{
    // A per-user store in the platform's native format; every key lives under the Sim group.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    settings.beginGroup("Sim");
    const QRect place = geometry();
    settings.setValue("FSimulation.Left", place.x());
    settings.setValue("FSimulation.Top", place.y());
    settings.setValue("FSimulation.Width", place.width());
    settings.setValue("FSimulation.Height", place.height());
    const QList<int> heights = splitter_->sizes();
    // If the splitter reports fewer sizes than kIoPanes, 0 is stored for the rest.
    for (int k = 0; k < kIoPanes; ++k) settings.setValue(pane_key(k), k < heights.size() ? heights[k] : 0);
    for (int k = 0; k < kAnalogInputs; ++k) settings.setValue(analog_key(k), analog_->value(k));
    settings.endGroup();
}

void IoWindow::restore_settings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    settings.beginGroup("Sim");

    // The saved size is raised to the minimum size hint. With no saved size, a window with a
    // parent is centred over the parent's top-level window, and one without a parent keeps its
    // geometry.
    if (settings.contains("FSimulation.Width")) {
        const QSize least = minimumSizeHint();
        const int width = std::max(settings.value("FSimulation.Width").toInt(), least.width());
        const int height = std::max(settings.value("FSimulation.Height").toInt(), least.height());
        setGeometry(settings.value("FSimulation.Left").toInt(), settings.value("FSimulation.Top").toInt(), width, height);
    } else if (QWidget* owner = parentWidget()) {
        QRect place = geometry();
        place.moveCenter(owner->window()->geometry().center());
        setGeometry(place);
    }
    // Runs in both cases, so a saved place lying outside the available screen area is pulled back
    // inside it.
    keep_on_screen();

    QList<int> heights;
    bool any_height = false;
    for (int k = 0; k < kIoPanes; ++k) {
        const int height = settings.value(pane_key(k), 0).toInt();
        any_height = any_height || height > 0;
        heights << height;
    }
    // All-zero heights, as when nothing was saved, leave the splitter's own sizes in place.
    if (any_height) splitter_->setSizes(heights);

    for (int k = 0; k < kAnalogInputs; ++k) {
        // Inputs with no saved value keep what they have.
        if (!settings.contains(analog_key(k))) continue;
        int value = settings.value(analog_key(k)).toInt();
        if (value > kTopAnalogValue - 1) value = kTopAnalogValue;
        analog_->restore_value(k, value);
    }
    settings.endGroup();
}

void IoWindow::keep_on_screen()
{
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    // Falls back to the primary screen when the centre lies on none.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    QRect place = geometry();
    // The window shrinks first, so the clamp bounds below never cross.
    place.setWidth(std::min(place.width(), room.width()));
    place.setHeight(std::min(place.height(), room.height()));
    // Example: a window 800 wide at left 1500, on a screen spanning 0 to 1919, moves to left 1919
    // - 800 + 1 = 1120.
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() - place.height() + 1));
    if (place != geometry()) setGeometry(place);
}

}  // namespace pinwright::ui
