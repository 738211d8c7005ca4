// Start-up and exit: the settings restored and written, the command line
// and the sketch remembered from the last run.

#include "ui/main_window.h"

#include "board/analog_inputs.h"
#include "board/board_keys.h"
#include "board/board_selection.h"
#include "board/pin_display.h"
#include "engine/breakpoints.h"
#include "engine/error_report.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "ui/app_settings.h"
#include "ui/run_timers.h"
#include "ui/syntax_colouring.h"
#include "ui/variables_grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

namespace pinwright::ui {

namespace {

// Height set by start_up before the settings are applied; restore_settings then replaces the whole
// geometry with the saved or default rectangle.
constexpr int kStartHeight = 630;
constexpr int kVisibleMargin = 60;  // so much of a restored window must be on a screen

// The sketch a first start shows when the program brings one.
QString first_start_sketch()
{
    // The getting-started sketch is looked for beside the executable. When it is absent the empty
    // string reaches load_remembered_sketch, which then shows the empty sketch and reports
    // nothing.
    const QString getting_started = QCoreApplication::applicationDirPath() + "/GettingStarted.ino";
    return QFileInfo::exists(getting_started) ? getting_started : QString();
}

// The empty sketch shown when the remembered one is gone.
std::vector<std::string> empty_sketch_lines()
{
    // Each string becomes one listing line of tab 1, so these nine entries give a nine-line
    // sketch.
    return {" ", " void setup() {", "  // put your setup code here, to run once:", "", "}",
            "void loop() {", "  // put your main code here, to run repeatedly:", "", "} "};
}

// A window restored onto a screen that is no longer there comes back.
QRect on_screen(const QRect& wanted)
{
    // A screen keeps the rectangle unchanged once its usable area overlaps it by at least
    // kVisibleMargin both across and down. For example, a 800x600 window at x=1900 on a screen
    // spanning 0 to 1920 shares only 20 pixels across, so that screen does not count.
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(wanted);
        if (shared.width() >= kVisibleMargin && shared.height() >= kVisibleMargin) return wanted;
    }
    // When no screen shares enough, the window goes to the primary screen. With no primary screen
    // the wanted rectangle comes back as it is.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return wanted;
    const QRect area = primary->availableGeometry();
    QRect moved = wanted;
    // The size is clipped to the primary's usable area in each direction separately: 2000x900 on a
    // 1920x1040 area becomes 1920x900. The top-left corner is then put 40 pixels in from the
    // area's corner.
    moved.setSize(wanted.size().boundedTo(area.size()));
    moved.moveTopLeft(area.topLeft() + QPoint(40, 40));
    return moved;
}

}  // namespace

// The order matters here. Saved values are read first, board defaults are set, and
// restore_settings applies the saved or default values. Command-line boards and sketch then
// override them, the sketch is loaded, and only then are the layout, background timers and menu
// entries brought in step.
void MainWindow::start_up(const StartArguments& arguments)
{
    started_ = true;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Pinwright", "Pinwright");
    // When reading is switched off, every value comes from the defaults of MainSettings.
    const MainSettings values = options_.read_settings ? read_main_settings(settings) : MainSettings{};

    // These board defaults are in place before restore_settings selects the saved board.
    sim_.board.maxDigitalPin = 13;
    sim_.board.maxInterrupt = 1;
    load_pins(sim_);
    resize(width(), kStartHeight);
    clear_breakpoints(sim_);
    select_board(sim_, BoardKind::Uno);
    sim_.run.AutoStep = values.auto_step_ms;
    sim_.serial.SerialIndata = values.serial_input.toStdString();
    // Wire and SPI input always start from their defaults; no saved value is used for them.
    sim_.bus.WireIndata = kDefaultWireIndata;
    sim_.bus.SpiIndata = kDefaultSpiIndata;
    state_.palette = values.palette;

    // The saved sketch name can be replaced twice: on a first start by the getting-started sketch
    // (possibly empty), and by a sketch named on the command line.
    QString sketch = values.file_name;
    if (values.base_key_exists) {
        restore_settings(values);
    } else {
        // A first start looks as a restart with the default values would.
        restore_settings(MainSettings{});
        sketch = first_start_sketch();
        if (options_.write_settings) {
            // collect_settings marks base_key_exists true, so the record written here holds the
            // defaults that were just restored.
            write_first_start_defaults(settings);
            write_main_settings(settings, collect_settings());
        }
    }
    // LogErrors has just been set from the saved values by restore_settings.
    if (sim_.errors.LogErrors) write_error_log(sim_, "Pinwright Started");
    // Breakpoints are cleared both before and after the settings and board are applied, so the run
    // starts with none whatever restore_settings did.
    clear_breakpoints(sim_);
    apply_language(values.language);

    // Each board named on the command line is applied in order, lower-cased, after the restored
    // board.
    for (const QString& board : arguments.boards) apply_command_line_board(sim_, board.toLower().toStdString());
    if (!arguments.sketch.isEmpty()) sketch = arguments.sketch;
    load_remembered_sketch(sketch);

    apply_layout();
    timers_->start_background();
    sync_actions();
    refresh_after_step();
}

