#pragma once
// Devices the core models on the board, drawn over the board area: each
// attached servo's horn at its angle, and the seven-segment display where
// the board definition enables it.

#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

// The display's place on the board area; empty while the board has none.
QRect seven_segment_area(const Simulator& sim);
void paint_seven_segment(QPainter& p, const Simulator& sim);

// What the board area shows apart from the servo dials: the picture, every
// pin indicator, the LCD, the seven-segment display and the drawing surface.
QRect board_contents_extent(const Simulator& sim);

// The attached servos' dials stand in rows below the board's contents, each
// as wide as its text ("pan 90°": the servo's pin caption and angle), so they
// cover no pin, label or picture.
struct ServoDial {
    int servo = -1;
    QRect area;
    QString text;
};
std::vector<ServoDial> servo_dials(const Simulator& sim);
// The rectangle of the attached servo's dial; empty for a detached servo.
QRect servo_dial_area(const Simulator& sim, int servo);
void paint_servos(QPainter& p, const Simulator& sim);

}  // namespace pinwright::ui
