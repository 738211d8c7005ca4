// The Unit Test window: opened from the Tools menu, it loads a test file,
// runs its rows against the sketch and shows each result and the counts.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "main_window_support.h"
#include "ui/main_window.h"
#include "ui/unit_test_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::MainWindow;
using pinwright::ui::UnitTestWindow;

class UnitTestWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runs_a_test_file_and_shows_rows_and_counts()
    {
        QTemporaryDir folder;
        QVERIFY(test_support::write_file(folder.path() + "/Blink/Blink.ino",
                                         {"int blinks = 0;", "void setup() {", "  Serial.begin(9600);",
                                          "  pinMode(13, OUTPUT);", "}", "void loop() {",
                                          "  digitalWrite(13, HIGH);", "  blinks++;", "  Serial.println(blinks);",
                                          "}"}));
        const QString tests = folder.path() + "/blink_tests.txt";
        // The first line gives the table's name and columns; each test( ) line after it becomes
        // one grid row, five in all, with its arguments shown as written.
        QVERIFY(test_support::write_file(tests, {"Tests(Int, Float, String, Result)",
                                                 "test(!Blink/Blink.ino, NA, NA, NA)",
                                                 "test(++++++digitalRead(13), 1, NA, NA)",
                                                 "test(+blinks, 1, NA, NA)",
                                                 "test(+@Serial, 0, NA, 1)",
                                                 "test(blinks, 7, NA, NA)"}));
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, {.read_settings = false, .write_settings = false});
        window.show();

        QAction* entry = window.actions().unit_testing;
        // The entry is enabled even though no sketch has been loaded into the simulator.
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        auto* tester = window.findChild<UnitTestWindow*>();
        QVERIFY(tester && tester->isVisible());
        QVERIFY(entry->isChecked());

        QVERIFY(tester->load_file(tests));
        QTableWidget* grid = tester->grid();
        QCOMPARE(grid->rowCount(), 5);
        // Column 1 is titled with the table name from the file's first line and holds each test's
        // expression text.
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Tests"));
        QCOMPARE(grid->item(1, 1)->text(), QString("++++++digitalRead(13)"));
        // Before a run the label shows only the row count.
        QCOMPARE(tester->counts_label()->text(), QString("Tests=5"));

        // Buttons are found by object name; this one runs every row and writes each result into
        // column 5.
        tester->findChild<QPushButton*>("testButton")->click();
        QCOMPARE(grid->item(0, 5)->text(), QString("PASS"));
        QCOMPARE(grid->item(1, 5)->text(), QString("PASS"));
        QCOMPARE(grid->item(2, 5)->text(), QString("PASS"));
        QCOMPARE(grid->item(3, 5)->text(), QString("PASS"));
        // The last row expects 7 but finds 1, and the result text names the value found.
        QCOMPARE(grid->item(4, 5)->text(), QString("FAIL on Int=1"));
        QCOMPARE(tester->counts_label()->text(), QString("Tests=5 PASS/FAIL=4/1"));
        // Rows count from 1 here: the failing row is index 4 in the grid but 5 in the label.
        QCOMPARE(tester->last_error_label()->text(), QString("Last Error = 5  "));
        QVERIFY(tester->windowTitle().startsWith("Unit Test 0:"));
        QVERIFY(host.errors.empty());
        // The rows ran against this simulator: pin 13 is left high by the sketch's digitalWrite.
        QVERIFY(sim.pins.is_high(13));

        // A picture of the window to look at, when asked for.
        if (const QString shot = qEnvironmentVariable("PINWRIGHT_UNIT_TEST_SHOT"); !shot.isEmpty())
            QVERIFY(tester->grab().save(shot));

        // "->" goes to the failing row; Escape closes the window and unmarks the entry.
        grid->selectRow(0);
        tester->findChild<QPushButton*>("nextButton")->click();
        // Starting from row 0, the next failing row is 4, the only one that failed.
        QCOMPARE(grid->currentRow(), 4);
        QTest::keyClick(tester, Qt::Key_Escape);
        QVERIFY(!tester->isVisible());
        // Closing the window unchecks its menu entry, just as opening it checked the entry.
        QVERIFY(!entry->isChecked());
    }

    void single_runs_one_row_at_a_time()
    {
        QTemporaryDir folder;
        const QString tests = folder.path() + "/sums.txt";
        // 2 + 3 against 5 passes; 7 * 6 against 41 fails and reports the 42 it found.
        QVERIFY(test_support::write_file(tests, {"Sums(Int, Float, String)", "test(2 + 3, 5, NA, NA)",
                                                 "test(7 * 6, 41, NA, NA)"}));
        HeadlessHost host;
        Simulator sim(host);
        // The tester also works on its own, built directly on a simulator with no main window.
        UnitTestWindow tester(sim);
        QVERIFY(tester.load_file(tests));
        // A missing file returns false and leaves the rows loaded before in place, as the runs
        // below show.
        QVERIFY(!tester.load_file(folder.path() + "/none.txt"));
        auto* single = tester.findChild<QPushButton*>("singleButton");
        // Each click of Single runs only the next row, leaving later result cells empty.
        single->click();
        QCOMPARE(tester.grid()->item(0, 5)->text(), QString("PASS"));
        QVERIFY(tester.grid()->item(1, 5)->text().isEmpty());
        single->click();
        QCOMPARE(tester.grid()->item(1, 5)->text(), QString("FAIL on Int=42"));
        QCOMPARE(tester.counts_label()->text(), QString("Tests=2 PASS/FAIL=1/1"));

        // Reload reads the file again and clears the results.
        tester.findChild<QPushButton*>("reloadButton")->click();
        QVERIFY(tester.grid()->item(1, 5)->text().isEmpty());
        QCOMPARE(tester.counts_label()->text(), QString("Tests=2"));
    }
};

QTEST_MAIN(UnitTestWindowTest)
#include "unit_test_window_test.moc"
