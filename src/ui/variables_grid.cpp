/*
 * Shows the variables model in a QTableWidget and turns what the user does into model and
 * simulator calls. refresh has VariablesGridModel rebuild its rows from the simulator, then copies
 * the titles and rows into table items. A row is restyled only when its kind changes, and a cell
 * is written only when its text differs from the copy cached in shown_. Clicks, mark keys, the
 * context menu and the value editor change the model or store into the simulator, and each change
 * that alters the listing ends in refresh. The width commands emit columns_resized with the new
 * total, and F3 drives a search that marks and selects the row it finds.
 */
#include "ui/variables_grid.h"

#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "ui/app_settings.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pinwright::ui {

namespace {

// Pixel widths for "Minimize Column Widths", one per grid column; together they add up to 300.
constexpr std::array<int, kGridColumns> kMinimizedWidths = {20, 30, 100, 100, 50};
constexpr int kHeaderRowHeight = 23;
// Pixels given to each character of a column's longest text when the columns are fitted: a
// 12-character name gives its column 132 pixels.
constexpr int kPixelsPerCharacter = 11;

// Passes the byte count explicitly and decodes the bytes as UTF-8, so the text does not depend on
// a terminating zero.
QString qt_text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The value editor stores what is typed at every change, so the sketch sees
// each intermediate number; the cell itself is written by the next refresh.
class ValueEditDelegate : public QStyledItemDelegate {
public:
    // Parented to the grid, so Qt deletes the delegate together with the grid.
    explicit ValueEditDelegate(VariablesGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Each editor captures the row it was opened for, and both connections below store into
        // that row through store_typed.
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int row = index.row();
        VariablesGrid* grid = grid_;
        // textEdited fires only for the user's own typing, not for setText, so filling the editor
        // in setEditorData stores nothing.
        QObject::connect(editor, &QLineEdit::textEdited, grid, [grid, row](const QString& text) {
            grid->store_typed(row, text);
        });
        // Stores the final text once more when the editor loses focus or Enter is pressed; the
        // grid's destructor cuts this connection.
        QObject::connect(editor, &QLineEdit::editingFinished, grid, [grid, editor, row] {
            grid->store_typed(row, editor->text());
        });
        return editor;
    }

    // Refreshes while typing must not overwrite the text being typed.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Qt calls this again whenever the item's data changes while the editor is open, for
        // example after store_typed refreshes the grid. The property lets only the first call fill
        // the editor, so the text being typed and its cursor stay as they are.
        if (editor->property("filled").toBool()) return;
        editor->setProperty("filled", true);
        static_cast<QLineEdit*>(editor)->setText(index.data().toString());
    }

    // Left empty so that Qt's commit writes nothing into the item; stores happen only through
    // store_typed.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    VariablesGrid* grid_;
};

}  // namespace

VariablesGrid::VariablesGrid(Simulator& sim, QWidget* parent) : QTableWidget(parent), sim_(sim)
{
    setObjectName("VariablesGrid");
    // Named, not a status tip: a status tip would cover the status panels on hover.
    setAccessibleName("Variables Area");
    setColumnCount(kGridColumns);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(8);
    // With one selected item, the current cell gives both the row and the column that the mark
    // keys and clicks act on.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key opens an editor, but style_row makes only the value cells of plain variable rows
    // editable, so typing on other cells opens nothing.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setShowGrid(true);
    setStyleSheet("QTableWidget { gridline-color: #d8dbe0; }");
    // The storing delegate serves the value column only.
    setItemDelegateForColumn(kValueColumn, new ValueEditDelegate(this));
    set_column_widths(kDefaultGridColumns);

    connect(this, &QTableWidget::cellClicked, this, &VariablesGrid::on_cell_clicked);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { fit_columns_to_text(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &VariablesGrid::on_title_clicked);
    build_menu();
    refresh();
    // After the first refresh no cell is current.
    setCurrentItem(nullptr);
}

// An open editor loses the focus while the widget goes: it must not store into a grid that is gone.
VariablesGrid::~VariablesGrid()
{
    // The open editors are QLineEdit children of the viewport; disconnecting them from this grid
    // removes the connections to store_typed whose context is the grid.
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) editor->disconnect(this);
}

