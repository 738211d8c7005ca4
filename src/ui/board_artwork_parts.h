#pragma once
// Small drawing pieces the board pictures are built from: board outlines,
// header strips, chips, sockets and printed labels. All sizes are pixels of
// the picture's own (unscaled) coordinates.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace pinwright::ui::art {

// Colours shared by several boards.
inline const QColor kSilk{245, 245, 240};
inline const QColor kMetal{196, 200, 206};
inline const QColor kHeaderBlack{34, 34, 38};
inline const QColor kChipBlack{44, 44, 48};
inline const QColor kGold{214, 176, 84};

// A board of the given colour with rounded corners and a darker rim.
void board_body(QPainter& p, const QPainterPath& outline, const QColor& colour);
QPainterPath rounded_outline(const QRectF& rect, qreal radius);

// A plated mounting hole centred on c.
void mounting_hole(QPainter& p, QPointF c, qreal radius = 6);

// A female header strip: `count` sockets in a column (vertical) or a row,
// the first socket centred on `first` and the next `pitch` pixels on.
void header_column(QPainter& p, QPointF first, int count, qreal pitch);
void header_row(QPainter& p, QPointF first, int count, qreal pitch);
// A grid of male pins (ICSP): cols x rows pins at `pitch`, top-left pin at `first`.
void pin_grid(QPainter& p, QPointF first, int cols, int rows, qreal pitch);

// A dual in-line chip standing upright with legs left and right.
void dip_chip(QPainter& p, const QRectF& body, int legs_per_side, const QString& text);
// A square flat chip with legs on four sides, turned by `angle` degrees about its centre.
void flat_chip(QPainter& p, QPointF centre, qreal size, qreal angle, const QString& text);

// Sockets and parts with their top-left corner at `at`.
void usb_b_socket(QPainter& p, QPointF at);     // 38 x 30
void micro_usb_socket(QPainter& p, QPointF at); // 26 x 16
void power_jack(QPainter& p, QPointF at);       // 40 x 52
void ethernet_jack(QPainter& p, QPointF at);    // 50 x 56
void push_button(QPainter& p, QPointF at, qreal size); // square tactile switch
void crystal_can(QPainter& p, QPointF at);      // 26 x 10
void capacitor(QPainter& p, QPointF c, qreal radius);
void led_pad(QPainter& p, QPointF at);          // an unlit LED, 9 x 6

// Printed white text: `size` in pixels, aligned about `at` by `align`
// (Qt::AlignLeft/Right/HCenter with AlignVCenter), turned by `angle` degrees.
void silk_text(QPainter& p, QPointF at, const QString& text, qreal size, Qt::Alignment align,
               qreal angle = 0, bool bold = false, const QColor& colour = kSilk);

}  // namespace pinwright::ui::art
