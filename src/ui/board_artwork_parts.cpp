/*
 * Supplies the drawing pieces the board family routines build from: outlines and bodies, header
 * strips, chips, sockets, jacks, buttons and silk-screen text. Each takes the painter in the
 * caller's coordinates, a top-left point or a centre, and brackets its pen, brush and transform
 * changes with save and restore, so calls can follow one another in any order. flat_chip and
 * dip_chip restore first and then label themselves through silk_text, which applies its own
 * translation and rotation around the anchor it is given.
 */
#include "ui/board_artwork_parts.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>

namespace pinwright::ui::art {

namespace {

// Also sets the housing's width and its margin past the end sockets in strip.
constexpr qreal kSocket = 12;  // outer size of one header socket

QFont pixel_font(qreal size, bool bold)
{
    QFont font;
    // qRound of a tiny size can give 0, and a pixel size must be positive, so it is held at 1 or
    // more.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    return font;
}

}  // namespace

QPainterPath rounded_outline(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void board_body(QPainter& p, const QPainterPath& outline, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour);
    p.drawPath(outline);
    // A faint inner line gives the edge some depth.
    p.setPen(QPen(colour.lighter(115), 1));
    p.setBrush(Qt::NoBrush);
    // The second pass is the outline shifted down 1 px in a lighter colour, the highlight along
    // the edge.
    p.translate(0, 1);
    p.drawPath(outline);
    p.restore();
}

void mounting_hole(QPainter& p, QPointF c, qreal radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(236, 236, 232));
    // The hole is 55 % of the radius, leaving a gold ring around it.
    p.drawEllipse(c, radius * 0.55, radius * 0.55);
    p.restore();
}

namespace {

void socket_hole(QPainter& p, QPointF c)
{
    // No save here: it changes pen and brush inside strip's save.
    p.setBrush(QColor(12, 12, 12));
    p.setPen(QPen(QColor(70, 70, 74), 1));
    p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
}

void strip(QPainter& p, QPointF first, int count, qreal pitch, bool vertical)
{
    // An empty strip draws nothing; count - 1 would otherwise give a negative length.
    if (count <= 0) return;
    p.save();
    // 8 sockets at a pitch of 17 give 119 + 14 = 133 px, the housing starting 7 px before the
    // first centre.
    const qreal length = pitch * (count - 1) + kSocket + 2;
    const QRectF body = vertical
        ? QRectF(first.x() - kSocket / 2 - 1, first.y() - kSocket / 2 - 1, kSocket + 2, length)
        : QRectF(first.x() - kSocket / 2 - 1, first.y() - kSocket / 2 - 1, length, kSocket + 2);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(kHeaderBlack);
    p.drawRoundedRect(body, 1.5, 1.5);
    for (int i = 0; i < count; ++i)
        socket_hole(p, vertical ? QPointF(first.x(), first.y() + pitch * i)
                                : QPointF(first.x() + pitch * i, first.y()));
    p.restore();
}

}  // namespace

void header_column(QPainter& p, QPointF first, int count, qreal pitch) { strip(p, first, count, pitch, true); }

void header_row(QPainter& p, QPointF first, int count, qreal pitch) { strip(p, first, count, pitch, false); }

void pin_grid(QPainter& p, QPointF first, int cols, int rows, qreal pitch)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kHeaderBlack);
    // The dark base reaches 4 px past the outer pads; each 3 x 3 pad is centred on its grid point.
    p.drawRect(QRectF(first.x() - 4, first.y() - 4, pitch * (cols - 1) + 8, pitch * (rows - 1) + 8));
    p.setBrush(kGold);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) p.drawRect(QRectF(first.x() + c * pitch - 1.5, first.y() + r * pitch - 1.5, 3, 3));
    p.restore();
}

void dip_chip(QPainter& p, const QRectF& body, int legs_per_side, const QString& text)
{
    p.save();
    // Each leg is centred in its share of the height: 40 px with 8 legs gives a pitch of 5, legs
    // centred at 2.5, 7.5 and so on.
    const qreal pitch = body.height() / legs_per_side;
    p.setPen(Qt::NoPen);
    p.setBrush(kMetal);
    for (int i = 0; i < legs_per_side; ++i) {
        const qreal y = body.top() + pitch * (i + 0.5) - 2;
        p.drawRect(QRectF(body.left() - 5, y, 5, 4));
        p.drawRect(QRectF(body.right(), y, 5, 4));
    }
    p.setBrush(kChipBlack);
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.drawRect(body);
    // The notch that marks pin 1.
    p.setBrush(QColor(28, 28, 30));
    // Angles are in sixteenths of a degree; starting at 180 and sweeping 180 gives the lower half
    // of a 12 px circle centred on the top edge, a bite inside the body.
    p.drawChord(QRectF(body.center().x() - 6, body.top() - 6, 12, 12), 180 * 16, 180 * 16);
    p.restore();
    silk_text(p, body.center(), text, 9, Qt::AlignHCenter | Qt::AlignVCenter, 90, false, QColor(170, 170, 170));
}

