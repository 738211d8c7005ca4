#pragma once
// The View Subroutines window: the sketch's functions found by the scan, and
// the interrupts attached to sketch routines. Double-clicking a function
// shows its header line in the listing.

#include <QWidget>

#include <functional>

class QKeyEvent;
class QTableWidget;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class SubroutinesWindow : public QWidget {
    Q_OBJECT
public:
    explicit SubroutinesWindow(Simulator& sim, QWidget* parent = nullptr);

    void refresh();

    QTableWidget* functions() const { return functions_; }
    QTableWidget* interrupts() const { return interrupts_; }

    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void show_function(int row);

    Simulator& sim_;
    QTableWidget* functions_ = nullptr;
    QTableWidget* interrupts_ = nullptr;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
