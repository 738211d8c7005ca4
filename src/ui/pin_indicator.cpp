/*
 * Turns the simulator's pin state into drawable elements, each carrying a rectangle, text, colours
 * and the pin or analog input it belongs to. shown_pin_elements gathers them in painting order:
 * analog value labels, then each pin's caption, value and indicator, then the labels and
 * indicators of analog inputs bound to no pin. pin_element_at scans that list backwards, so
 * whatever was painted last wins a click. Label rectangles are measured with the same fonts
 * paint_pin_element draws with, so the text fits its filled background.
 */
#include "ui/pin_indicator.h"

#include "board/analog_inputs.h"
#include "board/board_layout.h"
#include "board/pin_levels.h"
#include "engine/simulator.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QApplication>

#include <algorithm>

namespace pinwright::ui {

namespace {

// Added on each side of a label's width in label_rect, and taken off again before the text is
// drawn.
constexpr int kLabelPadding = 1;

// Example: with a design width of 22 and a text width of 32, Right gives left = x + 22 - 32 = x -
// 10, keeping the right edge at x + 22. Centre gives left = x + (22 - 32) / 2 = x - 5.
QRect label_rect(const QFont& font, Point at, LabelAlign align, const QString& design_caption,
                 const QString& text)
{
    // Labels keep the edge their alignment names where the form's caption put
    // it, so a longer caption grows away from the indicator.
    const QFontMetrics metrics(font);
    const int design = metrics.horizontalAdvance(design_caption) + 2 * kLabelPadding;
    const int width = metrics.horizontalAdvance(text) + 2 * kLabelPadding;
    const int height = metrics.height();
    int left = at.x;
    if (align == LabelAlign::Right) left = at.x + design - width;
    else if (align == LabelAlign::Centre) left = at.x + (design - width) / 2;
    return QRect(left, at.y, width, height);
}

QColor face_colour(std::uint32_t rgb)
{
    // The neutral control colour stands for the platform's own.
    if (rgb == kWindowFace) return QApplication::palette().color(QPalette::Window);
    return qcolor_of(rgb);
}

PinElement element(PinElementKind kind, const QRect& rect, const QString& text, const QColor& fill,
                   const QColor& text_colour, int pin, int input)
{
    PinElement made;
    made.kind = kind;
    made.rect = rect;
    made.text = text;
    made.fill = fill;
    made.text_colour = text_colour;
    made.pin = pin;
    made.input = input;
    return made;
}

// A kIndicatorSize square (15 by 15) with its top-left at the point.
QRect indicator_rect(Point at) { return QRect(at.x, at.y, kIndicatorSize, kIndicatorSize); }

// A pin bound to an analog input measures against "A" and that input's index (analog_element 2
// gives "A2"); any other pin measures against "D" and its number.
QString design_digital_caption(const PinTable& pins, int pin)
{
    const int k = pins.analog_element[pin];
    return k >= 0 ? "A" + QString::number(k) : "D" + QString::number(pin);
}

void add_pin_elements(const Simulator& sim, int pin, std::vector<PinElement>& labels,
                      std::vector<PinElement>& values, std::vector<PinElement>& indicators)
{
    const PinState& state = sim.pins.pins[pin];
    const BoardLayout& layout = sim.board.layout;
    // k is the analog input bound to this pin, or negative when there is none.
    const int k = sim.pins.analog_element[pin];
    if (state.caption_shown) {
        const QString text = QString::fromLocal8Bit(state.caption);
        const LabelAlign align = pin_caption_align(layout, sim.pins, pin);
        const QRect rect = label_rect(caption_font(align), pin_caption_point(layout, sim.pins, pin), align,
                                      design_digital_caption(sim.pins, pin), text);
        // Background and text colour both follow the pin's mode.
        labels.push_back(element(PinElementKind::Caption, rect, text, face_colour(label_background(state.mode)),
                          qcolor_of(high_colour(state.mode)), pin, k));
        labels.back().align = align;
    }
    if (state.value_shown) {
        // An empty value shows "An". Left alignment makes the design caption irrelevant to the
        // position.
        const QString text = state.value_text.empty() ? QString("An") : QString::fromLocal8Bit(state.value_text);
        const QRect rect = label_rect(value_font(), layout.value[pin], LabelAlign::Left, "An", text);
        values.push_back(element(PinElementKind::Value, rect, text, Qt::white, qcolor_of(kPinRed), pin, k));
    }
    if (state.indicator_shown) {
        PinElement indicator = element(PinElementKind::Indicator,
                                       indicator_rect(pin_indicator_point(layout, sim.pins, pin)), {},
                                       qcolor_of(state.colour), {}, pin, k);
        // A bound pin's indicator reports the analog input index; an unbound pin's reports the pin
        // number.
        indicator.indicator_kind = k >= 0 ? IndicatorKind::Analog : IndicatorKind::Digital;
        indicator.indicator_element = k >= 0 ? k : pin;
        // The tooltip is built from the mode name's pointer and length.
        indicator.tooltip = QString::fromUtf8(pin_mode_name(state.mode).data(),
                                              static_cast<int>(pin_mode_name(state.mode).size()));
        indicators.push_back(indicator);
    }
}

// An analog input's label and indicator while no pin is bound to them.
void add_own_analog_elements(const Simulator& sim, int k, std::vector<PinElement>& labels,
                             std::vector<PinElement>& indicators)
{
    const AnalogInput& input = sim.pins.analog[k];
    const BoardLayout& layout = sim.board.layout;
    if (input.label_shown) {
        const QString text = QString::fromLocal8Bit(input.label_caption);
        const QRect rect = label_rect(caption_font(layout.analog_label_align[k]), layout.analog_label[k],
                                      layout.analog_label_align[k],
                                      "A" + QString::number(k), text);
        // An unbound input's label has pin -1, a white background and green text.
        labels.push_back(element(PinElementKind::AnalogLabel, rect, text, Qt::white, qcolor_of(kPinGreen), -1, k));
        labels.back().align = layout.analog_label_align[k];
    }
    if (input.indicator_shown) {
        PinElement indicator =
            element(PinElementKind::Indicator, indicator_rect(layout.analog_indicator[k]), {}, Qt::white, {}, -1, k);
        indicator.indicator_kind = IndicatorKind::Analog;
        indicator.indicator_element = k;
        // Unbound inputs carry a fixed tooltip, since no pin mode applies.
        indicator.tooltip = "UNDEFINED";
        indicators.push_back(indicator);
    }
}

}  // namespace

// Reads the low 24 bits as 0xRRGGBB and ignores the top byte: 0x00FF8000 gives (255, 128, 0).
QColor qcolor_of(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QFont caption_font(LabelAlign align)
{
    // Narrow where the system has a condensed face: the Mega's bottom rows of
    // centred captions are 19 pixels apart, so those are a size smaller too.
    QFont font;
    const QString condensed = "DejaVu Sans Condensed";
    // Checked once, on the first call; a font installed later is not seen. Without it, the default
    // family is asked for a condensed stretch.
    static const bool has_condensed = QFontDatabase::families().contains(condensed);
    if (has_condensed) font.setFamily(condensed);
    else font.setStretch(QFont::Condensed);
    // Centred captions are 9 pixels, the others 10.
    font.setPixelSize(align == LabelAlign::Centre ? 9 : 10);
    font.setBold(true);
    return font;
}

QFont value_font()
{
    QFont font;
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

std::vector<PinElement> shown_pin_elements(const Simulator& sim)
{
    std::vector<PinElement> values_in, labels, values, indicators;
    for (int k = 0; k < kAnalogInputCount; ++k) {
        if (!sim.pins.analog[k].value_shown) continue;
        const QString text = QString::fromStdString(analog_input_text(sim, k));
        // Analog values always measure against "1023" with left alignment.
        const QRect rect = label_rect(value_font(), sim.board.layout.analog_value[k], LabelAlign::Left, "1023", text);
        values_in.push_back(element(PinElementKind::AnalogValue, rect, text, Qt::white, qcolor_of(kPinGreen), -1, k));
    }
    for (int pin = 0; pin < kPinCount; ++pin) add_pin_elements(sim, pin, labels, values, indicators);
    // Only inputs whose element_pin is negative get their own label and indicator here.
    for (int k = 0; k < kAnalogInputCount; ++k)
        if (sim.pins.element_pin[k] < 0) add_own_analog_elements(sim, k, labels, indicators);

    std::vector<PinElement> all = std::move(values_in);
    // Concatenated in this order because later elements paint over earlier ones.
    for (auto* part : {&labels, &values, &indicators}) all.insert(all.end(), part->begin(), part->end());
    return all;
}

QRect pin_indicator_extent(const Simulator& sim)
{
    QRect extent;
    const BoardLayout& layout = sim.board.layout;
    // Pin and input counts are clamped to the table sizes. An empty QRect united with another
    // gives the other, so the first indicator starts the extent.
    const int last_pin = std::min(sim.board.maxAllPins, kPinCount - 1);
    for (int pin = 0; pin <= last_pin; ++pin)
        extent |= indicator_rect(pin_indicator_point(layout, sim.pins, pin));
    for (int k = 0; k <= std::min(sim.board.maxAnalogPin, kAnalogInputCount - 1); ++k)
        extent |= indicator_rect(layout.analog_indicator[k]);
    return extent;
}

void paint_indicator(QPainter& p, const QRect& rect, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(colour);
    // Inset by half the 1.2 pen, so the stroke stays inside the rectangle.
    p.drawEllipse(QRectF(rect).adjusted(0.6, 0.6, -0.6, -0.6));
    p.restore();
}

void paint_pin_element(QPainter& p, const PinElement& element)
{
    if (element.kind == PinElementKind::Indicator) {
        paint_indicator(p, element.rect, element.fill);
        return;
    }
    p.save();
    p.fillRect(element.rect, element.fill);
    const bool value = element.kind == PinElementKind::Value || element.kind == PinElementKind::AnalogValue;
    p.setFont(value ? value_font() : caption_font(element.align));
    p.setPen(element.text_colour);
    // The text is centred within the rectangle less the padding on each side.
    p.drawText(element.rect.adjusted(kLabelPadding, 0, -kLabelPadding, 0), Qt::AlignCenter, element.text);
    p.restore();
}

const PinElement* pin_element_at(const std::vector<PinElement>& elements, QPoint at)
{
    // Walks from the end, so the element painted last is found first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->rect.contains(at)) continue;
        if (it->kind != PinElementKind::Indicator) return &*it;
        // Indicators are round: the corners of their square are not theirs.
        const QPointF d = QPointF(at) - QRectF(it->rect).center();
        // The hit radius is kIndicatorSize / 2 + 1 = 8.5. A click 7 pixels right and 7 down from
        // the centre gives 98 > 72.25 and misses, though it lies inside the square.
        if (d.x() * d.x() + d.y() * d.y() <= (kIndicatorSize / 2.0 + 1) * (kIndicatorSize / 2.0 + 1)) return &*it;
    }
    return nullptr;
}

}  // namespace pinwright::ui
