// The variables grid follows the variable table while a sketch runs: groups,
// values by format, watch marks, values typed in place, search, and the
// listing's value tooltip.

#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "ui/variables_grid.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

using pinwright::ui::GridFormat;
using pinwright::ui::VariablesGrid;
using pinwright::ui::kMarkColumn;
using pinwright::ui::kNameColumn;
using pinwright::ui::kNumberColumn;
using pinwright::ui::kQualifierColumn;
using pinwright::ui::kValueColumn;

// Registers GridFormat with Qt's type system so the _data functions can use it as a QTest column
// type and QFETCH can read it.
Q_DECLARE_METATYPE(GridFormat)

namespace {

// A sketch in tab 1, reset so that execution stands on the first line of setup().
struct Sketch {
    // Declared before sim, which is built from it: members are constructed in declaration order,
    // so swapping the two would hand the simulator an unconstructed host.
    pinwright::HeadlessHost host;
    pinwright::Simulator sim{host};

    // The lines replace tab 1's text before reset_all runs, so the reset sees this sketch.
    explicit Sketch(const std::vector<std::string>& lines)
    {
        sim.lines.tabs[1].lines = lines;
        pinwright::reset_all(sim);
    }
    void steps(int count)
    {
        // Each step_once call advances the sketch by one step; a count of 0 does nothing.
        for (int n = 0; n < count; ++n) pinwright::step_once(sim);
    }
    // Returns the integer result of find_var; floats and texts are read from the registers
    // instead.
    std::int64_t value(const std::string& name) { return pinwright::find_var(sim, name); }
    double real(const std::string& name)
    {
        // find_var leaves a float's value in registers.FloatResult, so the register must be read
        // after the call.
        pinwright::find_var(sim, name);
        return sim.registers.FloatResult;
    }
    std::string text(const std::string& name)
    {
        // Works the same way as real, through registers.TextResult.
        pinwright::find_var(sim, name);
        return sim.registers.TextResult;
    }
    // Empty when nothing was reported, so a test can compare against an empty string.
    std::string first_error() const { return host.errors.empty() ? std::string() : host.errors.front().message; }
};

// A sketch whose setup() ends by storing `other`, so the row shown whatever
// the marks say is known.
std::vector<std::string> sketch_with(const std::vector<std::string>& globals, const std::string& last_store = "other = 2;")
{
    // The order is the given globals, then int other = 1, then setup() holding last_store, then an
    // empty loop(). For example, sketch_with({"int a = 1;"}) gives seven lines, and any grid built
    // on it has an other row in the int group.
    std::vector<std::string> lines = globals;
    lines.push_back("int other = 1;");
    lines.push_back("void setup() {");
    lines.push_back("  " + last_store);
    lines.push_back("}");
    lines.push_back("void loop() {");
    lines.push_back("}");
    return lines;
}

// Skips group headers, whose name cell holds a type name that could match a variable's name;
// returns -1 when no row matches.
int row_named(const VariablesGrid& grid, const QString& name)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        if (!grid.grid_model().rows()[row].header && grid.cell_text(row, kNameColumn) == name) return row;
    return -1;
}

// The header counterpart of row_named; it also returns -1 when the header is absent.
int header_named(const VariablesGrid& grid, const QString& name)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.grid_model().rows()[row].header && grid.cell_text(row, kNameColumn) == name) return row;
    return -1;
}

// Returns the names of the rows a user can see, leaving headers out, in grid order.
QStringList visible_names(const VariablesGrid& grid)
{
    QStringList names;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (!grid.isRowHidden(row) && !grid.grid_model().rows()[row].header) names << grid.cell_text(row, kNameColumn);
    return names;
}

// The cell is scrolled into view first, because the click goes to its centre in viewport
// coordinates and must land on the visible cell.
void click_cell(VariablesGrid& grid, int row, int column)
{
    grid.scrollToItem(grid.item(row, column));
    const QPoint centre = grid.visualItemRect(grid.item(row, column)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
}

// Opens the value editor of a row the way a user does, by typing into the cell.
QLineEdit* open_editor(VariablesGrid& grid, int row)
{
    // The cell becomes current first, as it would under a user's click, and then editItem opens
    // its line editor.
    grid.setCurrentCell(row, kValueColumn);
    grid.editItem(grid.item(row, kValueColumn));
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return editor;  // an earlier editor may still await deletion
    return nullptr;
}

}  // namespace

class VariablesGridTest : public QObject {
    Q_OBJECT
private slots:
    void groups_follow_the_table_in_type_order()
    {
        // One variable of each kind plus a #define; the two steps run count = 3 and then count =
        // count + 1, so count is 4.
        Sketch sketch({"const int limit = 7;", "long big = 70000;", "byte small = 200;", "int count = 0;",
                       "boolean ready = true;", "String name = \"abc\";", "float ratio = 1.5;", "#define SPEED 9",
                       "void setup() {", "  count = 3;", "  count = count + 1;", "}", "void loop() {", "}"});
        sketch.steps(2);
        QCOMPARE(sketch.value("count"), 4);

        VariablesGrid grid(sketch.sim);
        QStringList headers;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.grid_model().rows()[row].header) headers << grid.cell_text(row, kNameColumn);
        // Groups come in type order, not declaration order: boolean is declared fifth but listed
        // first.
        QCOMPARE(headers, (QStringList{"boolean", "byte", "int", "long", "float", "String", "#define"}));