void VariablesGrid::build_menu()
{
    menu_ = new QMenu(this);
    watch_action_ = menu_->addAction("Watch");
    watch_action_->setCheckable(true);
    connect(watch_action_, &QAction::triggered, this, [this] { toggle_watch(); });

    auto* formats = new QActionGroup(this);
    formats->setExclusive(true);
    // This loop sets the order of the entries in the menu. format_actions_ is indexed by the enum
    // value, so it needs a slot for each GridFormat.
    for (GridFormat format : {GridFormat::Binary, GridFormat::Char, GridFormat::Decimal, GridFormat::Hex}) {
        QAction* action = menu_->addAction(qt_text(std::string(format_name(format))));
        action->setCheckable(true);
        formats->addAction(action);
        format_actions_[static_cast<int>(format)] = action;
        connect(action, &QAction::triggered, this, [this, format] { choose_format(format); });
    }
    // The group is exclusive, so checking one action later unchecks the others; this marks the
    // format the model starts with.
    format_action(model_.format())->setChecked(true);

    menu_->addSeparator();
    QAction* find = menu_->addAction("Find F3");
    connect(find, &QAction::triggered, this, [this] { find_command(); });
    QAction* clear = menu_->addAction("Clear All Variables");
    connect(clear, &QAction::triggered, this, [this] { clear_all_variables_command(); });
    menu_->addSeparator();
    undock_action_ = menu_->addAction("Allow Undock/Dock");
    undock_action_->setCheckable(true);
    // Connected to toggled rather than triggered, so set_allow_undock also emits
    // allow_undock_changed whenever it changes the check.
    connect(undock_action_, &QAction::toggled, this, &VariablesGrid::allow_undock_changed);
    QAction* minimize = menu_->addAction("Minimize Column Widths");
    connect(minimize, &QAction::triggered, this, [this] { minimize_column_widths(); });
}

void VariablesGrid::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->exec(event->globalPos());
}

// ---- refreshing ----

void VariablesGrid::refresh()
{
    // The rebuild must come first: the row count, the titles and every row's text are read from
    // the model.
    model_.rebuild(sim_);
    apply_titles();
    const int count = model_.row_count();
    // The caches are resized only when the row count changes. New row_kinds_ slots get -1, so
    // apply_row styles them; row_hidden_ is reset to false and every row is shown to match it.
    if (rowCount() != count) {
        setRowCount(count);
        row_kinds_.resize(count, -1);
        shown_.resize(count);
        row_hidden_.assign(count, false);
        for (int row = 0; row < count; ++row) setRowHidden(row, false);
    }
    // Every row goes through apply_row, and set_cell skips the cells whose text is unchanged.
    for (int row = 0; row < count; ++row) apply_row(row);
}

void VariablesGrid::apply_titles()
{
    // Header items are made once and afterwards only renamed when their text differs, for example
    // the mark title under watch or the value title after a format change.
    const auto titles = model_.titles();
    for (int column = 0; column < kGridColumns; ++column) {
        const QString title = qt_text(titles[column]);
        QTableWidgetItem* item = horizontalHeaderItem(column);
        if (!item) setHorizontalHeaderItem(column, new QTableWidgetItem(title));
        else if (item->text() != title) item->setText(title);
    }
}

void VariablesGrid::apply_row(int row)
{
    const GridRow& grid_row = model_.rows()[row];
    // The codes match row_kinds_: a header counts as a header even if it also has owner set.
    const signed char kind = grid_row.header ? 1 : grid_row.owner ? 2 : 0;
    // Restyling replaces the row's items and empties its text cache, so it must come before
    // set_cell writes the texts.
    if (row_kinds_[row] != kind) style_row(row, kind);
    for (int column = 0; column < kGridColumns; ++column) set_cell(row, column, grid_row.cells[column]);
    // setRowHidden is called only when the hidden state changes.
    if (row_hidden_[row] != grid_row.hidden) {
        setRowHidden(row, grid_row.hidden);
        row_hidden_[row] = grid_row.hidden;
    }
}

