/*
 * Creates a QTableWidget with the shared look of the tool windows; the caller sets the column
 * captions and widths. Row height follows the font, cells cannot be edited, one whole row is
 * selected at a time, and long text is cut rather than wrapped.
 */
#include "ui/tool_table.h"

#include <QHeaderView>
#include <QTableWidget>

namespace pinwright::ui {

QTableWidget* make_tool_table(const char* name, int rows, int columns, QWidget* parent)
{
    auto* table = new QTableWidget(rows, columns, parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    // A row is the font height plus 6 pixels, so a 14-pixel font gives 20-pixel rows.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setHighlightSections(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setStyleSheet("QTableWidget { gridline-color: #d8dbe0; }");
    return table;
}

}  // namespace pinwright::ui
