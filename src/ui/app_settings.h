#pragma once
// The settings the main window keeps between runs, read with sane defaults
// for missing or damaged values, and the defaults written on a first start.

#include "board/board_state.h"
#include "runtime/serial_state.h"
#include "ui/listing_state.h"

#include <QRect>
#include <QString>

#include <array>

class QSettings;

namespace pinwright::ui {

constexpr int kDefaultAutoStep = 5;
// Wide enough for the board view with the indicators right of the picture
// and a scroll bar for the tall boards.
constexpr int kBoardAreaWidth = 452;
// The variables grid's columns until the user widens them: all five fit the
// grid's default width beside its scroll bar.
constexpr std::array<int, 5> kDefaultGridColumns{25, 22, 110, 96, 60};

struct MainSettings {
    bool base_key_exists = false;

    QRect geometry{60, 40, 1360, 800};
    int splitter = 540;   // the listing's width
    int variables = 330;  // the grid's width
    std::array<int, 5> var_columns = kDefaultGridColumns;
    QRect call_stack{100, 100, 300, 300};
    bool call_stack_visible = false;

    QString file_name;
    std::array<QString, 11> recent;  // 1..10 used

    bool swap = false;  // "Arduino on Left"
    int auto_step_ms = kDefaultAutoStep;
    bool line_numbers = false;
    bool show_volts = false;
    bool log_errors = false;
    bool trace = false;
    bool legend = false;
    bool syntax_colouring = true;
    QString font_type;
    int font_size = 10;
    BoardKind board = BoardKind::Uno;
    bool watch = false;
    QString skin;
    bool minimize = false;
    bool tabs_on_top = true;
    QString hardware_other;
    QString library_directory;
    bool library_code = false;
    bool standard_includes = false;
    bool avr_code = false;
    bool no_includes = false;
    bool board_leds = true;
    bool variable_insight = true;
    bool show_arduino = true;
    bool show_variables = true;
    bool undock_variables = false;
    bool resize_variables = false;
    bool autoopen_io = true;
    bool trace_serial = false;
    bool trace_spi = false;
    bool trace_wire = false;
    QString find_text;
    QString var_mode = "Decimal";

    // Kept under "Edit": the run delay, the text begin puts in a serial
    // input box, the language and the syntax colours.
    QString serial_input = kDefaultSerialIndata;
    int language = 0;  // the language table's column
    SyntaxPalette palette;
};

// Reads the base values and the editor's run delay and colours.
MainSettings read_main_settings(QSettings& settings);
// Writes every base value; the editor's values are its own and not written here.
void write_main_settings(QSettings& settings, const MainSettings& values);
// A first start: the tool windows' groups with their defaults.
void write_first_start_defaults(QSettings& settings);

// 0xBBGGRR as stored, and back.
int stored_colour(const QColor& colour);
QColor colour_from_stored(int value);

}  // namespace pinwright::ui
