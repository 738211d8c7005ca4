#pragma once
// The main window: the sketch's tabs and their lines, with the current line selected.

#include <QMainWindow>

class QLabel;
class QListWidget;
class QTabWidget;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Simulator& sim, QWidget* parent = nullptr);

    void refresh_listing();
    void select_line(int tab, int line);
    void show_status(int panel, const QString& text);

    QTabWidget* tabs() const { return tabs_; }
    QListWidget* listing(int tab) const;

private:
    void build_menu();
    void load_sketch();

    Simulator& sim_;
    QTabWidget* tabs_ = nullptr;
    QLabel* status_[5] = {};
};

}  // namespace pinwright::ui
