// The board's own images over the picture: reset switch and finger, crystal
// and step marker, USB socket, plug and cable, and the four LEDs.

#include "ui/board_view.h"

#include "board/board_layout.h"
#include "board/board_lights.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "ui/board_artwork.h"

#include <QPainter>

namespace pinwright::ui {

namespace {

// Turns an image's stored position into the QPointF the painting helpers take.
QPointF at_of(const BoardImage& image) { return QPointF(image.at.x, image.at.y); }

// The hit area of an image: its position as the top-left corner, with the size given by the
// caller.
QRect rect_of(const BoardImage& image, QSize size) { return QRect(QPoint(image.at.x, image.at.y), size); }

}  // namespace

// Images are drawn in this order, so a later one covers an earlier one where they overlap. The
// finger, drawn last, lies on top of everything.
void BoardView::paint_board_images(QPainter& p)
{
    const BoardLayout& layout = sim_.board.layout;
    if (layout.usb.shown) paint_usb_socket(p, at_of(layout.usb), layout.picture.builtin);
    if (layout.usb_cable.shown) paint_usb_cable(p, at_of(layout.usb_cable));
    if (layout.usb_plug.shown) paint_usb_plug(p, at_of(layout.usb_plug));
    if (layout.crystal.shown) paint_crystal(p, at_of(layout.crystal));
    if (layout.step_image.shown) paint_step_marker(p, at_of(layout.step_image));
    if (layout.reset_switch.shown) paint_reset_switch(p, at_of(layout.reset_switch));
    // An LED's image hidden leaves the unlit LED of the board.
    paint_board_led(p, at_of(layout.on_led), QColor(0, 255, 0), layout.on_led.shown);
    paint_board_led(p, at_of(layout.tx_led), QColor(255, 255, 0), layout.tx_led.shown);
    paint_board_led(p, at_of(layout.rx_led), QColor(255, 255, 0), layout.rx_led.shown);
    paint_board_led(p, at_of(layout.d13_led), QColor(255, 255, 0), layout.d13_led.shown);
    if (layout.finger.shown) paint_finger(p, at_of(layout.finger));
}

// Checks the reset group (switch or finger) first, then the crystal group (crystal or step
// marker), then the USB socket. The first hit acts on the model and returns true, so where images
// overlap the earlier group wins. Returns false when no shown image contains the point.
bool BoardView::press_board_image(QPoint at)
{
    const BoardLayout& layout = sim_.board.layout;
    const bool on_finger = layout.finger.shown && rect_of(layout.finger, kResetSwitchSize).contains(at);
    if (on_finger || (layout.reset_switch.shown && rect_of(layout.reset_switch, kResetSwitchSize).contains(at))) {
        press_reset_switch(sim_);
        return true;
    }
    const bool on_step = layout.step_image.shown && rect_of(layout.step_image, kCrystalSize).contains(at);
    if (on_step || (layout.crystal.shown && rect_of(layout.crystal, kCrystalSize).contains(at))) {
        press_crystal(sim_);
        return true;
    }
    // The socket's hit size depends on the built-in picture flag, the same flag used when the
    // socket is painted.
    if (layout.usb.shown && rect_of(layout.usb, usb_socket_size(layout.picture.builtin)).contains(at)) {
        toggle_run(sim_);
        return true;
    }
    return false;
}

}  // namespace pinwright::ui