void VariablesGrid::style_row(int row, signed char kind)
{
    const bool header = kind == 1;
    row_kinds_[row] = kind;
    // With the cache emptied, set_cell writes every non-empty text into the fresh items.
    shown_[row] = {};
    QFont font = this->font();
    if (header) {
        font.setBold(true);
        font.setItalic(true);
        font.setPixelSize(13);
    }
    const QBrush face = palette().brush(QPalette::Window);
    for (int column = 0; column < kGridColumns; ++column) {
        // setItem deletes the item that stood in the cell before, so restyling never leaves two
        // items in one cell.
        auto* item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only the value cell of a plain variable row is editable; header and owner rows never
        // open an editor.
        if (kind == 0 && column == kValueColumn) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setFont(font);
        if (header) {
            item->setBackground(face);
            item->setForeground(QBrush(Qt::black));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
        } else {
            item->setTextAlignment(column == kNumberColumn ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
        }
        setItem(row, column, item);
    }
    // Header rows get a fixed height; other rows get the font's height plus 2 pixels.
    setRowHeight(row, header ? kHeaderRowHeight : fontMetrics().height() + 2);
}

void VariablesGrid::set_cell(int row, int column, const std::string& text)
{
    std::string& shown = shown_[row][column];
    QTableWidgetItem* cell = item(row, column);
    if (shown == text) return;  // a new item is empty, as its cache entry
    shown = text;
    cell->setText(qt_text(text));
    const GridRow& grid_row = model_.rows()[row];
    // The name cell of a non-header row gets a tooltip of its type and name. An owner row uses the
    // type from its qualifier cell, so an owner pts of type Point reads "Point pts". The tooltip
    // is renewed only when the name text changes.
    if (column == kNameColumn && !grid_row.header) {
        std::string type = grid_row.owner ? grid_row.cells[kQualifierColumn]
                           : grid_row.group == kDefineRow ? "#define" : std::string(type_word(grid_row.group));
        cell->setToolTip(qt_text(type + " " + grid_row.name));
    }
}

QString VariablesGrid::cell_text(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // For a row or column outside the table there is no item, and the text is empty.
    return cell ? cell->text() : QString();
}

// ---- commands ----

void VariablesGrid::set_format(GridFormat format)
{
    // The model changes first so that refresh renders the values in the new format; checking the
    // action keeps the menu in step when the format is set from outside the menu.
    model_.set_format(format);
    format_action(format)->setChecked(true);
    refresh();
}

void VariablesGrid::choose_format(GridFormat format) { set_format(format); }

void VariablesGrid::set_watch(bool on)
{
    // The model changes before refresh so the rebuild applies the new watch filter; the action
    // mirrors the state.
    model_.set_watch(on);
    watch_action_->setChecked(on);
    refresh();
}

void VariablesGrid::toggle_watch() { set_watch(!model_.watch()); }

bool VariablesGrid::allow_undock() const { return undock_action_->isChecked(); }
void VariablesGrid::set_allow_undock(bool on) { undock_action_->setChecked(on); }

void VariablesGrid::clear_all_variables_command()
{
    // The marks are cleared too, so that no watch or rest mark is left over on rows whose
    // variables were cleared.
    clear_all_variables(sim_);
    model_.clear_marks();
    refresh();
}

void VariablesGrid::on_title_clicked(int)
{
    // Toggles watch only while the current cell is in the name column; which section was clicked
    // does not matter.
    if (currentColumn() == kNameColumn) toggle_watch();
}

void VariablesGrid::on_mark_key_or_click(int row, int column)
{
    // currentRow() is -1 when no cell is current, and such a row does nothing.
    if (row < 0 || row >= model_.row_count()) return;
    // A click in the qualifier column toggles watch for the whole grid, not just for that row.
    if (column == kQualifierColumn) {
        toggle_watch();
    } else if (column == kMarkColumn) {
        // click_mark returns true when it changed other rows' marks or an array mark, and only a
        // rebuild recomputes which rows are hidden; otherwise only this row's cells are rewritten.
        if (model_.click_mark(row)) refresh();
        else apply_row(row);
    }
}

void VariablesGrid::on_cell_clicked(int row, int column)
{
    if (row < 0 || row >= model_.row_count()) return;
    if (column == kMarkColumn || column == kQualifierColumn) {
        on_mark_key_or_click(row, column);
    } else if (column == kValueColumn) {
        // A click on a header's value cell moves the model to the next format (Decimal becomes
        // Hex), and set_format then checks the menu entry and refreshes.
        if (model_.click_header_value(row)) {
            set_format(model_.format());
        } else if (model_.store_text(sim_, row, model_.rows()[row].cells[kValueColumn])) {
            refresh();  // a click stores the shown text back
        }
    }
}

void VariablesGrid::store_typed(int row, const QString& text)
{
    // Called on every keystroke. store_text turns down partial entries such as "-" or ".", and the
    // grid refreshes only after a store that succeeded.
    if (model_.store_text(sim_, row, text.toUtf8().toStdString())) refresh();
}

void VariablesGrid::keyPressEvent(QKeyEvent* event)
{
    // A plain F3 with no search text yet asks for the text; after that it continues from the row
    // below the current one.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        if (search_text_.isEmpty()) find_command();
        else find_next();
        return;
    }
    const bool function_key = event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35;
    // Other function keys go to the forwarder first; the grid handles a key itself only when there
    // is no forwarder or the forwarder returns false.
    if (function_key && key_forwarder_ && key_forwarder_(event)) return;
    QTableWidget::keyPressEvent(event);
}

