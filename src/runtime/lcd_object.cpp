// The LCD object: declarations, methods, the text view pane and the picture.

#include "runtime/lcd_object.h"

#include "board/pin_levels.h"
#include "board/port_panes.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "runtime/io_internal.h"
#include "runtime/library_objects.h"
#include "runtime/serial_output.h"
#include "source/string_pool.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pinwright {

namespace {

// The library-object slot the LCD claims; its name is used in every message.
constexpr int kLcdSlot = 11;
// The mode configure_pin gives each pin the LCD constructor names.
constexpr int kOutputMode = 1;
constexpr int kFullBacklight = 100;

// One LCD method call, taken apart.
struct LcdCall {
    std::string name;    // the object's name
    std::string method;  // ".print"
    ArgSplit args;

    // Callers check the count first; k is not checked here.
    const std::string& arg(int k) const { return args.args[static_cast<std::size_t>(k)]; }
};

using LcdMethod = std::int64_t (*)(Simulator& sim, const LcdCall& call);

const std::string& lcd_name(const Simulator& sim) { return sim.library_objects.slot(kLcdSlot).name; }

// Null while the stored pane index is not valid, as before begin or init has opened one.
PortPane* text_view(Simulator& sim)
{
    const int pane = sim.lcd.pane;
    return PortPanes::valid(pane) ? &sim.panes.pane[static_cast<std::size_t>(pane)] : nullptr;
}

// The text view: each row's text, then the line that shows the cursor under it.
void refresh_text_view(Simulator& sim)
{
    PortPane* pane = text_view(sim);
    if (pane == nullptr) return;
    const LcdState& lcd = sim.lcd.display;
    // The pane is rebuilt whole on every change, two lines per row, so a 2-row display gives four
    // lines. With the display off, the text lines are empty and lcd_cursor_line gives spaces.
    pane->lines.clear();
    for (int row = 0; row < lcd.rows; ++row) {
        pane->lines.push_back(lcd.display_on ? lcd_row_text(lcd, row) : std::string());
        pane->lines.push_back(lcd_cursor_line(lcd, row));
    }
    pane->black_on_white = lcd.display_on;
    pane->dropped_lines = 0;
    pane->selected_line = -1;
}

void open_text_view(Simulator& sim)
{
    // If no valid pane comes back, sim.lcd.pane keeps its old value and nothing is shown.
    const int pane = open_port_pane(sim, sim.lcd.pane);
    if (!PortPanes::valid(pane)) return;
    sim.lcd.pane = pane;
    PortPane& view = sim.panes.pane[static_cast<std::size_t>(pane)];
    const LcdState& lcd = sim.lcd.display;
    char caption[160];
    // snprintf truncates an overlong object name to fit the 160-byte caption.
    std::snprintf(caption, sizeof caption, "LCD \"%s\" %d chars x %d rows", lcd_name(sim).c_str(), lcd.columns,
                  lcd.rows);
    view.caption = caption;
    view.input_shown = false;
    view.shown = true;
    auto_show(sim);
}

bool count_is(Simulator& sim, const LcdCall& call, int expected)
{
    // Reports, for example, "Sketch Error - lcd.setCursor needs 2 parameters - has 1", and the
    // false result makes the method do nothing.
    if (call.args.count == expected) return true;
    report_error(sim, "Sketch Error - " + call.name + call.method + " needs " + std::to_string(expected) +
                          " parameters - has " + std::to_string(call.args.count));
    return false;
}

std::int64_t argument(Simulator& sim, const LcdCall& call, int k) { return evaluate_argument(sim, call.arg(k)); }

// The bytes the board's print sends for an argument text.
bool print_bytes(Simulator& sim, const LcdCall& call, std::string& bytes)
{
    std::string text = call.args.count > 0 ? call.arg(0) : std::string();
    // A second argument, such as a base, is joined back with its comma so format_print_value sees
    // print(value, format) whole; further arguments are ignored.
    if (call.args.count >= 2) text += "," + call.arg(1);
    const int level = sim.blocks.BlockLevel;
    const std::string formatted = format_print_value(sim, text);
    // The argument called a sketch function: the statement runs again with its value.
    if (sim.blocks.BlockLevel != level) return false;
    bytes = unescaped_bytes(restore_literals(sim, formatted, true, false));
    return true;
}

std::int64_t put_bytes(Simulator& sim, std::string_view bytes)
{
    // The view is refreshed once after all the bytes, and the byte count becomes print's result.
    for (const char c : bytes) lcd_put(sim.lcd.display, static_cast<unsigned char>(c));
    refresh_text_view(sim);
    return static_cast<std::int64_t>(bytes.size());
}

std::int64_t begin_display(Simulator& sim, std::int64_t columns, std::int64_t rows)
{
    // The display is reset before the view opens, so the caption shows the clamped size.
    lcd_begin(sim.lcd.display, columns, rows);
    open_text_view(sim);
    refresh_text_view(sim);
    return 0;
}

std::int64_t begin(Simulator& sim, const LcdCall& call)
{
    // An I2C display's begin() with no arguments takes the size given to its constructor.
    if (sim.lcd.i2c && call.args.count == 0) return begin_display(sim, sim.lcd.i2c_columns, sim.lcd.i2c_rows);
    // Two or three arguments are accepted, and the third is never read; any other count is
    // reported as needing 2.
    if (call.args.count < 2 || call.args.count > 3) {
        count_is(sim, call, 2);
        return 0;
    }
    // Columns goes into a local first so that it is evaluated before rows, since C++ leaves the
    // order of call arguments unspecified.
    const std::int64_t columns = argument(sim, call, 0);
    return begin_display(sim, columns, argument(sim, call, 1));
}

std::int64_t init(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 0)) return 0;
    return begin_display(sim, sim.lcd.i2c_columns, sim.lcd.i2c_rows);
}

