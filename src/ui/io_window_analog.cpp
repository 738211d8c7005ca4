/*
 * Builds sixteen analog columns (label, vertical slider, edit box) and a button that switches
 * non-Uno boards between eight and sixteen shown inputs, then keeps the sliders and the model in
 * step. User input flows one way: typing in a box moves its slider, and the slider's valueChanged
 * signal calls announce, which writes the box and tells the simulator. The model flows back
 * through refresh, which sets sliders with their signals blocked, so reading the model never
 * announces it again. Inputs past the board's maxAnalogPin can be shown, but announce never passes
 * them to the model.
 */
#include "ui/io_window_analog.h"

#include "board/analog_inputs.h"
#include "engine/simulator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pinwright::ui {

namespace {

// Counts of shown columns: six on the Uno, and eight on other boards until the strip is widened to
// all kAnalogInputs.
constexpr int kUnoInputs = 6;
constexpr int kNarrowInputs = 8;
constexpr int kSliderHeight = 130;
constexpr int kBoxWidth = 58;
constexpr QSize kMoreButtonSize(22, 56);

}  // namespace

// Every column is built up front, even the hidden ones; relayout only toggles visibility. The
// closing refresh sets the slider ranges first (maximum_ starts at -1, so the range always counts
// as new), then relayout hides the extra columns; on_count_changed is not set yet, so that call
// does nothing here.
AnalogStrip::AnalogStrip(Simulator& sim, QWidget* parent) : QWidget(parent), sim_(sim)
{
    setObjectName("analogInputs");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (int k = 0; k < kAnalogInputs; ++k) {
        build_column(k);
        row->addWidget(columns_[static_cast<std::size_t>(k)].widget, 1);
    }

    more_ = new QToolButton(this);
    more_->setObjectName("moreInputs");
    more_->setText(">");
    more_->setToolTip("Show sixteen analog inputs");
    more_->setFixedSize(kMoreButtonSize);
    connect(more_, &QToolButton::clicked, this, [this] { set_sixteen(!sixteen_); });
    row->addWidget(more_, 0, Qt::AlignVCenter);

    refresh();
    relayout();
}

void AnalogStrip::build_column(int k)
{
    Column& column = columns_[static_cast<std::size_t>(k)];
    column.widget = new QWidget(this);
    column.label = new QLabel(QString("Analog%1").arg(k), column.widget);
    column.label->setAlignment(Qt::AlignCenter);

    column.slider = new QSlider(Qt::Vertical, column.widget);
    column.slider->setObjectName(QString("analogSlider%1").arg(k));
    column.slider->setMinimumHeight(kSliderHeight);
    column.slider->setToolTip(QString("A%1: drag up for a higher value").arg(k));
    // Every slider move goes through announce, whether it comes from dragging or from setValue in
    // typing or restoring, but not from set_slider_quietly.
    connect(column.slider, &QSlider::valueChanged, this, [this, k](int value) { announce(k, value); });

    column.box = new QLineEdit(QStringLiteral("0"), column.widget);
    column.box->setObjectName(QString("analogBox%1").arg(k));
    column.box->setFixedWidth(kBoxWidth);
    column.box->setAlignment(Qt::AlignCenter);
    // textEdited fires only for user typing, not for setText, so writing the box back from
    // announce or editingFinished does not loop.
    connect(column.box, &QLineEdit::textEdited, this, [this, k](const QString& text) { type_value(k, text); });
    connect(column.box, &QLineEdit::editingFinished, this, [this, k] {
        // The box settles on the value the slider took.
        box(k)->setText(QString::number(value(k)));
    });

    auto* stack = new QVBoxLayout(column.widget);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(3);
    stack->addWidget(column.label, 0, Qt::AlignHCenter);
    stack->addWidget(column.slider, 1, Qt::AlignHCenter);
    stack->addWidget(column.box, 0, Qt::AlignHCenter);
}

int AnalogStrip::shown_count() const
{
    // The Uno shows six whatever sixteen_ holds; relayout hides the button there.
    if (sim_.board.is_uno()) return kUnoInputs;
    return sixteen_ ? kAnalogInputs : kNarrowInputs;
}

void AnalogStrip::set_sixteen(bool on)
{
    sixteen_ = on;
    relayout();
}

