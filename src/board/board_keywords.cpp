/*
 * Implements the commands of the board definition language. Each action reads its arguments from a
 * BoardCommand and writes into the simulator's board layout, pin flags or board state.
 * board_keywords pairs each keyword with its action. Numbers go through board_number, which
 * accepts only whole decimal text. Picture sizes and interrupt pins may also be expressions,
 * evaluated by expression_number. The public simulate_lcd_picture and simulate_led_picture also
 * serve the script commands.
 */
#include "board/board_keywords.h"

#include "board/board_definition.h"
#include "board/board_picture.h"
#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/format_fill.h"
#include "runtime/bus_objects.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace pinwright {

namespace {

constexpr int kPictureBoxWidth = 350;
constexpr int kPictureAreaWidth = 432;
constexpr int kUsbPlugOffsetX = 14;
constexpr int kUsbPlugOffsetY = -12;
constexpr int kUsbCableOffsetY = -39;
constexpr std::size_t kSimulateLcdArgs = 9;
constexpr std::size_t kSimulateLedArgs = 5;

// Picture sizes and interrupt pins are expressions; a plain number is the usual case.
bool expression_number(Simulator& sim, const std::string& text, int& value)
{
    // An empty argument is not evaluated and counts as a failure.
    if (text.empty()) return false;
    if (board_number(text, value)) return true;
    const std::int64_t result = evaluate_argument(sim, text);
    // An evaluated result outside int fails rather than being truncated.
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(result);
    return true;
}

bool read_point(const BoardCommand& command, std::size_t first, Point& point)
{
    Point read;
    // Both coordinates must convert before the point is assigned, so a bad y leaves the old point
    // whole.
    if (!board_number(command.arg(first), read.x) || !board_number(command.arg(first + 1), read.y))
        return false;
    point = read;
    return true;
}

void read_align(const std::string& letter, LabelAlign& align)
{
    // Only upper-case L, R and C are recognised. Any other text, including a missing argument,
    // keeps the previous alignment.
    if (letter == "L") align = LabelAlign::Left;
    else if (letter == "R") align = LabelAlign::Right;
    else if (letter == "C") align = LabelAlign::Centre;
}

BoardLayout& layout_of(BoardCommand& command) { return command.sim.board.layout; }

bool digital_pin(BoardCommand& command)
{
    int pin = 0;
    // The selector is the pin number that follows the keyword, as in "digitalPin3".
    if (!board_number(command.selector, pin) || !PinTable::valid(pin)) return false;
    BoardLayout& layout = layout_of(command);
    const PinTable& pins = command.sim.pins;
    // Points are stored in argument order. If a later point fails, the earlier ones are already
    // written.
    if (!read_point(command, 0, pin_indicator_point(layout, pins, pin))) return false;
    if (!read_point(command, 2, pin_caption_point(layout, pins, pin))) return false;
    if (!read_point(command, 4, layout.value[pin])) return false;
    read_align(command.arg(6), pin_caption_align(layout, pins, pin));
    return true;
}

bool analog_pin(BoardCommand& command)
{
    int k = 0;
    if (!board_number(command.selector, k) || !PinTable::valid_input(k)) return false;
    // Example: with maxDigitalPin 13, analogPin2 places pin 16.
    const int pin = command.sim.board.maxDigitalPin + 1 + k;
    if (!PinTable::valid(pin)) return false;
    BoardLayout& layout = layout_of(command);
    if (!read_point(command, 0, pin_indicator_point(layout, command.sim.pins, pin))) return false;
    if (!read_point(command, 2, layout.analog_label[k])) return false;
    if (!read_point(command, 4, layout.analog_value[k])) return false;
    // The pin's digital value label is moved to the input's value position, so both labels share
    // one spot.
    layout.value[pin] = layout.analog_value[k];
    read_align(command.arg(6), layout.analog_label_align[k]);
    return true;
}

void widen_area(BoardLayout& layout, int right_edge)
{
    // A collapsed area (width 0) stays collapsed. Otherwise the area only grows, to the given
    // right edge.
    if (layout.area_width != 0 && layout.area_width < right_edge) layout.area_width = right_edge;
}

bool picture(BoardCommand& command)
{
    BoardLayout& layout = layout_of(command);
    BoardPicture& box = layout.picture;
    // Each Picture command first restores the default box width and, unless the area is collapsed,
    // the default area width. A size from an earlier command does not carry over.
    box.width = kPictureBoxWidth;
    if (layout.area_width != 0) layout.area_width = kPictureAreaWidth;
    set_board_picture(command.sim, command.arg(0));
    int size = 0;
    if (!command.arg(1).empty()) {
        if (!expression_number(command.sim, command.arg(1), size)) return false;
        box.width = size;
    }
    // A height switches the picture to stretched and widens the area to the box's right edge. A
    // height given without a width keeps the default width.
    if (!command.arg(2).empty()) {
        if (!expression_number(command.sim, command.arg(2), size)) return false;
        box.height = size;
        box.stretch = true;
        widen_area(layout, box.at.x + box.width);
    }
    return true;
}

bool reset_switch(BoardCommand& command)
{
    BoardLayout& layout = layout_of(command);
    if (!read_point(command, 0, layout.reset_switch.at)) return false;
    // The finger image is drawn over the reset switch.
    layout.finger.at = layout.reset_switch.at;
    return true;
}

bool on_led(BoardCommand& command) { return read_point(command, 0, layout_of(command).on_led.at); }
bool tx_led(BoardCommand& command) { return read_point(command, 0, layout_of(command).tx_led.at); }
bool rx_led(BoardCommand& command) { return read_point(command, 0, layout_of(command).rx_led.at); }
bool d13_led(BoardCommand& command) { return read_point(command, 0, layout_of(command).d13_led.at); }

bool crystal(BoardCommand& command)
{
    BoardLayout& layout = layout_of(command);
    if (!read_point(command, 0, layout.crystal.at)) return false;
    // The step image is drawn over the crystal.
    layout.step_image.at = layout.crystal.at;
    return true;
}

bool usb(BoardCommand& command)
{
    BoardLayout& layout = layout_of(command);
    if (!read_point(command, 0, layout.usb.at)) return false;
    const Point at = layout.usb.at;
    // Example: usb(100,200) puts the plug at (114,188) and the cable at (100,161).
    layout.usb_plug.at = {at.x + kUsbPlugOffsetX, at.y + kUsbPlugOffsetY};
    layout.usb_cable.at = {at.x, at.y + kUsbCableOffsetY};
    return true;
}

// Shows the caption labels of pins first..last; past the display's last pin
// a message names the first missing one and the loop stops.
void show_pin_labels(Simulator& sim, int first, int last)
{
    // Negative starts are clamped to 0. An empty range, where last is below first, shows nothing.
    for (int pin = std::max(first, 0); pin <= last; ++pin) {
        if (!PinTable::valid(pin)) {
            board_message(sim, fill_format("Missing digital pin at %d", {pin}));
            return;
        }
        sim.pins.pins[pin].caption_shown = true;
    }
}

void hide_analog_inputs(PinTable& pins, int last)
{
    // Limited to the analog input table. A last of -1, meaning no analog inputs, hides nothing.
    for (int k = 0; k <= std::min(last, kAnalogInputCount - 1); ++k) {
        pins.analog_label_shown(k) = false;
        pins.analog_indicator_shown(k) = false;
        pins.analog[k].value_shown = false;
    }
}

void show_analog_values(Simulator& sim, int last)
{
    for (int k = 0; k <= last; ++k) {
        if (!PinTable::valid_input(k)) {
            board_message(sim, fill_format("Missing analog pin at %d", {k}));
            return;
        }
        sim.pins.analog[k].value_shown = true;
    }
}

bool max_pin(BoardCommand& command)
{
    int digital = 0;
    int analog = 0;
    if (!board_number(command.arg(0), digital) || !board_number(command.arg(1), analog)) return false;
    // An analog count of -1 means the board has no analog inputs.
    if (digital < 0 || analog < -1) return false;
    // Summed wide: maxPin(2147483647,1) is out of range, not a negative count.
    const std::int64_t sum = std::int64_t{digital} + analog + 1;
    if (sum > std::numeric_limits<int>::max()) return false;
    int all = static_cast<int>(sum);
    // Without a third argument, the total defaults to digital + analog + 1. For example,
    // maxPin(13,5) gives 19.
    if (!command.arg(2).empty() && !board_number(command.arg(2), all)) return false;
    if (all < 0) return false;

    Simulator& sim = command.sim;
    sim.board.maxDigitalPin = digital;
    sim.board.maxAnalogPin = analog;
    sim.board.maxAllPins = all;
    // Every caption and indicator is hidden first, so only the ranges below end up shown.
    for (PinState& state : sim.pins.pins) {
        state.caption_shown = false;
        state.indicator_shown = false;
    }
    // With maxPin(13,5,19): captions 0..13 are shown, analog inputs 0..5 are hidden, the range
    // 19..18 after the analog pins is empty, and values 0..5 are shown. Hiding comes before
    // showing values, so the value flags end up true.
    show_pin_labels(sim, 0, digital);
    hide_analog_inputs(sim.pins, analog);
    show_pin_labels(sim, digital + analog + 1, all - 1);
    show_analog_values(sim, analog);
    return true;
}

bool external_interrupts(BoardCommand& command)
{
    BoardState& board = command.sim.board;
    const std::size_t count = command.args.size();
    // Interrupt pins are read straight into the board's table. A failing argument leaves the
    // earlier ones written, with maxInterrupt unchanged.
    if (count > static_cast<std::size_t>(kMaxInterruptPins)) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!expression_number(command.sim, command.args[i], board.interruptPins[i])) return false;
    // maxInterrupt is the last index, so a single pin gives 0.
    board.maxInterrupt = static_cast<int>(count) - 1;
    return true;
}

