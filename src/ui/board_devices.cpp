/*
 * Draws the devices the simulator models over the board area and works out where they stand. The
 * seven-segment display is drawn in its own coordinates, scaled into the rectangle the board
 * layout gives it, one rectangle per segment bit. board_contents_extent joins everything else the
 * area shows; servo_dials lays one dial per servo with a valid pin in rows below that extent.
 * servo_dial_area and paint_servos rebuild the same layout on each call, so painted dials and
 * their reported rectangles always agree.
 */
#include "ui/board_devices.h"

#include "board/board_layout.h"
#include "board/pin_colours.h"
#include "engine/simulator.h"
#include "runtime/bus_objects.h"
#include "runtime/graphics_object.h"
#include "runtime/motor_objects.h"
#include "ui/pin_indicator.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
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
// The decimal point's 12 x 12 ellipse, shifted right by each digit's x like the segments.
constexpr QRect kDecimalPoint{55, 125, 12, 12};

// The dial is a half disc of radius 12; its row is 16 pixels tall and rows stand 22 pixels apart.
constexpr int kDialRadius = 12;
constexpr int kDialHeight = kDialRadius + 4;
constexpr int kDialTextGap = 2;
constexpr int kDialSpacing = 12;  // between neighbouring dials and below the contents
constexpr int kDialRowPitch = kDialHeight + 6;

QFont dial_font()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

// Falls back to "D" and the number, so an uncaptioned pin 9 reads "D9"; the pin must be a valid
// index, which servo_dials checks first.
QString dial_name(const Simulator& sim, int pin)
{
    const std::string& caption = sim.pins.pins[static_cast<std::size_t>(pin)].caption;
    return caption.empty() ? "D" + QString::number(pin) : QString::fromLocal8Bit(caption);
}

// Appends the degree sign: degrees(90) gives "90°".
QString degrees(int angle) { return QString::number(angle) + QChar(0x00B0); }

}  // namespace

// Empty when hidden or of non-positive size; an empty rect leaves the unions in
// board_contents_extent unchanged.
QRect seven_segment_area(const Simulator& sim)
{
    const SevenSegmentPlacement& display = sim.board.layout.seven_segment;
    if (!display.shown || display.width <= 0 || display.height <= 0) return {};
    return QRect(display.at.x, display.at.y, display.width, display.height);
}

// Bit n of a digit's byte lights segment n of kSegments (bit 0 the top, bit 6 the middle) and bit
// 7 lights the dot. Corners are taken as right - 1 and bottom - 1 because a QRect built from two
// points includes both, so the top segment covers exactly 40 x 10. Unlit segments stay dark grey
// rather than vanishing.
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

// Servo dials are left out because servo_dials places them below this very extent.
QRect board_contents_extent(const Simulator& sim)
{
    const BoardLayout& layout = sim.board.layout;
    const BoardPicture& picture = layout.picture;
    QRect extent(picture.at.x, picture.at.y, picture.width, picture.height);
    // Pins may sit beside or below the picture (the Uno's digital column, the
    // shields' rows): the area makes room for every indicator of the board.
    extent |= pin_indicator_extent(sim);
    for (const PinElement& element : shown_pin_elements(sim)) extent |= element.rect;
    if (layout.lcd.shown) extent |= QRect(layout.lcd.at.x, layout.lcd.at.y, layout.lcd.width, layout.lcd.height);
    extent |= seven_segment_area(sim);
    const GraphicsSurface& surface = sim.graphics;
    if (surface.shown) extent |= QRect(surface.at.x, surface.at.y, surface.raster.width, surface.raster.height);
    return extent;
}

// Rows start at the contents' left edge (clamped at 0) plus 4 and wrap at the larger of its right
// edge and area_width. With left 4, right 350 and dials 87 wide, dials stand at x 4, 103 and 202;
// the next would end at 388, so it moves to x 4 one row (22 pixels) lower. The first dial of a row
// never wraps, even when wider than the area.
std::vector<ServoDial> servo_dials(const Simulator& sim)
{
    std::vector<ServoDial> dials;
    const QRect contents = board_contents_extent(sim);
    const int left = std::max(contents.left(), 0) + 4;
    const int right = std::max(contents.right() + 1, sim.board.layout.area_width);
    const QFontMetrics metrics(dial_font());
    QPoint at(left, contents.bottom() + 1 + kDialSpacing);
    for (int servo = 0; servo < kServoCount; ++servo) {
        const ServoChannel& channel = sim.motors.servos[static_cast<std::size_t>(servo)];
        if (!PinTable::valid(channel.pin)) continue;
        const QString name = dial_name(sim, channel.pin);
        // As wide as the widest angle, so the row stands still while the horns turn.
        const int width = 2 * kDialRadius + kDialTextGap + metrics.horizontalAdvance(name + " " + degrees(180)) + 1;
        if (at.x() > left && at.x() + width > right) at = QPoint(left, at.y() + kDialRowPitch);
        dials.push_back({servo, QRect(at, QSize(width, kDialHeight)),
                         name + " " + degrees(servo_angle(channel))});
        at.rx() += width + kDialSpacing;
    }
    return dials;
}

// Rebuilds the whole layout and searches it; empty for a servo with no dial.
QRect servo_dial_area(const Simulator& sim, int servo)
{
    for (const ServoDial& dial : servo_dials(sim))
        if (dial.servo == servo) return dial.area;
    return {};
}

// The pivot is the dial's bottom-left corner plus the radius, and the pie spans 0 to 180 degrees
// in Qt's sixteenths. At 90 degrees cos is 0 and sin 1, so the horn points straight up; y is
// subtracted because screen y grows downward. The text stands right of the disc, bottom-aligned.
void paint_servos(QPainter& p, const Simulator& sim)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(dial_font());
    for (const ServoDial& dial : servo_dials(sim)) {
        const QRect& area = dial.area;
        const int angle = servo_angle(sim.motors.servos[static_cast<std::size_t>(dial.servo)]);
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
        p.drawText(area.adjusted(2 * kDialRadius + kDialTextGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom, dial.text);
    }
    p.restore();
}

}  // namespace pinwright::ui