        const int ints = header_named(grid, "int");
        QCOMPARE(grid.cell_text(ints, kQualifierColumn), QString("2"));  // limit and count
        // A header's value cell repeats the value column's title, which names the format; its
        // number cell stays empty.
        QCOMPARE(grid.cell_text(ints, kValueColumn), QString("Value (Dec)"));
        QCOMPARE(grid.cell_text(ints, kNumberColumn), QString());

        struct Expected {
            const char* name;
            const char* number;
            const char* value;
            const char* qualifier;
        };
        // Numbers run from 1 to 8 down the grid across groups, so ready, declared fifth, is 1; the
        // const qualifier keeps a trailing space.
        const Expected expected[] = {
            {"ready", "1", "TRUE", ""},   {"small", "2", "200", ""},   {"limit", "3", "7", "const "},
            {"count", "4", "4", ""},      {"big", "5", "70000", ""},   {"ratio", "6", "1.5", ""},
            {"name", "7", "abc", ""},     {"SPEED", "8", "9", ""},
        };
        for (const Expected& e : expected) {
            const int row = row_named(grid, e.name);
            QVERIFY2(row >= 0, e.name);
            QCOMPARE(grid.cell_text(row, kNumberColumn), QString(e.number));
            QCOMPARE(grid.cell_text(row, kValueColumn), QString(e.value));
            QCOMPARE(grid.cell_text(row, kQualifierColumn), QString(e.qualifier));
        }
    }

    void a_step_changes_only_the_cells_that_changed()
    {
        Sketch sketch({"int count = 0;", "int steady = 5;", "void setup() {", "  count = 1;", "  count = 2;", "}",
                       "void loop() {", "}"});
        VariablesGrid grid(sketch.sim);
        const int count_row = row_named(grid, "count");
        // The item pointers are taken before stepping, to show after two refreshes that the same
        // items were reused.
        QTableWidgetItem* steady_item = grid.item(row_named(grid, "steady"), kValueColumn);
        QTableWidgetItem* count_item = grid.item(count_row, kValueColumn);
        // Each step runs one store of setup(), 1 then 2, and refresh brings the grid up to date.
        for (int expected = 1; expected <= 2; ++expected) {
            sketch.steps(1);
            grid.refresh();
            QCOMPARE(grid.cell_text(count_row, kValueColumn), QString::number(expected));
        }
        // The same cells were rewritten, not rebuilt.
        QCOMPARE(grid.item(row_named(grid, "steady"), kValueColumn), steady_item);
        QCOMPARE(grid.item(count_row, kValueColumn), count_item);
    }

    void local_variables_appear_and_leave_with_their_block()
    {
        Sketch sketch({"int g = 1;", "void setup() {", "  work();", "}", "void work() {", "  int inner = 5;",
                       "  g = inner;", "}", "void loop() {", "}"});
        VariablesGrid grid(sketch.sim);
        // Before work() runs, its local variable has no row.
        QCOMPARE(row_named(grid, "inner"), -1);
        // Steps until g is 5, that is, until g = inner has run inside work(); the cap of 20 makes
        // a stuck sketch fail instead of hang.
        for (int n = 0; n < 20 && sketch.value("g") != 5; ++n) sketch.steps(1);
        grid.refresh();
        const int inner = row_named(grid, "inner");
        QVERIFY(inner >= 0);
        QVERIFY(grid.cell_text(inner, kQualifierColumn).startsWith("local "));
        // Then steps until BlockLevel is 1 or less, again with a cap, after which the local's row
        // is gone.
        for (int n = 0; n < 20 && sketch.sim.blocks.BlockLevel > 1; ++n) sketch.steps(1);
        grid.refresh();
        QCOMPARE(row_named(grid, "inner"), -1);
    }

    // Negative values fill the type's width in hex: int -1 is ffff and long -1 is ffffffff. Small
    // values keep at least two digits, so 5 shows as 05, and byte 200 is c8. Binary pads to 8 bits
    // for byte and 16 for int, so 300 is 0000000100101100. Char shows the code as a character, 97
    // as a. float, String and boolean ignore the format.
    void value_by_format_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<GridFormat>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("int -1 hex") << "int v = -1;" << GridFormat::Hex << "ffff";
        QTest::newRow("byte 200 hex") << "byte v = 200;" << GridFormat::Hex << "c8";
        QTest::newRow("int 5 hex keeps two digits") << "int v = 5;" << GridFormat::Hex << "05";
        QTest::newRow("long -1 hex") << "long v = -1;" << GridFormat::Hex << "ffffffff";
        QTest::newRow("byte binary") << "byte v = 5;" << GridFormat::Binary << "00000101";
        QTest::newRow("int binary") << "int v = 300;" << GridFormat::Binary << "0000000100101100";
        QTest::newRow("char char") << "char v = 'A';" << GridFormat::Char << "A";
        QTest::newRow("int char") << "int v = 97;" << GridFormat::Char << "a";
        QTest::newRow("int decimal") << "int v = -7;" << GridFormat::Decimal << "-7";
        QTest::newRow("float ignores format") << "float v = 0.25;" << GridFormat::Hex << "0.25";
        QTest::newRow("String ignores format") << "String v = \"ab\";" << GridFormat::Binary << "ab";
        QTest::newRow("boolean ignores format") << "boolean v = false;" << GridFormat::Binary << "FALSE";
    }
    void value_by_format()
    {
        QFETCH(QString, declaration);
        QFETCH(GridFormat, format);
        QFETCH(QString, shown);
        // The declaration is the only extra global; it must load with no error, or the value check
        // below would be testing a broken sketch.
        Sketch sketch(sketch_with({declaration.toStdString()}));
        QCOMPARE(sketch.first_error(), std::string());
        VariablesGrid grid(sketch.sim);
        grid.set_format(format);
        QCOMPARE(grid.cell_text(row_named(grid, "v"), kValueColumn), shown);
        // The format's action turns checked as well.
        QVERIFY(grid.format_action(format)->isChecked());
    }

    void format_titles_and_header_click_cycle()
    {
        Sketch sketch(sketch_with({"int v = 65;"}));
        VariablesGrid grid(sketch.sim);
        // The grid is sized and shown so that the header cell has a place on screen to click.
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int header = header_named(grid, "int");
        const int row = row_named(grid, "v");
        struct Step {
            GridFormat format;
            const char* title;
            const char* value;
        };
        // Starting from Decimal: Hex, Binary, Char, Decimal.
        const Step cycle[] = {{GridFormat::Hex, "Value (Hex)", "41"},
                              {GridFormat::Binary, "Value (Bin)", "01000001"},
                              {GridFormat::Char, "Value (Char)", "A"},
                              {GridFormat::Decimal, "Value (Dec)", "65"}};
        // Each click on the int header's value cell moves to the next format. With v = 65, the
        // value reads 41 in hex, 01000001 in binary and A as a character, and the title follows in
        // both the column header and the group header.
        QCOMPARE(grid.format(), GridFormat::Decimal);
        for (const Step& step : cycle) {
            click_cell(grid, header, kValueColumn);
            QCOMPARE(grid.format(), step.format);
            QCOMPARE(grid.horizontalHeaderItem(kValueColumn)->text(), QString(step.title));
            QCOMPARE(grid.cell_text(header, kValueColumn), QString(step.title));
            QCOMPARE(grid.cell_text(row, kValueColumn), QString(step.value));
            QVERIFY(grid.format_action(step.format)->isChecked());
        }
    }

    void a_boolean_out_of_range_shows_true_and_is_clamped()
    {
        Sketch sketch(sketch_with({"boolean b = false;", "boolean n = false;"}));
        const auto b = pinwright::row_search(sketch.sim, "b");
        const auto n = pinwright::row_search(sketch.sim, "n");
        // Values are written straight into the table, bypassing any sketch code, to put 5 and -3
        // into booleans.
        sketch.sim.variables.entry(b.row, b.index).Value = 5;
        sketch.sim.variables.entry(n.row, n.index).Value = -3;
        VariablesGrid grid(sketch.sim);
        // The grid shows 5 as TRUE and -3 as FALSE; once the grid is built, find_var reads them
        // back as 1 and 0.
        QCOMPARE(grid.cell_text(row_named(grid, "b"), kValueColumn), QString("TRUE"));
        QCOMPARE(grid.cell_text(row_named(grid, "n"), kValueColumn), QString("FALSE"));
        QCOMPARE(sketch.value("b"), 1);
        QCOMPARE(sketch.value("n"), 0);
    }

    void a_char_array_marked_plus_reads_as_its_string()
    {
        Sketch sketch(sketch_with({"char msg[4];", "char tail[2];"}));
        // One step runs setup()'s store before the array elements are written.
        sketch.steps(1);
        // msg holds H, i, a zero and then x. The zero ends the string, so with + and Char format
        // msg[0] reads Hi and the x is never shown.
        const struct {
            const char* name;
            char code;
        } contents[] = {{"msg[0]", 'H'}, {"msg[1]", 'i'}, {"msg[2]", 0}, {"msg[3]", 'x'}, {"tail[0]", 'Z'}};
        for (const auto& element : contents) {
            const auto hit = pinwright::row_search(sketch.sim, element.name);
            QVERIFY(hit.found());
            sketch.sim.variables.entry(hit.row, hit.index).Value = element.code;
        }
        VariablesGrid grid(sketch.sim);
        grid.resize(500, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int first = row_named(grid, "msg[0]");
        QVERIFY(first >= 0);
        // A click on the first element's mark cell sets +, which stands for the whole array.
        click_cell(grid, first, kMarkColumn);
        QCOMPARE(grid.cell_text(first, kMarkColumn), QString("+"));
        grid.set_format(GridFormat::Char);
        QCOMPARE(grid.cell_text(first, kValueColumn), QString("Hi"));
        // The rest of msg is hidden; the next array is not part of it.
        QCOMPARE(visible_names(grid), (QStringList{"msg[0]", "tail[0]", "tail[1]", "other"}));

        // Without "+" every element is back, each with its own character.
        click_cell(grid, first, kMarkColumn);
        QCOMPARE(grid.cell_text(first, kMarkColumn), QString());
        QCOMPARE(grid.cell_text(first, kValueColumn), QString("H"));
        // Seven names: four of msg, two of tail, and other.
        QCOMPARE(visible_names(grid).size(), 7);
    }

    void marks_cycle_by_kind_of_row()
    {
        Sketch sketch(sketch_with({"int a = 1;", "int arr[2];"}));
        VariablesGrid grid(sketch.sim);
        auto& model = grid.grid_model();
        const int plain = row_named(grid, "a");
        const int element = row_named(grid, "arr[1]");
        struct Case {
            int row;
            std::vector<std::string> marks;  // after each click
        };
        // Starting from no mark, a plain row goes w, hide, w, hide, while an array element goes +,
        // none, +.
        const Case cases[] = {{plain, {"w", "hide", "w", "hide"}}, {element, {"+", "", "+"}}};
        for (const Case& c : cases) {
            for (const std::string& expected : c.marks) {
                // The grid is refreshed before each click, so the cycle is checked on a grid
                // brought up to date each time.
                grid.refresh();
                model.click_mark(c.row);
                QCOMPARE(model.mark(c.row), expected);
            }
        }
        // A watched element keeps its "w".
        model.set_mark(element, "w");
        model.click_mark(element);
        // A click on an element leaves a w set by set_mark in place.
        QCOMPARE(model.mark(element), std::string("w"));
    }

    void a_group_header_marks_and_clears_its_group()
    {
        Sketch sketch(sketch_with({"int a = 1;", "int arr[2];"}));
        VariablesGrid grid(sketch.sim);
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int header = header_named(grid, "int");
        // A click on the group header marks each row of the group by kind, w for plain rows and +
        // for array elements; the next click sets hide on the header and clears every row.
        click_cell(grid, header, kMarkColumn);
        QCOMPARE(grid.cell_text(header, kMarkColumn), QString("w"));
        for (const char* name : {"a", "other"}) QCOMPARE(grid.cell_text(row_named(grid, name), kMarkColumn), QString("w"));
        for (const char* name : {"arr[0]", "arr[1]"})
            QCOMPARE(grid.cell_text(row_named(grid, name), kMarkColumn), QString("+"));
        click_cell(grid, header, kMarkColumn);
        QCOMPARE(grid.cell_text(header, kMarkColumn), QString("hide"));
        for (const char* name : {"a", "arr[0]", "arr[1]", "other"})
            QCOMPARE(grid.cell_text(row_named(grid, name), kMarkColumn), QString());

        // The space bar in the mark column does what a click does; in the qualifier column it toggles Watch.
        grid.setCurrentCell(row_named(grid, "a"), kMarkColumn);
        // Space in the mark column acts as a click, giving a, left unmarked by the header's second
        // click, its w.
        QTest::keyClick(&grid, Qt::Key_Space);
        QCOMPARE(grid.cell_text(row_named(grid, "a"), kMarkColumn), QString("w"));
        grid.setCurrentCell(row_named(grid, "a"), kQualifierColumn);
        QTest::keyClick(&grid, Qt::Key_Space);
        QVERIFY(grid.watch());
    }

    void watch_shows_marked_rows_and_the_last_stored()
    {
        Sketch sketch(sketch_with({"int a = 1;", "int b = 2;", "long c = 3;"}));
        sketch.steps(1);  // stores other
        VariablesGrid grid(sketch.sim);
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // b is watched and c is hidden; with Watch off, the hide mark still lets c show, in its
        // long group after the int rows.
        grid.grid_model().set_mark(row_named(grid, "b"), "w");
        grid.grid_model().set_mark(row_named(grid, "c"), "hide");
        grid.refresh();
        QCOMPARE(visible_names(grid), (QStringList{"a", "b", "other", "c"}));

        // A click in the qualifier column toggles Watch.
        click_cell(grid, row_named(grid, "a"), kQualifierColumn);
        QVERIFY(grid.watch());
        QVERIFY(grid.watch_action()->isChecked());
        // The mark column's title turns to W while Watch is on and back to a space when it is off.
        QCOMPARE(grid.horizontalHeaderItem(kMarkColumn)->text(), QString("W"));
        // With Watch on, only b, marked w, and other, the last stored, stay visible; a has no mark
        // and c is hidden, while every group header stays visible.
        QCOMPARE(visible_names(grid), (QStringList{"b", "other"}));
        for (int row = 0; row < grid.rowCount(); ++row)
            if (grid.grid_model().rows()[row].header) QVERIFY(!grid.isRowHidden(row));

        grid.watch_action()->trigger();
        QVERIFY(!grid.watch());
        QCOMPARE(grid.horizontalHeaderItem(kMarkColumn)->text(), QString(" "));
        // All four rows are back once Watch is off.
        QCOMPARE(visible_names(grid).size(), 4);
    }

    // Each row lists the value read after each key. Digits store as typed. A lone minus stores
    // nothing, so 9 stays. 4x keeps the 4. A boolean stores 1 only once the word reads true, and 0
    // before that. Hex f and then ff give 15 and 255. Q in Char format stores its code, 81. Binary
    // never stores. byte 300 gives 44, that is, 300 less 256.
    void typing_stores_at_every_key_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<GridFormat>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("after_each_key");
        QTest::newRow("digits") << "int v = 9;" << GridFormat::Decimal << "123" << QList<qint64>{1, 12, 123};
        QTest::newRow("minus waits for a digit") << "int v = 9;" << GridFormat::Decimal << "-5" << QList<qint64>{9, -5};
        QTest::newRow("not a number") << "int v = 9;" << GridFormat::Decimal << "4x" << QList<qint64>{4, 4};
        QTest::newRow("boolean word") << "boolean v = true;" << GridFormat::Decimal << "abc" << QList<qint64>{0, 0, 0};
        QTest::newRow("boolean TRUE any case") << "boolean v = false;" << GridFormat::Decimal << "true"
                                               << QList<qint64>{0, 0, 0, 1};
        QTest::newRow("hex digits") << "int v = 0;" << GridFormat::Hex << "ff" << QList<qint64>{15, 255};
        QTest::newRow("char code") << "char v = 'a';" << GridFormat::Char << "Q" << QList<qint64>{81};
        QTest::newRow("binary stores nothing") << "int v = 3;" << GridFormat::Binary << "101" << QList<qint64>{3, 3, 3};
        QTest::newRow("byte limits apply") << "byte v = 1;" << GridFormat::Decimal << "300"
                                           << QList<qint64>{3, 30, 44};
    }
    void typing_stores_at_every_key()
    {
        QFETCH(QString, declaration);
        QFETCH(GridFormat, format);
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, after_each_key);
        Sketch sketch(sketch_with({declaration.toStdString()}));
        VariablesGrid grid(sketch.sim);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.set_format(format);
        QLineEdit* editor = open_editor(grid, row_named(grid, "v"));
        QVERIFY(editor);
        // Cleared first so the typed text replaces the shown value instead of adding to it.
        editor->clear();
        for (int k = 0; k < typed.size(); ++k) {
            // One key at a time, checking the stored value after each, since each key stores at
            // once.
            QTest::keyClick(editor, typed[k].toLatin1());
            QCOMPARE(sketch.value("v"), after_each_key[k]);
            QCOMPARE(editor->text(), typed.left(k + 1));  // refreshes leave the typing alone
        }
    }

    void typing_text_and_float_values()
    {
        Sketch sketch(sketch_with({"String s = \"abc\";", "float f = 1.0;"}));
        VariablesGrid grid(sketch.sim);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        QLineEdit* editor = open_editor(grid, row_named(grid, "s"));
        editor->clear();
        // Each key stores into the String, the space included; Return then closes the editor and
        // the cell shows the new text.
        QTest::keyClicks(editor, "xy z");
        QCOMPARE(sketch.text("s"), std::string("xy z"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(grid.cell_text(row_named(grid, "s"), kValueColumn), QString("xy z"));

        editor = open_editor(grid, row_named(grid, "f"));
        editor->clear();
        QTest::keyClicks(editor, "2.5");
        QCOMPARE(sketch.real("f"), 2.5);
        QVERIFY(sketch.host.errors.empty());
        // A trailing q makes the text no longer a float: the host gets the conversion error with
        // the whole text, and f keeps 2.5.
        QTest::keyClick(editor, 'q');
        QCOMPARE(sketch.first_error(), std::string("set_float: Bad Float Val convert 2.5q"));
        QCOMPARE(sketch.real("f"), 2.5);
    }

    void a_click_on_a_value_stores_the_text_shown()
    {
        Sketch sketch(sketch_with({"float f = 1.23456789;"}));
        VariablesGrid grid(sketch.sim);
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int row = row_named(grid, "f");
        // The cell shows 1.23457, six significant digits, and a click stores that text back, so f
        // loses its other digits.
        QCOMPARE(grid.cell_text(row, kValueColumn), QString("1.23457"));
        click_cell(grid, row, kValueColumn);
        QCOMPARE(sketch.real("f"), 1.23457);
    }

    void find_marks_and_selects_the_row()
    {
        Sketch sketch(sketch_with({"int alpha = 1;", "int counter = 2;", "long count2 = 3;"}));
        VariablesGrid grid(sketch.sim);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Search ignores case by default: COUNT first matches counter, marks it w and selects its
        // name cell, and the message names the match in capitals.
        QCOMPARE(grid.find_first("COUNT"), QString("COUNT in COUNTER"));
        const int counter = row_named(grid, "counter");
        QCOMPARE(grid.currentRow(), counter);
        QCOMPARE(grid.currentColumn(), kNameColumn);
        QCOMPARE(grid.cell_text(counter, kMarkColumn), QString("w"));
        // find_next and find_previous move between matches from the current one, counter to count2
        // and back.
        QCOMPARE(grid.find_next(), QString("COUNT in COUNT2"));
        QCOMPARE(grid.currentRow(), row_named(grid, "count2"));
        QCOMPARE(grid.find_previous(), QString("COUNT in COUNTER"));
        // With the second argument true, Count finds nothing, and neither does zzz; no match gives
        // an empty string.
        QCOMPARE(grid.find_first("Count", true), QString());
        QCOMPARE(grid.find_first("zzz"), QString());
    }

    void clear_all_variables_empties_table_and_grid()
    {
        Sketch sketch(sketch_with({"int a = 1;"}));
        VariablesGrid grid(sketch.sim);
        QVERIFY(grid.rowCount() > 0);
        QAction* clear = nullptr;
        // The action is found by its text, so a renamed entry fails the QVERIFY below instead of
        // crashing.
        for (QAction* action : grid.popup_menu()->actions())
            if (action->text() == "Clear All Variables") clear = action;
        QVERIFY(clear);
        clear->trigger();
        QCOMPARE(grid.rowCount(), 0);
        // Clearing empties the variable table itself, not just the grid.
        QVERIFY(!pinwright::row_search(sketch.sim, "a").found());
    }

    void popup_menu_holds_the_commands_in_order()
    {
        Sketch sketch(sketch_with({}));
        VariablesGrid grid(sketch.sim);
        QStringList texts;
        // Separators are skipped, so only the command texts are compared, in menu order.
        for (QAction* action : grid.popup_menu()->actions())
            if (!action->isSeparator()) texts << action->text();
        QCOMPARE(texts, (QStringList{"Watch", "Binary", "Char", "Decimal", "Hex", "Find F3", "Clear All Variables",
                                     "Allow Undock/Dock", "Minimize Column Widths"}));
    }

    void column_width_commands()
    {
        Sketch sketch(sketch_with({"int a_long_name = 12345;"}));
        VariablesGrid grid(sketch.sim);
        QList<int> reported;
        // Records each total width the grid reports when its columns are resized.
        connect(&grid, &VariablesGrid::columns_resized, this, [&reported](int total) { reported << total; });
        grid.minimize_column_widths();
        // Minimize sets fixed widths that add up to 300, the first total reported.
        QCOMPARE(grid.column_widths(), (std::array<int, 5>{20, 30, 100, 100, 50}));
        // Fitting gives each column 11 per character of its widest text, so the widths below are
        // character counts times 11.
        grid.fit_columns_to_text();
        const auto widths = grid.column_widths();
        QCOMPARE(widths[kMarkColumn], 11);                       // no marks: one character
        QCOMPARE(widths[kNameColumn], 11 * 11);                  // "a_long_name"
        QCOMPARE(widths[kValueColumn], 11 * 5);                  // "12345"
        QCOMPARE(widths[kQualifierColumn], 11);
        // There are two reports, one per command: 300 from minimize, then the fitted total.
        QCOMPARE(reported, (QList<int>{300, grid.columns_width()}));
    }

    // Each row gives a line, a horizontal position x and the expected tooltip. Known names show as
    // name=value (type), with a #define shown as double. Unknown names and members show as the
    // name followed by ?. A position that is not on a word changes nothing. A position past the
    // end, 500 on c;, still finds c.
    void variable_insight_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("tooltip");  // "<unchanged>" for no change
        // Trimmed line "digitalWrite(ledPin, HIGH);": ledPin starts at character 14.
        QTest::newRow("int") << "  digitalWrite(ledPin, HIGH);" << 135 << "ledPin=13 (int)";
        QTest::newRow("middle of word") << "digitalWrite(ledPin, HIGH);" << 175 << "ledPin=13 (int)";
        QTest::newRow("boolean") << "if (ready) {" << 45 << "ready=TRUE (boolean)";
        QTest::newRow("char") << "c = 1;" << 0 << "c='A' (char)";
        QTest::newRow("float") << "ratio = 2;" << 0 << "ratio=0.5 (float)";
        QTest::newRow("String") << "name = x;" << 0 << "name=abc (String)";
        QTest::newRow("String method") << "name.length();" << 30 << "name=abc (String)";
        QTest::newRow("define") << "x = SPEED;" << 40 << "SPEED=9 (double)";
        QTest::newRow("byte") << "small++;" << 0 << "small=200 (byte)";
        QTest::newRow("unknown") << "foo();" << 10 << "foo?";
        QTest::newRow("unknown member") << "ledPin.x = 1;" << 0 << "ledPin.x?";
        QTest::newRow("final semicolon") << "c;" << 500 << "c='A' (char)";
        QTest::newRow("not a word") << "x = (c);" << 40 << "<unchanged>";
    }
    void variable_insight()
    {
        QFETCH(QString, line);
        QFETCH(int, x);
        QFETCH(QString, tooltip);
        Sketch sketch(sketch_with({"int ledPin = 13;", "boolean ready = true;", "char c = 'A';", "float ratio = 0.5;",
                                   "String name = \"abc\";", "#define SPEED 9", "byte small = 200;"}));
        // With insight on, the result is the tooltip of the word at x, or nothing.
        const std::optional<std::string> shown =
            pinwright::ui::variable_insight(sketch.sim, line.toStdString(), x, true);
        QCOMPARE(shown ? QString::fromStdString(*shown) : QString("<unchanged>"), tooltip);
        // With insight off, every row gives the same fixed message.
        QVERIFY(pinwright::ui::variable_insight(sketch.sim, line.toStdString(), x, false) ==
                std::optional<std::string>("Options>Variable Insight is off"));
    }

    void enum_values_show_their_names()
    {
        Sketch sketch(sketch_with({}));
        // An enum row named colour is added straight to the table, with value 0.
        pinwright::add_entry(sketch.sim, pinwright::kEnumRow, "colour", 0);
        const auto hit = pinwright::row_search(sketch.sim, "colour");
        VariablesGrid grid(sketch.sim);
        // The lookup returns the enum's declaration text whatever row it is asked about.
        grid.grid_model().set_enum_lookup([](const pinwright::Simulator&, int) { return std::string("Colour {RED, GREEN = 5, BLUE};"); });
        // Names are taken by position in the list, not by assigned value: 0 is RED and 2 is BLUE
        // even though GREEN = 5, while 3 and -1 fall outside the three names and show nothing.
        const struct {
            std::int64_t value;
            const char* shown;
        } cases[] = {{0, "RED"}, {2, "BLUE"}, {3, ""}, {-1, ""}};
        for (const auto& c : cases) {
            sketch.sim.variables.entry(hit.row, hit.index).Value = c.value;
            grid.refresh();
            const int row = row_named(grid, "colour");
            QCOMPARE(grid.cell_text(row, kValueColumn), QString(c.shown));
            // The qualifier cell shows the enum type's name taken from the declaration.
            QCOMPARE(grid.cell_text(row, kQualifierColumn), QString("Colour"));
        }
    }

    void function_keys_go_on_to_the_main_window()
    {
        Sketch sketch(sketch_with({"int a = 1;"}));
        VariablesGrid grid(sketch.sim);
        QList<int> forwarded;
        // The forwarder records each key it is given and returns true.
        grid.set_key_forwarder([&forwarded](QKeyEvent* event) {
            forwarded << event->key();
            return true;
        });
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentCell(row_named(grid, "a"), kNameColumn);
        for (Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) QTest::keyClick(&grid, key);
        // Shift+F8 is forwarded as well and is recorded by its key alone.
        QTest::keyClick(&grid, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(forwarded, (QList<int>{Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F8}));
        // The grid's own keys stay with the grid.
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(forwarded.size(), 4);
        // Down moves from a to other, the next row.
        QCOMPARE(grid.currentRow(), row_named(grid, "other"));
    }

    void members_are_listed_under_their_variable()
    {
        // A struct, an array of that struct and a class with a static member; setup() stores p.x
        // and pts[1].y and calls c.tick().
        Sketch sketch({"struct Point { int x; int y; };", "Point p = {1, 2};", "Point pts[2];", "class Counter {",
                       "  public:", "    int n = 0;", "    float rate = 0.5;", "    static int made;",
                       "    void tick() { n = n + 1; }", "};", "int Counter::made = 3;", "Counter c;",
                       "int other = 1;", "void setup() {", "  p.x = 5;", "  pts[1].y = 7;", "  c.tick();", "}",
                       "void loop() {", "}"});
        VariablesGrid grid(sketch.sim);
        QStringList names;
        for (int row = 0; row < grid.rowCount(); ++row) names << grid.cell_text(row, kNameColumn);
        // Members follow their variable, indented by two spaces, and pts lists [0].x through
        // [1].y.
        QCOMPARE(names, (QStringList{"int", "other", "Point", "p", "  .x", "  .y", "pts", "  [0].x", "  [0].y",
                                     "  [1].x", "  [1].y", "Counter", "Counter", "  .made", "c", "  .n", "  .rate"}));
        // A header's qualifier cell counts its variables: other alone for int, and p and pts for
        // Point.
        QCOMPARE(grid.cell_text(header_named(grid, "int"), kQualifierColumn), QString("1"));
        QCOMPARE(grid.cell_text(header_named(grid, "Point"), kQualifierColumn), QString("2"));
        const int p = row_named(grid, "p");
        QCOMPARE(grid.cell_text(p, kQualifierColumn), QString("Point"));
        // A variable with members has no value of its own and its value cell cannot be edited, but
        // its members' cells can.
        QCOMPARE(grid.cell_text(p, kValueColumn), QString());
        QVERIFY(!(grid.item(p, kValueColumn)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid.item(p + 1, kValueColumn)->flags() & Qt::ItemIsEditable);
        QCOMPARE(grid.cell_text(p + 1, kValueColumn), QString("1"));
        QCOMPARE(grid.cell_text(p + 2, kValueColumn), QString("2"));
        QCOMPARE(grid.cell_text(names.lastIndexOf("  .made"), kValueColumn), QString("3"));

        // Steps until tick() has raised c.n to 1, capped at 30 steps.
        for (int n = 0; n < 30 && sketch.value("c.n") != 1; ++n) sketch.steps(1);
        QCOMPARE(sketch.value("c.n"), 1);
        grid.refresh();
        struct Shown {
            int row;
            const char* value;
        };
        const int pts = row_named(grid, "pts");
        const int c = row_named(grid, "c");
        // The offsets follow the listed order: pts + 3 is [1].x, pts + 4 is [1].y, c + 1 is .n and
        // c + 2 is .rate.
        for (const Shown& shown : {Shown{p + 1, "5"}, Shown{p + 2, "2"}, Shown{pts + 3, "0"}, Shown{pts + 4, "7"},
                                   Shown{c + 1, "1"}, Shown{c + 2, "0.5"}})
            QCOMPARE(grid.cell_text(shown.row, kValueColumn), QString(shown.value));

        // Watch: a marked member shows with its variable, as does the member stored last.
        QVERIFY(!grid.grid_model().click_mark(p + 1));
        grid.set_watch(true);
        QCOMPARE(visible_names(grid), (QStringList{"p", "  .x", "c", "  .n"}));
        grid.set_watch(false);

        // Typing into a member's value cell stores into that member only.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // pts + 4 is pts[1].y; 42 lands there and nowhere else, as the checks on pts[0].y and p.y
        // show.
        QLineEdit* editor = open_editor(grid, pts + 4);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, "42");
        QCOMPARE(sketch.value("pts[1].y"), 42);
        QCOMPARE(sketch.value("pts[0].y"), 0);
        QCOMPARE(sketch.value("p.y"), 2);
        QCOMPARE(grid.cell_text(pts + 4, kValueColumn), QString("42"));
        // store_typed stores text into a row without an editor; here the row is c.rate, a float.
        grid.store_typed(c + 2, "2.5");
        QCOMPARE(sketch.real("c.rate"), 2.5);
        grid.store_typed(p, "9");  // the variable's own row holds no value to type into
        QCOMPARE(sketch.value("p.x"), 5);
    }

    void marks_on_members_and_their_variable()
    {
        Sketch sketch(sketch_with({"struct Reading { int v[3]; int count; };", "Reading r;"}));
        VariablesGrid grid(sketch.sim);
        const int r = row_named(grid, "r");
        QCOMPARE(grid.cell_text(r + 1, kNameColumn), QString("  .v[0]"));
        // A member array's element stands for the rest of that array, not of the structure.
        QVERIFY(grid.grid_model().click_mark(r + 1));
        grid.refresh();
        QCOMPARE(grid.grid_model().mark(r + 1), std::string("+"));
        QStringList shown = visible_names(grid);
        QVERIFY(!shown.contains("  .v[1]"));
        QVERIFY(shown.contains("  .count"));
        // The variable's row clears its members' marks while the first is marked, else marks them all.
        QVERIFY(grid.grid_model().click_mark(r));
        grid.refresh();
        QCOMPARE(grid.grid_model().mark(r + 1), std::string());
        QVERIFY(visible_names(grid).contains("  .v[1]"));
        QVERIFY(grid.grid_model().click_mark(r));
        grid.refresh();
        QCOMPARE(grid.grid_model().mark(r + 2), std::string("+"));
        // After the second click, .v[1] reads + as an array element and .count reads w as a plain
        // member.
        QCOMPARE(grid.grid_model().mark(r + 4), std::string("w"));
        // find locates the member by its dotted name, at r + 4, after .v[0] through .v[2].
        QCOMPARE(grid.grid_model().find("r.count", 0, true, false).row, r + 4);
    }

    void millis_box_text()
    {
        // Milliseconds become seconds with three decimals: 1234567 gives 1234.567 and 5 gives
        // 0.005.
        QCOMPARE(pinwright::ui::millis_text(1234567), std::string("1234.567"));
        QCOMPARE(pinwright::ui::millis_text(5), std::string("0.005"));
    }

    // Writes a picture for a person to look at when GRID_RENDER names a folder.
    void render()
    {
        const QString folder = qEnvironmentVariable("GRID_RENDER");
        // Skipped unless the variable names a folder, so normal runs write nothing.
        if (folder.isEmpty()) QSKIP("GRID_RENDER not set");
        Sketch sketch({"const int ledPin = 13;", "boolean ready = true;", "byte level = 200;", "char msg[6] = \"Hello\";",
                       "int count = 0;", "long started = 70000;", "float ratio = 0.75;", "String name = \"Pinwright\";",
                       "#define SPEED 9", "void setup() {", "  count = 3;", "}", "void loop() {", "}"});
        sketch.steps(1);
        VariablesGrid grid(sketch.sim);
        // msg[0] is marked + so the char array shows as its string in the Char picture.
        grid.grid_model().set_mark(row_named(grid, "msg[0]"), "+");
        grid.set_format(GridFormat::Char);
        grid.set_format(GridFormat::Decimal);
        grid.resize(430, 520);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Two pictures are saved, in Decimal and then Char format.
        QVERIFY(grid.grab().save(folder + "/grid-variables.png"));
        grid.set_format(GridFormat::Char);
        QVERIFY(grid.grab().save(folder + "/grid-variables-char.png"));
    }
};

QTEST_MAIN(VariablesGridTest)
#include "variables_grid_test.moc"
