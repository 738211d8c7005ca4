#pragma once
// The main window: toolbar, the tabbed listing, the variables region, the
// board region and the status bar; every command of the menus and keys.

#include "instruments/language_table.h"
#include "ui/app_settings.h"
#include "ui/listing_state.h"
#include "ui/main_menus.h"

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class BoardView;
class CallStackWindow;
class IoWindow;
class ListingView;
class LogicAnalyzerWindow;
class SerialLoggerWindow;
class SerialMonitorWindow;
class SerialPortLink;
class SubroutinesWindow;
class UnitTestWindow;
class VariablesGrid;
class RunTimers;
struct MainSettings;

// What the command line asks for at start-up.
struct StartArguments {
    QString sketch;      // loaded instead of the remembered sketch when not empty
    QStringList boards;  // the names after each "-b="
};

struct WindowOptions {
    bool read_settings = true;   // start with the user's settings
    bool write_settings = true;  // write them on a first start and at exit
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Simulator& sim, QWidget* parent = nullptr, WindowOptions options = {});
    ~MainWindow() override;

    // The start-up sequence: settings restored (or first-start defaults
    // written), the command line applied and the remembered sketch loaded.
    void start_up(const StartArguments& arguments = {});

    // The run and step keys of every window; true when the key was a command.
    bool handle_key(QKeyEvent* event);

    // Redraws what shows the model (listing, tabs, regions).
    void refresh_listing();
    // After a visible step: listing, grid, board and status bar.
    void refresh_after_step();
    void select_line(int tab, int line);
    void show_status(int panel, const QString& text);
    // A text run control put up: kept until the next refresh after it.
    void show_model_status(int panel, const QString& text);
    QString status_text(int panel) const;

    // Commands (also reached through the menus and keys).
    void load_sketch(const QString& path);
    void step_into();
    void step_over();
    void step_out();
    void toggle_run();
    void abort_run();
    void hard_reset();
    void soft_reset();
    void toggle_breakpoint(int line);
    void set_next_statement(int line);
    void match_braces(int line);
    void choose_subroutine(int index);
    void set_arduino_on_left(bool on);
    void set_show_arduino(bool on);
    void set_minimized(bool on);
    void set_variables_docked(bool docked);
    void set_board_docked(bool docked);
    // Every caption from the language table's column (anything outside 0..9
    // is English); the language entry of the window pop-up checked.
    void apply_language(int index);
    // The same, remembered as the user's choice.
    void choose_language(int index);
    const LanguageTable& languages() const { return languages_; }

    QTabWidget* tabs() const { return tabs_; }
    ListingView* listing(int tab) const;
    int shown_tab() const;
    const MainActions& actions() const { return actions_; }
    ListingState& listing_state() { return state_; }
    RunTimers& timers() { return *timers_; }
    QSplitter* splitter() const { return splitter_; }
    QWidget* board_area() const { return board_area_; }
    QWidget* variables_area() const { return variables_area_; }
    QComboBox* subroutine_box() const { return subroutine_box_; }
    SerialMonitorWindow* serial_monitor() const { return serial_monitor_; }
    SerialLoggerWindow* serial_logger() const { return serial_logger_; }
    LogicAnalyzerWindow* logic_analyzer() const { return logic_analyzer_; }

    // A window drawn beside the main window in screenshots when it is shown.
    std::function<QWidget*()> companion_window;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Regions: a plain panel until the grid and the board widgets take their place.
    QWidget* make_board_area();
    // The Input / Output, Call Stack and Subroutines windows and their menu entries.
    void build_tool_windows();
    // The serial monitor, the serial logger and the logic analyzer.
    void build_instrument_windows();
    void refresh_tool_windows();
    QWidget* make_variables_area();
    void build_toolbar();
    void build_status_bar();
    void connect_commands();
    void connect_run_commands();
    void connect_file_commands();
    void connect_option_commands();
    void connect_listing_commands();
    void connect_layout_commands();
    void connect_language_commands();
    QString help_panel_text() const;

    // Runs a command unless a step is in progress, then shows its effect.
    void command(const std::function<void()>& work);
    void after_command();
    void sync_tabs();
    void sync_actions();
    void sync_after_reset();
    void fill_subroutine_box();
    void update_recent_menu();
    void update_status_bar();
    void update_millis_box();
    void apply_layout();
    void dock_region(QWidget* region, bool docked, const QString& title, int width_when_undocked);
    void show_listing_menu(ListingView* view, int line, const QPoint& global);
    void on_tab_changed();
    void fit_to_listing();
    bool full_speed() const;

    void restore_settings(const MainSettings& values);
    MainSettings collect_settings() const;
    void load_remembered_sketch(const QString& path);
    void open_help();
    void toggle_line_numbers();

    Simulator& sim_;
    WindowOptions options_;
    MainActions actions_;
    ListingState state_;
    LanguageTable languages_;
    RunTimers* timers_ = nullptr;

    QSplitter* splitter_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<ListingView*, kMaxTabs + 1> views_{};
    QWidget* board_area_ = nullptr;
    BoardView* board_view_ = nullptr;
    VariablesGrid* grid_ = nullptr;
    IoWindow* io_window_ = nullptr;
    CallStackWindow* call_stack_window_ = nullptr;
    SubroutinesWindow* subroutines_window_ = nullptr;
    UnitTestWindow* unit_test_window_ = nullptr;
    SerialPortLink* serial_link_ = nullptr;  // the one port, shared by monitor and logger
    SerialMonitorWindow* serial_monitor_ = nullptr;
    SerialLoggerWindow* serial_logger_ = nullptr;
    LogicAnalyzerWindow* logic_analyzer_ = nullptr;
    QWidget* variables_area_ = nullptr;
    std::function<void()> refresh_board_;
    std::function<void()> refresh_variables_;
    QLabel* status_[5] = {};
    QString panel1_text_;
    std::array<bool, 5> status_from_model_{};
    QLineEdit* millis_box_ = nullptr;
    QToolButton* ms_button_ = nullptr;
    QComboBox* subroutine_box_ = nullptr;
    QToolBar* toolbar_ = nullptr;

    int popup_line_ = -1;
    int listing_width_ = 370;
    int variables_width_ = 200;
    int board_width_ = kBoardAreaWidth;
    bool variables_docked_ = true;
    bool board_docked_ = true;
    bool started_ = false;
    bool syncing_tabs_ = false;
    std::string reset_signature_;
    QString skin_;
    // Values of windows not part of this one, carried from start-up to exit.
    QRect kept_call_stack_{100, 100, 300, 300};
    bool kept_call_stack_visible_ = false;
    QString kept_font_type_;
    int kept_font_size_ = 10;
    QString find_text_;
    QString var_mode_ = "Decimal";
};

}  // namespace pinwright::ui
