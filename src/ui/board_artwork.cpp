/*
 * Draws the built-in board pictures and the small images laid over them. paint_builtin_picture
 * maps a target rectangle onto the picture's natural size from builtin_picture_size and then hands
 * the painter to paint_natural, which picks a family routine by key. Every family routine draws in
 * natural coordinates, so scaling happens once, here. The overlay painters each take a top-left
 * point and keep to the sizes declared in the header, and each one that changes the painter's
 * state saves and restores it, directly or through the part it calls.
 */
#include "ui/board_artwork.h"

#include "board/board_picture.h"
#include "board/picture_size.h"
#include "ui/board_artwork_families.h"
#include "ui/board_artwork_parts.h"

#include <QPainter>
#include <QPainterPath>

#include <string>

namespace pinwright::ui {

namespace {

// The family routine of a key, drawn in natural coordinates; the Mega 75 %
// is the Mega drawn at three quarters.
bool paint_natural(QPainter& p, std::string_view key)
{
    // A key not listed in any branch reaches the last else, draws nothing and returns false.
    if (key == "uno" || key == "uno32" || key == "yun" || key == "leonardo" || key == "shield_terminal")
        art::paint_uno_family(p, key);
    else if (key == "mega" || key == "due") art::paint_mega_family(p, key);
    else if (key == "mega75") {
        // 263 / 350 ≈ 0.751 and 540 / 720 = 0.75 shrink the 350 x 720 Mega to 263 x 540; this
        // scale multiplies the one the caller already set.
        p.scale(263.0 / 350.0, 540.0 / 720.0);
        art::paint_mega_family(p, "mega75");
    } else if (key == "nano") art::paint_nano(p);
    else if (key == "lilypad") art::paint_lilypad(p);
    else if (key == "shield_lcd" || key == "shield_lcd8") art::paint_lcd_shield(p, key);
    else if (key == "esplora") art::paint_esplora(p);
    else if (key == "papilio") art::paint_papilio(p);
    else return false;
    return true;
}

}  // namespace

bool paint_builtin_picture(QPainter& p, std::string_view key, const QRectF& target)
{
    const auto size = builtin_picture_size(key);
    // A missing or zero size would divide by zero in the scale below, so such keys are refused
    // before the painter is touched.
    if (!size || size->width <= 0 || size->height <= 0) return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The clip keeps a family routine's strokes inside target even where they reach past the
    // natural edges.
    p.setClipRect(target);
    p.translate(target.topLeft());
    // Maps natural coordinates onto target: a 350 x 506 picture in a 175 x 253 target scales both
    // axes by 0.5; unequal ratios stretch the picture.
    p.scale(target.width() / size->width, target.height() / size->height);
    const bool known = paint_natural(p, key);
    // Restores the clip, translation and scale even when the key was unknown.
    p.restore();
    return known;
}

void paint_reset_switch(QPainter& p, QPointF at) { art::push_button(p, at, kResetSwitchSize.width()); }

void paint_finger(QPainter& p, QPointF at)
{
    // A fingertip pressing the switch: a rounded pink tip with a nail.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(150, 90, 70), 1));
    p.setBrush(QColor(240, 190, 160, 235));
    // The offsets from at put the 20 x 30 tip 2 px left of and 14 px above the point, so it covers
    // a 16 px switch drawn there.
    p.drawRoundedRect(QRectF(at.x() - 2, at.y() - 14, 20, 30), 10, 10);
    p.setBrush(QColor(252, 226, 214));
    p.drawRoundedRect(QRectF(at.x() + 3, at.y() - 11, 10, 11), 4, 4);
    p.restore();
}

void paint_crystal(QPainter& p, QPointF at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    art::crystal_can(p, at);
    p.restore();
}

void paint_step_marker(QPainter& p, QPointF at)
{
    // A ring around the crystal: one clock step was taken.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 140, 0), 2.5));
    p.setBrush(Qt::NoBrush);
    // The ring sits 4 px outside the crystal on every side: 34 x 18 around the 26 x 10 can.
    p.drawRoundedRect(QRectF(at.x() - 4, at.y() - 4, kCrystalSize.width() + 8, kCrystalSize.height() + 8), 8, 8);
    p.restore();
}

bool has_micro_usb(std::string_view picture_key)
{
    // Seven keys; every other key, unknown ones included, counts as a B socket.
    for (const std::string_view key : {"leonardo", "due", "nano", "yun", "uno32", "papilio", "esplora"})
        if (picture_key == key) return true;
    return false;
}

QSize usb_socket_size(std::string_view picture_key)
{
    // Uses the same test as paint_usb_socket, so the size reported matches the socket drawn.
    return has_micro_usb(picture_key) ? kMicroUsbSocketSize : kUsbSocketSize;
}

void paint_usb_socket(QPainter& p, QPointF at, std::string_view picture_key)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (has_micro_usb(picture_key)) art::micro_usb_socket(p, at);
    else art::usb_b_socket(p, at);
    p.restore();
}

void paint_lcd_module_frame(QPainter& p, const QRectF& display)
{
    p.save();
    p.setPen(QPen(QColor(20, 80, 30), 1));
    p.setBrush(QColor(40, 128, 60));
    // The green board reaches 14 px left and right, 22 above and 18 below the display: a 100 x 20
    // display gets a 128 x 60 board.
    p.drawRect(display.adjusted(-14, -22, 14, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 26, 30));
    // The dark bezel keeps a 7 px and 8 px margin: 114 x 36 for that 100 x 20 display.
    p.drawRect(display.adjusted(-7, -8, 7, 8));
    p.restore();
}

void paint_usb_plug(QPainter& p, QPointF at)
{
    p.save();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(70, 70, 76));
    p.drawRect(QRectF(at.x(), at.y(), kUsbPlugSize.width(), kUsbPlugSize.height()));
    p.restore();
}

void paint_usb_cable(QPainter& p, QPointF at)
{
    // The plug's moulded grip with the cable leaving it upwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(QRectF(at.x() + 6, at.y() + 12, 26, 27), 3, 3);
    p.setPen(QPen(QColor(50, 50, 56), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(at.x() + 19, at.y() + 12), QPointF(at.x() + 19, at.y()));
    p.restore();
}

void paint_board_led(QPainter& p, QPointF at, const QColor& lit_colour, bool lit)
{
    // The unlit case returns early; led_pad does its own save and restore.
    if (!lit) {
        art::led_pad(p, at);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor glow = lit_colour;
    glow.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // A halo 4 px beyond the 9 x 6 body, at alpha 90, so the board shows through it.
    p.drawEllipse(QRectF(at.x() - 4, at.y() - 4, kBoardLedSize.width() + 8, kBoardLedSize.height() + 8));
    // Antialiasing goes off so the body keeps crisp rectangle edges over the soft glow.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(lit_colour.darker(160), 1));
    p.setBrush(lit_colour);
    p.drawRect(QRectF(at.x(), at.y(), kBoardLedSize.width(), kBoardLedSize.height()));
    p.restore();
}

}  // namespace pinwright::ui
