/*
 * Builds every QAction of the main window once and stores each pointer in a MainActions struct,
 * which the window later connects and keeps in step with the model. build_main_menus fills the
 * menu bar in the order File, Run, View, Hardware, Tools, Trace, Options, Help, keeping each menu
 * in menus[0..7], and then creates four pop-up menus owned by the window. Several pop-ups reuse
 * actions already made for the bar (edit_sketch, show_arduino, load, input_output, the boards), so
 * the bar builders must run first or those pop-ups would add null actions. add_toolbar_buttons
 * reads the same struct, so it needs build_main_menus to have run.
 */
#include "ui/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace pinwright::ui {

namespace {

// Appends a caption to the end of menu; QMenu::addAction creates the action with the menu as its
// parent, so no owner is passed here. A disabled entry still exists and can be connected or
// enabled later.
QAction* entry(QMenu* menu, const QString& caption, bool enabled = true)
{
    QAction* action = menu->addAction(caption);
    action->setEnabled(enabled);
    return action;
}

// Same as entry but checkable, with its first check state set before anything is connected to it.
QAction* check_entry(QMenu* menu, const QString& caption, bool checked = false, bool enabled = true)
{
    QAction* action = entry(menu, caption, enabled);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Entries of tools that are not part of the program yet.
QAction* absent(QMenu* menu, const QString& caption)
{
    // Built anyway so that every MainActions pointer is valid and can be connected or enabled
    // later.
    return entry(menu, caption, false);
}

void build_file_menu(QMenuBar* bar, MainActions& a)
{
    QMenu* file = bar->addMenu("File");
    // menus[] follows the bar's order: File is 0 and Help is 7.
    a.menus[0] = file;
    a.load = entry(file, "Load Sketch (F4)");
    a.load->setIconText("Load");
    a.edit_sketch = absent(file, "Edit Sketch (F6)");
    a.edit_sketch->setIconText("Edit");
    QMenu* recent = file->addMenu("Recent Sketches");
    // recent has kRecentEntries + 1 slots and slot 0 is never filled, so slots 1..10 line up with
    // the one-based RecentFiles list that update_recent_menu reads. The __SketchN caption is the
    // same one update_recent_menu shows for an empty slot.
    for (int slot = 1; slot <= kRecentEntries; ++slot) a.recent[slot] = entry(recent, QString("__Sketch%1").arg(slot));
    a.close_sketch = entry(file, "Close Sketch");
    file->addSeparator();
    a.print_setup = absent(file, "Print &Setup");
    a.print_screen = absent(file, "&Print Screen");
    a.print_text = absent(file, "Print &Text");
    file->addSeparator();
    a.open_in_text_editor = entry(file, "Open Sketch in Notepad");
    a.open_in_ide = entry(file, "Open Sketch in Arduino IDE");
    a.log_errors = check_entry(file, "Log Errors");
    file->addSeparator();
    a.exit = entry(file, "Exit");
}

// owner parents the actions that no menu holds, so they are deleted with the window.
void build_run_menu(QMenuBar* bar, MainActions& a, QObject* owner)
{
    QMenu* run = bar->addMenu("Run");
    a.menus[1] = run;
    a.hard_reset = entry(run, "Hard Reset (F2)");
    a.hard_reset->setIconText("HardReset (F2)");
    a.hard_reset->setToolTip("Hard Reset F2 (Reload Files)");
    a.step_into = entry(run, "Step Into (F7)");
    a.step_over = entry(run, "Step Over (F8)");
    a.step_out = entry(run, "Step Out Of (Sh F8)");
    a.run = check_entry(run, "Run (F9)");
    a.run->setIconText("Run");
    a.run->setToolTip("Run F9");
    a.soft_reset = entry(run, "Soft Reset (F11)");
    a.soft_reset->setIconText("Reset");
    // step_button, abort and update are in no menu. They are parented to owner so that Qt owns
    // them, and they appear only on the toolbar.
    a.step_button = new QAction("Step Into (F7)", owner);
    a.step_button->setToolTip("Step into F7");
    a.abort = new QAction("Abort", owner);
    a.update = new QAction("Update", owner);
}

void build_view_menu(QMenuBar* bar, MainActions& a)
{
    QMenu* view = bar->addMenu("View");
    a.menus[2] = view;
    a.input_output = absent(view, "Input/Output (F5)");
    a.input_output->setIconText("Input/Output");
    a.subroutines = absent(view, "SubRoutines/Interrupts");
    a.eeprom = absent(view, "EEPROM");
    a.call_stack = absent(view, "Call Stack");
    a.class_explorer = absent(view, "Class Explorer");
}

void build_hardware_menu(QMenuBar* bar, MainActions& a, QObject* owner)
{
    QMenu* hardware = bar->addMenu("Hardware");
    a.menus[3] = hardware;
    a.hardware_menu = hardware;
    a.board_group = new QActionGroup(owner);
    // ExclusiveOptional allows at most one board to be checked but also allows none. sync_actions
    // relies on this to uncheck every board when the model says no entry is checked.
    a.board_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (std::size_t i = 0; i < kBoardEntries.size(); ++i) {
        // a.boards[i] lines up with kBoardEntries[i]. The first check state is chosen by kind
        // rather than position, so only the Uno entry starts checked.
        a.boards[i] = check_entry(hardware, kBoardEntries[i].caption, kBoardEntries[i].kind == BoardKind::Uno);
        a.board_group->addAction(a.boards[i]);
    }
    hardware->addSeparator();
    a.save_hardware = entry(hardware, "Save Hardware Settings");
    a.load_hardware = entry(hardware, "Load hardware Settings");
    hardware->addSeparator();
    a.show_all_pins = entry(hardware, "Show All Pins");
    a.hide_all_pins = entry(hardware, "Hide All Pins");
}

void build_tools_and_trace(QMenuBar* bar, MainActions& a)
{
    QMenu* tools = bar->addMenu("Tools");
    a.menus[4] = tools;
    const char* small_tools[] = {"ASCII Table", "Barcode Maker", "Calculator", "Connectors"};
    // The loop count is taken from the struct's array, which has 4 slots, so the local caption
    // list must hold at least that many names.
    for (std::size_t i = 0; i < a.small_tools.size(); ++i) a.small_tools[i] = absent(tools, small_tools[i]);
    a.logic_analyzer = entry(tools, "Logic Analyzer");
    a.serial_logger = entry(tools, "Serial Logger");
    a.serial_monitor = entry(tools, "Serial Monitor");
    a.unit_testing = absent(tools, "Unit Testing");
    QMenu* trace = bar->addMenu("Trace");
    a.menus[5] = trace;
    a.trace_on = check_entry(trace, "Trace On");
    a.trace_serial = check_entry(trace, "Serial.Write");
    a.trace_spi = check_entry(trace, "SPI.txfer");
    a.trace_wire = check_entry(trace, "Wire.send");
}

void build_options_menu(QMenuBar* bar, MainActions& a)
{
    QMenu* options = bar->addMenu("Options");
    a.menus[6] = options;
    a.library_code = check_entry(options, "Library Code");
    a.standard_includes = check_entry(options, "Standard Includes");
    a.avr_code = check_entry(options, "avr/file.h code");
    a.no_includes = check_entry(options, "No Include Files");
    options->addSeparator();
    a.board_lights = check_entry(options, "Board Lights", true);
    a.variable_insight = check_entry(options, "Variable Insight", true);
    a.show_arduino = check_entry(options, "Show Arduino", true);
    a.show_variables = check_entry(options, "Show Variables", true);
    a.autosize_variables = check_entry(options, "Autosize Variable Area");
    a.autoopen_io = check_entry(options, "AutoOpen Input/Output", true);
}

void build_help_menu(QMenuBar* bar, MainActions& a)
{
    QMenu* help = bar->addMenu("Help");
    a.menus[7] = help;
    a.about = absent(help, "About");
    a.show_help = entry(help, "Show Help F1");
    a.check_updates = absent(help, "Check For Updates");
    help->addSeparator();
    // Each Help page pairs its entry with the address to open. The loop below is bounded by
    // web_pages, which has 7 slots and so matches the seven pairs here.
    const std::pair<const char*, const char*> pages[] = {
        {"Buy a Real Arduino", "https://store.arduino.cc/"},
        {"Training Videos", "https://www.youtube.com/results?search_query=arduino+tutorial"},
        {"Arduino Reference", "https://www.arduino.cc/reference/en/"},
        {"Arduino Uno", "https://docs.arduino.cc/hardware/uno-rev3/"},
        {"Arduino Due", "https://docs.arduino.cc/hardware/due/"},
        {"Arduino Leonardo", "https://docs.arduino.cc/hardware/leonardo/"},
        {"Arduino Mega", "https://docs.arduino.cc/hardware/mega-2560/"},
    };
    for (std::size_t i = 0; i < a.web_pages.size(); ++i)
        a.web_pages[i] = {entry(help, pages[i].first), QString(pages[i].second)};
}

void build_listing_menu(QMainWindow* window, MainActions& a)
{
    // The pop-ups are not on the bar; the window owns them. edit_sketch is the same action as in
    // File, so it is disabled here too.
    QMenu* menu = new QMenu(window);
    a.listing_menu = menu;
    menu->addAction(a.edit_sketch);
    a.set_next_statement = entry(menu, "Set Next Statement");
    a.breakpoint = entry(menu, "Breakpoint");
    a.clear_breakpoints = entry(menu, "Clear All Breakpoints");
    menu->addSeparator();
    a.syntax_colouring = check_entry(menu, "Syntax Colouring (+Reset)");
    a.line_numbers = check_entry(menu, "View Line Numbers");
    a.match_braces = check_entry(menu, "Match Braces");
    a.tabs_on_top = check_entry(menu, "Tabs on top", true);
    a.find = absent(menu, "Find F3");
    // show_arduino is the Options entry itself, so checking it in either menu checks it in both.
    menu->addAction(a.show_arduino);
    a.errors_enabled = check_entry(menu, "Errors Enabled", true);
}

void build_board_menu(QMainWindow* window, MainActions& a)
{
    QMenu* menu = new QMenu(window);
    a.board_menu = menu;
    a.arduino_on_left = check_entry(menu, "Arduino on Left");
    // Legend starts unchecked and disabled; make_board_area enables it once a board view exists to
    // draw it.
    a.legend = check_entry(menu, "Legend", false, false);
    a.show_volts = check_entry(menu, "Show Volts");
    a.minimize = check_entry(menu, "Minimize");
    menu->addSeparator();
    menu->addAction(a.load);
    menu->addAction(a.input_output);
    QMenu* boards = menu->addMenu("Boards");
    // The Boards submenu holds the Hardware menu's own actions, so it shares their exclusive group
    // and check states.
    for (QAction* board : a.boards) boards->addAction(board);
    // This entry goes into no menu built here. The window owns it, and it starts checkable and
    // unchecked.
    a.undock_variables = new QAction("Allow Undock/Dock", window);
    a.undock_variables->setCheckable(true);
}

void build_tab_and_language_menus(QMainWindow* window, MainActions& a)
{
    a.tab_menu = new QMenu(window);
    a.close_other_tabs = entry(a.tab_menu, "Close All Other Tabs");
    a.insert_tab = entry(a.tab_menu, "Insert Tab");
    a.restore_main_tab = entry(a.tab_menu, "Restore Main tab");
    a.this_is_tab = entry(a.tab_menu, "This is Tab");
    a.language_menu = new QMenu(window);
    for (std::size_t i = 0; i < kLanguageEntries.size(); ++i)
        a.languages[i] = check_entry(a.language_menu, kLanguageEntries[i].caption, kLanguageEntries[i].language == 0);
    a.language_menu->addSeparator();
    a.save_languages = entry(a.language_menu, "Save to Languages.txt");
    a.read_languages = entry(a.language_menu, "Read from Languages.txt");
}

}  // namespace

// The order of calls matters: the pop-up builders reuse actions stored by the bar builders, and
// the Run and Hardware builders need window to parent the actions and the group that no menu owns.
void build_main_menus(QMainWindow* window, MainActions& actions)
{
    QMenuBar* bar = window->menuBar();
    build_file_menu(bar, actions);
    build_run_menu(bar, actions, window);
    build_view_menu(bar, actions);
    build_hardware_menu(bar, actions, window);
    build_tools_and_trace(bar, actions);
    build_options_menu(bar, actions);
    build_help_menu(bar, actions);
    build_listing_menu(window, actions);
    build_board_menu(window, actions);
    build_tab_and_language_menus(window, actions);
}

void add_toolbar_buttons(QToolBar* toolbar, const MainActions& a)
{
    // The buttons are the very action objects the menus hold, so enabling, checking or renaming
    // one (as sync_actions does with run) changes both. edit_sketch therefore shows as a disabled
    // button.
    for (QAction* action : {a.load, a.edit_sketch, a.hard_reset, a.step_button, a.run, a.soft_reset, a.abort})
        toolbar->addAction(action);
}

}  // namespace pinwright::ui
