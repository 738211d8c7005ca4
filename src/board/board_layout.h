#pragma once
// Where the elements of the board area sit: the picture, the board images,
// the LCD display and the indicator and labels of every pin and analog input.
// Only data; the window draws it. Coordinates are pixels of the board area.

#include "board/pin_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace pinwright {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

enum class LabelAlign { Left, Right, Centre };

struct BoardImage {
    Point at;
    bool shown = false;
};

struct BoardPicture {
    std::string builtin;  // key of a built-in picture ("uno", "mega75" ...), "" when from a file
    std::string path;     // the picture file when not built in
    int natural_width = 350;
    int natural_height = 506;
    Point at;             // the picture box within the board area
    int width = 350;
    int height = 506;
    bool stretch = false;
};

// The LCD display as a board definition enables it; colours laid out 0xBBGGRR.
struct LcdPlacement {
    Point at;
    int width = 0;
    int height = 0;
    int pixel_width = 0;
    int pitch = 0;
    std::uint32_t blit_colour = 0;
    std::uint32_t on_colour = 0;
    std::uint32_t off_colour = 0;
    bool shown = false;
};

// The eight-digit seven-segment display a board definition may enable;
// segments off are black, on in the given colour (0xBBGGRR).
struct SevenSegmentPlacement {
    Point at;
    int width = 0;
    int height = 0;
    std::uint32_t on_colour = 0;
    bool shown = false;
};

constexpr int kBoardAreaWidth = 430;

struct BoardLayout {
    int area_width = kBoardAreaWidth;  // 0: the board area is collapsed
    BoardPicture picture;
    LcdPlacement lcd;
    SevenSegmentPlacement seven_segment;
    bool legend_shown = false;

    BoardImage reset_switch{{}, true};
    BoardImage finger;
    BoardImage on_led;
    BoardImage tx_led;
    BoardImage rx_led;
    BoardImage d13_led;
    BoardImage crystal{{}, true};
    BoardImage step_image;
    BoardImage usb{{}, true};
    BoardImage usb_plug;
    BoardImage usb_cable;

    // Digital elements by number: indicator, caption label, value label.
    std::array<Point, kPinCount> indicator{};
    std::array<Point, kPinCount> caption{};
    std::array<Point, kPinCount> value{};
    std::array<LabelAlign, kPinCount> caption_align{};
    // Analog elements by input: indicator, label, input value label.
    std::array<Point, kAnalogInputCount> analog_indicator{};
    std::array<Point, kAnalogInputCount> analog_label{};
    std::array<Point, kAnalogInputCount> analog_value{};
    std::array<LabelAlign, kAnalogInputCount> analog_label_align{};
};

// The elements a pin (0..69) uses, following the binding of the pin table.
Point& pin_indicator_point(BoardLayout& layout, const PinTable& pins, int pin);
Point& pin_caption_point(BoardLayout& layout, const PinTable& pins, int pin);
LabelAlign& pin_caption_align(BoardLayout& layout, const PinTable& pins, int pin);
const Point& pin_indicator_point(const BoardLayout& layout, const PinTable& pins, int pin);
const Point& pin_caption_point(const BoardLayout& layout, const PinTable& pins, int pin);
LabelAlign pin_caption_align(const BoardLayout& layout, const PinTable& pins, int pin);

// "L", "R" or "C" as board files write them.
char align_letter(LabelAlign align);

}  // namespace pinwright
