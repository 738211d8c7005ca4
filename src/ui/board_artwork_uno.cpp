// The 350 x 506 boards drawn upright: USB and power at the top, the digital
// header down the right edge and the power and analog headers down the left,
// lined up with the indicator rows of their definitions.

#include "ui/board_artwork_families.h"
#include "ui/board_artwork_parts.h"

#include <QPainter>

#include <array>

namespace pinwright::ui::art {

namespace {

// Picks the socket top_parts draws at usb_at; None draws no USB socket at all.
enum class UsbKind { B, Micro, None };
enum class MainChip { Dip, Flat, None };
// BigChip widens the flat main chip from 56 to 78 pixels, WifiModule adds a grey module marked
// "WiFi", and ScrewTerminals lays terminals over the header sockets and adds a gold prototyping
// grid.
enum class Extra { None, WifiModule, ScrewTerminals, BigChip };

// Everything that differs between the boards of this family; style_of fills it by position, so
// reordering the fields silently changes every board.
struct UnoStyle {
    QColor body;
    QString title;
    QString chip_text;
    MainChip chip;
    UsbKind usb;
    QPointF usb_at;
    bool power_jack;
    bool ethernet;
    Extra extra;
    QPointF reset_at;
    QPointF crystal_at;
    // Only headers() applies this offset; the chips, sockets, LEDs and title stay put. Leonardo's
    // {-3, 3} moves every socket and pin label 3 pixels left and 3 down.
    QPointF dx;  // the whole pin layout moved by this
};

// Exact key match; any other key, the empty one included, falls through to the Uno style with its
// DIP chip and USB-B socket.
UnoStyle style_of(std::string_view key)
{
    if (key == "uno32")
        return {QColor(164, 32, 40), "UNO32", "PIC32MX320", MainChip::Flat, UsbKind::Micro, {250, 82},
                true, false, Extra::BigChip, {345, 105}, {192, 160}, {0, 0}};
    if (key == "yun")
        return {QColor(0, 132, 140), "YUN", "ATMEGA32U4", MainChip::Flat, UsbKind::Micro, {250, 32},
                false, true, Extra::WifiModule, {357, 86}, {192, 160}, {0, 0}};
    if (key == "leonardo")
        return {QColor(0, 120, 156), "LEONARDO", "ATMEGA32U4", MainChip::Flat, UsbKind::Micro, {250, 75},
                true, false, Extra::None, {340, 94}, {215, 393}, {-3, 3}};
    if (key == "shield_terminal")
        return {QColor(28, 110, 60), "SCREW SHIELD", "", MainChip::None, UsbKind::None, {250, 32},
                false, false, Extra::ScrewTerminals, {345, 105}, {192, 160}, {2, 0}};
    return {QColor(0, 122, 148), "UNO", "ATMEGA328P", MainChip::Dip, UsbKind::B, {250, 32},
            true, false, Extra::None, {345, 105}, {192, 160}, {0, 0}};
}

// Must equal the 17 used inside digital_y, or the sockets drift away from their labels.
constexpr qreal kPitch = 17;
constexpr qreal kDigitalX = 341;  // centre of the digital header
constexpr qreal kAnalogX = 52;    // centre of the power and analog headers

// Centre of the socket of digital pin n (0..13) and of the four sockets above pin 13.
qreal digital_y(int n) { return (n < 8 ? 490 - 17 * n : 345 - 17 * (n - 8)) + 7.5; }

// Each terminal is an 18 x 17 green block centred one pitch after the last, with a metal screw
// head and slot; save and restore keep the caller's pen and brush.
void screw_terminals(QPainter& p, QPointF at, int count, bool vertical)
{
    p.save();
    for (int i = 0; i < count; ++i) {
        const QPointF c = vertical ? at + QPointF(0, kPitch * i) : at + QPointF(kPitch * i, 0);
        p.setPen(QPen(QColor(20, 70, 30), 1));
        p.setBrush(QColor(46, 150, 80));
        p.drawRect(QRectF(c.x() - 9, c.y() - 8.5, 18, 17));
        p.setBrush(kMetal);
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.drawEllipse(c, 5.5, 5.5);
        p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
    }
    p.restore();
}

// Worked positions: digital_y(7) is 378.5, so the lower strip runs from pin 7 down to pin 0 at
// 497.5. The upper strip starts at digital_y(13) - 68 = 199.5 and its tenth socket lands on pin 8
// at 352.5, leaving a 26-pixel gap between the strips.
void headers(QPainter& p, const UnoStyle& s)
{
    const QPointF d = s.dx;
    const bool screws = s.extra == Extra::ScrewTerminals;
    // Digital: pins 0..7, then 8..13 with GND, AREF, SDA and SCL above them.
    header_column(p, d + QPointF(kDigitalX, digital_y(7)), 8, kPitch);
    header_column(p, d + QPointF(kDigitalX, digital_y(13) - 4 * kPitch), 10, kPitch);
    // Power (8 sockets) above the analog inputs A0..A5.
    const qreal a0 = 406 + 7.5;
    header_column(p, d + QPointF(kAnalogX, a0 - kPitch - 7 * kPitch - 8), 8, kPitch);
    header_column(p, d + QPointF(kAnalogX, a0), 6, kPitch);
    if (screws) {
        // The shield's terminals stand where the board's sockets are.
        screw_terminals(p, d + QPointF(kDigitalX, digital_y(7)), 8, true);
        screw_terminals(p, d + QPointF(kDigitalX, digital_y(13) - 4 * kPitch), 10, true);
        screw_terminals(p, d + QPointF(kAnalogX, a0 - 8 * kPitch - 8), 8, true);
        screw_terminals(p, d + QPointF(kAnalogX, a0), 6, true);
    }

    // Right-aligned 12 pixels left of the socket centres, so each label ends just beside its
    // socket.
    const qreal label_x = kDigitalX - 12;
    for (int n = 0; n <= 13; ++n) {
        // PWM-capable pins get a tilde prefix, so pin 3 reads "~3".
        const bool pwm = n == 3 || n == 5 || n == 6 || n == 9 || n == 10 || n == 11;
        silk_text(p, d + QPointF(label_x, digital_y(n)), (pwm ? "~" : "") + QString::number(n), 9, Qt::AlignRight);
    }
    const std::array<const char*, 4> upper = {"GND", "AREF", "SDA", "SCL"};
    for (int i = 0; i < 4; ++i)
        silk_text(p, d + QPointF(label_x, digital_y(13) - kPitch * (i + 1)), upper[i], 8, Qt::AlignRight);
    // Analog names start where the caption labels do, which cover them when shown.
    for (int k = 0; k <= 5; ++k)
        silk_text(p, d + QPointF(71, a0 + kPitch * k), "A" + QString::number(k), 9, Qt::AlignLeft);
    const qreal analog_label_x = kAnalogX + 12;
    // Label i sits at a0 - 8 - 17(i + 1): VIN on the bottom socket at 388.5, and the empty last
    // entry leaves the top socket unlabelled.
    const std::array<const char*, 8> power = {"VIN", "GND", "GND", "5V", "3.3V", "RESET", "IOREF", ""};
    for (int i = 0; i < 8; ++i)
        silk_text(p, d + QPointF(analog_label_x, a0 - 8 - kPitch * (i + 1)), power[i], 8, Qt::AlignLeft);
    silk_text(p, d + QPointF(290, 300), "DIGITAL (PWM~)", 10, Qt::AlignHCenter, 90, true);
    silk_text(p, d + QPointF(102, 455), "ANALOG IN", 10, Qt::AlignHCenter, -90, true);
    silk_text(p, d + QPointF(102, 320), "POWER", 10, Qt::AlignHCenter, -90, true);
}

// The power jack and the Ethernet jack share the top-left spot; no style in style_of enables both.
// The capacitors and regulator are drawn only beside a power jack.
void top_parts(QPainter& p, const UnoStyle& s)
{
    if (s.power_jack) power_jack(p, {62, 24});
    if (s.ethernet) ethernet_jack(p, {58, 20});
    switch (s.usb) {
    case UsbKind::B: usb_b_socket(p, s.usb_at); break;
    case UsbKind::Micro: micro_usb_socket(p, s.usb_at); break;
    case UsbKind::None: break;
    }
    if (s.power_jack) {
        capacitor(p, {128, 78}, 9);
        capacitor(p, {152, 78}, 9);
        p.fillRect(QRectF(70, 88, 22, 16), kChipBlack);  // voltage regulator
    }
}

// Chooses the labels by comparing the title text, so renaming "LEONARDO" in style_of moves its LED
// labels back to the Uno positions.
void leds_silk(QPainter& p, const UnoStyle& s)
{
    if (s.title == "LEONARDO") {
        silk_text(p, {145, 118}, "ON", 7, Qt::AlignHCenter);
        silk_text(p, {171, 118}, "L", 7, Qt::AlignHCenter);
        silk_text(p, {195, 118}, "TX", 7, Qt::AlignHCenter);
        silk_text(p, {220, 118}, "RX", 7, Qt::AlignHCenter);
        return;
    }
    silk_text(p, {264, 272}, "RX", 7, Qt::AlignHCenter);
    silk_text(p, {281, 272}, "TX", 7, Qt::AlignHCenter);
    silk_text(p, {313, 272}, "L", 7, Qt::AlignHCenter);
    if (s.title == "UNO32") silk_text(p, {47, 114}, "PWR", 7, Qt::AlignHCenter);
    else silk_text(p, {277, 470}, "ON", 7, Qt::AlignHCenter);
}

// The DIP chip has 14 legs per side; a flat chip stands turned 45 degrees. The ICSP grid is
// skipped when there is no main chip (the screw shield), while the crystal and reset button are
// always drawn.
void middle(QPainter& p, const UnoStyle& s)
{
    switch (s.chip) {
    case MainChip::Dip: dip_chip(p, QRectF(162, 292, 42, 186), 14, s.chip_text); break;
    case MainChip::Flat: flat_chip(p, {190, 330}, s.extra == Extra::BigChip ? 78 : 56, 45, s.chip_text); break;
    case MainChip::None: break;
    }
    if (s.usb == UsbKind::B) flat_chip(p, {232, 108}, 20, 45, "");
    if (s.extra == Extra::WifiModule) {
        p.save();
        p.setPen(QPen(QColor(120, 124, 130), 1));
        p.setBrush(QColor(214, 216, 220));
        p.drawRect(QRectF(135, 185, 110, 80));
        p.restore();
        silk_text(p, {190, 225}, "WiFi", 14, Qt::AlignHCenter, 0, true, QColor(90, 94, 100));
    }
    if (s.extra == Extra::ScrewTerminals) {
        // The shield's prototyping area.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // 8 columns by 14 rows, 14 pixels apart, from (150, 230) to (248, 412).
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 8; ++col) p.drawEllipse(QPointF(150 + 14 * col, 230 + 14 * row), 2.5, 2.5);
        p.restore();
    }
    if (s.chip != MainChip::None) pin_grid(p, {232, 482}, 3, 2, 8);
    crystal_can(p, s.crystal_at);
    push_button(p, s.reset_at, 16);
}

}  // namespace

