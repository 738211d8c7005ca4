// pinwright: the desktop program.
//   pinwright [SKETCH] [-b=BOARD ...]
//   pinwright --screenshot FILE [SKETCH] [--steps N]

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/screenshot.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void complain(const QString& text)
{
    // Written to standard error, prefixed "pinwright: " and in the local 8-bit encoding.
    std::fprintf(stderr, "pinwright: %s\n", text.toLocal8Bit().constData());
}

// Starts as usual but leaves the user's settings as they were, steps,
// draws the window and leaves.
int take_screenshot(const pinwright::ui::CommandLine& command)
{
    const QString& sketch = command.start.sketch;
    // An unreadable sketch fails with exit 1 before any simulator or window exists.
    if (!sketch.isEmpty() && !QFileInfo(sketch).isReadable()) {
        complain("Unable to Load file: " + sketch);
        return 1;
    }
    pinwright::HeadlessHost host;  // no modal dialogs: nobody is there to answer them
    pinwright::Simulator sim(host);
    // Settings are read but never written back, so a screenshot leaves the user's saved settings
    // as they were.
    pinwright::ui::MainWindow window(sim, nullptr, {.read_settings = true, .write_settings = false});
    window.start_up(command.start);
    // With a sketch given, any message from start-up is treated as a load failure, and the first
    // one is shown.
    if (!sketch.isEmpty() && !host.messages.empty()) {
        complain(QString::fromLocal8Bit(host.messages.front()));
        return 1;
    }
    window.show();
    // command.steps single steps, then one refresh; processEvents lets pending paint events run so
    // the picture shows the final state.
    for (int step = 0; step < command.steps; ++step) window.step_into();
    window.refresh_after_step();
    QApplication::processEvents();
    // Errors are printed but do not change the exit status.
    for (const auto& error : host.errors) complain(QString::fromLocal8Bit(error.message));
    // companion_window is a callable that may be empty, in which case only the main window is
    // captured.
    QWidget* beside = window.companion_window ? window.companion_window() : nullptr;
    QString error;
    if (!pinwright::ui::save_window_picture(&window, beside, command.screenshot_file, error)) {
        complain(error);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pinwright");
    QApplication::setApplicationName("Pinwright");

    // The program name is skipped; a parse error exits with 2.
    const pinwright::ui::CommandLine command = pinwright::ui::parse_command_line(QApplication::arguments().mid(1));
    if (!command.error.isEmpty()) {
        complain(command.error);
        return 2;
    }
    if (command.screenshot) return take_screenshot(command);

    pinwright::ui::QtHost host;
    pinwright::Simulator sim(host);
    pinwright::ui::MainWindow window(sim);
    // The host is attached to the window before start-up.
    host.attach(&window);
    window.start_up(command.start);
    window.show();
    return QApplication::exec();
}