void VariablesGrid::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The mark keys act when they are released, not on auto-repeat, and never while an editor is
    // open, so Space or Enter typed in the editor does not toggle a mark.
    if (!event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        state() != QAbstractItemView::EditingState)
        on_mark_key_or_click(currentRow(), currentColumn());
    QTableWidget::keyReleaseEvent(event);
}

// ---- widths ----

std::array<int, kGridColumns> VariablesGrid::column_widths() const
{
    std::array<int, kGridColumns> widths{};
    for (int column = 0; column < kGridColumns; ++column) widths[column] = columnWidth(column);
    return widths;
}

void VariablesGrid::set_column_widths(const std::array<int, kGridColumns>& widths)
{
    // Each width is at least one pixel, so a stored width of zero or less cannot collapse a
    // column.
    for (int column = 0; column < kGridColumns; ++column) setColumnWidth(column, std::max(widths[column], 1));
}

int VariablesGrid::columns_width() const
{
    const auto widths = column_widths();
    int total = 0;
    for (int width : widths) total += width;
    return total;
}

void VariablesGrid::minimize_column_widths()
{
    set_column_widths(kMinimizedWidths);
    // With the minimized widths the total emitted is 300.
    Q_EMIT columns_resized(columns_width());
}

void VariablesGrid::fit_columns_to_text()
{
    // The loop measures only the columns from kMarkColumn on, and the columns before it keep their
    // width. A column whose cells are all empty still ends up one character wide, 11 pixels.
    std::array<int, kGridColumns> longest{0, 1, 1, 1, 1};  // an empty column keeps one character
    for (int row = 0; row < rowCount(); ++row) {
        // Header rows are skipped so the type titles do not widen the columns; lengths are counted
        // in QString characters.
        if (model_.rows()[row].header) continue;
        for (int column = kMarkColumn; column < kGridColumns; ++column)
            longest[column] = std::max<int>(longest[column], static_cast<int>(cell_text(row, column).size()));
    }
    for (int column = kMarkColumn; column < kGridColumns; ++column)
        setColumnWidth(column, longest[column] * kPixelsPerCharacter);
    Q_EMIT columns_resized(columns_width());
}

// ---- find ----

QString VariablesGrid::show_found(const GridSearchResult& found)
{
    // A negative row means there was no match: the label is empty and neither the grid nor the
    // selection changes.
    if (found.row < 0) return {};
    refresh();  // the row's new watch mark
    QTableWidgetItem* name = item(found.row, kNameColumn);
    // The found row is scrolled to the top and its name cell made current, and the focus moves to
    // the grid so that F3 and the mark keys act on the row.
    scrollToItem(name, QAbstractItemView::PositionAtTop);
    setCurrentCell(found.row, kNameColumn);
    setFocus();
    return qt_text(found.label);
}

QString VariablesGrid::find_first(const QString& text, bool case_sensitive)
{
    search_text_ = text;
    search_case_sensitive_ = case_sensitive;
    // The text and case choice are kept for find_next and find_previous; the first search scans
    // forward from row 0.
    return show_found(model_.find(text.toUtf8().toStdString(), 0, true, case_sensitive));
}

QString VariablesGrid::find_next()
{
    // Starts at the row after the current one; with no current row that is row 0.
    return show_found(
        model_.find(search_text_.toUtf8().toStdString(), currentRow() + 1, true, search_case_sensitive_));
}

QString VariablesGrid::find_previous()
{
    const int start = currentRow() - 2;
    if (start < 0) return {};
    return show_found(model_.find(search_text_.toUtf8().toStdString(), start, false, search_case_sensitive_));
}

void VariablesGrid::find_command()
{
    // A handler set from outside replaces the grid's own dialog.
    if (find_handler_) {
        find_handler_();
        return;
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, "Find in Variables", "Find", QLineEdit::Normal, search_text_, &ok);
    // The dialog starts with the last search text. Cancelling it or leaving it empty starts no
    // search, and the case choice stays as it was last set.
    if (ok && !text.isEmpty()) find_first(text, search_case_sensitive_);
}

}  // namespace pinwright::ui