// Pushes each saved value into the window's own fields, the simulator model and the checked state
// of its menu entry. Board selection and the show and layout commands change sizes on the way, so
// the geometry and pane widths are set again at the end.
void MainWindow::restore_settings(const MainSettings& v)
{
    setGeometry(on_screen(v.geometry));
    listing_width_ = v.splitter;
    variables_width_ = v.variables;
    grid_->set_column_widths(v.var_columns);
    kept_call_stack_ = v.call_stack;
    kept_call_stack_visible_ = v.call_stack_visible;
    // Slot 0 of RecentFiles holds the current sketch. Slots 1 to kRecentEntries are copied index
    // for index, so v.recent must have at least kRecentEntries + 1 entries. File names go to the
    // engine in the local 8-bit encoding; collect_settings converts them back the same way.
    sim_.lines.RecentFiles[0] = v.file_name.toLocal8Bit().toStdString();
    for (int slot = 1; slot <= kRecentEntries; ++slot)
        sim_.lines.RecentFiles[slot] = v.recent[slot].toLocal8Bit().toStdString();
    set_arduino_on_left(v.swap);
    sim_.lines.ViewLineNumbers = v.line_numbers;
    // Options like this one are set both on the menu entry and on the model.
    actions_.show_volts->setChecked(v.show_volts);
    set_show_volts(sim_, v.show_volts);
    actions_.log_errors->setChecked(v.log_errors);
    sim_.errors.LogErrors = v.log_errors;
    actions_.trace_on->setChecked(v.trace);
    sim_.trace.TraceOn = v.trace;
    actions_.legend->setChecked(v.legend);
    actions_.syntax_colouring->setChecked(v.syntax_colouring);
    state_.syntax_colouring = v.syntax_colouring;
    kept_font_type_ = v.font_type;
    kept_font_size_ = v.font_size;
    sim_.board.OtherPicturePath = v.hardware_other.toLocal8Bit().toStdString();
    // An Other board with a saved picture path uses that picture. Other without a path falls back
    // to the Uno, and every other kind is selected directly.
    if (v.board == BoardKind::Other && !sim_.board.OtherPicturePath.empty())
        select_other_board(sim_, sim_.board.OtherPicturePath);
    else if (v.board == BoardKind::Other) select_board(sim_, BoardKind::Uno);
    else select_board(sim_, v.board);
    skin_ = v.skin;
    set_minimized(v.minimize);
    actions_.tabs_on_top->setChecked(v.tabs_on_top);
    tabs_->setTabPosition(v.tabs_on_top ? QTabWidget::North : QTabWidget::South);
    sim_.includes.LibraryFolder = v.library_directory.toLocal8Bit().toStdString();
    // Only library_code, standard_includes, avr_code, no_includes, board_leds, trace_spi and
    // trace_wire are also copied into the model below. The rest set the menu entry alone here.
    const std::pair<QAction*, bool> options[] = {
        {actions_.library_code, v.library_code},     {actions_.standard_includes, v.standard_includes},
        {actions_.avr_code, v.avr_code},             {actions_.no_includes, v.no_includes},
        {actions_.board_lights, v.board_leds},       {actions_.variable_insight, v.variable_insight},
        {actions_.show_variables, v.show_variables}, {actions_.autosize_variables, v.resize_variables},
        {actions_.autoopen_io, v.autoopen_io},       {actions_.trace_serial, v.trace_serial},
        {actions_.trace_spi, v.trace_spi},           {actions_.trace_wire, v.trace_wire},
    };
    for (const auto& [action, checked] : options) action->setChecked(checked);
    sim_.includes.LibraryCode = v.library_code;
    sim_.includes.StandardIncludes = v.standard_includes;
    sim_.includes.AvrFileCode = v.avr_code;
    sim_.includes.NoIncludeFiles = v.no_includes;
    sim_.lights.BoardLights = v.board_leds;
    sim_.bus.TraceSPI = v.trace_spi;
    sim_.bus.TraceWire = v.trace_wire;
    find_text_ = v.find_text;
    var_mode_ = v.var_mode;

    // With minimize on, board_width_ is left as it was.
    if (!v.minimize) board_width_ = 0;  // "Show Arduino" below gives the board its width again
    set_show_arduino(v.show_arduino);
    // A hidden variables pane gets zero width before the dock state is applied.
    if (!v.show_variables) variables_width_ = 0;
    set_variables_docked(!v.undock_variables);
    // The board and layout commands changed the sizes: the saved ones win.
    setGeometry(on_screen(v.geometry));
    listing_width_ = v.splitter;
    // The saved variables width is used only while that pane is shown; otherwise it stays zero.
    variables_width_ = v.show_variables ? v.variables : 0;
    apply_layout();
}

