/*
 * Produces a board definition file from the current layout. current_board_definition builds the
 * lines in a fixed order: the version comment, the picture, the board images, maxPin, the
 * interrupts, the LCD when it is shown, and then every digital and analog pin. The small helpers
 * each format one command through format. write_board_definition writes the lines to the resolved
 * path.
 */
#include "board/board_files.h"

#include "board/builtin_boards.h"
#include "engine/simulator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace pinwright {

#ifndef PINWRIGHT_VERSION
#define PINWRIGHT_VERSION ""
#endif

// "major.minor" with two minor digits, and a letter for a release above 0 ("1.02B").
std::string version_text()
{
    int major = 0;
    int minor = 0;
    int release = 0;
    // Example: "2.5.0" gives "2.05" with no letter, because release 0 is outside 1..26. A string
    // without at least major and minor gives "".
    if (std::sscanf(PINWRIGHT_VERSION, "%d.%d.%d", &major, &minor, &release) < 2) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%d.%.2d", major, minor);
    std::string version = text;
    // Release 1 adds 'A' (64 + 1) and release 26 adds 'Z'.
    if (release >= 1 && release <= 26) version += static_cast<char>(64 + release);
    return version;
}

namespace {

// Unused slots stay zero, so a pattern with fewer than nine conversions ignores the rest. Output
// longer than 256 characters is cut off by snprintf.
std::string format(const char* pattern, std::initializer_list<int> values)
{
    std::array<int, 9> v{};
    std::copy(values.begin(), values.end(), v.begin());
    char text[256];
    std::snprintf(text, sizeof text, pattern, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return text;
}

std::string picture_line(const Simulator& sim)
{
    const BuiltinBoard* board = builtin_board(sim.board.kind);
    // A built-in board supplies its own picture line. Otherwise the picture file of the Other
    // board is named.
    if (board && !board->picture_line.empty()) return std::string(board->picture_line);
    return "Picture(" + sim.board.OtherPicturePath + ") // Arduino underlay";
}

std::string interrupts_line(const BoardState& board)
{
    // last is maxInterrupt capped to the table. With maxInterrupt 1 this writes interruptPins[0]
    // followed by a comma and then interruptPins[1]. With -1 it writes an empty list.
    const int last = std::min(board.maxInterrupt, kMaxInterruptPins - 1);
    std::string line = "externalInterrupts(";
    for (int i = 0; i < last; ++i) line += std::to_string(board.interruptPins[i]) + ",";
    if (last >= 0) line += std::to_string(board.interruptPins[last]);
    return line + ") // External Interrupts int0pin int1pin ...";
}

std::string lcd_line(const BoardLayout& layout)
{
    const LcdPlacement& lcd = layout.lcd;
    const Point& box = layout.picture.at;
    // The LCD position is written relative to the picture box, not to the board area.
    return format("LCD_Enabled(%d,%d,%d,%d,%d,%d,%d,%d,%d)",
                  {lcd.at.x - box.x, lcd.at.y - box.y, lcd.width, lcd.height, lcd.pixel_width, lcd.pitch,
                   static_cast<int>(lcd.blit_colour), static_cast<int>(lcd.on_colour),
                   static_cast<int>(lcd.off_colour)}) +
           "// x,y,w,h,pixel w, p-p,blit_color,oncolor,offcolor width=6*lcdx*p-p height=10*lcdy*p-p";
}

std::string pin_line(const char* keyword, int number, const Point& i, const Point& l,
                     const Point& v, LabelAlign align, const char* comment)
{
    // Example: digitalPin 3 with indicator (10,20), caption (30,40), value (50,60) and left
    // alignment gives "digitalPin3(10,20,30,40,50,60,L)" followed by the comment.
    return keyword + format("%d(%d,%d,%d,%d,%d,%d,", {number, i.x, i.y, l.x, l.y, v.x, v.y}) +
           align_letter(align) + ")" + comment;
}

std::string image_line(const char* pattern, const BoardImage& image)
{
    return format(pattern, {image.at.x, image.at.y});
}

void add_element_lines(BoardDefinition& lines, const BoardLayout& layout)
{
    lines.push_back(image_line("resetSw(%d,%d) // Reset Switch x,y", layout.reset_switch));
    lines.push_back(image_line("onLed(%d,%d) // power led x,y", layout.on_led));
    lines.push_back(image_line("txLed(%d,%d)// transmit led x,y", layout.tx_led));
    lines.push_back(image_line("rxLed(%d,%d)// receive led x,y", layout.rx_led));
    lines.push_back(image_line("d13Led(%d,%d)// d13 led x,y", layout.d13_led));
    lines.push_back(image_line("crystal(%d,%d)// crystal x,y", layout.crystal));
    lines.push_back(image_line("usb(%d,%d) // usb x,y", layout.usb));
}

void add_pin_lines(BoardDefinition& lines, const Simulator& sim)
{
    const BoardLayout& layout = sim.board.layout;
    const PinTable& pins = sim.pins;
    // Digital pins go through the pin table binding, so a pin bound to an analog input writes that
    // input's elements.
    for (int pin = 0; pin <= std::min(sim.board.maxDigitalPin, kPinCount - 1); ++pin) {
        lines.push_back(pin_line("digitalPin", pin, pin_indicator_point(layout, pins, pin),
                                 pin_caption_point(layout, pins, pin), layout.value[pin],
                                 pin_caption_align(layout, pins, pin),
                                 " // pin x,y pin label x,y analogValue x,y"));
    }
    for (int k = 0; k <= std::min(sim.board.maxAnalogPin, kAnalogInputCount - 1); ++k) {
        // Analog input k sits just after the last digital pin: with maxDigitalPin 13, input 2 is
        // pin 16. The reader's analogPin uses the same mapping.
        const int pin = sim.board.maxDigitalPin + 1 + k;
        if (!PinTable::valid(pin)) break;  // no indicator to place
        lines.push_back(pin_line("analogPin", k, pin_indicator_point(layout, pins, pin),
                                 layout.analog_label[k], layout.analog_value[k],
                                 layout.analog_label_align[k],
                                 " // analog label x,y pin x,y analogValue x,y"));
    }
}

}  // namespace

BoardDefinition current_board_definition(const Simulator& sim)
{
    const BoardState& board = sim.board;
    BoardDefinition lines;
    lines.push_back("// Saved by Pinwright V" + version_text());
    lines.push_back(picture_line(sim));
    add_element_lines(lines, board.layout);
    lines.push_back(format("maxPin(%d,%d,%d)// maxDigitalPin,maxAnalogPin,maxAllPins",
                           {board.maxDigitalPin, board.maxAnalogPin, board.maxAllPins}));
    lines.push_back(interrupts_line(board));
    if (board.layout.lcd.shown) lines.push_back(lcd_line(board.layout));
    add_pin_lines(lines, sim);
    return lines;
}

bool write_board_definition(const Simulator& sim, const std::string& path)
{
    // Binary mode keeps "\r\n" from being translated, and trunc replaces any existing file.
    std::ofstream file(sim.resolve_path(path), std::ios::binary | std::ios::trunc);
    if (!file) return false;
    for (const std::string& line : current_board_definition(sim)) file << line << "\r\n";
    // The result reflects the stream after every write, so a failed write also returns false.
    return static_cast<bool>(file);
}

}  // namespace pinwright
