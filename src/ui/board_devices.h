#pragma once
// Devices the core models on the board, drawn over the board area: each
// attached servo's horn at its angle beside its pin, and the seven-segment
// display where the board definition enables it.

#include <QRect>

class QPainter;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

// The display's place on the board area; empty while the board has none.
QRect seven_segment_area(const Simulator& sim);
void paint_seven_segment(QPainter& p, const Simulator& sim);

// The rectangle of the attached servo's dial; empty for a detached servo.
QRect servo_dial_area(const Simulator& sim, int servo);
void paint_servos(QPainter& p, const Simulator& sim);

}  // namespace pinwright::ui