bool simulate_lcd(BoardCommand& command) { return simulate_lcd_picture(command.sim, command.args); }
bool simulate_led(BoardCommand& command) { return simulate_led_picture(command.sim, command.args); }

// busPins(sda, scl, mosi, miso, sck, ss): -1 for a bus line on no header pin.
bool bus_pins(BoardCommand& command)
{
    // Lines are read into a local copy, so the board's bus changes only when all six lines are
    // valid.
    BusPins read;
    const std::array<int*, 6> lines = {&read.sda, &read.scl, &read.mosi, &read.miso, &read.sck, &read.ss};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        int& pin = *lines[index];
        if (!board_number(command.arg(index), pin)) return false;
        if (pin != -1 && !PinTable::valid(pin)) return false;
    }
    command.sim.board.bus = read;
    return true;
}

}  // namespace

const std::string& BoardCommand::arg(std::size_t i) const
{
    static const std::string none;
    // Past the end, a shared empty string is returned. Actions can then read optional arguments
    // without checking the count, and an empty one fails board_number.
    return i < args.size() ? args[i] : none;
}

bool board_number(std::string_view text, int& value)
{
    if (text.empty()) return false;
    int read = 0;
    const char* end = text.data() + text.size();
    // from_chars rejects leading spaces and a plus sign, and reports overflow as an error.
    // Stopping short of the end, as in "12x", also fails. value is written only on success.
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || stop != end) return false;
    value = read;
    return true;
}

