// The built-in definitions. The Uno's rows are the reference layout; the
// other boards place their pins to fit pictures of the sizes in their
// Picture lines.

#include "board/builtin_boards.h"

#include <cmath>
#include <numbers>
#include <string>

namespace pinwright {

namespace {

// These are screen points of the fixed board parts, in the order add_header writes them.
struct BoardElements {
    Point reset, on, tx, rx, d13, crystal, usb;
};

// Each pin gets three points: its indicator, its caption and its value readout.
struct PinPlace {
    Point indicator, label, value;
    char align = 0;  // 0: the line carries no alignment letter
};

// Numbers are joined with commas; an empty list gives an empty string.
std::string number_list(std::initializer_list<int> numbers)
{
    std::string text;
    for (const int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// For example, "resetSw" with point (345,105) gives "resetSw(345,105)".
std::string point_line(std::string_view keyword, Point p)
{
    return std::string(keyword) + "(" + number_list({p.x, p.y}) + ")";
}

// The keyword and number are fused, so Uno pin 2 gives "digitalPin2(367,456,340,456,390,456,R)".
std::string pin_line(std::string_view keyword, int number, const PinPlace& place)
{
    std::string line = std::string(keyword) + std::to_string(number) + "(" +
                       number_list({place.indicator.x, place.indicator.y, place.label.x,
                                    place.label.y, place.value.x, place.value.y});
    if (place.align) line += std::string(",") + place.align;
    return line + ")";
}

// The header is exactly ten lines: the picture, seven part points, maxPin and externalInterrupts.
// lcd_shield relies on that count.
void add_header(BoardDefinition& lines, std::string_view picture, const BoardElements& e,
                std::string_view max_pin, std::string_view interrupts)
{
    lines.push_back("Picture(" + std::string(picture) + ")");
    lines.push_back(point_line("resetSw", e.reset));
    lines.push_back(point_line("onLed", e.on));
    lines.push_back(point_line("txLed", e.tx));
    lines.push_back(point_line("rxLed", e.rx));
    lines.push_back(point_line("d13Led", e.d13));
    lines.push_back(point_line("crystal", e.crystal));
    lines.push_back(point_line("usb", e.usb));
    lines.push_back("maxPin(" + std::string(max_pin) + ")");
    lines.push_back("externalInterrupts(" + std::string(interrupts) + ")");
}

// All three points of the row share the y coordinate.
PinPlace row(int indicator_x, int label_x, int value_x, int y, char align)
{
    return {{indicator_x, y}, {label_x, y}, {value_x, y}, align};
}

// Digital pins up the right edge, analog inputs down the left; offsets move the whole set.
void add_uno_pins(BoardDefinition& lines, int dx, int dy)
{
    for (int n = 0; n <= 13; ++n) {
        // Pins 0 to 7 rise from y 490 in 17-pixel steps to 371; pin 8 restarts at 345, which
        // leaves a wider gap between the two headers, and pin 13 ends at 260.
        const int y = (n < 8 ? 490 - 17 * n : 345 - 17 * (n - 8)) + dy;
        // Two-digit pins move their caption 9 pixels left, from x 340 to 331, for the wider text.
        lines.push_back(pin_line("digitalPin", n, row(367 + dx, (n < 10 ? 340 : 331) + dx, 390 + dx, y, 'R')));
    }
    // The analog inputs run downward from y 406, so A5 sits at 491.
    for (int k = 0; k <= 5; ++k)
        lines.push_back(pin_line("analogPin", k, row(45 + dx, 71 + dx, 2 + dx, 406 + 17 * k + dy, 'L')));
}

// Each coordinate is rounded separately while the alignment is kept; at 0.75, Mega pin 0's
// indicator (367,640) becomes (275,480).
PinPlace scaled(PinPlace place, double scale)
{
    auto s = [scale](Point p) {
        return Point{static_cast<int>(std::lround(p.x * scale)), static_cast<int>(std::lround(p.y * scale))};
    };
    return {s(place.indicator), s(place.label), s(place.value), place.align};
}

// Pins 0..21 up the right edge, 22..53 in two rows along the bottom, the
// analog column on the left (the Due's pins 66..69 continue it).
PinPlace mega_digital(int n)
{
    // The right edge rises from y 640, reaching 283 at pin 21.
    if (n <= 21) return row(367, n < 10 ? 340 : 331, 390, 640 - 17 * n, 'R');
    // Pins 22 to 53 pair up into 16 columns 19 pixels apart. Even pins take the upper row, with
    // the caption and value above them; odd pins take the lower row, with them below. Pin 53 is
    // column 15 at x 315, on the lower row.
    const int column = (n - 22) / 2;
    const int x = 30 + 19 * column;
    if ((n - 22) % 2 == 0) return {{x, 668}, {x, 652}, {x, 620}, 'C'};
    return {{x, 686}, {x, 702}, {x, 718}, 'C'};
}

// The column steps 17 pixels down from y 300.
PinPlace mega_analog_column(int k) { return row(45, 71, 2, 300 + 17 * k, 'L'); }

void add_mega_pins(BoardDefinition& lines, int analog_inputs, bool due_extra, double scale)
{
    for (int n = 0; n <= 53; ++n) lines.push_back(pin_line("digitalPin", n, scaled(mega_digital(n), scale)));
    for (int k = 0; k < analog_inputs; ++k)
        lines.push_back(pin_line("analogPin", k, scaled(mega_analog_column(k), scale)));
    // The Due's pins 66 to 69 reuse column slots 12 to 15, so they continue below its A11.
    if (!due_extra) return;
    for (int n = 66; n <= 69; ++n)
        lines.push_back(pin_line("digitalPin", n, scaled(mega_analog_column(n - 54), scale)));
}

void add_nano_pins(BoardDefinition& lines)
{
    // The Nano's pins run down 22 pixels apart; the analog inputs start 40 pixels lower than pin
    // 0.
    for (int n = 0; n <= 13; ++n) lines.push_back(pin_line("digitalPin", n, row(300, 275, 322, 80 + 22 * n, 'R')));
    for (int k = 0; k <= 7; ++k) lines.push_back(pin_line("analogPin", k, row(45, 71, 2, 120 + 22 * k, 'L')));
}

// Twenty pads around the round board, clockwise from the top.
PinPlace lilypad_pad(int i)
{
    // Twenty pads at 18 degrees each fill the circle. Angle -90 is the top, and on a screen whose
    // y grows downward, larger angles go clockwise.
    const double angle = (-90.0 + 18.0 * i) * std::numbers::pi / 180.0;
    auto at = [angle](int radius, int offset) {
        return Point{static_cast<int>(std::lround(175 + radius * std::cos(angle))) - offset,
                     static_cast<int>(std::lround(168 + radius * std::sin(angle))) - offset};
    };
    // The indicator, caption and value lie on one ray at radii 135, 105 and 158 around (175,168).
    // Pad 0's indicator is at (168,26).
    return {at(135, 7), at(105, 10), at(158, 10), 'C'};
}

void add_lilypad_pins(BoardDefinition& lines)
{
    for (int n = 0; n <= 13; ++n) lines.push_back(pin_line("digitalPin", n, lilypad_pad(n)));
    // The analog inputs take pads 14 to 19, after the digital pins.
    for (int k = 0; k <= 5; ++k) lines.push_back(pin_line("analogPin", k, lilypad_pad(14 + k)));
}

void add_esplora_pins(BoardDefinition& lines)
{
    // Seven pins sit in one row 50 pixels apart, with the caption below and the value above. No
    // alignment letter is written.
    for (int n = 0; n <= 6; ++n) {
        const int x = 100 + 50 * n;
        lines.push_back(pin_line("digitalPin", n, {{x, 190}, {x - 5, 205}, {x - 5, 172}, 0}));
    }
}

// Three wings of sixteen pins: right edge, bottom edge, left edge.
PinPlace papilio_pin(int n)
{
    // The wing comes from n / 16 and the position inside it from n % 16. Pin 40 is the left wing's
    // ninth, with its indicator at (20,300).
    const int i = n % 16;
    if (n < 16) return {{560, 60 + 30 * i}, {520, 60 + 30 * i}, {578, 60 + 30 * i}, 0};
    if (n < 32) return {{60 + 30 * i, 560}, {55 + 30 * i, 575}, {55 + 30 * i, 540}, 0};
    return {{20, 60 + 30 * i}, {40, 60 + 30 * i}, {2, 72 + 30 * i}, 0};
}

void add_papilio_pins(BoardDefinition& lines)
{
    for (int n = 0; n <= 47; ++n) lines.push_back(pin_line("digitalPin", n, papilio_pin(n)));
}

// The Uno's part points, reused by the plain Uno, the screw terminal shield and, with two moved,
// the LCD shields.
constexpr BoardElements kUnoElements = {{345, 105}, {273, 454}, {276, 256}, {260, 256},
                                        {309, 256}, {192, 160}, {250, 32}};
// The same three numbers as BoardState's defaults for maxDigitalPin, maxAnalogPin and maxAllPins.
constexpr std::string_view kUnoMaxPin = "13,5,19";
constexpr std::string_view kMegaInterrupts = "2,3,21,20,19,18";

// dx and dy shift every pin but leave the header's part points where they are.
BoardDefinition uno_like(std::string_view picture, const BoardElements& elements,
                         std::string_view interrupts, int dx, int dy)
{
    BoardDefinition lines;
    add_header(lines, picture, elements, kUnoMaxPin, interrupts);
    add_uno_pins(lines, dx, dy);
    return lines;
}

BoardDefinition lcd_shield(std::string_view picture, std::string_view lcd_line, int crystal_y)
{
    // The Uno's reset switch and crystal would sit on the display: the shield
    // has its switch in the free corner above the display and the crystal
    // below it.
    BoardElements elements = kUnoElements;
    elements.reset = {316, 22};
    elements.crystal = {250, crystal_y};
    BoardDefinition lines = uno_like(picture, elements, "2,3", 0, -3);
    // Index 10 is just past the ten header lines, so the LCD line comes before the pin lines.
    lines.insert(lines.begin() + 10, std::string(lcd_line));
    return lines;
}

std::string due_interrupts()
{
    std::string text;
    // This gives the 31 numbers 0 to 30.
    for (int pin = 0; pin <= 30; ++pin) text += (pin ? "," : "") + std::to_string(pin);
    return text;
}

BoardDefinition mega_like(std::string_view picture, const BoardElements& elements,
                          std::string_view max_pin, std::string_view interrupts, int analog_inputs,
                          bool due_extra, double scale)
{
    BoardDefinition lines;
    add_header(lines, picture, elements, max_pin, interrupts);
    add_mega_pins(lines, analog_inputs, due_extra, scale);
    return lines;
}

BoardDefinition with_pins(std::string_view picture, const BoardElements& elements,
                          std::string_view max_pin, std::string_view interrupts,
                          void (*add_pins)(BoardDefinition&))
{
    BoardDefinition lines;
    add_header(lines, picture, elements, max_pin, interrupts);
    add_pins(lines);
    return lines;
}

}  // namespace

// Other has no built-in lines, and its empty definition comes from the fall-through.
BoardDefinition builtin_board_lines(BoardKind kind)
{
    switch (kind) {
    case BoardKind::Uno: return uno_like("Uno,350,506", kUnoElements, "2,3", 0, 0);
    case BoardKind::Uno32:
        return uno_like("Uno32,350,506",
                        {{345, 105}, {43, 98}, {276, 256}, {260, 256}, {309, 256}, {192, 160}, {250, 82}},
                        "2,3", 0, 0);
    case BoardKind::Yun:
        return uno_like("Yun,350,506",
                        {{357, 86}, {273, 454}, {276, 256}, {260, 256}, {309, 256}, {192, 160}, {250, 32}},
                        "2,3", 0, 0);
    case BoardKind::Leonardo:
        return uno_like("Leonardo,350,506",
                        {{340, 94}, {141, 102}, {191, 100}, {216, 99}, {167, 101}, {215, 393}, {250, 75}},
                        "0,1,2,3,7", -3, 3);
    // The terminal shield is the Uno with its pins shifted 2 pixels right.
    case BoardKind::ShieldTerminal: return uno_like("Shield_Terminal,350,506", kUnoElements, "2,3", 2, 0);
    case BoardKind::ShieldLcd:
        return lcd_shield("Shield_LCD,350,193", "SimulateLCD(126,80,288,63,3,3,65407,0,12632256)", 168);
    case BoardKind::ShieldLcd8:
        return lcd_shield("Shield_LCD8,350,236", "SimulateLCD(150,90,196,83,3,4,65407,0,12632256)", 200);
    case BoardKind::Mega:
        return mega_like("Mega,350,720",
                         {{205, 550}, {280, 576}, {276, 256}, {260, 256}, {312, 256}, {192, 160}, {250, 32}},
                         "53,15,69", kMegaInterrupts, 16, false, 1.0);
    case BoardKind::Mega75:
        return mega_like("Mega75,263,540",
                         {{160, 417}, {218, 435}, {218, 435}, {218, 435}, {243, 197}, {155, 136}, {181, 29}},
                         "53,15,69", kMegaInterrupts, 16, false, 0.75);
    case BoardKind::Due:
        return mega_like("Due,350,720",
                         {{342, 92}, {216, 140}, {242, 140}, {255, 140}, {229, 140}, {295, 318}, {253, 74}},
                         "53,11,70", due_interrupts(), 12, true, 1.0);
    case BoardKind::Nano:
        return with_pins("Nano,350,467",
                         {{214, 165}, {253, -240}, {157, 170}, {181, 170}, {257, 172}, {164, 209}, {169, 485}},
                         "13,7,21", "2,3", add_nano_pins);
    case BoardKind::LilyPad:
        return with_pins("LilyPad,350,336",
                         {{111, 165}, {-100, -100}, {-100, -100}, {-100, -100}, {253, 240}, {192, 160}, {159, -70}},
                         kUnoMaxPin, "2,3", add_lilypad_pins);
    case BoardKind::Esplora:
        return with_pins("Esplora.jpg,525,223",
                         {{90, 79}, {123, 70}, {142, 70}, {152, 70}, {132, 70}, {349, 170}, {153, 70}},
                         "6,-1,6", "0,1,2,3,7", add_esplora_pins);
    case BoardKind::Papilio:
        return with_pins("Papilio,600,600",
                         {{525, 48}, {200, 145}, {540, 240}, {540, 223}, {-5, -5}, {535, 140}, {295, 85}},
                         "47,0,47", "2,3", add_papilio_pins);
    case BoardKind::Other: break;
    }
    return {};
}

}  // namespace pinwright