// Order matters: body, holes, parts, headers, then silk text, so labels and the title lie on top.
// The title is 20 pixels for titles longer than six characters ("LEONARDO", "SCREW SHIELD") and 30
// otherwise.
void paint_uno_family(QPainter& p, std::string_view key)
{
    const UnoStyle s = style_of(key);
    QPainterPath outline = rounded_outline(QRectF(22, 44, 327, 460), 8);
    // The corner beside the digital pins 0..7 is cut off, as on the real boards.
    QPainterPath corner;
    // The triangle (349,494)-(349,506)-(337,506) removes a 12-pixel corner from the outline.
    corner.moveTo(349, 494);
    corner.lineTo(349, 506);
    corner.lineTo(337, 506);
    corner.closeSubpath();
    outline = outline.subtracted(corner);
    board_body(p, outline, s.body);
    mounting_hole(p, {40, 72});
    mounting_hole(p, {300, 66});
    mounting_hole(p, {118, 490});
    mounting_hole(p, {292, 410});
    top_parts(p, s);
    middle(p, s);
    headers(p, s);
    leds_silk(p, s);
    silk_text(p, {110, 196}, s.title, s.title.size() > 6 ? 20 : 30, Qt::AlignHCenter, -90, true);
}

}  // namespace pinwright::ui::art
