#pragma once
// Every menu entry, toolbar button and pop-up entry of the main window. The
// window connects them; entries whose tool does not exist yet stay disabled.

#include "board/board_state.h"

#include <QString>

#include <array>
#include <utility>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QToolBar;

namespace pinwright::ui {

constexpr int kRecentEntries = 10;

struct BoardEntry {
    const char* caption;
    BoardKind kind;
};

inline constexpr std::array<BoardEntry, 15> kBoardEntries = {{
    {"Uno", BoardKind::Uno},           {"Due", BoardKind::Due},
    {"Papilio", BoardKind::Papilio},   {"Esplora", BoardKind::Esplora},
    {"Leonardo", BoardKind::Leonardo}, {"LilyPad", BoardKind::LilyPad},
    {"Mega", BoardKind::Mega},         {"Mega (x75%)", BoardKind::Mega75},
    {"Nano", BoardKind::Nano},         {"Uno32", BoardKind::Uno32},
    {"Yun", BoardKind::Yun},           {"Other", BoardKind::Other},
    {"Screw Terminal", BoardKind::ShieldTerminal},
    {"LCD", BoardKind::ShieldLcd},     {"LCD 8x2", BoardKind::ShieldLcd8},
}};

// The window pop-up's language entries and the table column each chooses.
struct LanguageEntry {
    const char* caption;
    int language;
};

inline constexpr std::array<LanguageEntry, 6> kLanguageEntries = {{
    {"English", 0}, {"Francais", 1}, {"Italien", 2}, {"Portuguese", 3}, {"Czech", 4}, {"Other", 9},
}};

struct MainActions {
    // File
    QAction* load = nullptr;
    QAction* edit_sketch = nullptr;
    std::array<QAction*, kRecentEntries + 1> recent{};  // entries 1..10
    QAction* close_sketch = nullptr;
    QAction* print_setup = nullptr;
    QAction* print_screen = nullptr;
    QAction* print_text = nullptr;
    QAction* open_in_text_editor = nullptr;
    QAction* open_in_ide = nullptr;
    QAction* log_errors = nullptr;
    QAction* exit = nullptr;
    // Run
    QAction* hard_reset = nullptr;
    QAction* step_into = nullptr;
    QAction* step_button = nullptr;  // the toolbar's: stops a run first
    QAction* step_over = nullptr;
    QAction* step_out = nullptr;
    QAction* run = nullptr;
    QAction* soft_reset = nullptr;
    QAction* abort = nullptr;
    QAction* update = nullptr;
    // View
    QAction* input_output = nullptr;
    QAction* subroutines = nullptr;
    QAction* unit_testing = nullptr;
    QAction* eeprom = nullptr;
    QAction* call_stack = nullptr;
    QAction* class_explorer = nullptr;
    // Hardware
    std::array<QAction*, kBoardEntries.size()> boards{};
    QActionGroup* board_group = nullptr;
    QAction* save_hardware = nullptr;
    QAction* load_hardware = nullptr;
    QAction* show_all_pins = nullptr;
    QAction* hide_all_pins = nullptr;
    // Tools
    std::array<QAction*, 4> small_tools{};  // ASCII Table, Barcode Maker, Calculator, Connectors
    QAction* logic_analyzer = nullptr;
    QAction* serial_logger = nullptr;
    QAction* serial_monitor = nullptr;
    // Trace
    QAction* trace_on = nullptr;
    QAction* trace_serial = nullptr;
    QAction* trace_spi = nullptr;
    QAction* trace_wire = nullptr;
    // Options
    QAction* library_code = nullptr;
    QAction* standard_includes = nullptr;
    QAction* avr_code = nullptr;
    QAction* no_includes = nullptr;
    QAction* board_lights = nullptr;
    QAction* variable_insight = nullptr;
    QAction* show_arduino = nullptr;
    QAction* show_variables = nullptr;
    QAction* autosize_variables = nullptr;
    QAction* autoopen_io = nullptr;
    // Help
    QAction* about = nullptr;
    QAction* show_help = nullptr;
    QAction* check_updates = nullptr;
    std::array<std::pair<QAction*, QString>, 7> web_pages{};
    // Listing pop-up
    QAction* set_next_statement = nullptr;
    QAction* breakpoint = nullptr;
    QAction* clear_breakpoints = nullptr;
    QAction* syntax_colouring = nullptr;
    QAction* line_numbers = nullptr;
    QAction* match_braces = nullptr;
    QAction* tabs_on_top = nullptr;
    QAction* find = nullptr;
    QAction* errors_enabled = nullptr;
    // Board pop-up
    QAction* arduino_on_left = nullptr;
    QAction* legend = nullptr;
    QAction* show_volts = nullptr;
    QAction* minimize = nullptr;
    // Grid pop-up entry owned here because its state is part of the layout
    QAction* undock_variables = nullptr;
    // Tab pop-up
    QAction* close_other_tabs = nullptr;
    QAction* insert_tab = nullptr;
    QAction* restore_main_tab = nullptr;
    QAction* this_is_tab = nullptr;

    // Window pop-up: the language entries in the order of kLanguageEntries
    std::array<QAction*, 6> languages{};
    QAction* save_languages = nullptr;
    QAction* read_languages = nullptr;

    // The menu bar's menus, File to Help.
    std::array<QMenu*, 8> menus{};
    QMenu* listing_menu = nullptr;
    QMenu* board_menu = nullptr;
    QMenu* tab_menu = nullptr;
    QMenu* language_menu = nullptr;
    QMenu* hardware_menu = nullptr;
};

// Builds the menu bar and the pop-up menus on the window.
void build_main_menus(QMainWindow* window, MainActions& actions);
// The toolbar's buttons; the millis box, "ms" button and "sr" combo are added by the window.
void add_toolbar_buttons(QToolBar* toolbar, const MainActions& actions);

}  // namespace pinwright::ui
