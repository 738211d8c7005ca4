#pragma once
// The variables area: every variable of the sketch with its value, grouped by
// type, with watch marks, a choice of number format and values typed in place.

#include "ui/variables_grid_model.h"

#include <QTableWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

// The grid's width when "Show Variables" turns it on.
constexpr int kShownGridWidth = 430;

class VariablesGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit VariablesGrid(Simulator& sim, QWidget* parent = nullptr);
    ~VariablesGrid() override;

    // Rebuilds the cells from the variable table, keeping the top row; only
    // cells whose text changed are touched.
    void refresh();

    VariablesGridModel& grid_model() { return model_; }
    const VariablesGridModel& grid_model() const { return model_; }

    // Stored settings: "VarMode", "Watch", "Var Column1".."Var Column5", "Undock Variables".
    GridFormat format() const { return model_.format(); }
    void set_format(GridFormat format);
    bool watch() const { return model_.watch(); }
    void set_watch(bool on);
    std::array<int, kGridColumns> column_widths() const;
    void set_column_widths(const std::array<int, kGridColumns>& widths);
    bool allow_undock() const;
    void set_allow_undock(bool on);

    // "Minimize Column Widths" and the double click's fit to the texts.
    void minimize_column_widths();
    void fit_columns_to_text();
    int columns_width() const;

    // Search by variable name: the row found is made current and marked "w".
    // The result label ("%s in %s"), empty when nothing matched.
    QString find_first(const QString& text, bool case_sensitive = false);
    QString find_next();
    QString find_previous();
    QString last_search_text() const { return search_text_; }

    // "Find F3" opens the program's Find window when one is set; otherwise the grid asks itself.
    void set_find_handler(std::function<void()> handler) { find_handler_ = std::move(handler); }
    // Run and step keys typed here go on to the main window.
    void set_key_forwarder(std::function<bool(QKeyEvent*)> forwarder) { key_forwarder_ = std::move(forwarder); }

    // The cell texts of a row as shown (for callers that read the grid like a user).
    QString cell_text(int row, int column) const;

    QMenu* popup_menu() const { return menu_; }
    QAction* format_action(GridFormat format) const { return format_actions_[static_cast<int>(format)]; }
    QAction* watch_action() const { return watch_action_; }

    // Stores typed text into the variable of a row (the editor calls it on every change).
    void store_typed(int row, const QString& text);

Q_SIGNALS:
    // The columns changed width by a command; the main window fits itself around them.
    void columns_resized(int total_width);
    void allow_undock_changed(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void build_menu();
    void apply_titles();
    void apply_row(int row);
    void style_row(int row, signed char kind);
    void set_cell(int row, int column, const std::string& text);
    void on_cell_clicked(int row, int column);
    void on_mark_key_or_click(int row, int column);
    void on_title_clicked(int section);
    void choose_format(GridFormat format);
    void toggle_watch();
    void clear_all_variables_command();
    void find_command();
    QString show_found(const GridSearchResult& found);

    Simulator& sim_;
    VariablesGridModel model_;
    std::vector<signed char> row_kinds_;  // what each shown row was styled as: -1 new, 0 variable, 1 header, 2 owner
    std::vector<bool> row_hidden_;
    std::vector<std::array<std::string, kGridColumns>> shown_;  // the texts in the cells, to skip unchanged ones

    QMenu* menu_ = nullptr;
    QAction* watch_action_ = nullptr;
    std::array<QAction*, 4> format_actions_{};
    QAction* undock_action_ = nullptr;

    QString search_text_;
    bool search_case_sensitive_ = false;
    std::function<void()> find_handler_;
    std::function<bool(QKeyEvent*)> key_forwarder_;
};

}  // namespace pinwright::ui
