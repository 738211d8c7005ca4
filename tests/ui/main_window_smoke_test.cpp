// The desktop window shows a loaded sketch's tabs and lines.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "ui/listing_view.h"
#include "ui/main_window.h"

#include <QTabWidget>
#include <QtTest>

// Each private slot is run as a test case by QTEST_MAIN, which also creates the application object
// the window needs.
class MainWindowSmokeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shows_tabs_and_lines_of_loaded_sketch()
    {
        pinwright::HeadlessHost host;
        pinwright::Simulator sim(host);
        // The sketch is loaded into the simulator before the window exists, so the window builds
        // its tabs from an already loaded sketch; any result other than Loaded stops the test
        // here.
        QCOMPARE(pinwright::load_sketch_file(sim, PINWRIGHT_EXAMPLES "/Blink/Blink.ino"), pinwright::LoadResult::Loaded);

        pinwright::ui::MainWindow window(sim, nullptr, {.read_settings = false, .write_settings = false});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.tabs()->count(), 2);
        QCOMPARE(window.tabs()->tabText(0), QString("Blink.ino"));
        QCOMPARE(window.tabs()->tabText(1), QString("blink_timing.h"));
        // Listing 1 must mirror sim.lines.tabs[1] row for row, with the same count and the same
        // first line text.
        pinwright::ui::ListingView* listing = window.listing(1);
        QVERIFY(listing);
        QAbstractItemModel* lines = listing->model();
        QCOMPARE(lines->rowCount(), static_cast<int>(sim.lines.tabs[1].lines.size()));
        QCOMPARE(lines->index(0, 0).data().toString().toStdString(), sim.lines.tabs[1].lines[0]);
        // The reset placed execution on the first statement of setup().
        QCOMPARE(listing->currentIndex().row(), sim.lines.CurrentLine);
        QVERIFY(listing->currentIndex().data().toString().contains("pinMode"));

        // select_line takes a tab and a row and moves that listing's current row.
        window.select_line(1, 3);
        QCOMPARE(listing->currentIndex().row(), 3);
    }
};

QTEST_MAIN(MainWindowSmokeTest)
#include "main_window_smoke_test.moc"
