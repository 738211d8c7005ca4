// The Input / Output window: analog, pulse and shiftIn inputs flow into the
// model; the output panes show what the sketch printed and hold its input.

#include "board/analog_inputs.h"
#include "board/board_selection.h"
#include "board/port_panes.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "source/sketch_loading.h"
#include "ui/io_window.h"
#include "ui/io_window_analog.h"
#include "ui/io_window_pane.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

using pinwright::ui::IoWindow;

namespace {

// Pairs a headless host with a simulator built on it. The host is declared first so it is
// constructed before sim, which receives it at construction; members are built in declaration
// order.
struct Board {
    pinwright::HeadlessHost host;
    pinwright::Simulator sim{host};
};

// Counts the analog sliders visible relative to the window, over all kAnalogInputs of them.
// isVisibleTo gives the right count even when the window itself was never shown, as in most tests
// here.
int shown_inputs(const IoWindow& window)
{
    int count = 0;
    for (int k = 0; k < pinwright::ui::kAnalogInputs; ++k)
        if (window.analog()->slider(k)->isVisibleTo(&window)) ++count;
    return count;
}

// Finds a menu entry by its exact displayed text and returns null when none matches. If two
// entries share a text, the first one wins.
QAction* action_named(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Reads column 0 of every row of the pane's list model as text. Tests can then compare what the
// view holds with what the simulator holds.
QStringList list_texts(const pinwright::ui::PaneView* pane)
{
    QStringList texts;
    const QAbstractItemModel* model = pane->list()->model();
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, 0).data().toString();
    return texts;
}

// Turns the simulator's stored lines for one pane index into a QStringList so it compares directly
// with list_texts. The index is not range-checked.
QStringList model_lines(const pinwright::Simulator& sim, int pane)
{
    QStringList texts;
    for (const std::string& line : sim.panes.pane[static_cast<std::size_t>(pane)].lines) texts << QString::fromStdString(line);
    return texts;
}

// Replaces the box's text through real key events: select all, Backspace to empty it, then one key
// per character. Handlers see every step, including the emptied box, which is why typing "" in the
// analog cases still ends at 0.
void type_into(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A person's double click: a click, then the second press read as a double click.
void double_click(QListView* list, QPoint at)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Writes the sketch into a folder of its own and loads it.
bool load_sketch(pinwright::Simulator& sim, const QTemporaryDir& dir, const std::vector<std::string>& lines)
{
    const std::string path = dir.filePath("printer.ino").toStdString();
    {
        // The scope around the stream closes and flushes the file before load_sketch_file reads
        // it. Without it the loader could see an empty or partial file.
        std::ofstream out(path);
        for (const std::string& line : lines) out << line << "\n";
    }
    // Only LoadResult::Loaded counts as success. Any other result makes the caller's QVERIFY fail.
    return pinwright::load_sketch_file(sim, path) == pinwright::LoadResult::Loaded;
}

// setup prints "hello" once and each loop pass prints a rising count, so the first pane gains a
// line per pass. The serial test relies on "hello" coming first and on the 9600 given to
// Serial.begin appearing in the caption.
const std::vector<std::string> kCounterSketch = {
    "int n = 0;",
    "void setup() {",
    "  Serial.begin(9600);",
    "  Serial.println(\"hello\");",
    "}",
    "void loop() {",
    "  Serial.println(n);",
    "  n = n + 1;",
    "}",
};

}  // namespace

// Each slot builds a fresh Board and IoWindow. State crosses between slots only through the
// settings store, whose Sim group init removes.
class IoWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(settings_dir_.isValid());
        // Native and INI user settings are redirected into the temporary folder for the whole run,
        // before any QSettings object is made. The tests then neither read nor overwrite real user
        // settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir_.path());
    }

    void init()
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
        // Removing the Sim group before each slot keeps analog values and window geometry saved by
        // one test from being restored in the next.
        settings.remove("Sim");
    }

    void inputs_shown_follow_the_board()
    {
        Board board;
        IoWindow window(board.sim);
        QToolButton* more = window.analog()->more_button();
        // A fresh simulator shows six labelled inputs, Analog0 to Analog5, and no more button, the
        // same as the Uno at the end of this test.
        QCOMPARE(shown_inputs(window), 6);
        QVERIFY(!more->isVisibleTo(&window));
        for (int k = 0; k < 6; ++k) QCOMPARE(window.analog()->label(k)->text(), QString("Analog%1").arg(k));

        // The Mega shows eight inputs at first, and the more button appears labelled ">".
        pinwright::select_board(board.sim, pinwright::BoardKind::Mega);
        window.refresh();  // a board change is picked up without an explicit relayout
        QCOMPARE(shown_inputs(window), 8);
        QVERIFY(more->isVisibleTo(&window));
        QCOMPARE(more->text(), QString(">"));

        // The click expands to all 16 inputs and flips the label to "<". The second click below
        // collapses back to eight.
        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(shown_inputs(window), 16);
        QCOMPARE(more->text(), QString("<"));
        QCOMPARE(window.analog()->label(15)->text(), QString("Analog15"));

        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(shown_inputs(window), 8);

        // Back on the Uno the flag no longer matters.
        QTest::mouseClick(more, Qt::LeftButton);
        // The extra click before this line leaves the expanded flag set. On the Uno, relayout
        // alone must still show only six inputs and hide the button.
        pinwright::select_board(board.sim, pinwright::BoardKind::Uno);
        window.relayout();
        QCOMPARE(shown_inputs(window), 6);
        QVERIFY(!more->isVisibleTo(&window));
    }

    void slider_to_the_top_announces_the_maximum()
    {
        Board board;
        IoWindow window(board.sim);
        int announced = 0;
        // Counts model-change notifications; moving the slider must raise at least one.
        window.on_model_changed = [&] { ++announced; };
        QSlider* slider = window.analog()->slider(0);
        // With the default read resolution the top is 1023, which is 2^10 - 1. The resolution test
        // below changes this.
        QCOMPARE(slider->maximum(), 1023);
        // Jumping to the maximum must reach three places: the box text, the model value and the
        // model's stored text.
        slider->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(window.analog()->box(0)->text(), QString("1023"));
        QCOMPARE(pinwright::analog_input_value(board.sim, 0), 1023);
        QCOMPARE(pinwright::analog_input_text(board.sim, 0), std::string("1023"));
        QVERIFY(announced > 0);
        // The top is the maximum: a value step up moves towards it.
        slider->setValue(100);
        // From 100, one single step gives 101. This shows that a step up raises the value, so the
        // slider's top is the maximum and not the minimum.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(pinwright::analog_input_value(board.sim, 0), 101);

        // A slider beyond the Uno's six inputs changes nothing in the model.
        window.analog()->slider(7)->setValue(500);
        // Slider 7 exists in the widget, but for this board the model keeps 0 at index 7.
        QCOMPARE(pinwright::analog_input_value(board.sim, 7), 0);
    }

    void typed_values_set_the_input()
    {
        struct Case {
            const char* typed;
            int value;    // the model's value after typing
            const char* settled;  // the box once editing ends
        };
        // Each case starts from 300 so a missing update shows. "2000" clamps to 1023, "-40" falls
        // to 0, and text that is not wholly a number ("abc", "7x") gives 0. Note that "7x" gives
        // 0, not 7.
        const Case cases[] = {
            {"abc", 0, "0"},    {"2000", 1023, "1023"}, {"512", 512, "512"},
            {"", 0, "0"},       {"-40", 0, "0"},        {"1023", 1023, "1023"},
            {"7x", 0, "0"},
        };
        Board board;
        IoWindow window(board.sim);
        QLineEdit* box = window.analog()->box(2);
        for (const Case& c : cases) {
            // Resets the model to 300 and refreshes so every case begins with the box reading
            // "300".
            announce_analog_input(board.sim, 2, 300);
            window.refresh();
            QCOMPARE(box->text(), QString("300"));
            type_into(box, c.typed);
            QVERIFY2(pinwright::analog_input_value(board.sim, 2) == c.value,
                     qPrintable(QString("%1 gave %2").arg(c.typed).arg(pinwright::analog_input_value(board.sim, 2))));
            // The slider follows the typed value at once, before editing ends.
            QCOMPARE(window.analog()->slider(2)->value(), c.value);
            // Return ends editing, and the box is rewritten with the value actually held. For
            // example, "2000" settles to "1023" and "abc" settles to "0".
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(box->text() == c.settled, c.typed);
        }
    }

    void read_resolution_sets_the_slider_range()
    {
        Board board;
        // The Due is selected before the window is built, so the window starts with that board's
        // inputs.
        pinwright::select_board(board.sim, pinwright::BoardKind::Due);
        IoWindow window(board.sim);
        // Setting readResolutionBits directly and refreshing changes the top. 12 bits gives 2^12 -
        // 1 = 4095, so a typed 5000 clamps to 4095.
        board.sim.board.readResolutionBits = 12;
        window.refresh();
        QCOMPARE(window.analog()->slider(3)->maximum(), 4095);
        type_into(window.analog()->box(3), "5000");
        QCOMPARE(pinwright::analog_input_value(board.sim, 3), 4095);
        // Back to 8 bits: the value follows the lower top.
        board.sim.board.readResolutionBits = 8;
        // At 8 bits the top is 255. The stored 4095 is above it, so refresh lowers both the model
        // value and the box to 255.
        window.refresh();
        QCOMPARE(window.analog()->slider(3)->maximum(), 255);
        QCOMPARE(pinwright::analog_input_value(board.sim, 3), 255);
        QCOMPARE(window.analog()->box(3)->text(), QString("255"));
    }

    void pulse_and_shift_in_reach_the_model()
    {
        Board board;
        IoWindow window(board.sim);
        // Starting state: the pulse slider sits at 1000 of a 10000 top, and the shiftIn box reads
        // 100.
        QCOMPARE(window.pulse_slider()->value(), 1000);
        QCOMPARE(window.pulse_slider()->maximum(), 10000);
        QCOMPARE(window.pulse_box()->text(), QString("1000"));
        QCOMPARE(window.shift_in_box()->text(), QString("100"));
        QCOMPARE(window.shift_in_box()->toolTip(), QString("ShiftIn Value (in decimal)"));

        // Moving the slider writes pulse_position and mirrors it into the box. Typing into the box
        // moves the slider in turn.
        window.pulse_slider()->setValue(2500);
        QCOMPARE(board.sim.interrupts.pulse_position, 2500);
        QCOMPARE(window.pulse_box()->text(), QString("2500"));
        type_into(window.pulse_box(), "300");
        QCOMPARE(window.pulse_slider()->value(), 300);
        QCOMPARE(board.sim.interrupts.pulse_position, 300);
        type_into(window.pulse_box(), "x");
        // After the box is emptied and "x" typed, pulse_position still holds the last good value,
        // 300.
        QCOMPARE(board.sim.interrupts.pulse_position, 300);

        // A timeout given to pulseIn narrows the slider.
        board.sim.interrupts.pulse_maximum = 200;
        // The position is set at the new top, so refresh shows 200 in the box.
        board.sim.interrupts.pulse_position = 200;
        window.refresh();
        QCOMPARE(window.pulse_slider()->maximum(), 200);
        QCOMPARE(window.pulse_box()->text(), QString("200"));

        // Digits only.
        type_into(window.shift_in_box(), "12a3");
        // The letter is dropped and the digits around it are kept in order: "12a3" becomes "123".
        QCOMPARE(board.sim.interrupts.shift_in_text, std::string("123"));
        // A change made in the model reaches the box only on refresh.
        board.sim.interrupts.shift_in_text = "77";
        window.refresh();
        QCOMPARE(window.shift_in_box()->text(), QString("77"));
    }

    void serial_output_shows_in_its_pane()
    {
        Board board;
        QTemporaryDir dir;
        QVERIFY(load_sketch(board.sim, dir, kCounterSketch));
        IoWindow window(board.sim);
        window.refresh();
        // Before any step, both the window and the first pane stay hidden.
        QVERIFY(!window.isVisible());
        QVERIFY(!window.pane(0)->isVisibleTo(&window));

        // Steps at most six times and stops once the first pane holds two lines, "hello" and the
        // first count. The bound ends the loop even if the sketch prints nothing.
        for (int n = 0; n < 6 && board.sim.panes.pane[0].lines.size() < 2; ++n) pinwright::step_once(board.sim);
        window.refresh();
        QVERIFY(window.isVisible());  // begin opened the window
        pinwright::ui::PaneView* pane = window.pane(0);
        QVERIFY(pane->isVisibleTo(&window));
        // The caption carries the rate passed to Serial.begin.
        QCOMPARE(pane->caption()->text(), QString("Serial at 9600"));
        QCOMPARE(list_texts(pane).value(0), QString("hello"));
        // The pane's input box mirrors the simulator's pending serial input.
        QCOMPARE(pane->input()->text(), QString::fromStdString(board.sim.serial.SerialIndata));
        // The second pane stays hidden because the sketch writes nothing to it.
        QVERIFY(!window.pane(1)->isVisibleTo(&window));

        // Refreshing between steps keeps the list equal to the model's lines.
        for (int n = 0; n < 40; ++n) {
            pinwright::step_once(board.sim);
            // Refreshing only every third step lets several new lines pile up between refreshes,
            // so the view must catch up on more than one line at a time.
            if (n % 3 == 0) window.refresh();
        }
        window.refresh();
        // More than five lines shows the loop really produced output before the lists are
        // compared.
        QVERIFY(model_lines(board.sim, 0).size() > 5);
        QCOMPARE(list_texts(pane), model_lines(board.sim, 0));
        // The list's current row tracks the model's selected_line.
        QCOMPARE(pane->list()->currentIndex().row(), board.sim.panes.pane[0].selected_line);

        // Emptied and refilled to the same length between two refreshes.
        const int length = static_cast<int>(board.sim.panes.pane[0].lines.size());
        auto& lines = board.sim.panes.pane[0].lines;
        // The new lines have the same count but new texts. A refresh that compared only row counts
        // would leave the old texts showing.
        lines.clear();
        for (int n = 0; n < length; ++n) lines.push_back("again " + std::to_string(n));
        window.refresh();
        QCOMPARE(list_texts(pane), model_lines(board.sim, 0));

        // Double click on Port1's list clears it.
        QCOMPARE(pane->list()->currentIndex().row(), board.sim.panes.pane[0].selected_line);
        // The click lands at the centre of the current row's rectangle.
        const QPoint at = pane->list()->visualRect(pane->list()->currentIndex()).center();
        double_click(pane->list(), at);
        // On the first pane a double click empties both the model's lines and the view.
        QVERIFY(board.sim.panes.pane[0].lines.empty());
        QCOMPARE(pane->list()->model()->rowCount(), 0);

        window.close();
        // Closing the window clears io_window_shown in the model.
        QVERIFY(!board.sim.panes.io_window_shown);
    }

    void input_line_and_model_agree()
    {
        Board board;
        IoWindow window(board.sim);
        QLineEdit* input = window.pane(1)->input();
        bool labelled = false;
        // Scans all of the second pane's labels for one reading "In<<".
        for (const QLabel* label : window.pane(1)->findChildren<QLabel*>()) labelled = labelled || label->text() == "In<<";
        QVERIFY(labelled);
        type_into(input, "42,7");
        // The typed text lands in the pane's input stream, and str() reads it back whole.
        QCOMPARE(board.sim.panes.pane[1].input.str(), std::string("42,7"));
        // A read took characters: the box shows what is left.
        board.sim.panes.pane[1].input = "7";
        window.refresh();
        QCOMPARE(input->text(), QString("7"));
        // With input_shown off, refresh hides the box within its pane.
        board.sim.panes.pane[1].input_shown = false;
        window.refresh();
        QVERIFY(!input->isVisibleTo(window.pane(1)));
    }

    void hide_unused_keeps_panes_with_text()
    {
        Board board;
        IoWindow window(board.sim);
        // Entries are matched on their exact text, including the lower-case "ports" in the second
        // caption.
        QAction* show_all = action_named(window.window_menu(), "Show All Ports");
        QAction* hide_unused = action_named(window.window_menu(), "Hide Unused ports");
        QVERIFY(show_all && hide_unused);
        show_all->trigger();
        for (int k = 0; k < pinwright::ui::kIoPanes; ++k) QVERIFY(window.pane(k)->isVisibleTo(&window));

        // The third pane gets waiting input and the fourth gets an output line. The other panes
        // hold neither.
        type_into(window.pane(2)->input(), "waiting");
        board.sim.panes.pane[3].lines = {"out"};
        window.refresh();
        hide_unused->trigger();
        // Hide Unused keeps exactly the panes holding input or lines, here indexes 2 and 3. The
        // model's shown flag and the widget visibility must agree for every pane.
        const bool expected[] = {false, false, true, true, false};
        for (int k = 0; k < pinwright::ui::kIoPanes; ++k) {
            QCOMPARE(board.sim.panes.pane[static_cast<std::size_t>(k)].shown, expected[k]);
            QCOMPARE(window.pane(k)->isVisibleTo(&window), expected[k]);
        }
    }

    void pane_commands_act_on_their_pane()
    {
        Board board;
        IoWindow window(board.sim);
        // The second pane is forced shown with two lines, and the third gets a line of its own.
        // This lets Clear be seen to touch only its own pane.
        board.sim.panes.pane[1].shown = true;
        board.sim.panes.pane[1].lines = {"a", "b"};
        board.sim.panes.pane[2].lines = {"other"};
        window.refresh();
        QMenu* menu = window.pane(1)->menu();
        QStringList captions;
        for (QAction* action : menu->actions()) captions << action->text();
        // The pane menu has exactly these three entries, in this order.
        QCOMPARE(captions, (QStringList{"Clear", "Copy", "Open in Browser"}));

        action_named(menu, "Copy")->trigger();
        // Copy ends every line with CRLF, the last one included: {"a", "b"} becomes "a\r\nb\r\n".
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("a\r\nb\r\n"));

        action_named(menu, "Clear")->trigger();
        QVERIFY(board.sim.panes.pane[1].lines.empty());
        QCOMPARE(window.pane(1)->list()->model()->rowCount(), 0);
        // The third pane still holds its single line.
        QCOMPARE(board.sim.panes.pane[2].lines.size(), std::size_t{1});

        // Port2's list takes one line at a time; a double click there keeps it.
        board.sim.panes.pane[1].lines = {"kept"};
        // With io_window_shown set, refresh shows the window, so the list can take real clicks.
        board.sim.panes.io_window_shown = true;
        window.refresh();
        // The second pane allows one selected row, while the first allows extended selection.
        QCOMPARE(window.pane(1)->list()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(window.pane(0)->list()->selectionMode(), QAbstractItemView::ExtendedSelection);
        const QPoint at = window.pane(1)->list()->visualRect(window.pane(1)->list()->model()->index(0, 0)).center();
        double_click(window.pane(1)->list(), at);
        QCOMPARE(board.sim.panes.pane[1].lines.size(), std::size_t{1});
    }

    void no_pane_leaves_only_the_inputs()
    {
        Board board;
        IoWindow window(board.sim);
        board.sim.panes.io_window_shown = true;
        window.refresh();
        const int bare = window.height();
        // With no pane shown, the window is only the analog block plus less than 200 px.
        QVERIFY(bare < window.analog()->height() + 200);
        board.sim.panes.pane[0].shown = true;
        window.refresh();
        // Showing the first pane grows the window by more than 60 px.
        QVERIFY(window.height() > bare + 60);
        pinwright::clear_ports(board.sim);
        window.relayout();
        // After clear_ports, relayout must shrink the window back to exactly its bare height.
        QCOMPARE(window.height(), bare);
    }

    void keys_close_or_go_on_to_the_main_window()
    {
        Board board;
        IoWindow window(board.sim);
        std::vector<int> forwarded;
        // Records every key except Shift and reports each as handled. QTest sends Shift as a key
        // of its own when clicking Shift+F8, so Shift is filtered out.
        window.set_key_forwarder([&](QKeyEvent* key) {
            if (key->key() != Qt::Key_Shift) forwarded.push_back(key->key());
            return true;
        });
        board.sim.panes.io_window_shown = true;
        window.refresh();
        QVERIFY(window.isVisible());

        // F7 from a slider, F9 from a pane's input box and Shift+F8 from the window itself all
        // reach the forwarder, in that order.
        QTest::keyClick(window.analog()->slider(0), Qt::Key_F7);
        QTest::keyClick(window.pane(0)->input(), Qt::Key_F9);
        QTest::keyClick(&window, Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(forwarded, (std::vector<int>{Qt::Key_F7, Qt::Key_F9, Qt::Key_F8}));
        // Typing in a box stays in the box.
        QTest::keyClicks(window.pane(0)->input(), "ab");
        // Plain letters stay in the box, so the count is still three.
        QCOMPARE(forwarded.size(), std::size_t{3});

        // Escape hides the window and clears io_window_shown, even when pressed inside the shiftIn
        // box.
        QTest::keyClick(window.shift_in_box(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(!board.sim.panes.io_window_shown);
    }

    void settings_come_back_on_show()
    {
        {
            Board board;
            IoWindow window(board.sim);
            // Values and geometry are set on a shown window, then the close button is clicked. The
            // end of the block destroys the window and simulator, so only the settings store
            // carries them to the next window.
            window.show();
            window.analog()->slider(0)->setValue(700);
            window.analog()->slider(4)->setValue(12);
            window.setGeometry(120, 90, 700, 560);
            QTest::mouseClick(window.close_button(), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        }
        Board board;
        IoWindow window(board.sim);
        window.show();
        // A new window on a fresh simulator restores the values into the model and box on show.
        // Only the size is compared, not the position.
        QCOMPARE(pinwright::analog_input_value(board.sim, 0), 700);
        QCOMPARE(pinwright::analog_input_value(board.sim, 4), 12);
        QCOMPARE(window.analog()->box(0)->text(), QString("700"));
        QCOMPARE(window.geometry().size(), QSize(700, 560));
    }

    void restored_values_near_the_top_become_the_maximum()
    {
        struct Case {
            int saved;
            int restored;
        };
        // Saved values above the top clamp to 1023 and those below zero clamp to 0. 1022 and 1023
        // come back unchanged.
        const Case cases[] = {{1022, 1022}, {1023, 1023}, {5000, 1023}, {300, 300}, {-5, 0}};
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
            settings.beginGroup("Sim");
            // Writes keys Analog0 to Analog4 in the Sim group, one per case.
            for (int k = 0; k < 5; ++k) settings.setValue(QString("Analog%1").arg(k), cases[k].saved);
            // A place far off the screen.
            settings.setValue("FSimulation.Left", -5000);
            settings.setValue("FSimulation.Top", 90000);
            settings.setValue("FSimulation.Width", 640);
            settings.setValue("FSimulation.Height", 480);
        }
        Board board;
        IoWindow window(board.sim);
        window.show();
        for (int k = 0; k < 5; ++k) QCOMPARE(pinwright::analog_input_value(board.sim, k), cases[k].restored);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The saved far-off place must be pulled back so the whole window lies inside the primary
        // screen's available area.
        QVERIFY(screen.contains(window.geometry()));
    }

private:
    // Holds the redirected settings store for the run; it is removed with its contents when the
    // test object is destroyed.
    QTemporaryDir settings_dir_;
};

// Creates the application object the widgets need and runs each private slot, with init before
// each one.
QTEST_MAIN(IoWindowTest)
#include "io_window_test.moc"