std::int64_t print(Simulator& sim, const LcdCall& call)
{
    std::string bytes;
    if (!print_bytes(sim, call, bytes)) return 0;
    return put_bytes(sim, bytes);
}

// The board's println sends CR LF after the text; the display shows them as
// the custom glyphs 5 and 2 like any other code below 16.
std::int64_t println(Simulator& sim, const LcdCall& call)
{
    std::string bytes;
    if (!print_bytes(sim, call, bytes)) return 0;
    return put_bytes(sim, bytes + "\r\n");
}

std::int64_t write(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 1)) return 0;
    // Only the low byte is written: write(321) puts code 65.
    const std::int64_t code = argument(sim, call, 0);
    // A text argument writes its characters.
    if (sim.registers.ResultType == 7) return put_bytes(sim, unescaped_bytes(sim.registers.TextResult));
    return put_bytes(sim, std::string(1, static_cast<char>(code & 0xFF)));
}

std::int64_t clear(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 0)) return 0;
    lcd_clear(sim.lcd.display);
    refresh_text_view(sim);
    return 0;
}

std::int64_t home(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 0)) return 0;
    lcd_home(sim.lcd.display);
    refresh_text_view(sim);
    return 0;
}

std::int64_t set_cursor(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 2)) return 0;
    const std::int64_t column = argument(sim, call, 0);
    lcd_set_cursor(sim.lcd.display, column, argument(sim, call, 1));
    refresh_text_view(sim);
    return 0;
}

std::int64_t create_char(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 2)) return 0;
    const std::int64_t location = argument(sim, call, 0);
    const std::string array = trim(call.arg(1));
    GlyphRows rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<std::uint8_t>(evaluate_argument(sim, array + "[" + std::to_string(i) + "]") & 0xFF);
    lcd_create_char(sim.lcd.display, location, rows);
    refresh_text_view(sim);
    return 0;
}

// The switches that take no argument, by method.
struct Switch {
    std::string_view method;
    void (*apply)(LcdState& lcd);
};

