#pragma once
// The Unit Test window: a test file's rows in a grid, run against the loaded
// sketch one by one or all together, with the pass and fail counts.

#include "engine/unit_tests.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QTableWidget;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class UnitTestWindow : public QWidget {
    Q_OBJECT
public:
    explicit UnitTestWindow(Simulator& sim, QWidget* parent = nullptr);

    // "Load" without the dialog; false when the file cannot be read.
    bool load_file(const QString& path);
    void reload();
    // "Test": every row from the selected one on.
    void run_all();
    // "Single": the next row.
    void run_single();
    // "->": selects the next row that did not pass.
    void select_next_unpassed();
    // When the window opens: the checks file of the test folder, if there is one.
    void load_default_file();

    QTableWidget* grid() const { return table_; }
    QLabel* counts_label() const { return counts_; }
    QLabel* last_error_label() const { return last_error_; }
    const TestRunState& run_state() const { return state_; }

    // Runs after tests changed the board, the panes or the position.
    std::function<void()> on_model_changed;
    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose_file();
    void fill_grid();
    void show_row(int j);
    void show_counts();
    void show_elapsed();
    int selected_row() const;
    QString test_folder() const;

    Simulator& sim_;
    TestGrid tests_;
    TestRunState state_;
    QTableWidget* table_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* last_error_ = nullptr;
    QElapsedTimer started_;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