bool simulate_lcd_picture(Simulator& sim, const std::vector<std::string>& args)
{
    std::array<int, kSimulateLcdArgs> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (i >= args.size() || !board_number(args[i], v[i])) return false;
    BoardLayout& layout = sim.board.layout;
    layout.lcd = {{v[0], v[1]}, v[2], v[3], v[4], v[5],
                  static_cast<std::uint32_t>(v[6]), static_cast<std::uint32_t>(v[7]),
                  static_cast<std::uint32_t>(v[8]), true};
    // The area widens to the LCD's right edge, x plus width.
    widen_area(layout, v[0] + v[2]);
    return true;
}

bool simulate_led_picture(Simulator& sim, const std::vector<std::string>& args)
{
    std::array<int, kSimulateLedArgs> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (i >= args.size() || !board_number(args[i], v[i])) return false;
    BoardLayout& layout = sim.board.layout;
    layout.seven_segment = {{v[0], v[1]}, v[2], v[3], static_cast<std::uint32_t>(v[4]), true};
    widen_area(layout, v[0] + v[2]);
    // Enabling the display clears whatever its digits showed before.
    clear_seven_segment_digits(sim);
    return true;
}

const std::vector<BoardKeyword>& board_keywords()
{
    // Built once on first call and returned by reference for every later lookup.
    static const std::vector<BoardKeyword> keywords = {
        {"digitalPin", digital_pin}, {"analogPin", analog_pin}, {"Picture", picture},
        {"resetSw", reset_switch},   {"onLed", on_led},         {"txLed", tx_led},
        {"rxLed", rx_led},           {"d13Led", d13_led},       {"crystal", crystal},
        {"usb", usb},                {"maxPin", max_pin},       {"externalInterrupts", external_interrupts},
        {"SimulateLCD", simulate_lcd}, {"SimulateLED", simulate_led}, {"busPins", bus_pins},
    };
    return keywords;
}

}  // namespace pinwright