// Each entry changes state and takes no argument; run_switch checks the count and refreshes the
// text view.
constexpr std::array<Switch, 14> kSwitches = {{
    {".cursor", [](LcdState& lcd) { lcd.cursor_shown = true; }},
    {".noCursor", [](LcdState& lcd) { lcd.cursor_shown = false; }},
    {".blink", [](LcdState& lcd) { lcd.blink = lcd.blink_phase = true; }},
    {".noBlink", [](LcdState& lcd) { lcd.blink = lcd.blink_phase = false; }},
    {".display", [](LcdState& lcd) { lcd.display_on = true; }},
    {".noDisplay", [](LcdState& lcd) { lcd.display_on = false; }},
    {".autoscroll", [](LcdState& lcd) { lcd.autoscroll = true; }},
    {".noAutoscroll", [](LcdState& lcd) { lcd.autoscroll = false; }},
    {".leftToRight", [](LcdState& lcd) { lcd.right_to_left = false; }},
    {".rightToLeft", [](LcdState& lcd) { lcd.right_to_left = true; }},
    {".scrollDisplayLeft", [](LcdState& lcd) { lcd_scroll(lcd, 1); }},
    {".scrollDisplayRight", [](LcdState& lcd) { lcd_scroll(lcd, -1); }},
    {".noBacklight", [](LcdState& lcd) { lcd.backlight = 0; }},
    {".off", [](LcdState& lcd) { lcd.display_on = false; lcd.backlight = 0; }},
}};

// backlight(): full; backlight(percent) dims; setBacklight(0) is off, anything else on.
std::int64_t backlight(Simulator& sim, const LcdCall& call)
{
    if (call.args.count > 1) {
        count_is(sim, call, 1);
        return 0;
    }
    const std::int64_t percent = call.args.count == 0 ? kFullBacklight : argument(sim, call, 0);
    // Out-of-range percents are clamped: 150 gives 100 and -5 gives 0. The text view is not
    // refreshed, since the backlight only scales the picture's colours.
    sim.lcd.display.backlight = static_cast<int>(std::clamp<std::int64_t>(percent, 0, kFullBacklight));
    return 0;
}

std::int64_t set_backlight(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 1)) return 0;
    sim.lcd.display.backlight = argument(sim, call, 0) != 0 ? kFullBacklight : 0;
    return 0;
}

std::int64_t on(Simulator& sim, const LcdCall& call)
{
    if (!count_is(sim, call, 0)) return 0;
    sim.lcd.display.display_on = true;
    sim.lcd.display.backlight = kFullBacklight;
    refresh_text_view(sim);
    return 0;
}

struct MethodEntry {
    std::string_view name;
    LcdMethod method;
};

// Searched before kSwitches; a method in neither table is reported as undefined.
constexpr std::array<MethodEntry, 12> kMethods = {{
    {".begin", begin},
    {".init", init},
    {".print", print},
    {".println", println},
    {".write", write},
    {".clear", clear},
    {".home", home},
    {".setCursor", set_cursor},
    {".createChar", create_char},
    {".backlight", backlight},
    {".setBacklight", set_backlight},
    {".on", on},
}};

std::int64_t run_switch(Simulator& sim, const LcdCall& call, const Switch& entry)
{
    if (!count_is(sim, call, 0)) return 0;
    entry.apply(sim.lcd.display);
    refresh_text_view(sim);
    return 0;
}

std::string declared_name(std::string_view declaration)
{
    // Example: "lcd(12, 11, 5, 4, 3, 2)" and "lcd = LiquidCrystal(...)" both give "lcd".
    const std::string before_assignment = split_at("=", declaration).before;
    return trim(split_call(before_assignment).head);
}

void claim(Simulator& sim, const std::string& name)
{
    // A new declaration drops everything about an earlier LCD, its pane index included, so begin
    // or init must open the view again.
    sim.lcd = LcdDevice{};
    sim.lcd.declared = true;
    claim_library_object(sim, kLcdSlot, name);
}

