// The small boards: the Nano drawn large and upright (350 x 467) and the
// round LilyPad (350 x 336), their pads lined up with their definitions.

#include "ui/board_artwork_families.h"
#include "ui/board_artwork_parts.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace pinwright::ui::art {

namespace {

// The pitch and column x positions shared by the pin strips and their labels, which keeps them
// aligned.
constexpr qreal kNanoPitch = 22;
constexpr qreal kNanoRightX = 307.5;
constexpr qreal kNanoLeftX = 52.5;

// D0 sits at 87.5 and each next pin 22 lower, D13 at 373.5.
qreal nano_digital_y(int n) { return 87.5 + kNanoPitch * n; }
// A0 sits at 127.5, so the analog rows start 40 px lower than the digital ones.
qreal nano_analog_y(int k) { return 127.5 + kNanoPitch * k; }

// Male pins soldered into the board's edge: gold pads in a black strip.
void pin_column(QPainter& p, QPointF first, int count, qreal pitch)
{
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(kHeaderBlack);
    // The strip runs 10 px past the first and last pins: 16 pins at 22 give a housing 350 px tall.
    p.drawRect(QRectF(first.x() - 8, first.y() - 10, 16, pitch * (count - 1) + 20));
    p.setBrush(kGold);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) p.drawRect(QRectF(first.x() - 3, first.y() + pitch * i - 3, 6, 6));
    p.restore();
}

}  // namespace

void paint_nano(QPainter& p)
{
    board_body(p, rounded_outline(QRectF(26, 30, 308, 412), 10), QColor(0, 110, 150));
    mounting_hole(p, {44, 48}, 7);
    mounting_hole(p, {316, 48}, 7);
    mounting_hole(p, {44, 424}, 7);
    mounting_hole(p, {316, 424}, 7);
    // Right: D0..D13, then RST and GND; left: 3V3 and REF, A0..A7, then +5V, RST, GND, VIN.
    pin_column(p, {kNanoRightX, nano_digital_y(0)}, 16, kNanoPitch);
    // The left column starts two pitches above A0, at 83.5, because 3V3 and REF come first; its 14
    // pins end at VIN.
    pin_column(p, {kNanoLeftX, nano_analog_y(0) - 2 * kNanoPitch}, 14, kNanoPitch);
    for (int n = 0; n <= 13; ++n)
        silk_text(p, {kNanoRightX - 14, nano_digital_y(n)}, "D" + QString::number(n), 9, Qt::AlignRight);
    silk_text(p, {kNanoRightX - 14, nano_digital_y(14)}, "RST", 8, Qt::AlignRight);
    silk_text(p, {kNanoRightX - 14, nano_digital_y(15)}, "GND", 8, Qt::AlignRight);
    const std::array<const char*, 14> left = {"3V3", "REF", "A0", "A1", "A2", "A3", "A4",
                                              "A5",  "A6",  "A7", "+5V", "RST", "GND", "VIN"};
    for (int i = 0; i < 14; ++i)
        silk_text(p, {71, nano_analog_y(0) + kNanoPitch * (i - 2)}, left[i], 8, Qt::AlignLeft);
    flat_chip(p, {185, 290}, 58, 45, "ATMEGA328");
    flat_chip(p, {185, 118}, 22, 45, "");
    crystal_can(p, {164, 209});
    push_button(p, {214, 165}, 16);
    micro_usb_socket(p, {167, 432});
    silk_text(p, {161, 186}, "TX", 7, Qt::AlignHCenter);
    silk_text(p, {185, 186}, "RX", 7, Qt::AlignHCenter);
    silk_text(p, {261, 188}, "L", 7, Qt::AlignHCenter);
    silk_text(p, {185, 385}, "NANO", 26, Qt::AlignHCenter, 0, true);
}

void paint_lilypad(QPainter& p)
{
    const QPointF centre(175, 168);
    QPainterPath round;
    round.addEllipse(centre, 163, 163);
    board_body(p, round, QColor(104, 52, 140));
    // Twenty petal pads, clockwise from the top: D0..D13, then A0..A5.
    for (int i = 0; i < 20; ++i) {
        // Twenty pads 18 degrees apart; -90 degrees is the top and, as y grows downward, a rising
        // angle runs clockwise on screen.
        const double angle = (-90.0 + 18.0 * i) * std::numbers::pi / 180.0;
        const QPointF pad = centre + QPointF(135 * std::cos(angle), 135 * std::sin(angle));
        p.save();
        p.setPen(QPen(QColor(120, 120, 126), 1));
        p.setBrush(QColor(212, 214, 218));
        p.drawEllipse(pad, 13, 13);
        p.setBrush(QColor(104, 52, 140).darker(160));
        p.drawEllipse(pad, 5, 5);
        p.restore();
        // Names sit on a radius of 112, inside the ring of pads at 135.
        const QPointF name_at = centre + QPointF(112 * std::cos(angle), 112 * std::sin(angle));
        // i from 0 to 13 gives "0" to "13"; i from 14 to 19 gives "A0" to "A5".
        const QString name = i < 14 ? QString::number(i) : "A" + QString::number(i - 14);
        silk_text(p, name_at, name, 9, Qt::AlignHCenter, 0, true);
    }
    flat_chip(p, {170, 230}, 44, 45, "");
    crystal_can(p, {192, 160});
    push_button(p, {111, 165}, 16);
    silk_text(p, {175, 100}, "LilyPad", 24, Qt::AlignHCenter, 0, true);
    silk_text(p, {262, 256}, "13", 7, Qt::AlignHCenter);
}

}  // namespace pinwright::ui::art
