#pragma once
// The legend of the indicator colours: a small panel docked in the board
// area that can be dragged out into a window of its own and docked again
// with a double click.

#include <QFrame>

#include <functional>

class QKeyEvent;

namespace pinwright::ui {

class LegendWindow : public QFrame {
    Q_OBJECT
public:
    // The panel docks into `dock` at `dock_at`.
    LegendWindow(QWidget* dock, QPoint dock_at);

    bool docked() const { return parentWidget() == dock_; }
    void dock();
    void undock(QPoint global_at);

    QSize sizeHint() const override;

    // Keys the legend does not use go to the main window.
    std::function<bool(QKeyEvent*)> key_forwarder;
    // The floating window was closed by the user.
    std::function<void()> on_closed;

    struct Entry {
        const char* caption;
        QColor colour;
    };
    static const Entry* entries(int& count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* dock_;
    QPoint dock_at_;
    QPoint grab_offset_;
    bool dragging_ = false;
};

}  // namespace pinwright::ui