// Builds the record restore_settings reads, taken partly from the model and partly from the menu
// entries. file_name is the sketch now loaded (SketchFileName), not RecentFiles[0].
MainSettings MainWindow::collect_settings() const
{
    MainSettings v;
    // Always true, so a record written from here is taken as a previous run on the next start_up.
    v.base_key_exists = true;
    v.geometry = geometry();
    v.splitter = listing_width_;
    v.variables = variables_width_;
    v.var_columns = grid_->column_widths();
    v.call_stack = kept_call_stack_;
    v.call_stack_visible = kept_call_stack_visible_;
    v.file_name = QString::fromLocal8Bit(sim_.lines.SketchFileName);
    // Slot 0 is not stored in the recent list; the current sketch goes in file_name instead.
    for (int slot = 1; slot <= kRecentEntries; ++slot) v.recent[slot] = QString::fromLocal8Bit(sim_.lines.RecentFiles[slot]);
    v.swap = actions_.arduino_on_left->isChecked();
    v.auto_step_ms = sim_.run.AutoStep;
    v.line_numbers = sim_.lines.ViewLineNumbers;
    v.show_volts = actions_.show_volts->isChecked();
    v.log_errors = sim_.errors.LogErrors;
    v.trace = sim_.trace.TraceOn;
    v.legend = actions_.legend->isChecked();
    v.syntax_colouring = state_.syntax_colouring;
    v.font_type = kept_font_type_;
    v.font_size = kept_font_size_;
    v.board = sim_.board.kind;
    v.skin = skin_;
    v.minimize = actions_.minimize->isChecked();
    v.tabs_on_top = actions_.tabs_on_top->isChecked();
    v.hardware_other = QString::fromLocal8Bit(sim_.board.OtherPicturePath);
    v.library_directory = QString::fromLocal8Bit(sim_.includes.LibraryFolder);
    v.library_code = sim_.includes.LibraryCode;
    v.standard_includes = sim_.includes.StandardIncludes;
    v.avr_code = sim_.includes.AvrFileCode;
    v.no_includes = sim_.includes.NoIncludeFiles;
    v.board_leds = sim_.lights.BoardLights;
    v.variable_insight = actions_.variable_insight->isChecked();
    v.show_arduino = actions_.show_arduino->isChecked();
    v.show_variables = actions_.show_variables->isChecked();
    // Stored inverted, matching restore's set_variables_docked(!v.undock_variables).
    v.undock_variables = !variables_docked_;
    v.resize_variables = actions_.autosize_variables->isChecked();
    v.autoopen_io = actions_.autoopen_io->isChecked();
    v.trace_serial = actions_.trace_serial->isChecked();
    v.trace_spi = actions_.trace_spi->isChecked();
    v.trace_wire = actions_.trace_wire->isChecked();
    v.find_text = find_text_;
    v.var_mode = var_mode_;
    v.palette = state_.palette;
    return v;
}

// result stays Missing unless a non-empty path is loaded. On anything but Loaded, tab 1 gets the
// empty sketch and the model is reset. An unreadable file brings a message box, a missing named
// file brings an error report with the folder, and an empty path is silent.
void MainWindow::load_remembered_sketch(const QString& path)
{
    LoadResult result = LoadResult::Missing;
    if (!path.isEmpty()) {
        // Any file named GettingStarted.ino, from whatever folder, makes the application's folder
        // current before loading.
        if (QFileInfo(path).fileName() == "GettingStarted.ino")
            sim_.current_folder = QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
        command([this, &path, &result] { result = load_sketch_file(sim_, path.toLocal8Bit().toStdString()); });
    }
    if (result == LoadResult::Loaded) return;
    // result is captured by value here, after the load has set it.
    command([this, &path, result] {
        Tab& main_tab = sim_.lines.tabs[1];
        main_tab.lines = empty_sketch_lines();
        main_tab.visible = true;
        main_tab.caption = "Sketch";
        // The model is reset after the empty text and caption are in tab 1.
        reset_all(sim_);
        const std::string name = path.toLocal8Bit().toStdString();
        if (result == LoadResult::Unreadable) {
            sim_.host.show_message("Unable to Load file: " + name);
        } else if (!path.isEmpty()) {
            // The folder reported is the current folder, or the process's working directory when
            // none is set.
            const std::string folder = sim_.current_folder.empty() ? QDir::currentPath().toStdString() : sim_.current_folder;
            report_error(sim_, "Sketch Error - Unable to load File: " + name + " (Dir:" + folder + ")");
        }
    });
}

}  // namespace pinwright::ui
