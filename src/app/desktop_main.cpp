// pinwright: the desktop program.

#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Pinwright");
    QApplication::setApplicationName("Pinwright");

    pinwright::ui::QtHost host;
    pinwright::Simulator sim(host);
    pinwright::ui::MainWindow window(sim);
    host.attach(&window);

    const QStringList args = QApplication::arguments();
    if (args.size() > 1 && !args[1].startsWith("-")) {
        if (pinwright::LoadFile(sim, args[1].toLocal8Bit().toStdString()) == pinwright::LoadResult::Unreadable)
            host.show_message("Unable to Load file: " + args[1].toStdString());
        window.refresh_listing();
    }
    window.show();
    return QApplication::exec();
}
