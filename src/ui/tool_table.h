#pragma once
// The read-only tables of the small tool windows, all with one look.

class QTableWidget;
class QWidget;

namespace pinwright::ui {

// An empty table of `columns` columns and `rows` rows: no row header, whole
// rows selected, alternating row colours, the last column stretched.
QTableWidget* make_tool_table(const char* name, int rows, int columns, QWidget* parent);

}  // namespace pinwright::ui
