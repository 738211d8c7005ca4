// The 350 x 720 boards drawn upright: pins 0..21 down the right edge,
// 22..53 in a double row along the bottom, the analog column on the left,
// lined up with the indicator rows of their definitions.

#include "ui/board_artwork_families.h"
#include "ui/board_artwork_parts.h"

#include <QPainter>

#include <array>

namespace pinwright::ui::art {

namespace {

// Shared by the three header routines so sockets and labels line up.
constexpr qreal kPitch = 17;
constexpr qreal kRightX = 341;
constexpr qreal kLeftX = 52;

// Pin 0 sits lowest at 647.5 and each higher pin 17 px up, pin 21 at 290.5.
qreal right_y(int n) { return 640 - 17 * n + 7.5; }
// A0 at 307.5, each further input 17 px lower.
qreal analog_y(int k) { return 300 + 17 * k + 7.5; }
// Column 0 at 37.5, each next column 19 px to the right.
qreal bottom_x(int column) { return 30 + 19 * column + 7.5; }

void right_header(QPainter& p)
{
    // header_column grows downward from its first point, so starting at pin 7 covers pins 7 down
    // to 0; the next strips cover 13 to 8 and 21 to 14.
    header_column(p, {kRightX, right_y(7)}, 8, kPitch);
    header_column(p, {kRightX, right_y(13)}, 6, kPitch);
    header_column(p, {kRightX, right_y(21)}, 8, kPitch);
    for (int n = 0; n <= 21; ++n) {
        // Pins 2 to 13 get a tilde before their number.
        const bool pwm = (n >= 2 && n <= 13);
        silk_text(p, {kRightX - 12, right_y(n)}, (pwm ? "~" : "") + QString::number(n), 9, Qt::AlignRight);
    }
    silk_text(p, {283, right_y(9)}, "PWM", 10, Qt::AlignHCenter, 90, true);
    silk_text(p, {283, right_y(17)}, "COMMUNICATION", 10, Qt::AlignHCenter, 90, true);
}

void bottom_header(QPainter& p)
{
    // Two rows of sockets: even pins nearer the board, odd pins at the edge.
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(kHeaderBlack);
    // One housing spans all 16 columns plus 8 px on each side.
    p.drawRoundedRect(QRectF(bottom_x(0) - 8, 668, bottom_x(15) - bottom_x(0) + 16, 33), 1.5, 1.5);
    p.setBrush(QColor(12, 12, 12));
    for (int c = 0; c < 16; ++c)
        for (const qreal y : {675.5, 693.5}) p.drawRect(QRectF(bottom_x(c) - 3, y - 3, 6, 6));
    p.restore();
    // Every third column is labelled: c = 0, 3 ... 15 gives 22, 28 ... 52, each the even pin of
    // its column.
    for (int c = 0; c < 16; c += 3) silk_text(p, {bottom_x(c), 658}, QString::number(22 + 2 * c), 8, Qt::AlignHCenter);
    silk_text(p, {175, 640}, "DIGITAL", 10, Qt::AlignHCenter, 0, true);
}

void left_header(QPainter& p, bool due)
{
    const int inputs = due ? 16 : 16;  // the Due's DAC and CAN pins continue its analog column
    header_column(p, {kLeftX, analog_y(0)}, 8, kPitch);
    header_column(p, {kLeftX, analog_y(8)}, inputs - 8, kPitch);
    // The power strip ends 8 px above A0: it starts at 307.5 - 8 - 136 = 163.5, its last socket at
    // 282.5.
    header_column(p, {kLeftX, analog_y(0) - 8 - 8 * kPitch}, 8, kPitch);
    for (int k = 0; k < inputs; ++k) {
        QString name = "A" + QString::number(k);
        // On the Due the last four inputs, A12 to A15, are relabelled DAC0, DAC1, CANRX and CANTX.
        if (due && k >= 12) {
            static const std::array<const char*, 4> extra = {"DAC0", "DAC1", "CANRX", "CANTX"};
            name = extra[k - 12];
        }
        silk_text(p, {71, analog_y(k)}, name, 9, Qt::AlignLeft);
    }
    const std::array<const char*, 8> power = {"VIN", "GND", "GND", "5V", "3.3V", "RESET", "IOREF", ""};
    for (int i = 0; i < 8; ++i)
        silk_text(p, {kLeftX + 12, analog_y(0) - 8 - kPitch * (i + 1)}, power[i], 8, Qt::AlignLeft);
    silk_text(p, {110, analog_y(7)}, "ANALOG IN", 10, Qt::AlignHCenter, -90, true);
    silk_text(p, {110, analog_y(0) - 76}, "POWER", 10, Qt::AlignHCenter, -90, true);
}

// The 75 % board's own USB socket, crystal and reset switch are the board
// images alone: its definition places them off the scaled spots.
void mega_parts(QPainter& p, bool full_size)
{
    power_jack(p, {62, 24});
    if (full_size) usb_b_socket(p, {250, 32});
    capacitor(p, {128, 78}, 9);
    capacitor(p, {152, 78}, 9);
    p.fillRect(QRectF(70, 88, 22, 16), kChipBlack);
    flat_chip(p, {232, 108}, 20, 45, "");
    if (full_size) crystal_can(p, {192, 160});
    flat_chip(p, {200, 430}, 84, 45, "ATMEGA2560");
    if (full_size) push_button(p, {205, 550}, 16);
    pin_grid(p, {168, 596}, 3, 2, 8);
    silk_text(p, {264, 272}, "RX", 7, Qt::AlignHCenter);
    silk_text(p, {281, 272}, "TX", 7, Qt::AlignHCenter);
    silk_text(p, {316, 272}, "L", 7, Qt::AlignHCenter);
    silk_text(p, {284, 592}, "ON", 7, Qt::AlignHCenter);
    silk_text(p, {200, 220}, "MEGA 2560", 22, Qt::AlignHCenter, 0, true);
}

void due_parts(QPainter& p)
{
    power_jack(p, {62, 24});
    micro_usb_socket(p, {253, 74});
    micro_usb_socket(p, {170, 74});
    capacitor(p, {128, 96}, 9);
    p.fillRect(QRectF(70, 88, 22, 16), kChipBlack);
    silk_text(p, {220, 156}, "ON", 7, Qt::AlignHCenter);
    silk_text(p, {233, 156}, "L", 7, Qt::AlignHCenter);
    silk_text(p, {246, 156}, "TX", 7, Qt::AlignHCenter);
    silk_text(p, {259, 156}, "RX", 7, Qt::AlignHCenter);
    flat_chip(p, {200, 440}, 100, 0, "AT91SAM3X8E");
    crystal_can(p, {295, 318});
    push_button(p, {342, 92}, 16);
    pin_grid(p, {168, 600}, 3, 2, 8);
    silk_text(p, {200, 230}, "DUE", 30, Qt::AlignHCenter, 0, true);
}

}  // namespace

void paint_mega_family(QPainter& p, std::string_view key)
{
    const bool due = key == "due";
    board_body(p, rounded_outline(QRectF(22, 44, 327, 670), 8), due ? QColor(0, 98, 150) : QColor(0, 116, 152));
    mounting_hole(p, {40, 72});
    mounting_hole(p, {300, 66});
    mounting_hole(p, {40, 630});
    mounting_hole(p, {292, 600});
    if (due) due_parts(p);
    else mega_parts(p, key == "mega");
    // The headers are drawn after the parts so they stay on top.
    right_header(p);
    bottom_header(p);
    left_header(p, due);
}

}  // namespace pinwright::ui::art