void flat_chip(QPainter& p, QPointF centre, qreal size, qreal angle, const QString& text)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const qreal half = size / 2;
    // At least 4 legs per side, otherwise one per 5 px: size 58 gives 11 legs at a 5.27 pitch,
    // size 20 gives 4.
    const int legs = qMax(4, static_cast<int>(size / 5));
    const qreal pitch = size / legs;
    p.setPen(Qt::NoPen);
    p.setBrush(kMetal);
    for (int i = 0; i < legs; ++i) {
        // The -1 centres each 2 px leg in its slot; the same offsets serve all four sides.
        const qreal o = -half + pitch * (i + 0.5) - 1;
        p.drawRect(QRectF(o, -half - 4, 2, 4));
        p.drawRect(QRectF(o, half, 2, 4));
        p.drawRect(QRectF(-half - 4, o, 4, 2));
        p.drawRect(QRectF(half, o, 4, 2));
    }
    p.setBrush(kChipBlack);
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.drawRect(QRectF(-half, -half, size, size));
    p.setBrush(QColor(70, 70, 74));
    p.setPen(Qt::NoPen);
    // The pin-1 dot sits 5 px in from the top-left corner and turns with the body.
    p.drawEllipse(QPointF(-half + 5, -half + 5), 2, 2);
    p.restore();
    // Text is at most 9 px, smaller on small chips: size 22 gives about 3.7, which pixel_font
    // rounds to 4.
    silk_text(p, centre, text, qMin<qreal>(9, size / 6), Qt::AlignHCenter | Qt::AlignVCenter, angle, false,
              QColor(170, 170, 170));
}

void usb_b_socket(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(120, 124, 130), 1));
    // The shine runs across the socket's 38 px width, lightest in the middle.
    QLinearGradient shine(at, at + QPointF(38, 0));
    shine.setColorAt(0, QColor(170, 174, 180));
    shine.setColorAt(0.5, QColor(226, 228, 232));
    shine.setColorAt(1, QColor(160, 164, 170));
    p.setBrush(shine);
    p.drawRect(QRectF(at.x(), at.y(), 38, 30));
    p.setBrush(QColor(60, 60, 64));
    p.drawRect(QRectF(at.x() + 10, at.y() + 4, 18, 12));
    p.restore();
}

void micro_usb_socket(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(120, 124, 130), 1));
    p.setBrush(QColor(206, 208, 212));
    p.drawRoundedRect(QRectF(at.x(), at.y(), 26, 16), 2, 2);
    p.setBrush(QColor(60, 60, 64));
    p.drawRoundedRect(QRectF(at.x() + 5, at.y() + 2, 16, 6), 2, 2);
    p.restore();
}

void power_jack(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(28, 28, 30));
    p.drawRect(QRectF(at.x(), at.y(), 40, 52));
    p.setBrush(QColor(12, 12, 12));
    p.drawEllipse(QRectF(at.x() + 9, at.y() + 2, 22, 22));
    p.setBrush(kMetal);
    p.drawEllipse(QRectF(at.x() + 17, at.y() + 10, 6, 6));
    p.restore();
}

void ethernet_jack(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(120, 124, 130), 1));
    p.setBrush(QColor(200, 202, 206));
    p.drawRect(QRectF(at.x(), at.y(), 50, 56));
    p.setBrush(QColor(50, 50, 54));
    p.drawRect(QRectF(at.x() + 10, at.y() + 4, 30, 22));
    p.setBrush(QColor(120, 220, 90));
    p.drawRect(QRectF(at.x() + 4, at.y() + 46, 8, 5));
    p.setBrush(QColor(240, 190, 60));
    p.drawRect(QRectF(at.x() + 38, at.y() + 46, 8, 5));
    p.restore();
}

void push_button(QPainter& p, QPointF at, qreal size)
{
    p.save();
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(QColor(200, 202, 206));
    p.drawRect(QRectF(at.x(), at.y(), size, size));
    p.setBrush(QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    // A 22 % inset on each side: size 16 gives 3.52 px and a dark circle about 9 px across.
    const qreal inset = size * 0.22;
    p.drawEllipse(QRectF(at.x() + inset, at.y() + inset, size - 2 * inset, size - 2 * inset));
    p.restore();
}

void crystal_can(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(130, 134, 140), 1));
    QLinearGradient shine(at, at + QPointF(0, 10));
    shine.setColorAt(0, QColor(232, 234, 238));
    shine.setColorAt(1, QColor(160, 164, 170));
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(at.x(), at.y(), 26, 10), 5, 5);
    p.restore();
}

void capacitor(QPainter& p, QPointF c, qreal radius)
{
    p.save();
    p.setPen(QPen(QColor(110, 114, 120), 1));
    p.setBrush(QColor(190, 194, 200));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(120, 124, 130), 1));
    // The cross arms reach 60 % of the radius.
    p.drawLine(QPointF(c.x() - radius * 0.6, c.y()), QPointF(c.x() + radius * 0.6, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - radius * 0.6), QPointF(c.x(), c.y() + radius * 0.6));
    p.restore();
}

void led_pad(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(232, 230, 214));
    p.drawRect(QRectF(at.x(), at.y(), 9, 6));
    p.restore();
}

void silk_text(QPainter& p, QPointF at, const QString& text, qreal size, Qt::Alignment align, qreal angle,
               bool bold, const QColor& colour)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setFont(pixel_font(size, bold));
    p.setPen(colour);
    // Text is laid in a 400 px box anchored to at: right-aligned text ends there, centred text
    // straddles it, other text starts there; the box is twice the font size tall, centred on at.
    const qreal w = 400;
    const qreal h = size * 2;
    qreal x = 0;
    if (align & Qt::AlignRight) x = -w;
    else if (align & Qt::AlignHCenter) x = -w / 2;
    // Vertical centring is forced and the AlignTop bit cleared, so the text's middle always sits
    // on the anchor.
    p.drawText(QRectF(x, -h / 2, w, h), static_cast<int>(align | Qt::AlignVCenter) & ~Qt::AlignTop, text);
    p.restore();
}

}  // namespace pinwright::ui::art
