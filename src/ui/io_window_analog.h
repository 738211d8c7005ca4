#pragma once
// The analog inputs of the Input / Output window: one vertical slider (top
// is the maximum), label and edit box per input. The slider is the source:
// typing moves it, and its movement announces the value to the model.

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

constexpr int kAnalogInputs = 16;

class AnalogStrip : public QWidget {
    Q_OBJECT
public:
    explicit AnalogStrip(Simulator& sim, QWidget* parent = nullptr);

    // The inputs shown for the board: six on the Uno, else eight or sixteen.
    void relayout();
    // Slider maximum and values from the model; cheap when nothing changed.
    void refresh();

    // The inputs a board shows with the sixteen-inputs flag as it stands.
    int shown_count() const;
    bool sixteen() const { return sixteen_; }
    void set_sixteen(bool on);

    // A value as the edit box takes a typed text: slider moved, model told.
    void type_value(int k, const QString& text);
    // A value restored from the settings.
    void restore_value(int k, int value);
    int value(int k) const;

    QSlider* slider(int k) const { return columns_[static_cast<std::size_t>(k)].slider; }
    QLineEdit* box(int k) const { return columns_[static_cast<std::size_t>(k)].box; }
    QLabel* label(int k) const { return columns_[static_cast<std::size_t>(k)].label; }
    QToolButton* more_button() const { return more_; }

    // After an analog value reached the model (the board labels repaint).
    std::function<void()> on_changed;
    // After the number of shown inputs changed (the window may need to widen).
    std::function<void()> on_count_changed;

private:
    struct Column {
        QWidget* widget = nullptr;
        QLabel* label = nullptr;
        QSlider* slider = nullptr;
        QLineEdit* box = nullptr;
    };

    void build_column(int k);
    void announce(int k, int value);
    void set_slider_quietly(int k, int value);
    bool takes_input(int k) const;

    Simulator& sim_;
    std::array<Column, kAnalogInputs> columns_;
    QToolButton* more_ = nullptr;
    bool sixteen_ = false;
    int maximum_ = -1;
};

}  // namespace pinwright::ui
