// The main window with its regions and tool windows together: stepping a
// sketch shows its variables in the grid, its Serial output in the
// Input / Output window, and its pins on the board.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "main_window_support.h"
#include "ui/board_view.h"
#include "ui/io_window.h"
#include "ui/main_window.h"
#include "ui/variables_grid.h"

#include <QAction>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::MainWindow;

namespace {

// Collects the column 0 text of every row; used to look for Serial output in the list views of the
// Input / Output window.
QStringList texts_of(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, 0).data().toString();
    return texts;
}

// Looks for an exact match in every cell; cells never set have no item and are skipped, and the
// scan stops at the first hit.
bool grid_shows(const QTableWidget* grid, const QString& text)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            if (grid->item(row, column) && grid->item(row, column)->text() == text) return true;
    return false;
}

}  // namespace

class MainWindowToolsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepping_fills_the_grid_the_panes_and_the_board()
    {
        QTemporaryDir folder;
        const QString sketch = folder.path() + "/Hello/Hello.ino";
        // The sketch lives in a folder named after it, Hello/Hello.ino, under a temporary folder
        // that is removed when the test ends.
        test_support::write_file(sketch, {"int greetings = 0;", "void setup() {", "  pinMode(13, OUTPUT);",
                                          "  Serial.begin(9600);", "  Serial.println(\"hello\");",
                                          "  digitalWrite(13, HIGH);", "  greetings = 7;", "}", "void loop() {", "}"});
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim, nullptr, {.read_settings = false, .write_settings = false});
        window.show();
        window.load_sketch(sketch);
        auto* io = window.findChild<pinwright::ui::IoWindow*>();
        auto* grid = window.findChild<pinwright::ui::VariablesGrid*>();
        QVERIFY(io && grid && window.findChild<pinwright::ui::BoardView*>());
        // The window starts hidden, so its showing below comes from the sketch.
        QVERIFY(!io->isVisible());

        // Five F7 presses step five times; the checks below expect every statement of setup() up
        // to greetings = 7 to have run.
        for (int step = 0; step < 5; ++step) QTest::keyClick(&window, Qt::Key_F7);
        QVERIFY(host.errors.empty());
        QVERIFY(io->isVisible());  // Serial.begin opened it
        QVERIFY(window.actions().input_output->isChecked());
        bool shown = false;
        // The window may hold more than one list view; the text counts as shown if any of them
        // holds hello.
        for (const QListView* list : io->findChildren<QListView*>())
            shown = shown || texts_of(list->model()).contains("hello");
        QVERIFY(shown);
        QVERIFY(sim.pins.pins[13].colour != pinwright::kPinWhite);
        QVERIFY(grid_shows(grid, "greetings"));
        QVERIFY(grid_shows(grid, "7"));

        // F5 hides the window again and clears the entry's mark.
        QTest::keyClick(&window, Qt::Key_F5);
        QVERIFY(!io->isVisible());
        QVERIFY(!window.actions().input_output->isChecked());
        // The simulator's own flag follows the window too.
        QVERIFY(!sim.panes.io_window_shown);
    }

    void a_board_file_with_errors_shows_its_messages_and_the_window_goes_on()
    {
        QTemporaryDir folder;
        const QString board = folder.path() + "/broken.txt";
        // Two lines the board reader rejects, so it reports one message for each line.
        test_support::write_file(board, {"maxPin(13,5,z)", "usb"});
        const QString sketch = test_support::fixture("loops");
        HeadlessHost host;
        // The headless host answers the file picker with this path, so Load Hardware reads the
        // broken board file without a dialog.
        host.file_to_pick = board.toStdString();
        Simulator sim(host);
        MainWindow window(sim, nullptr, {.read_settings = false, .write_settings = false});
        window.show();
        window.load_sketch(sketch);
        // Kept to prove below that stepping still moves execution after the bad board file.
        const int line = sim.lines.CurrentLine;

        window.actions().load_hardware->trigger();
        // Each message names the board file and its line before the error itself.
        const std::string file = board.toStdString();
        // The bad lines go to host.messages, one entry per line in file order, and none go to
        // host.errors.
        QCOMPARE(host.messages,
                 (std::vector<std::string>{"Board file " + file + ", line 1: maxPin(13,5,z)\n"
                                           "Sketch Error - bad syntax for maxPin(13,5,z)",
                                           "Board file " + file + ", line 2: usb\nSketch Error - bad syntax for usb"}));
        QVERIFY(host.errors.empty());
        QTest::keyClick(&window, Qt::Key_F7);
        QVERIFY(sim.lines.CurrentLine != line);  // still steps
    }
};

QTEST_MAIN(MainWindowToolsTest)
#include "main_window_tools_test.moc"
