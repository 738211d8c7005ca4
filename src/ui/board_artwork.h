#pragma once
// The program's own pictures of the built-in boards and of the small board
// images (reset switch, finger, crystal, step marker, USB socket, plug, cable
// and LEDs) that sit on top of a picture.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <string_view>

class QPainter;

namespace pinwright::ui {

// Draws the built-in picture of that key ("uno", "mega75", "shield_lcd" ...)
// scaled into target. False for a key of no built-in picture.
bool paint_builtin_picture(QPainter& p, std::string_view key, const QRectF& target);

// Sizes of the board images, their top-left corner at the layout's point.
inline constexpr QSize kResetSwitchSize{16, 16};
inline constexpr QSize kCrystalSize{26, 10};
inline constexpr QSize kUsbSocketSize{38, 30};
inline constexpr QSize kMicroUsbSocketSize{26, 16};
inline constexpr QSize kUsbPlugSize{10, 14};
inline constexpr QSize kUsbCableSize{38, 39};
inline constexpr QSize kBoardLedSize{9, 6};

void paint_reset_switch(QPainter& p, QPointF at);
void paint_finger(QPainter& p, QPointF at);
void paint_crystal(QPainter& p, QPointF at);
void paint_step_marker(QPainter& p, QPointF at);
// The boards of that picture key have a micro USB socket rather than a B socket.
bool has_micro_usb(std::string_view picture_key);
QSize usb_socket_size(std::string_view picture_key);
void paint_usb_socket(QPainter& p, QPointF at, std::string_view picture_key);
// The frame of an LCD module around its display area.
void paint_lcd_module_frame(QPainter& p, const QRectF& display);
void paint_usb_plug(QPainter& p, QPointF at);
void paint_usb_cable(QPainter& p, QPointF at);
// A board LED: lit in its colour, else the dull pad of an unlit one.
void paint_board_led(QPainter& p, QPointF at, const QColor& lit_colour, bool lit);

}  // namespace pinwright::ui
