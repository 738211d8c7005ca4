// Settings between runs: what one window writes the next one reads, damaged
// values give defaults, a first start writes every group, a remembered
// sketch that is gone gives the empty sketch and a message.

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "main_window_support.h"
#include "ui/app_settings.h"
#include "ui/main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using pinwright::BoardKind;
using pinwright::HeadlessHost;
using pinwright::Simulator;
using pinwright::ui::MainWindow;

namespace {

// The store the program itself uses.
struct UserSettings : QSettings {
    // Uses the same format, scope and names as the program's own store. After initTestCase it
    // resolves under this test's temporary folder.
    UserSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright") {}
};

void forget_settings()
{
    UserSettings settings;
    // Clearing and syncing leaves the store empty, so each slot starts as a first start.
    settings.clear();
    settings.sync();
}

}  // namespace

class MainWindowSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A store of this test's own, so that tests running beside it cannot disturb it.
    void initTestCase()
    {
        // The temporary folder must exist before it can hold the store.
        QVERIFY(store_.isValid());
        // setPath affects only QSettings objects created after it, so it has to run before any
        // slot opens the store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store_.path());
    }

    // Runs before every test slot.
    void init() { forget_settings(); }

    void first_start_writes_the_base_key_and_the_tool_groups()
    {
        {
            HeadlessHost host;
            Simulator sim(host);
            MainWindow window(sim);
            window.start_up();
            QVERIFY(host.errors.empty());  // no remembered sketch: nothing to complain about
        }
        UserSettings settings;
        for (const char* key : {"Left", "Top", "Width", "Height", "Splitter", "Variables", "Var Column5", "File Name",
                                "Recent10", "Swap", "Uno", "Show Arduino", "VarMode", "Board Leds", "Tabs on Top"})
            QVERIFY2(settings.contains(key), key);
        QCOMPARE(settings.value("Uno").toBool(), true);
        QCOMPARE(settings.value("Mega").toBool(), false);
        // Column keys are numbered from 1, so "Var Column3" holds var_columns[2].
        QCOMPARE(settings.value("Var Column3").toInt(), pinwright::ui::MainSettings{}.var_columns[2]);
        QCOMPARE(settings.value("SerialIO/Baud").toInt(), 9600);
        QCOMPARE(settings.value("SerialIO/COM").toInt(), 1);
        QCOMPARE(settings.value("Edit/Font").toString(), QString("Courier New"));
        // Colours are stored as 0xBBGGRR integers, so green 160 is 160 × 256 = 40960.
        QCOMPARE(settings.value("Edit/Color Declare").toInt(), 160 * 256);  // green 160 as 0xBBGGRR
        QCOMPARE(settings.value("Sim/Analog15").toInt(), 0);
    }

    void settings_survive_a_restart()
    {
        const QString sketch = test_support::fixture("loops");
        // Storing the opposite of the starting state proves the value was saved rather than
        // defaulted.
        bool colouring = false;  // the opposite of the default, whatever that is
        {
            HeadlessHost host;
            Simulator sim(host);
            MainWindow window(sim);
            window.start_up();
            window.load_sketch(sketch);
            window.set_arduino_on_left(true);
            colouring = !window.actions().syntax_colouring->isChecked();
            window.actions().syntax_colouring->trigger();
            window.actions().errors_enabled->setChecked(false);
            // Choosing Mega goes through the board action whose entry kind is Mega, the same path
            // a user takes.
            for (std::size_t i = 0; i < pinwright::ui::kBoardEntries.size(); ++i)
                if (pinwright::ui::kBoardEntries[i].kind == BoardKind::Mega) window.actions().boards[i]->trigger();
            QCOMPARE(sim.board.kind, BoardKind::Mega);
            // Tabs on top and board lights are toggled from their defaults. The second window must
            // show tabs at the bottom (South) and lights off.
            window.actions().tabs_on_top->trigger();
            window.actions().board_lights->trigger();
            window.setGeometry(40, 50, 1100, 700);
            // The user widens the value column.
            static_cast<QTableWidget*>(window.variables_area())->setColumnWidth(3, 150);
        }
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim);
        window.start_up();
        window.show();
        QCOMPARE(QString::fromStdString(sim.lines.SketchFileName), QFileInfo(sketch).absoluteFilePath());
        QCOMPARE(QString::fromStdString(sim.lines.tabs[1].lines[0]), QString("// Every kind of loop, nested loops and loop variables declared in the header."));
        QVERIFY(window.actions().arduino_on_left->isChecked());
        QCOMPARE(window.splitter()->widget(0), window.board_area());
        QCOMPARE(window.actions().syntax_colouring->isChecked(), colouring);
        QCOMPARE(window.listing_state().syntax_colouring, colouring);
        QCOMPARE(sim.board.kind, BoardKind::Mega);
        QVERIFY(!window.actions().tabs_on_top->isChecked());
        QCOMPARE(window.tabs()->tabPosition(), QTabWidget::South);
        QVERIFY(!sim.lights.BoardLights);
        // Only the size is compared. The board area width comes from a constant, not from the
        // stored geometry.
        QCOMPARE(window.geometry().size(), QSize(1100, 700));
        QCOMPARE(window.board_area()->width(), pinwright::ui::kBoardAreaWidth);
        const auto* grid = static_cast<QTableWidget*>(window.variables_area());
        QCOMPARE(grid->columnWidth(3), 150);
        QCOMPARE(grid->columnWidth(2), pinwright::ui::kDefaultGridColumns[2]);
        QVERIFY(host.errors.empty());
    }

    // Every value written here is of the wrong type or out of range. Each must read back as its
    // default, and base_key_exists is still true because the store has keys.
    void damaged_values_give_defaults()
    {
        {
            UserSettings settings;
            settings.setValue("Width", "wide");
            settings.setValue("Height", -40);
            settings.setValue("Splitter", "x");
            settings.setValue("Swap", "perhaps");
            settings.setValue("Show Arduino", "maybe");
            settings.setValue("Tabs on Top", 7);
            settings.setValue("VarMode", "Roman");
            // A width of 1e9 is rejected and the default is used.
            settings.setValue("Var Column2", 1e9);
            settings.setValue("Edit/AutoStep time", "fast");
            settings.setValue("Edit/Color Sr", -5);
            settings.sync();
        }
        const pinwright::ui::MainSettings defaults;
        UserSettings settings;
        const pinwright::ui::MainSettings read = pinwright::ui::read_main_settings(settings);
        QVERIFY(read.base_key_exists);
        QCOMPARE(read.geometry.width(), defaults.geometry.width());
        QCOMPARE(read.geometry.height(), defaults.geometry.height());
        QCOMPARE(read.splitter, defaults.splitter);
        QCOMPARE(read.swap, false);
        QCOMPARE(read.show_arduino, true);
        QCOMPARE(read.tabs_on_top, true);
        QCOMPARE(read.var_mode, QString("Decimal"));
        QCOMPARE(read.var_columns[1], defaults.var_columns[1]);
        QCOMPARE(read.auto_step_ms, pinwright::ui::kDefaultAutoStep);
        QCOMPARE(read.palette.subroutine, defaults.palette.subroutine);

        // The window starts with them and works.
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim);
        window.start_up();
        QCOMPARE(window.width(), defaults.geometry.width());
        // The default AutoStep read from the settings reaches the simulator.
        QCOMPARE(sim.run.AutoStep, pinwright::ui::kDefaultAutoStep);
        QVERIFY(window.actions().show_arduino->isChecked());
    }

    void a_window_saved_off_screen_comes_back()
    {
        {
            UserSettings settings;
            // Left 15000 and Top -9000 put the window off any screen. start_up must move it until
            // it overlaps the primary screen's available area.
            settings.setValue("Left", 15000);
            settings.setValue("Top", -9000);
            settings.setValue("Width", 900);
            settings.setValue("Height", 500);
            settings.sync();
        }
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim);
        window.start_up();
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QVERIFY(screen->availableGeometry().intersects(window.geometry()));
    }

    void a_remembered_sketch_that_is_gone_gives_the_empty_sketch()
    {
        const std::string gone = "/nonexistent-folder/Gone.ino";
        {
            UserSettings settings;
            settings.setValue("File Name", QString::fromStdString(gone));
            settings.sync();
        }
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim);
        window.start_up();
        // The missing file gives exactly one error and the empty sketch, whose lines carry the
        // leading and trailing spaces shown.
        QCOMPARE(host.errors.size(), std::size_t(1));
        QVERIFY(host.errors[0].message.starts_with("Sketch Error - Unable to load File: " + gone + " (Dir:"));
        QCOMPARE(sim.lines.tabs[1].lines[1], std::string(" void setup() {"));
        QCOMPARE(sim.lines.tabs[1].lines.back(), std::string("} "));
        // The empty sketch steps like any other.
        QCOMPARE(sim.lines.CurrentLine, 4);
        window.step_into();
        // Stepping the empty sketch adds no further error.
        QCOMPARE(host.errors.size(), std::size_t(1));
    }

    void command_line_sketch_and_board_win_over_the_remembered_ones()
    {
        {
            UserSettings settings;
            settings.setValue("File Name", test_support::fixture("calls"));
            settings.sync();
        }
        HeadlessHost host;
        Simulator sim(host);
        MainWindow window(sim);
        // Sketch and board from the start options override the remembered "File Name". The
        // upper-case "MEGA" still selects the Mega board.
        window.start_up({.sketch = test_support::fixture("loops"), .boards = {"MEGA"}});
        QVERIFY(QString::fromStdString(sim.lines.SketchFileName).endsWith("loops.ino"));
        QCOMPARE(sim.board.kind, BoardKind::Mega);
    }

private:
    // Lives as long as the test object, so the store's folder exists across all slots and is
    // removed with it.
    QTemporaryDir store_;
};

QTEST_MAIN(MainWindowSettingsTest)
#include "main_window_settings_test.moc"
