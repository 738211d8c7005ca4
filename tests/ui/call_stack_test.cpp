// The Call Stack and View Subroutines windows show the calls in progress and
// the sketch's functions.

#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "ui/call_stack_window.h"
#include "ui/subroutines_window.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// The indices in the comments are 0-based, as CurrentLine uses them; setup calls outer(4), which
// sets depth to twice(4) + 1 = 9.
const std::vector<std::string> kNestedSketch = {
    "int depth = 0;",          // 0
    "int twice(int n) {",      // 1
    "  depth = 2;",            // 2
    "  return n * 2;",         // 3
    "}",                       // 4
    "void outer(int a) {",     // 5
    "  depth = 1;",            // 6
    "  depth = twice(a) + 1;", // 7
    "}",                       // 8
    "void setup() {",          // 9
    "  outer(4);",             // 10
    "}",                       // 11
    "void loop() {",           // 12
    "}",                       // 13
};

struct Sketch {
    pinwright::HeadlessHost host;
    pinwright::Simulator sim{host};

    explicit Sketch(const std::vector<std::string>& lines)
    {
        // The lines go into tab 1 and reset_all prepares a run from them, so a window built next
        // sees the sketch at its start.
        sim.lines.tabs[1].lines = lines;
        pinwright::reset_all(sim);
    }
    // Steps until the sketch stands on a line (0-based) at a level, at most a few hundred steps.
    bool step_to(int line, int level)
    {
        // The check comes before each step, so a position already reached costs no step; after 300
        // steps the method returns false, failing the test instead of hanging.
        for (int n = 0; n < 300; ++n) {
            if (sim.lines.CurrentLine == line && sim.blocks.BlockLevel == level) return true;
            pinwright::step_once(sim);
        }
        return false;
    }
};

QString cell(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    // A missing item reads as an empty string, so rows past the end compare equal to QString().
    return item ? item->text() : QString();
}

}  // namespace

class CallStackTest : public QObject {
    Q_OBJECT
private slots:
    void a_nested_call_shows_its_levels()
    {
        Sketch sketch(kNestedSketch);
        pinwright::ui::CallStackWindow window(sketch.sim);
        QTableWidget* levels = window.levels();
        QCOMPARE(levels->columnCount(), 4);
        const QStringList captions{"Level", "Called", "Type", "Called From"};
        for (int column = 0; column < 4; ++column)
            QCOMPARE(levels->horizontalHeaderItem(column)->text(), captions[column]);

        // Inside twice(), called from outer(), called from setup().
        QVERIFY(sketch.step_to(2, 3));
        window.refresh();
        QCOMPARE(cell(levels, 0, 0), QString("0"));
        QCOMPARE(cell(levels, 1, 0), QString("1"));
        QCOMPARE(cell(levels, 2, 0), QString("2"));
        QVERIFY(cell(levels, 1, 1).startsWith("outer( 4"));
        QVERIFY(cell(levels, 2, 1).startsWith("twice( "));
        QCOMPARE(cell(levels, 1, 2), QString("subroutine"));
        QCOMPARE(cell(levels, 2, 2), QString("subroutine"));
        // Each level names the line it called from.
        QVERIFY(cell(levels, 1, 3).contains("outer(4);"));
        QVERIFY(cell(levels, 2, 3).contains("twice(a)"));
        QCOMPARE(cell(levels, 3, 0), QString());

        // Back in outer() with the value in place of the call: one level less.
        QVERIFY(sketch.step_to(8, 2));
        window.refresh();
        QVERIFY(cell(levels, 1, 1).startsWith("outer( 4"));
        QCOMPARE(cell(levels, 2, 0), QString());
        QCOMPARE(cell(levels, 2, 1), QString());
        QVERIFY(window.completed_line()->text().contains("8"));
        QCOMPARE(pinwright::find_var(sketch.sim, "depth"), 9);
    }

    void library_objects_in_use_are_listed()
    {
        Sketch sketch(kNestedSketch);
        pinwright::ui::CallStackWindow window(sketch.sim);
        QTableWidget* objects = window.objects();
        QStringList before;
        for (int row = 0; row < objects->rowCount(); ++row) before << cell(objects, row, 1);
        QVERIFY(!before.contains("myServo"));
        // Claiming number 7 under the name myServo adds exactly one row, with the number in column
        // 0 and the name in column 1; in the search loop, the last row with that name decides the
        // result.
        pinwright::claim_library_object(sketch.sim, 7, "myServo");
        window.refresh();
        QCOMPARE(objects->rowCount(), before.size() + 1);
        bool found = false;
        for (int row = 0; row < objects->rowCount(); ++row)
            if (cell(objects, row, 1) == "myServo") found = cell(objects, row, 0) == "7";
        QVERIFY(found);
    }