void AnalogStrip::relayout()
{
    const int count = shown_count();
    for (int k = 0; k < kAnalogInputs; ++k) columns_[static_cast<std::size_t>(k)].widget->setVisible(k < count);
    more_->setVisible(!sim_.board.is_uno());
    more_->setText(sixteen_ ? "<" : ">");
    more_->setToolTip(sixteen_ ? "Show eight analog inputs" : "Show sixteen analog inputs");
    if (on_count_changed) on_count_changed();
}

// True only for indices inside the strip and at or below the board's maxAnalogPin; a board whose
// maxAnalogPin is below zero takes no input at all.
bool AnalogStrip::takes_input(int k) const { return k >= 0 && k < kAnalogInputs && k <= sim_.board.maxAnalogPin; }

void AnalogStrip::announce(int k, int value)
{
    // A slider beyond the board's analog inputs does nothing.
    if (!takes_input(k)) return;
    box(k)->setText(QString::number(value));
    announce_analog_input(sim_, k, value);
    if (on_changed) on_changed();
}

void AnalogStrip::type_value(int k, const QString& text)
{
    if (!takes_input(k)) return;
    bool converts = false;
    // With a maximum of 1023, typing "2000" gives typed 2000 and value 1023; text that does not
    // parse as a base-10 number, such as "" or "12a", gives 0.
    const int typed = text.trimmed().toInt(&converts, 10);
    const int value = converts ? std::clamp(typed, 0, slider(k)->maximum()) : 0;
    // Saved before the slider moves, because announce overwrites the box with the bare number.
    const QString shown = box(k)->text();
    // The slider announces; when it already stands there, announce all the same.
    if (slider(k)->value() != value) slider(k)->setValue(value);
    else announce(k, value);
    // Keep what is being typed unless the number was out of range; the box
    // settles on the value when editing ends.
    if (!converts || typed == value) box(k)->setText(shown);
}

void AnalogStrip::restore_value(int k, int value)
{
    // This skips the board check that typing makes; announce still drops indices past
    // maxAnalogPin, so their slider and box move while the model stays unchanged.
    if (k < 0 || k >= kAnalogInputs) return;
    const int clamped = std::clamp(value, 0, slider(k)->maximum());
    if (slider(k)->value() != clamped) slider(k)->setValue(clamped);
    else announce(k, clamped);
    box(k)->setText(QString::number(clamped));
}

int AnalogStrip::value(int k) const { return slider(k)->value(); }

void AnalogStrip::set_slider_quietly(int k, int value)
{
    // Blocking the slider's signals keeps announce from running, so the model is not told the
    // value it just supplied.
    const QSignalBlocker quiet(slider(k));
    slider(k)->setValue(value);
}

void AnalogStrip::refresh()
{
    const int maximum = analog_input_maximum(sim_.board);
    // maximum_ starts at -1, so the first refresh always takes this branch.
    const bool new_range = maximum != maximum_;
    if (new_range) {
        maximum_ = maximum;
        for (int k = 0; k < kAnalogInputs; ++k) {
            const QSignalBlocker quiet(slider(k));
            slider(k)->setRange(0, maximum);
            // A page step of a sixteenth of the range, at least 1: a maximum of 1023 gives 1024 /
            // 16 = 64.
            slider(k)->setPageStep(std::max(1, (maximum + 1) / 16));
        }
        // A narrower resolution brings values above it down to the new top.
        for (int k = 0; k < kAnalogInputs && k <= sim_.board.maxAnalogPin; ++k)
            if (analog_input_value(sim_, k) > maximum) announce_analog_input(sim_, k, maximum);
    }
    // Only the board's inputs follow the model; on a new range every one is rewritten even if the
    // slider already matches, because setRange may have clamped its value while the box still
    // shows the old number.
    for (int k = 0; k < kAnalogInputs && k <= sim_.board.maxAnalogPin; ++k) {
        const int model = analog_input_value(sim_, k);
        if (slider(k)->value() == model && !new_range) continue;
        set_slider_quietly(k, model);
        // A box with focus is left alone, so a value being typed is not overwritten mid-edit.
        if (!box(k)->hasFocus()) box(k)->setText(QString::number(model));
    }
}

}  // namespace pinwright::ui