// "name(args)" or "name = Type(args)": the argument list of the call.
ArgSplit constructor_args(std::string_view declaration)
{
    const Split assignment = split_at("=", declaration);
    // Without an '=', the whole declaration is split as the call.
    return split_call(assignment.position > 0 ? assignment.after : std::string(declaration));
}

constexpr std::array<std::string_view, 11> kPinCaptions11 = {"rs", "rw", "en", "lcd0", "lcd1", "lcd2",
                                                             "lcd3", "lcd4", "lcd5", "lcd6", "lcd7"};

// The captions of the pins in the order the declaration gives them.
std::vector<std::string_view> pin_captions(int count)
{
    // Counts 7 and 11 include rw, and 10 and 11 have eight data pins. Example: 6 gives rs, en,
    // lcd4..lcd7, while 10 gives rs, en, lcd0..lcd7.
    const bool with_rw = count == 7 || count == 11;
    const bool eight_bits = count >= 10;
    std::vector<std::string_view> captions = {"rs"};
    if (with_rw) captions.push_back("rw");
    captions.push_back("en");
    for (std::size_t k = eight_bits ? 3 : 7; k < kPinCaptions11.size(); ++k) captions.push_back(kPinCaptions11[k]);
    return captions;
}

// What the module shows: without an LCD object it is powered but blank.
const LcdState& shown_display(const Simulator& sim)
{
    // Built once, on first use: LcdState defaults with every cell a space.
    static const LcdState blank = [] {
        LcdState state;
        state.memory.fill(' ');
        return state;
    }();
    return sim.lcd.declared ? sim.lcd.display : blank;
}

}  // namespace

void declare_liquid_crystal(Simulator& sim, std::string_view text)
{
    const std::string declaration = find_outside(";", text).before;
    claim(sim, declared_name(declaration));
    const ArgSplit args = constructor_args(declaration);
    const int count = args.count;
    if (count == 6 || count == 7 || count == 10 || count == 11) {
        const std::vector<std::string_view> captions = pin_captions(count);
        for (int k = 0; k < count; ++k) {
            const std::int64_t pin = evaluate_argument(sim, args.args[static_cast<std::size_t>(k)]);
            // The value is clamped into -1..kPinCount before the int test, so a huge value cannot
            // narrow into a valid pin. Pins that fail the test are skipped without a message.
            if (PinTable::valid(static_cast<int>(std::clamp<std::int64_t>(pin, -1, kPinCount))))
                configure_pin(sim, static_cast<int>(pin), kOutputMode, captions[static_cast<std::size_t>(k)]);
        }
    } else {
        // With any other count no pin is set up, but the object is still claimed and powered up.
        sim.host.show_message("LCD needs 6,7,10 or 11 arguments only (RW,4/8Bit), not " + std::to_string(count));
    }
    // The constructor gives no size, so memory is laid out for 16 x 2 until begin sets the real
    // one.
    lcd_power_up(sim.lcd.display, 16, 2);
}

bool declare_liquid_crystal_i2c(Simulator& sim, std::string_view text)
{
    constexpr std::string_view kType = "LiquidCrystal_I2C";
    const std::string_view trimmed = trim_view(text);
    // Rejects other types, and longer names that only start with this one, such as
    // "LiquidCrystal_I2Cx"; false means the text was not taken.
    if (!trimmed.starts_with(kType) || trimmed.size() == kType.size() || is_name_char(trimmed[kType.size()]))
        return false;
    const std::string declaration = find_outside(";", trimmed.substr(kType.size())).before;
    const std::string name = declared_name(declaration);
    if (!is_plain_name(name)) return false;
    claim(sim, name);
    sim.lcd.i2c = true;
    const ArgSplit args = constructor_args(declaration);
    if (args.count != 3) {
        report_error(sim, "Sketch Error - LiquidCrystal_I2C needs 3 arguments (address, columns, rows), not " +
                              std::to_string(args.count));
        // True even here: the declaration is taken although its size is left unset.
        return true;
    }
    const std::int64_t address = evaluate_argument(sim, args.args[0]);
    sim.lcd.i2c_columns = evaluate_argument(sim, args.args[1]);
    sim.lcd.i2c_rows = evaluate_argument(sim, args.args[2]);
    // The backpack's expander answers at 0x20..0x27 (0x27 with no jumper) or,
    // in its A version, at 0x38..0x3F.
    if ((address < 0x20 || address > 0x27) && (address < 0x38 || address > 0x3F)) {
        char message[128];
        std::snprintf(message, sizeof message,
                      "Sketch Error - no LCD backpack answers at I2C address 0x%llX (try 0x27 or 0x3F)",
                      static_cast<long long>(address));
        report_error(sim, message);
    }
    // An out-of-range address is reported but still stored, and the display powers up anyway.
    sim.lcd.i2c_address = static_cast<int>(address);
    lcd_power_up(sim.lcd.display, sim.lcd.i2c_columns, sim.lcd.i2c_rows);
    return true;
}

