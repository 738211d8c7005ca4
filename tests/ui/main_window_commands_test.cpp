// Commands of the main window beyond stepping: the millis box and its keys,
// the reload question, tabs, closing, keys passed on by other windows,
// layout commands.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "main_window_support.h"
#include "ui/app_settings.h"
#include "ui/listing_view.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::MainWindow;

namespace {

pinwright::ui::WindowOptions no_settings()
{
    // These options neither read nor write the settings store, so no test depends on saved state
    // or leaves any behind.
    return {.read_settings = false, .write_settings = false};
}

}  // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void millis_box_sets_the_clock_and_its_keys_choose_the_increment()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("counting"));
        // The box is found by its object name "Millis".
        auto* box = window.findChild<QLineEdit*>("Millis");
        QVERIFY(box);
        QCOMPARE(box->text(), QString("0.000"));
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, "12.5");
        // "12.5" gives 12005 micros, which is 12 ms plus 5. The digits after the point count
        // microseconds, not a decimal fraction.
        QCOMPARE(sim.run.SimMicros, 12005);
        // In the box, F9 chooses a step back of ten seconds instead of running.
        QTest::keyClick(box, Qt::Key_F9);
        // -10000000 micros is the ten seconds back, and F9 in the box does not start running.
        QCOMPARE(sim.run.ClockIncrement, -10000000);
        QVERIFY(!sim.run.Running);
        QTest::keyClick(box, Qt::Key_F3);
        // F3 in the box picks a 1000 micro increment.
        QCOMPARE(sim.run.ClockIncrement, 1000);
    }

    void keys_passed_on_by_another_window_run_the_commands()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.load_sketch(test_support::fixture("loops"));
        sim.run.RunPause = 4;
        QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        // handle_key returns true for keys it acts on and false for others, such as Q.
        QVERIFY(window.handle_key(&f7));
        QCOMPARE(sim.run.RunPause, 0);  // every key ends a pause
        // One F7 step moves the clock from 0 to 1.
        QCOMPARE(sim.run.SimMicros, 1);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
        QVERIFY(!window.handle_key(&letter));
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QVERIFY(window.handle_key(&f9));
        QVERIFY(sim.run.Running);
        // A second F9 stops the run that the first one started.
        QVERIFY(window.handle_key(&f9));
        QVERIFY(!sim.run.Running);
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QVERIFY(window.handle_key(&f2));
        // F2 brings the clock back to 0 and sets the current line to the for header in tab 1.
        QCOMPARE(sim.run.SimMicros, 0);
        QCOMPARE(sim.lines.CurrentLine, test_support::line_of(sim, 1, "for (int i = 1; i <= 10; i++) {"));
    }

    void a_sketch_changed_on_disk_is_reloaded_after_the_question()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/Changing.ino";
        QVERIFY(test_support::write_file(path, {"void setup() {", "  int a = 1;", "}", "void loop() {}"}));
        HeadlessHost host;
        // The host answers Ok, so the reload question is accepted.
        host.answer = pinwright::Answer::Ok;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.start_up({.sketch = path, .boards = {}});
        QCOMPARE(sim.lines.tabs[1].lines[1], std::string("  int a = 1;"));

        QVERIFY(test_support::write_file(path, {"void setup() {", "  int b = 2;", "}", "void loop() {}"}));
        const auto later = std::filesystem::last_write_time(path.toStdString()) + std::chrono::seconds(5);
        // The write time is pushed 5 s later so the change shows even where the file system's time
        // stamps are coarse.
        std::filesystem::last_write_time(path.toStdString(), later);
        // QTRY polls while running the event loop, for up to 3 s, until the question is asked.
        QTRY_VERIFY_WITH_TIMEOUT(!host.questions.empty(), 3000);
        QCOMPARE(host.questions[0], std::string("Reload Changed Sketch"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.lines.tabs[1].lines[1], std::string("  int b = 2;"), 3000);
        QCOMPARE(window.listing(1)->model()->index(1, 0).data().toString(), QString("  int b = 2;"));
        // Asked once: the new time is remembered.
        QTest::qWait(1200);
        // After more waiting there is still only one question, because the new time was stored.
        QCOMPARE(host.questions.size(), std::size_t(1));
    }

    void insert_tab_close_other_tabs_and_close_sketch()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/Tabbed/Tabbed.ino";
        QVERIFY(test_support::write_file(path, {"void setup() {", "}", "void loop() {", "}"}));
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(path);
        QCOMPARE(window.tabs()->count(), 1);

        // Insert Tab writes Tab2.ino next to the sketch, adds it as a second tab and shows it as
        // tab 2.
        window.actions().insert_tab->trigger();
        QCOMPARE(window.tabs()->count(), 2);
        QCOMPARE(window.tabs()->tabText(1), QString("Tab2.ino"));
        QCOMPARE(window.shown_tab(), 2);
        QVERIFY(QFileInfo::exists(folder.path() + "/Tabbed/Tab2.ino"));
        QCOMPARE(window.listing(1)->model()->rowCount(), 5);  // the new #include line

        window.actions().close_other_tabs->trigger();
        QCOMPARE(window.tabs()->count(), 1);
        window.actions().restore_main_tab->trigger();
        // Restore Main Tab brings back the first tab's listing.
        QVERIFY(window.listing(1));

        window.actions().close_sketch->trigger();
        // Closing the sketch empties tab 1's lines and leaves no listing for tab 2. F7 then
        // reports that a sketch must be loaded first.
        QVERIFY(sim.lines.tabs[1].lines.empty());
        QVERIFY(!window.listing(2));
        QTest::keyClick(&window, Qt::Key_F7);
        QCOMPARE(host.errors.back().message,
                 std::string("Sketch Error - Please load a sketch first before performing a single step"));
    }

    void showing_the_tab_clears_the_brace_block_and_names_the_tab()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(PINWRIGHT_EXAMPLES "/Blink/Blink.ino");
        // Matching braces on loop's header checks the action. Switching tabs must uncheck it and
        // reset brace_first to -1.
        window.match_braces(test_support::line_of(sim, 1, "void loop() {"));
        QVERIFY(window.actions().match_braces->isChecked());
        window.tabs()->setCurrentIndex(1);
        QVERIFY(!window.actions().match_braces->isChecked());
        QCOMPARE(window.listing_state().brace_first, -1);
        // The tooltip and the this_is_tab entry both name the shown tab.
        QCOMPARE(window.tabs()->toolTip(), QString("Tab 2"));
        QCOMPARE(window.actions().this_is_tab->text(), QString("Tab2 showing"));
    }

    void layout_commands_place_and_size_the_regions()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.resize(1000, 630);
        window.show();
        QSplitter* regions = window.splitter();
        QCOMPARE(regions->widget(0), window.tabs());
        QCOMPARE(regions->widget(2), window.board_area());
        // The tabs come first and the board area third, at its fixed width.
        QCOMPARE(window.board_area()->width(), pinwright::ui::kBoardAreaWidth);

        // Placing the board on the left swaps the first and third regions.
        window.set_arduino_on_left(true);
        QCOMPARE(regions->widget(0), window.board_area());
        QCOMPARE(regions->widget(2), window.tabs());

        window.set_show_arduino(false);
        QVERIFY(!window.board_area()->isVisible());
        window.set_show_arduino(true);
        QVERIFY(window.board_area()->isVisible());
        // Showing the board again restores its fixed width.
        QCOMPARE(window.board_area()->width(), pinwright::ui::kBoardAreaWidth);

        window.set_minimized(true);
        QVERIFY(!window.menuBar()->isVisible());
        // Minimized hides the menu bar and narrows the window to the board width plus 8. Restoring
        // brings back the 1000 px width set above.
        QCOMPARE(window.width(), pinwright::ui::kBoardAreaWidth + 8);
        window.set_minimized(false);
        QVERIFY(window.menuBar()->isVisible());
        QCOMPARE(window.width(), 1000);

        window.set_arduino_on_left(false);
        window.set_variables_docked(false);
        // An undocked variables area becomes a window of its own, outside the splitter. Docking
        // puts it right after the tabs.
        QVERIFY(window.variables_area()->isWindow());
        QCOMPARE(regions->indexOf(window.variables_area()), -1);
        window.set_variables_docked(true);
        QVERIFY(!window.variables_area()->isWindow());
        QCOMPARE(regions->indexOf(window.variables_area()), regions->indexOf(window.tabs()) + 1);

        window.set_board_docked(false);
        QVERIFY(window.board_area()->isWindow());
        // Undocking the board leaves two regions in the splitter.
        QCOMPARE(regions->count(), 2);
        // "Show Arduino" puts the board area back into the window.
        window.set_show_arduino(true);
        QVERIFY(!window.board_area()->isWindow());
        // The board area returns to the third region.
        QCOMPARE(regions->indexOf(window.board_area()), 2);
    }
};

// Creates the application object and runs each private slot in turn.
QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
