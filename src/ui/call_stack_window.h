#pragma once
// The Call Stack window: the caller's line as last completed with returned
// values, and one row per block level below the current one.

#include <QWidget>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class CallStackWindow : public QWidget {
    Q_OBJECT
public:
    explicit CallStackWindow(Simulator& sim, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* completed_line() const { return completed_; }
    QTableWidget* levels() const { return levels_; }
    // The library objects in use (Serial, a declared lcd or servo ...), by slot.
    QTableWidget* objects() const { return objects_; }

    // Run and step keys typed here go on to the main window.
    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh_objects();

    Simulator& sim_;
    QLineEdit* completed_ = nullptr;
    QTableWidget* levels_ = nullptr;
    QTableWidget* objects_ = nullptr;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
