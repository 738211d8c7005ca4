#include "ui/board_devices.h"

#include "board/board_layout.h"
#include "board/pin_colours.h"
#include "engine/simulator.h"
#include "runtime/bus_objects.h"
#include "runtime/motor_objects.h"
#include "ui/pin_indicator.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace pinwright::ui {

namespace {

// Segment rectangles of a digit drawn at x = 0, as left, top, right, bottom
// in the display's own coordinates; bit 7, the decimal point, is a dot.
constexpr std::array<std::array<int, 4>, 7> kSegments = {{
    {10, 20, 50, 30},   // top
    {50, 30, 60, 70},   // upper right
    {50, 80, 60, 120},  // lower right
    {10, 120, 50, 130}, // bottom
    {0, 80, 10, 120},   // lower left
    {0, 30, 10, 70},    // upper left
    {10, 70, 50, 80},   // middle
}};
constexpr QRect kDecimalPoint{55, 125, 12, 12};

constexpr int kDialRadius = 12;
// The dial sits left of the pin's indicator, clear of its caption.
constexpr int kDialOffsetX = -100;

}  // namespace

QRect seven_segment_area(const Simulator& sim)
{
    const SevenSegmentPlacement& display = sim.board.layout.seven_segment;
    if (!display.shown || display.width <= 0 || display.height <= 0) return {};
    return QRect(display.at.x, display.at.y, display.width, display.height);
}

void paint_seven_segment(QPainter& p, const Simulator& sim)
{
    const QRect area = seven_segment_area(sim);
    if (area.isEmpty()) return;
    p.save();
    p.fillRect(area, Qt::black);
    p.setClipRect(area);
    p.translate(area.topLeft());
    p.scale(static_cast<double>(area.width()) / kSevenSegmentWidth,
            static_cast<double>(area.height()) / kSevenSegmentHeight);
    p.setPen(Qt::NoPen);
    const QColor on = qcolor_of(swap_red_blue(sim.board.layout.seven_segment.on_colour));
    const QColor off(40, 40, 40);
    for (int digit = 0; digit < kSevenSegmentDigits; ++digit) {
        const int x = seven_segment_digit_x(digit);
        const std::uint8_t lit = sim.bus.seven_segment.segments[static_cast<std::size_t>(digit)];
        for (std::size_t bit = 0; bit < kSegments.size(); ++bit) {
            const auto& [left, top, right, bottom] = kSegments[bit];
            p.setBrush(((lit >> bit) & 1) ? on : off);
            p.drawRect(QRect(QPoint(x + left, top), QPoint(x + right - 1, bottom - 1)));
        }
        p.setBrush((lit & 0x80) ? on : off);
        p.drawEllipse(kDecimalPoint.translated(x, 0));
    }
    p.restore();
}

QRect servo_dial_area(const Simulator& sim, int servo)
{
    const ServoChannel& channel = sim.motors.servos[static_cast<std::size_t>(servo)];
    if (!PinTable::valid(channel.pin)) return {};
    const Point at = pin_indicator_point(sim.board.layout, sim.pins, channel.pin);
    return QRect(at.x + kDialOffsetX, at.y - kDialRadius + 6, 2 * kDialRadius + 28, kDialRadius + 4);
}

void paint_servos(QPainter& p, const Simulator& sim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int servo = 0; servo < kServoCount; ++servo) {
        const QRect area = servo_dial_area(sim, servo);
        if (area.isEmpty()) continue;
        const int angle = servo_angle(sim.motors.servos[static_cast<std::size_t>(servo)]);
        const QPointF centre(area.left() + kDialRadius, area.bottom());
        const QRectF disc(centre.x() - kDialRadius, centre.y() - kDialRadius, 2 * kDialRadius, 2 * kDialRadius);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 90, 200));
        p.drawPie(disc, 0, 180 * 16);
        // 0 degrees points right, 180 left, as the horn turns.
        const double radians = angle * std::numbers::pi / 180.0;
        const QPointF tip(centre.x() + kDialRadius * std::cos(radians), centre.y() - kDialRadius * std::sin(radians));
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, tip);
        p.setPen(Qt::black);
        p.drawText(QRect(area.left() + 2 * kDialRadius + 2, area.top(), 28, area.height()),
                   Qt::AlignLeft | Qt::AlignBottom, QString::number(angle) + QChar(0x00B0));
    }
    p.restore();
}

}  // namespace pinwright::ui
