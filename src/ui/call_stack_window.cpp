/*
 * Builds and refreshes the Call Stack tool window from the simulator. It has a read-only line for
 * the last completed call, a table of call levels with a fixed number of rows, and a table of the
 * library objects in use. The constructor lays out the widgets and fills them once. After that,
 * each refresh reads completed_call_line and call_stack_rows again, writes only text that differs,
 * and rebuilds the object table. Key presses go first to the forwarder the owner sets.
 */
#include "ui/call_stack_window.h"

#include "engine/call_stack_view.h"
#include "engine/simulator.h"
#include "ui/tool_table.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace pinwright::ui {

namespace {

// Engine strings are read as local 8-bit text, not UTF-8.
QString local_text(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<int>(text.size())); }

// Creates the cell on its first write. Later writes only set text that differs, so a refresh
// leaves unchanged cells alone.
void set_cell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* cell = table->item(row, column);
    if (!cell) table->setItem(row, column, new QTableWidgetItem(text));
    else if (cell->text() != text) cell->setText(text);
}

// Makes a tool table with one header item per listed column. Each width gets 20 added, so the
// "Name" column of 160 becomes 180.
QTableWidget* make_table(const char* name, int rows, std::initializer_list<GridColumn> columns, QWidget* parent)
{
    auto* table = make_tool_table(name, rows, static_cast<int>(columns.size()), parent);
    int column = 0;
    for (const GridColumn& column_def : columns) {
        table->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromUtf8(column_def.caption.data(), static_cast<int>(column_def.caption.size()))));
        // The listed widths suit a small font; a little more keeps the captions whole.
        table->setColumnWidth(column++, column_def.width + 20);
    }
    return table;
}

}  // namespace

CallStackWindow::CallStackWindow(Simulator& sim, QWidget* parent) : QWidget(parent, Qt::Tool), sim_(sim)
{
    setObjectName("CallStackWindow");
    setWindowTitle("Call Stack");

    completed_ = new QLineEdit(this);
    completed_->setObjectName("completedLine");
    completed_->setReadOnly(true);
    completed_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    completed_->setPlaceholderText("(no call completed yet)");
    completed_->setToolTip("The caller's line as last completed with returned values");

    // The level table keeps kCallStackRows rows for its whole life and shows the first four
    // entries of kCallStackColumns.
    levels_ = make_table("callStackLevels", kCallStackRows,
                         {kCallStackColumns[0], kCallStackColumns[1], kCallStackColumns[2], kCallStackColumns[3]},
                         this);
    objects_ = make_table("libraryObjects", 0, {GridColumn{"No", 30}, GridColumn{"Name", 160}}, this);

    auto* objects_title = new QLabel("Library Objects", this);
    QFont bold = objects_title->font();
    bold.setBold(true);
    objects_title->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(completed_);
    // The stretch factors 3 and 1 give the level table three quarters of the spare height and the
    // objects table one quarter.
    layout->addWidget(levels_, 3);
    layout->addWidget(objects_title);
    layout->addWidget(objects_, 1);

    resize(560, 480);
    refresh();
}

void CallStackWindow::refresh()
{
    const QString line = local_text(completed_call_line(sim_));
    if (completed_->text() != line) completed_->setText(line);

    const std::vector<CallStackRow> rows = call_stack_rows(sim_);
    // Rows past the engine's list are blanked, not removed, so the row count never changes. Engine
    // rows beyond kCallStackRows are not shown.
    for (int row = 0; row < kCallStackRows; ++row) {
        if (row < static_cast<int>(rows.size())) {
            const CallStackRow& level = rows[row];
            set_cell(levels_, row, 0, QString::number(level.level));
            set_cell(levels_, row, 1, local_text(level.called));
            set_cell(levels_, row, 2, local_text(level.kind));
            set_cell(levels_, row, 3, local_text(level.called_from));
        } else {
            for (int column = 0; column < levels_->columnCount(); ++column) set_cell(levels_, row, column, {});
        }
    }
    refresh_objects();
}

// Makes two passes over slots 1 to kLibraryObjectSlots. The first counts the slots in use to size
// the table. The second fills rows in slot order, with the slot number in the first column. With
// slots 1 and 4 in use, the table gets two rows labelled 1 and 4.
void CallStackWindow::refresh_objects()
{
    const LibraryObjectState& state = sim_.library_objects;
    int shown = 0;
    for (int number = 1; number <= kLibraryObjectSlots; ++number)
        if (state.slot(number).in_use) ++shown;
    objects_->setRowCount(shown);
    int row = 0;
    for (int number = 1; number <= kLibraryObjectSlots; ++number) {
        const LibraryObjectSlot& slot = state.slot(number);
        if (!slot.in_use) continue;
        set_cell(objects_, row, 0, QString::number(number));
        set_cell(objects_, row, 1, local_text(slot.name));
        ++row;
    }
}

void CallStackWindow::keyPressEvent(QKeyEvent* event)
{
    // When the forwarder returns true, the key counts as handled. Otherwise the widget's normal
    // handling runs.
    if (key_forwarder_ && key_forwarder_(event)) return;
    QWidget::keyPressEvent(event);
}

}  // namespace pinwright::ui
