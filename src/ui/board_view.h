#pragma once
// The board area: the board picture with the pin indicators, their labels,
// the board's LEDs and images, all drawn from the model. Clicks go to the
// model's functions; a press elsewhere takes the coordinates for a board
// definition.

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QMenu;
class QTimer;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class LegendWindow;

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(Simulator& sim, QWidget* parent = nullptr);

    // Repaints from the model and takes the size of the current board.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // "Legend" and "Show Volts" of the picture's pop-up menu.
    void set_legend_shown(bool shown);
    bool legend_shown() const;
    void set_show_volts(bool on);
    LegendWindow* legend() const { return legend_; }

    // Runs the board-light timer (board_lights_tick at the model's interval)
    // and repaints on each tick. Off until started: the owner of the other
    // timers decides.
    void start_light_timer();
    void stop_light_timer();

    // Set by the main window:
    // a click on a caption, value or analog label (opens the Input / Output window);
    std::function<void()> on_label_click;
    // after a click changed the model (a level, a reset, a step, the run toggle);
    std::function<void()> on_model_changed;
    // after "Show Volts" changed (the analog inputs are announced again);
    std::function<void()> on_show_volts_changed;
    // keys the board area does not use;
    std::function<bool(QKeyEvent*)> key_forwarder;
    // the main window's entries of the picture's pop-up menu, after Legend and Show Volts.
    std::function<void(QMenu&)> add_menu_entries;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paint_picture(QPainter& p);
    void paint_lcd_area(QPainter& p);
    void paint_graphics_surface(QPainter& p);
    void paint_board_images(QPainter& p);
    bool press_board_image(QPoint at);
    void model_changed();
    const QImage& picture_file(const std::string& path);
    void light_tick();

    Simulator& sim_;
    LegendWindow* legend_ = nullptr;
    QTimer* light_timer_ = nullptr;
    std::string cached_path_;
    QImage cached_picture_;
};

}  // namespace pinwright::ui
