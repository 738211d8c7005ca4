// The Esplora (525 x 223), the Papilio (600 x 600) and the two LCD shields
// (350 x 193 and 350 x 236).

#include "ui/board_artwork_families.h"
#include "ui/board_artwork_parts.h"

#include <QPainter>

#include <array>

namespace pinwright::ui::art {

namespace {

void round_button(QPainter& p, QPointF c, qreal r, const QColor& colour, const QString& text)
{
    p.save();
    p.setPen(QPen(colour.darker(170), 1.5));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.restore();
    // The label is 80 % of the radius, bold and white, centred on the button.
    silk_text(p, c, text, r * 0.8, Qt::AlignHCenter, 0, true, QColor(255, 255, 255));
}

void lcd_module(QPainter& p, const QRectF& pcb, const QRectF& bezel)
{
    p.save();
    p.setPen(QPen(QColor(20, 80, 30), 1));
    p.setBrush(QColor(40, 128, 60));
    p.drawRect(pcb);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // Sixteen gold pads 11 px apart, starting 14 px in along the module's top edge.
    for (int i = 0; i < 16; ++i) p.drawEllipse(QPointF(pcb.left() + 14 + 11 * i, pcb.top() + 6), 2.5, 2.5);
    p.setBrush(QColor(26, 26, 30));
    p.drawRect(bezel);
    p.restore();
}

void keypad(QPainter& p, QPointF centre)
{
    const QColor key(70, 70, 76);
    // LEFT, SELECT and RIGHT sit in a row; UP and DOWN share x = 16, between LEFT and RIGHT, 24 px
    // above and below.
    round_button(p, centre + QPointF(-44, 0), 10, key, "");
    round_button(p, centre + QPointF(-4, 0), 10, key, "");
    round_button(p, centre + QPointF(36, 0), 10, key, "");
    round_button(p, centre + QPointF(16, -24), 10, key, "");
    round_button(p, centre + QPointF(16, 24), 10, key, "");
    // Each row label sits 16 px below its button's centre, 6 px under its rim; UP's label goes
    // above instead.
    silk_text(p, centre + QPointF(-44, 16), "SELECT", 7, Qt::AlignHCenter);
    silk_text(p, centre + QPointF(-4, 16), "LEFT", 7, Qt::AlignHCenter);
    silk_text(p, centre + QPointF(36, 16), "RIGHT", 7, Qt::AlignHCenter);
    silk_text(p, centre + QPointF(16, -39), "UP", 7, Qt::AlignHCenter);
    silk_text(p, centre + QPointF(16, 39), "DOWN", 7, Qt::AlignHCenter);
}

}  // namespace

void paint_lcd_shield(QPainter& p, std::string_view key)
{
    const bool small = key == "shield_lcd8";
    // The body is inset 6 px on each side: 338 wide and the picture's height less 12.
    const qreal height = small ? 236 : 193;
    board_body(p, rounded_outline(QRectF(6, 6, 338, height - 12), 8), QColor(18, 84, 160));
    // The module around the display areas of the built-in definitions.
    if (small) lcd_module(p, QRectF(136, 68, 224, 123), QRectF(143, 82, 210, 99));
    else lcd_module(p, QRectF(112, 58, 316, 103), QRectF(119, 72, 302, 79));
    // The contrast trimmer.
    p.save();
    p.setPen(QPen(QColor(20, 40, 120), 1));
    p.setBrush(QColor(40, 90, 220));
    p.drawRect(QRectF(26, 22, 24, 24));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(38, 34), 6, 6);
    p.restore();
    // The keypad sits lower on the taller 8x2 board.
    keypad(p, {64, small ? 150.0 : 130.0});
    header_row(p, {120, 24}, 10, 12);
    // The board's name goes right of the contrast trimmer.
    silk_text(p, {64, 34}, small ? "LCD 8x2" : "LCD 16x2", 12, Qt::AlignLeft, 0, true);
}

void paint_esplora(QPainter& p)
{
    const QColor body(0, 104, 128);
    // A radius of 70 on a 192 px tall outline gives the board rounded ends.
    QPainterPath outline = rounded_outline(QRectF(8, 24, 509, 192), 70);
    board_body(p, outline, body);
    // Joystick on the left, four buttons on the right, the slider between.
    p.save();
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(QPointF(50, 132), 30, 30);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(QPointF(50, 132), 16, 16);
    p.restore();
    round_button(p, {455, 70}, 14, QColor(60, 60, 66), "");
    round_button(p, {420, 110}, 14, QColor(60, 60, 66), "");
    round_button(p, {490, 110}, 14, QColor(60, 60, 66), "");
    round_button(p, {455, 150}, 14, QColor(60, 60, 66), "");
    p.save();
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(190, 124, 140, 12), 6, 6);
    p.setBrush(QColor(210, 210, 214));
    p.drawRect(QRectF(250, 118, 16, 24));
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(QPointF(390, 52), 13, 13);  // buzzer
    p.restore();
    flat_chip(p, {270, 82}, 30, 45, "");
    silk_text(p, {232, 44}, "ESPLORA", 18, Qt::AlignHCenter, 0, true);
    silk_text(p, {258, 108}, "SLIDER", 7, Qt::AlignHCenter);
    // The seven pins along the bottom edge.
    for (int n = 0; n <= 6; ++n) {
        p.save();
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(236, 236, 232));
        // Seven 23 px pads 50 px apart from x = 96, the last starting at 396.
        p.drawRect(QRectF(96 + 50 * n, 186, 23, 23));
        p.restore();
    }
}

void paint_papilio(QPainter& p)
{
    board_body(p, rounded_outline(QRectF(6, 6, 588, 588), 12), QColor(30, 52, 96));
    mounting_hole(p, {30, 30}, 8);
    mounting_hole(p, {570, 30}, 8);
    mounting_hole(p, {30, 570}, 8);
    mounting_hole(p, {570, 570}, 8);
    // Three wings of sixteen pins: A down the right, B along the bottom, C down the left.
    header_column(p, {567.5, 67.5}, 16, 30);
    header_row(p, {67.5, 567.5}, 16, 30);
    header_column(p, {27.5, 67.5}, 16, 30);
    // Turning the side labels by 90 and -90 degrees lays them along their wings.
    silk_text(p, {500, 290}, "WING A", 11, Qt::AlignHCenter, 90, true);
    silk_text(p, {300, 515}, "WING B", 11, Qt::AlignHCenter, 0, true);
    silk_text(p, {100, 290}, "WING C", 11, Qt::AlignHCenter, -90, true);
    power_jack(p, {100, 14});
    micro_usb_socket(p, {295, 85});
    flat_chip(p, {300, 310}, 140, 0, "XC3S500E");
    flat_chip(p, {420, 170}, 30, 0, "");
    crystal_can(p, {535, 140});
    push_button(p, {525, 48}, 16);
    silk_text(p, {204, 160}, "PWR", 7, Qt::AlignHCenter);
    silk_text(p, {300, 460}, "PAPILIO", 30, Qt::AlignHCenter, 0, true);
}

}  // namespace pinwright::ui::art