std::int64_t lcd_object(Simulator& sim, std::string_view text, int)
{
    std::string rest(text);
    // Assignments such as "n = lcd.print(x)", and anything that is not a plain method call, go
    // back through decline.
    if (find_outside("=", rest).position > 0 || !plain_method_call(rest)) return decline(sim);
    LcdCall call;
    call.name = lcd_name(sim);
    call.args = split_call(rest);
    call.method = trim(call.args.head);
    const bool starts = call.method == ".begin" || call.method == ".init";
    // The pane index becomes valid only once begin or init opens the text view, so it serves as
    // the started flag. createChar may come first to define glyphs.
    if (sim.lcd.pane < 0 && !starts && call.method != ".createChar") {
        const std::string start = sim.lcd.i2c ? "init()" : "begin(16,2)";
        report_error(sim, "Sketch Error - try " + call.name + "." + start + "; before " + call.name + call.method +
                              "(...);");
        return 0;
    }
    // Declined is cleared only after the start check, so a call rejected there leaves it as it
    // was.
    sim.registers.Declined = 0;
    for (const MethodEntry& entry : kMethods)
        if (entry.name == call.method) return entry.method(sim, call);
    for (const Switch& entry : kSwitches)
        if (entry.method == call.method) return run_switch(sim, call, entry);
    report_error(sim, "Sketch Error - Undefined LCD command " + call.method);
    return 0;
}

void reset_lcd(Simulator& sim) { sim.lcd = LcdDevice{}; }

void lcd_blink_tick(Simulator& sim)
{
    LcdState& lcd = sim.lcd.display;
    // Flips the phase lcd_picture reads to light the cursor cell, but only while blink is on.
    if (lcd.blink) lcd.blink_phase = !lcd.blink_phase;
}

Raster lcd_board_picture(const Simulator& sim)
{
    LcdLook look;
    const LcdPlacement& placement = sim.board.layout.lcd;
    // The board layout's look replaces the defaults only when the board shows an LCD; lcd_picture
    // still clamps pitch and size.
    if (placement.shown) {
        look.pixel_size = placement.pixel_width;
        look.pitch = placement.pitch;
        look.on_colour = placement.on_colour;
        look.background = placement.blit_colour;
        look.fill = placement.off_colour;
    }
    // Drawn even without a declared LCD, from the blank state.
    return lcd_picture(shown_display(sim), look);
}

std::vector<std::string> lcd_text_frame(const Simulator& sim)
{
    const LcdState& lcd = shown_display(sim);
    const std::string border = "+" + std::string(static_cast<std::size_t>(lcd.columns), '-') + "+";
    std::vector<std::string> frame = {border};
    for (int row = 0; row < lcd.rows; ++row)
        frame.push_back("|" + (lcd.display_on ? lcd_row_text(lcd, row) : std::string(static_cast<std::size_t>(lcd.columns), ' ')) + "|");
    frame.push_back(border);
    return frame;
}

}  // namespace pinwright
