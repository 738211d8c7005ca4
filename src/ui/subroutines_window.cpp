/*
 * Shows two read-only tables filled from the simulator: the functions from subroutine_rows, and
 * the interrupt entries from 0 up to last_interrupt_number. refresh runs once in the constructor
 * and again on the button. It resizes each table and rewrites only the cells whose text changed. A
 * double-click uses the row index directly as an index into the simulator's subroutine list and
 * asks the host to select that function's tab and line, so the table rows must keep the list's
 * order. Key presses go first to an optional forwarder.
 */
#include "ui/subroutines_window.h"

#include "engine/call_stack_view.h"
#include "engine/simulator.h"
#include "runtime/interrupt_table.h"
#include "ui/tool_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace pinwright::ui {

namespace {

// Sketch text is held as bytes, so it is converted with the local 8-bit encoding.
QString local_text(std::string_view text) { return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size())); }

// Creates the item when the cell has none, and skips setText when the text is unchanged, so a
// refresh that changes nothing leaves the items alone.
void set_cell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* cell = table->item(row, column);
    if (!cell) table->setItem(row, column, new QTableWidgetItem(text));
    else if (cell->text() != text) cell->setText(text);
}

// Columns come as caption and pixel-width pairs in order; the number of pairs sets the column
// count.
QTableWidget* make_table(const char* name, std::initializer_list<std::pair<const char*, int>> columns, QWidget* parent)
{
    auto* table = make_tool_table(name, 0, static_cast<int>(columns.size()), parent);
    int column = 0;
    for (const auto& [caption, width] : columns) {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(caption)));
        table->setColumnWidth(column++, width);
    }
    return table;
}

// An interrupt entry that no routine holds shows empty.
QString routine_text(const std::string& text)
{
    // "?", the free-routine marker and the free-mode marker all show as empty cells.
    return text == "?" || text == kFreeRoutine || text == kFreeMode ? QString() : local_text(text);
}

}  // namespace

SubroutinesWindow::SubroutinesWindow(Simulator& sim, QWidget* parent) : QWidget(parent, Qt::Tool), sim_(sim)
{
    setObjectName("SubroutinesWindow");
    setWindowTitle("SubRoutines");

    // The stretch factors given below, 3 and 1, give the functions table three quarters of any
    // extra height.
    functions_ = make_table("functions", {{"No", 40}, {"Name", 180}, {"Parameters", 85}, {"Line", 60}, {"Tab", 40}},
                            this);
    functions_->setToolTip("Double-click a function to show it in the listing");
    interrupts_ = make_table("interrupts", {{"No", 40}, {"ISR", 180}, {"Type", 100}}, this);

    auto* refresh_button = new QPushButton("refresh", this);
    refresh_button->setObjectName("refreshButton");
    connect(refresh_button, &QPushButton::clicked, this, &SubroutinesWindow::refresh);
    connect(functions_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { show_function(row); });

    auto* interrupts_title = new QLabel("Interrupts", this);
    QFont bold = interrupts_title->font();
    bold.setBold(true);
    interrupts_title->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(refresh_button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(functions_, 3);
    layout->addWidget(interrupts_title);
    layout->addWidget(interrupts_, 1);
    layout->addLayout(buttons);

    resize(460, 480);
    // Filling here means the tables are not empty the first time the window is shown.
    refresh();
}

void SubroutinesWindow::refresh()
{
    const std::vector<SubroutineRow> rows = subroutine_rows(sim_);
    // setRowCount drops surplus rows or adds empty ones, which set_cell then fills.
    functions_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const SubroutineRow& function = rows[row];
        set_cell(functions_, row, 0, local_text(function.number));
        set_cell(functions_, row, 1, local_text(function.name));
        set_cell(functions_, row, 2, local_text(function.parameters));
        set_cell(functions_, row, 3, local_text(function.line));
        set_cell(functions_, row, 4, local_text(function.tab));
    }

    // The rows run from entry 0 to the last number reported, so entries in between that no routine
    // holds appear as empty rows.
    const int count = last_interrupt_number(sim_) + 1;
    interrupts_->setRowCount(count);
    for (int number = 0; number < count; ++number) {
        const InterruptEntry& entry = sim_.interrupts.table[static_cast<std::size_t>(number)];
        set_cell(interrupts_, number, 0, QString::number(number));
        set_cell(interrupts_, number, 1, routine_text(entry.routine));
        set_cell(interrupts_, number, 2, routine_text(entry.mode));
    }
}

void SubroutinesWindow::show_function(int row)
{
    // A row index outside the current subroutine list, as can happen when the table has not been
    // refreshed, does nothing.
    if (row < 0 || row >= sim_.subroutines.count()) return;
    const Subroutine& function = sim_.subroutines.entry(row);
    sim_.host.select_listing_line(function.tab, function.line);
}

void SubroutinesWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys the forwarder does not take go to QWidget's default handling.
    if (key_forwarder_ && key_forwarder_(event)) return;
    QWidget::keyPressEvent(event);
}

}  // namespace pinwright::ui
