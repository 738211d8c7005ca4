#pragma once
// The Input / Output window: analog inputs, the pulse and shiftIn values the
// sketch reads, and the five output panes. It draws the model and changes it
// only through the core's functions.

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QSplitter;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class AnalogStrip;
class CardFilesView;
class PaneView;

constexpr int kIoPanes = 5;

class IoWindow : public QWidget {
    Q_OBJECT
public:
    explicit IoWindow(Simulator& sim, QWidget* parent = nullptr);

    // Re-reads the model: shown or hidden, pane captions, lines and input
    // texts, analog, pulse and shiftIn values. Cheap when nothing changed.
    void refresh();
    // After a board change or a reset: the inputs the board shows, the panes.
    void relayout();

    // Geometry, pane heights and analog values (saved on close, restored on show).
    void save_settings() const;
    void restore_settings();

    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }
    // After the user changed a value the board shows (analog inputs).
    std::function<void()> on_model_changed;

    AnalogStrip* analog() const { return analog_; }
    PaneView* pane(int index) const { return panes_[static_cast<std::size_t>(index)]; }
    QSplitter* splitter() const { return splitter_; }
    QSlider* pulse_slider() const { return pulse_slider_; }
    QLineEdit* pulse_box() const { return pulse_box_; }
    QLineEdit* shift_in_box() const { return shift_in_box_; }
    QPushButton* close_button() const { return close_button_; }
    QMenu* window_menu() const { return window_menu_; }
    CardFilesView* card_files() const { return card_files_; }

    void show_all_ports();
    void hide_unused_ports();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* build_toolbar();
    void build_window_menu();
    void refresh_values();
    void refresh_panes();
    void fit_height(bool panes_grew);
    void fit_width();
    int top_height() const;
    void keep_on_screen();
    void watch_keys(QWidget* root);

    Simulator& sim_;
    AnalogStrip* analog_ = nullptr;
    QSplitter* splitter_ = nullptr;
    std::array<PaneView*, kIoPanes> panes_{};
    QSlider* pulse_slider_ = nullptr;
    QLineEdit* pulse_box_ = nullptr;
    QLineEdit* shift_in_box_ = nullptr;
    QPushButton* close_button_ = nullptr;
    QMenu* window_menu_ = nullptr;
    CardFilesView* card_files_ = nullptr;
    std::function<bool(QKeyEvent*)> key_forwarder_;

    // What the last refresh saw, so that a refresh with no change does nothing.
    int seen_board_ = -1;
    int seen_analog_pins_ = -2;
    int visible_panes_ = -1;
};

}  // namespace pinwright::ui
