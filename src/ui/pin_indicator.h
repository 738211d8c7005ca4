#pragma once
// The pin elements of the board area as drawn: indicators, caption labels,
// value labels and the analog labels, each with its rectangle so that the
// view can paint them and find what a click hit.

#include "board/board_layout.h"
#include "board/pin_display.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

inline constexpr int kIndicatorSize = 15;

enum class PinElementKind { Indicator, Caption, Value, AnalogLabel, AnalogValue };

struct PinElement {
    PinElementKind kind;
    QRect rect;
    QString text;
    QColor fill;        // indicator colour or label background
    QColor text_colour;
    int pin = -1;       // the pin it shows, -1 for an analog input's own element
    int input = -1;     // the analog input of an analog element
    // How a click on an indicator is passed to the model.
    IndicatorKind indicator_kind = IndicatorKind::Digital;
    int indicator_element = -1;
    QString tooltip;
    LabelAlign align = LabelAlign::Left;  // of a caption or analog label
};

QFont caption_font(LabelAlign align);
QFont value_font();

// Every shown element in painting order: analog input value labels, caption
// and analog labels, value labels, then the indicators on top.
std::vector<PinElement> shown_pin_elements(const Simulator& sim);

// The indicators of the board's pins and inputs, shown or not: what the
// board area must have room for.
QRect pin_indicator_extent(const Simulator& sim);

void paint_indicator(QPainter& p, const QRect& rect, const QColor& colour);
void paint_pin_element(QPainter& p, const PinElement& element);

// The topmost element under the point, or nullptr.
const PinElement* pin_element_at(const std::vector<PinElement>& elements, QPoint at);

QColor qcolor_of(std::uint32_t rgb);

}  // namespace pinwright::ui
