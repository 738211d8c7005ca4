/*
 * Reads and writes the main window's settings through QSettings. Tables of keys paired with member
 * pointers let reading and writing walk the same lists of flags, colours and boards. Each number
 * read is checked against a range and falls back to the current value when it is missing, not a
 * number or out of range. Flags accept a stored bool or the text true/false/1/0. Colours are kept
 * as one integer with red in the low byte. write_first_start_defaults fills the Sim, SerialIO and
 * Edit groups with fixed starting values.
 */
#include "ui/app_settings.h"

#include <QSettings>

#include <algorithm>
#include <utility>

namespace pinwright::ui {

namespace {

constexpr int kMaxCoordinate = 20000;

// A missing key or text that is not a number fails toInt and yields the fallback. A value outside
// [low, high] does too: a stored width of 50 against a low of 100 gives the fallback.
int read_int(QSettings& s, const QString& key, int fallback, int low, int high)
{
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

// Values that arrive as text are trimmed and lowercased, so " TRUE " reads as true. A missing key
// gives an empty string and thus the fallback.
bool read_bool(QSettings& s, const QString& key, bool fallback)
{
    const QVariant value = s.value(key);
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return fallback;
}

// The boards as stored, in the order the first set flag is looked for.
const std::array<std::pair<const char*, BoardKind>, 14> kBoardKeys = {{
    {"Uno", BoardKind::Uno},         {"Due", BoardKind::Due},
    {"Papilio", BoardKind::Papilio}, {"Esplora", BoardKind::Esplora},
    {"Leonardo", BoardKind::Leonardo}, {"LilyPad", BoardKind::LilyPad},
    {"Mega", BoardKind::Mega},       {"Mega75", BoardKind::Mega75},
    {"Nano", BoardKind::Nano},       {"LCD", BoardKind::ShieldLcd},
    {"LCD8", BoardKind::ShieldLcd8}, {"Screw", BoardKind::ShieldTerminal},
    {"Uno32", BoardKind::Uno32},     {"Other", BoardKind::Other},
}};

// The member pointer lets one loop in read_main_settings and one in write_main_settings handle
// every flag by its key.
struct FlagKey {
    const char* key;
    bool MainSettings::*field;
};

const FlagKey kFlagKeys[] = {
    {"Swap", &MainSettings::swap},
    {"Line Numbers", &MainSettings::line_numbers},
    {"Show Volts", &MainSettings::show_volts},
    {"Log Errors", &MainSettings::log_errors},
    {"Trace", &MainSettings::trace},
    {"Legend", &MainSettings::legend},
    {"Syntax Colouring", &MainSettings::syntax_colouring},
    {"Watch", &MainSettings::watch},
    {"Minimize", &MainSettings::minimize},
    {"Tabs on Top", &MainSettings::tabs_on_top},
    {"Library Code", &MainSettings::library_code},
    {"Standard Includes", &MainSettings::standard_includes},
    {"AVR/File.h", &MainSettings::avr_code},
    {"No Includes", &MainSettings::no_includes},
    {"Board Leds", &MainSettings::board_leds},
    {"Variable Insight", &MainSettings::variable_insight},
    {"Show Arduino", &MainSettings::show_arduino},
    {"Show Variables", &MainSettings::show_variables},
    {"Undock Variables", &MainSettings::undock_variables},
    {"Resize Variables", &MainSettings::resize_variables},
    {"AutoOpen IO", &MainSettings::autoopen_io},
    {"Trace Serial", &MainSettings::trace_serial},
    {"Trace SPI", &MainSettings::trace_spi},
    {"Trace Wire", &MainSettings::trace_wire},
    {"CallStack Visible", &MainSettings::call_stack_visible},
};

// Pairs a stored key with a palette member, so the colour loops need no per-colour code.
struct ColourKey {
    const char* key;
    QColor SyntaxPalette::*field;
};

const ColourKey kColourKeys[] = {
    {"Color Comment", &SyntaxPalette::comment},   {"Color Hash", &SyntaxPalette::preprocessor},
    {"Color Declare", &SyntaxPalette::declaration}, {"Color Sr", &SyntaxPalette::subroutine},
    {"Color Const", &SyntaxPalette::constant},    {"Color Object", &SyntaxPalette::object},
};

// Each field falls back on its own. Width and height must be at least 100, and left and top must
// lie within ±kMaxCoordinate.
QRect read_rect(QSettings& s, const QString& prefix, const QRect& fallback)
{
    return {read_int(s, prefix + "Left", fallback.x(), -kMaxCoordinate, kMaxCoordinate),
            read_int(s, prefix + "Top", fallback.y(), -kMaxCoordinate, kMaxCoordinate),
            read_int(s, prefix + "Width", fallback.width(), 100, kMaxCoordinate),
            read_int(s, prefix + "Height", fallback.height(), 100, kMaxCoordinate)};
}

void write_rect(QSettings& s, const QString& prefix, const QRect& rect)
{
    s.setValue(prefix + "Left", rect.x());
    s.setValue(prefix + "Top", rect.y());
    s.setValue(prefix + "Width", rect.width());
    s.setValue(prefix + "Height", rect.height());
}

// The Edit keys are read whether or not the main keys exist. Each colour's fallback is the
// palette's current colour, encoded the way it is stored.
void read_editor_values(QSettings& s, MainSettings& v)
{
    s.beginGroup("Edit");
    v.auto_step_ms = read_int(s, "AutoStep time", kDefaultAutoStep, 0, 9999);
    v.serial_input = s.value("Serial Input", v.serial_input).toString();
    v.language = read_int(s, "Language", 0, 0, 9);
    for (const ColourKey& colour : kColourKeys) {
        const QColor fallback = v.palette.*colour.field;
        v.palette.*colour.field = colour_from_stored(read_int(s, colour.key, stored_colour(fallback), 0, 0xFFFFFF));
    }
    s.endGroup();
}

}  // namespace

// Red 0x12, green 0x34 and blue 0x56 give 0x563412, with blue in the high byte.
int stored_colour(const QColor& colour)
{
    return colour.blue() * 65536 + colour.green() * 256 + colour.red();
}

// The inverse of stored_colour: 0x563412 gives back red 0x12, green 0x34, blue 0x56. Bits above 24
// are dropped.
QColor colour_from_stored(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

MainSettings read_main_settings(QSettings& s)
{
    MainSettings v;
    // When the current group holds no keys, only the Edit values are read, and every other field
    // keeps its default.
    v.base_key_exists = !s.childKeys().isEmpty();
    read_editor_values(s, v);
    if (!v.base_key_exists) return v;

    v.geometry = read_rect(s, "", v.geometry);
    v.splitter = read_int(s, "Splitter", v.splitter, 0, kMaxCoordinate);
    v.variables = read_int(s, "Variables", v.variables, 0, kMaxCoordinate);
    for (int column = 0; column < 5; ++column)
        v.var_columns[column] = read_int(s, QString("Var Column%1").arg(column + 1), v.var_columns[column], 0, 2000);
    v.call_stack = read_rect(s, "CallStack ", v.call_stack);
    v.file_name = s.value("File Name").toString();
    // Recent slots are indexed 1 to 10, matching the key names Recent1 to Recent10.
    for (int slot = 1; slot <= 10; ++slot) v.recent[slot] = s.value(QString("Recent%1").arg(slot)).toString();
    for (const FlagKey& flag : kFlagKeys) v.*flag.field = read_bool(s, flag.key, v.*flag.field);
    v.font_type = s.value("Font Type").toString();
    v.font_size = read_int(s, "Font Size", v.font_size, 4, 72);
    // The first board in kBoardKeys whose flag is true wins. When none is set, the default board
    // stays.
    for (const auto& [key, kind] : kBoardKeys)
        if (read_bool(s, key, false)) {
            v.board = kind;
            break;
        }
    v.skin = s.value("Skin").toString();
    v.hardware_other = s.value("Hardware Other").toString();
    v.library_directory = s.value("Library Directory").toString();
    v.find_text = s.value("Find F3").toString();
    const QString mode = s.value("VarMode").toString();
    // Any text other than the four mode names leaves the default var_mode.
    if (mode == "Binary" || mode == "Decimal" || mode == "Hex" || mode == "Char") v.var_mode = mode;
    return v;
}

void write_main_settings(QSettings& s, const MainSettings& v)
{
    write_rect(s, "", v.geometry);
    s.setValue("Splitter", v.splitter);
    s.setValue("Variables", v.variables);
    for (int column = 0; column < 5; ++column) s.setValue(QString("Var Column%1").arg(column + 1), v.var_columns[column]);
    write_rect(s, "CallStack ", v.call_stack);
    s.setValue("File Name", v.file_name);
    for (int slot = 1; slot <= 10; ++slot) s.setValue(QString("Recent%1").arg(slot), v.recent[slot]);
    for (const FlagKey& flag : kFlagKeys) s.setValue(flag.key, v.*flag.field);
    s.setValue("Auto Step ms", v.auto_step_ms > 0 ? v.auto_step_ms : kDefaultAutoStep);
    s.setValue("Font Type", v.font_type);
    s.setValue("Font Size", v.font_size);
    // Every board key is written, true only for the selected board, so a later read finds exactly
    // that one.
    for (const auto& [key, kind] : kBoardKeys) s.setValue(key, kind == v.board);
    s.setValue("Skin", v.skin);
    s.setValue("Hardware Other", v.hardware_other);
    s.setValue("Library Directory", v.library_directory);
    s.setValue("Find F3", v.find_text);
    s.setValue("VarMode", v.var_mode);
    // sync flushes the values to storage at once instead of waiting for QSettings to do it later.
    s.sync();
}

void write_first_start_defaults(QSettings& s)
{
    const MainSettings defaults;
    s.beginGroup("Sim");
    // The simulation window is placed 10 pixels to the right of the default main window, at the
    // same top.
    write_rect(s, "FSimulation.", QRect(defaults.geometry.right() + 10, defaults.geometry.y(), 420, 600));
    for (int pane = 1; pane <= 5; ++pane) s.setValue(QString("ListBox%1.Height").arg(pane), 100);
    for (int input = 0; input <= 15; ++input) s.setValue(QString("Analog%1").arg(input), 0);
    s.endGroup();

    s.beginGroup("SerialIO");
    write_rect(s, "", QRect(120, 120, 500, 400));
    const std::pair<const char*, QVariant> serial[] = {
        {"Parity", 0},         {"DataBits", 8},      {"StopBits", 1},         {"Baud", 9600},
        {"COM", 1},            {"Line End", 0},      {"AutoScroll", true},    {"Echo", false},
        {"Hex Write", false},  {"Hex Read", false},  {"Unreadable", false},   {"Receive Data to Sim", false},
        {"Bluegiga", false},
    };
    for (const auto& [key, value] : serial) s.setValue(key, value);
    s.endGroup();

    s.beginGroup("Edit");
    const std::pair<const char*, QVariant> edit[] = {
        {"Skin", 29}, {"Font", "Courier New"}, {"Font Size", 18}, {"LibDir", "./Libraries"},
        {"Language", 0}, {"Serial Input", kDefaultSerialIndata}, {"AutoStep time", kDefaultAutoStep}, {"Invert", false},
    };
    for (const auto& [key, value] : edit) s.setValue(key, value);
    // The colours are stored from a default palette in the same encoding that read_editor_values
    // decodes.
    for (const ColourKey& colour : kColourKeys) s.setValue(colour.key, stored_colour(defaults.palette.*colour.field));
    s.endGroup();
    s.sync();
}

}  // namespace pinwright::ui
