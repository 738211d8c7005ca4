// Stepping and running from the main window's keys: the listing follows the
// execution position across tabs, breakpoints stop a run, a bad load leaves
// the window usable.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "main_window_support.h"
#include "ui/listing_rules.h"
#include "ui/listing_view.h"
#include "ui/main_window.h"
#include "ui/run_timers.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::MainWindow;
using test_support::line_of;

namespace {

pinwright::ui::WindowOptions no_settings()
{
    // The window neither reads nor writes stored settings, so these tests do not depend on or
    // change what a user has saved.
    return {.read_settings = false, .write_settings = false};
}

// The listing shows the execution position: its tab in front, its line current and drawn blue.
void verify_listing_follows(MainWindow& window, const Simulator& sim)
{
    // The listing is looked up by the simulator's tab number. It must be the front tab, its
    // current row must be the current line, and the blue may cover the whole line or only a
    // statement span.
    const int tab = sim.lines.CurrentTab;
    pinwright::ui::ListingView* view = window.listing(tab);
    QVERIFY(view);
    QCOMPARE(window.tabs()->currentWidget(), view);
    QCOMPARE(view->currentIndex().row(), sim.lines.CurrentLine);
    const auto look = pinwright::ui::line_look(sim, window.listing_state(), tab, sim.lines.CurrentLine);
    const bool blue = look.background == pinwright::ui::kCurrentBlue || look.span_background == pinwright::ui::kCurrentBlue;
    QVERIFY(blue);
}

// A sketch in a folder of its own name with a function in a second tab.
QString write_two_tab_sketch(const QTemporaryDir& folder)
{
    // The sketch sits in a folder with its own name, and helper.h beside it loads as the second
    // tab. The results of write_file are not checked here.
    const QString sketch = folder.path() + "/TwoTabs/TwoTabs.ino";
    test_support::write_file(sketch, {"int count = 0;", "", "void setup() {", "  helper();",
                                      "  count = count + 1;", "}", "", "void loop() {", "}"});
    test_support::write_file(folder.path() + "/TwoTabs/helper.h",
                             {"// a function of its own tab", "void helper() {", "  count = 40;", "}"});
    return sketch;
}

}  // namespace

class MainWindowRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f7_steps_and_the_listing_follows_into_another_tab()
    {
        QTemporaryDir folder;
        const QString sketch = write_two_tab_sketch(folder);
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(sketch);
        // The tab widget counts from 0 while simulator tabs start at 1. So tabText(1) names
        // helper.h, which the simulator knows as tab 2.
        QCOMPARE(window.tabs()->count(), 2);
        QCOMPARE(window.tabs()->tabText(1), QString("helper.h"));
        QCOMPARE(sim.lines.CurrentLine, line_of(sim, 1, "helper();"));
        verify_listing_follows(window, sim);

        // F7 steps into helper(), so the current position moves to its first statement in the
        // other tab.
        QTest::keyClick(&window, Qt::Key_F7);
        QCOMPARE(sim.lines.CurrentTab, 2);
        QCOMPARE(sim.lines.CurrentLine, line_of(sim, 2, "count = 40;"));
        verify_listing_follows(window, sim);
        QVERIFY(window.status_text(0).startsWith("Tab2: "));

        // Keys typed into the listing reach the same commands.
        QTest::keyClick(window.listing(2), Qt::Key_F7);
        // The first F7 runs "count = 40;". The second leaves helper and returns to setup in tab 1.
        QTest::keyClick(window.listing(2), Qt::Key_F7);
        QCOMPARE(sim.lines.CurrentTab, 1);
        QCOMPARE(sim.lines.CurrentLine, line_of(sim, 1, "count = count + 1;"));
        verify_listing_follows(window, sim);
        // Both numbers are padded to three digits; for example a current line of 4 in 9 lines
        // reads "Line: 004/009".
        QCOMPARE(window.status_text(0), QString("Line: %1/%2").arg(sim.lines.CurrentLine, 3, 10, QChar('0'))
                                            .arg(sim.lines.line_count(), 3, 10, QChar('0')));
        QVERIFY(window.status_text(2).startsWith("Next: count = count + 1;"));
        QVERIFY(host.errors.empty());
    }

    void step_over_runs_a_call_to_its_end()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        QTemporaryDir folder;
        window.load_sketch(write_two_tab_sketch(folder));
        QCOMPARE(sim.lines.CurrentLine, line_of(sim, 1, "helper();"));
        // Step over finishes asynchronously. The test waits until StepOutMode clears, then checks
        // that the run timer is stopped again.
        QTest::keyClick(&window, Qt::Key_F8);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.run.StepOutMode, 5000);
        QCOMPARE(sim.lines.CurrentTab, 1);
        QCOMPARE(sim.lines.CurrentLine, line_of(sim, 1, "count = count + 1;"));
        QVERIFY(!window.timers().run_timer().isActive());
        verify_listing_follows(window, sim);
    }

    void a_breakpoint_stops_a_run()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("counting"));
        const int target = line_of(sim, 1, "passes++;");
        QVERIFY(target > 0);
        window.toggle_breakpoint(target);
        QCOMPARE(host.status[1], std::string("Breakpoint1 set on Line ") + std::to_string(target + 1));
        // A small AutoStep keeps the timed run short. AutoStep 0 is the full-speed mode tested
        // below.
        sim.run.AutoStep = 1;

        // F9 checks the run action and starts the run timer. Hitting the breakpoint must uncheck
        // the action and stop the timer.
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(window.actions().run->isChecked());
        QVERIFY(window.timers().run_timer().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!sim.run.Running, 20000);
        QCOMPARE(sim.lines.CurrentLine, target);
        QVERIFY(!window.actions().run->isChecked());
        QVERIFY(!window.timers().run_timer().isActive());
        QCOMPARE(host.status[2], std::string("BreakPoint 1"));
        // Stopped on its own breakpoint, the line draws purple with white text.
        const auto look = pinwright::ui::line_look(sim, window.listing_state(), 1, target);
        QCOMPARE(look.background, pinwright::ui::kBreakpointCurrent);
        QCOMPARE(look.text, QColor(Qt::white));

        // Stepping on leaves it red with black text.
        QTest::keyClick(&window, Qt::Key_F7);
        const auto after = pinwright::ui::line_look(sim, window.listing_state(), 1, target);
        QCOMPARE(after.background, pinwright::ui::kBreakpointRed);
        QCOMPARE(after.text, QColor(Qt::black));
    }

    void f9_twice_stops_and_abort_stops_a_run()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("counting"));
        QTest::keyClick(&window, Qt::Key_F9);
        // Waiting until the clock has advanced proves the run really started before it is stopped.
        QTRY_VERIFY_WITH_TIMEOUT(sim.run.SimMicros > 3, 5000);
        QTest::keyClick(&window, Qt::Key_F9);
        // Stopping takes effect at once, with no wait, and the unchanged clock after 50 ms shows
        // no further tick runs.
        QVERIFY(!sim.run.Running);
        QVERIFY(!window.timers().run_timer().isActive());
        const auto clock = sim.run.SimMicros;
        QTest::qWait(50);
        QCOMPARE(sim.run.SimMicros, clock);

        window.toggle_run();
        QVERIFY(sim.run.Running);
        window.abort_run();
        QVERIFY(!sim.run.Running);
        QVERIFY(!window.actions().run->isChecked());
    }

    void full_speed_runs_slices_of_steps_and_still_halts_exactly()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("counting"));
        sim.run.AutoStep = 0;
        int ticks = 0;
        const auto after_tick = window.timers().after_run_tick;
        // The original after-tick handler is wrapped, not replaced, so the window still does its
        // own work after each tick while the test counts ticks.
        window.timers().after_run_tick = [&] {
            ++ticks;
            after_tick();
        };
        QTest::keyClick(&window, Qt::Key_F9);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 5000);
        // Many steps per frame, and F9 still reaches the window between slices.
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(!sim.run.Running);
        QVERIFY(!window.timers().run_timer().isActive());
        // More than 20 simulated microseconds per tick shows that each tick runs many steps, not
        // one.
        QVERIFY2(sim.run.SimMicros > 20 * ticks, qPrintable(QString("%1 us in %2 ticks").arg(sim.run.SimMicros).arg(ticks)));

        // A breakpoint in the middle of a slice stops on its own line.
        const int target = line_of(sim, 1, "passes++;");
        window.toggle_breakpoint(target);
        QTest::keyClick(&window, Qt::Key_F9);
        QTRY_VERIFY_WITH_TIMEOUT(!sim.run.Running, 20000);
        QCOMPARE(sim.lines.CurrentLine, target);
        QVERIFY(!window.timers().run_timer().isActive());
    }

    void a_tick_never_runs_inside_a_command()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.load_sketch(test_support::fixture("counting"));
        int inner_runs = 0;
        // guarded runs its function and returns true only when no other guarded call is in
        // progress. Nested inside one, it returns false and skips the function, so inner_runs
        // stays 0.
        const bool outer = window.timers().guarded([&] {
            // A timer that fires inside a modal dialog of a command is skipped.
            const bool inner = window.timers().guarded([&] { ++inner_runs; });
            QVERIFY(!inner);
        });
        QVERIFY(outer);
        QCOMPARE(inner_runs, 0);
    }

    void a_sketch_that_fails_to_load_leaves_the_window_usable()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("calls"));
        const auto lines_before = sim.lines.tabs[1].lines;

        QTemporaryDir folder;
        // A NUL byte marks a binary file, which cannot be loaded as a sketch.
        const QString unreadable = folder.path() + "/Binary.ino";
        QFile binary(unreadable);
        QVERIFY(binary.open(QIODevice::WriteOnly));
        // The explicit length 16 keeps the NUL and the "}" after it, because QByteArray built from
        // a bare char pointer stops at the first NUL. "void setup() {" is 14 bytes, then the NUL
        // and "}", and the newline is dropped.
        binary.write(QByteArray("void setup() {\0}\n", 16));
        binary.close();
        window.load_sketch(unreadable);
        // The failed load reports exactly one message through the host. The earlier sketch's lines
        // are compared again after reloading.
        QCOMPARE(host.messages.size(), std::size_t(1));
        QCOMPARE(host.messages[0], "Unable to Load file: " + unreadable.toStdString());

        // The window still loads and steps.
        window.load_sketch(test_support::fixture("calls"));
        QCOMPARE(sim.lines.tabs[1].lines, lines_before);
        QTest::keyClick(&window, Qt::Key_F7);
        QVERIFY(sim.run.SimMicros > 0);
        verify_listing_follows(window, sim);
    }

    void a_step_without_a_sketch_reports_and_stays_usable()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        QTest::keyClick(&window, Qt::Key_F7);
        // Stepping with nothing loaded adds exactly one error and leaves the window able to load.
        QCOMPARE(host.errors.size(), std::size_t(1));
        QCOMPARE(host.errors[0].message, std::string("Sketch Error - Please load a sketch first before performing a single step"));
        window.load_sketch(test_support::fixture("loops"));
        QVERIFY(window.tabs()->count() >= 1);
        verify_listing_follows(window, sim);
    }

    void subroutine_box_lists_functions_and_shows_the_chosen_one()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("calls"));
        QComboBox* box = window.subroutine_box();
        QCOMPARE(box->count(), sim.subroutines.count());
        const int factorial = box->findText("factorial", Qt::MatchStartsWith);
        QVERIFY(factorial >= 0);
        const int header = line_of(sim, 1, "int factorial(int n) {");
        // Each entry reads name, 1-based header line, tab and argument count, so index header
        // shows as header + 1.
        QCOMPARE(box->itemText(factorial), QString("factorial,%1,1,(1 args)").arg(header + 1));
        window.choose_subroutine(factorial);
        QCOMPARE(window.listing_state().highlight.line, header);
        QCOMPARE(window.listing_state().highlight.tab, 1);
        const auto look = pinwright::ui::line_look(sim, window.listing_state(), 1, header);
        // Choosing a subroutine sets the highlight to its header in tab 1, and that line draws in
        // the highlight colour.
        QCOMPARE(look.background, window.listing_state().highlight.colour);
    }

    void match_braces_shades_a_function_body()
    {
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, no_settings());
        window.show();
        window.load_sketch(test_support::fixture("loops"));
        const int header = line_of(sim, 1, "void loop() {");
        window.match_braces(header);
        QVERIFY(window.actions().match_braces->isChecked());
        QCOMPARE(window.listing_state().brace_first, header);
        // In this fixture the body of loop closes on the line after its header, so the block is
        // header..header + 1.
        QCOMPARE(window.listing_state().brace_last, header + 1);
        QCOMPARE(pinwright::ui::line_look(sim, window.listing_state(), 1, header + 1).background,
                 pinwright::ui::kBraceBlock);
        // A plain line while checked clears the block.
        window.match_braces(line_of(sim, 1, "int total = 0;"));
        QVERIFY(!window.actions().match_braces->isChecked());
        QCOMPARE(window.listing_state().brace_first, -1);
    }
};

QTEST_MAIN(MainWindowRunTest)
#include "main_window_run_test.moc"