    void the_subroutines_window_lists_the_functions()
    {
        Sketch sketch(kNestedSketch);
        pinwright::ui::SubroutinesWindow window(sketch.sim);
        QTableWidget* functions = window.functions();
        const QStringList captions{"No", "Name", "Parameters", "Line", "Tab"};
        for (int column = 0; column < 5; ++column)
            QCOMPARE(functions->horizontalHeaderItem(column)->text(), captions[column]);
        struct Row {
            const char* name;
            const char* parameters;
            const char* line;
        };
        // Rows follow the order in which the functions appear; Line is the 1-based header line in
        // four digits (twice's header at index 1 shows "0002"), and every function is in tab 1.
        const Row expected[] = {{"twice", "1", "0002"}, {"outer", "1", "0006"}, {"setup", "0", "0010"},
                                {"loop", "0", "0013"}};
        QCOMPARE(functions->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(cell(functions, row, 0), QString::number(row + 1));
            QCOMPARE(cell(functions, row, 1), QString(expected[row].name));
            QCOMPARE(cell(functions, row, 2), QString(expected[row].parameters));
            QCOMPARE(cell(functions, row, 3), QString(expected[row].line));
            QCOMPARE(cell(functions, row, 4), QString("1"));
        }

        // Double-clicking a function shows its header line in the listing.
        emit functions->cellDoubleClicked(1, 1);
        QCOMPARE(sketch.host.selected_tab, 1);
        QCOMPARE(sketch.host.selected_line, 5);
    }

    void the_subroutines_window_lists_attached_interrupts()
    {
        Sketch sketch({"volatile int hits = 0;", "void count() {", "  hits++;", "}", "void setup() {",
                       "  attachInterrupt(0, count, RISING);", "}", "void loop() {", "}"});
        pinwright::ui::SubroutinesWindow window(sketch.sim);
        QTableWidget* interrupts = window.interrupts();
        // Interrupt rows exist before any attach, with empty names; one step attaches count to
        // interrupt 0 with RISING, and row 1 stays empty.
        QVERIFY(interrupts->rowCount() >= 2);
        QCOMPARE(cell(interrupts, 0, 1), QString());
        pinwright::step_once(sketch.sim);
        window.refresh();
        QCOMPARE(cell(interrupts, 0, 0), QString("0"));
        QCOMPARE(cell(interrupts, 0, 1), QString("count"));
        QCOMPARE(cell(interrupts, 0, 2), QString("RISING"));
        QCOMPARE(cell(interrupts, 1, 1), QString());
    }

    void run_keys_go_on_to_the_main_window()
    {
        Sketch sketch(kNestedSketch);
        pinwright::ui::CallStackWindow calls(sketch.sim);
        pinwright::ui::SubroutinesWindow functions(sketch.sim);
        QList<int> forwarded;
        auto forward = [&forwarded](QKeyEvent* event) {
            forwarded << event->key();
            return true;
        };
        // Both windows pass their run keys to the given forwarder: F7 from the call stack table
        // and then F9 from the functions table, in that order.
        calls.set_key_forwarder(forward);
        functions.set_key_forwarder(forward);
        QTest::keyClick(calls.levels(), Qt::Key_F7);
        QTest::keyClick(functions.functions(), Qt::Key_F9);
        QCOMPARE(forwarded, (QList<int>{Qt::Key_F7, Qt::Key_F9}));
    }

    void render()
    {
        const QString folder = qEnvironmentVariable("GRID_RENDER");
        // Runs only when GRID_RENDER names a folder, and saves both windows while the nested call
        // is in progress.
        if (folder.isEmpty()) QSKIP("GRID_RENDER not set");
        Sketch sketch(kNestedSketch);
        QVERIFY(sketch.step_to(2, 3));
        pinwright::ui::CallStackWindow calls(sketch.sim);
        calls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calls));
        QVERIFY(calls.grab().save(folder + "/grid-call-stack.png"));
        pinwright::ui::SubroutinesWindow functions(sketch.sim);
        functions.show();
        QVERIFY(QTest::qWaitForWindowExposed(&functions));
        QVERIFY(functions.grab().save(folder + "/grid-subroutines.png"));
    }
};

QTEST_MAIN(CallStackTest)
#include "call_stack_test.moc"
