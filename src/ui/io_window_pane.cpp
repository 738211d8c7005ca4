/*
 * Presents one of the simulator's output panes: a caption, a list view over the pane's lines, and
 * an input row whose text is written straight into the pane's input as the user types. PaneLines
 * serves rows directly from the model's line vector and, in sync, tells the view only what changed
 * since the previous call. PaneView::refresh calls sync, then reapplies the model's selected line
 * and input text, and touches widgets only when their text differs. The menu's Clear also
 * refreshes and then calls on_changed, so the window can react.
 */
#include "ui/io_window_pane.h"

#include "board/port_panes.h"
#include "engine/simulator.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

constexpr int kListFontPixels = 14;

// The fixed-pitch system font at 14 pixels, shared by the list and the input box.
QFont list_font()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(kListFontPixels);
    return font;
}

}  // namespace

// Passing the explicit length converts the whole string, including any zero bytes, with the local
// 8-bit codec; io_bytes goes the other way.
QString io_text(const std::string& text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

std::string io_bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

PaneLines::PaneLines(Simulator& sim, int index, QObject* parent) : QAbstractListModel(parent), sim_(sim), index_(index) {}

const PortPane& PaneLines::pane() const { return sim_.panes.pane[static_cast<std::size_t>(index_)]; }

// Rows come from rows_, the count last announced, not from the current line count, so the view
// never sees rows that sync has not reported.
int PaneLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant PaneLines::data(const QModelIndex& index, int role) const
{
    const auto& lines = pane().lines;
    // rows_ can lag the model between syncs; a row the model no longer has yields an empty value
    // instead of a read past the vector.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lines.size())) return {};
    return io_text(lines[static_cast<std::size_t>(index.row())]);
}

bool PaneLines::sync()
{
    const auto& lines = pane().lines;
    const int count = static_cast<int>(lines.size());
    // With no lines the ends count as equal, so an empty pane with zero rows returns at once.
    const bool same_ends = count == 0 || (lines.front() == first_seen_ && lines.back() == last_seen_);
    if (count == rows_ && same_ends) return false;

    bool restarted = false;
    // Fewer lines than rows, or a changed first line while both sides have rows, means the list
    // was cleared. Two examples: three rows were synced and the model now holds none, or the model
    // holds five lines that start with a different text.
    if (count < rows_ || (count > 0 && rows_ > 0 && lines.front() != first_seen_)) {
        // Cleared (and perhaps refilled): start over.
        beginResetModel();
        rows_ = count;
        endResetModel();
        restarted = true;
    } else {
        // Output only grows the list and changes its last line.
        if (rows_ > 0) emit dataChanged(index(rows_ - 1), index(rows_ - 1));
        if (count > rows_) {
            beginInsertRows(QModelIndex(), rows_, count - 1);
            rows_ = count;
            endInsertRows();
        }
    }
    // Copies of the ends for the next comparison; both are emptied when the pane has no lines.
    first_seen_ = count > 0 ? lines.front() : std::string();
    last_seen_ = count > 0 ? lines.back() : std::string();
    return restarted;
}

PaneView::PaneView(Simulator& sim, int index, QWidget* parent) : QWidget(parent), sim_(sim), index_(index)
{
    setObjectName(QString("pane%1").arg(index + 1));

    caption_ = new QLabel(this);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);

    lines_ = new PaneLines(sim, index, this);
    list_ = new QListView(this);
    list_->setModel(lines_);
    list_->setFont(list_font());
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the first pane allows multi-row selection and clears on a double-click.
    list_->setSelectionMode(index == 0 ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::NoContextMenu);  // the pane's own menu serves the list too
    // The last line is always selected (the list follows it): a light mark
    // keeps an empty last line from showing as a solid bar.
    list_->setStyleSheet("QListView { background: white; color: black; }"
                         "QListView::item:selected { background: #dce8f6; color: black; }");
    if (index == 0) connect(list_, &QListView::doubleClicked, this, [this] { clear_lines(); });

    auto* in_label = new QLabel("In<<", this);
    input_ = new QLineEdit(this);
    input_->setObjectName(QString("input%1").arg(index + 1));
    input_->setFont(list_font());
    input_->setToolTip("Characters waiting to be read by the sketch");
    // textEdited fires only on user edits, so the setText in refresh does not write back into the
    // model.
    connect(input_, &QLineEdit::textEdited, this, [this](const QString& text) { pane().input = io_bytes(text); });

    input_row_ = new QWidget(this);
    auto* row = new QHBoxLayout(input_row_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(in_label);
    row->addWidget(input_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(3);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    layout->addWidget(input_row_);

    build_menu();
    refresh();
}

PortPane& PaneView::pane() const { return sim_.panes.pane[static_cast<std::size_t>(index_)]; }

void PaneView::build_menu()
{
    menu_ = new QMenu(this);
    connect(menu_->addAction("Clear"), &QAction::triggered, this, [this] { clear_lines(); });
    connect(menu_->addAction("Copy"), &QAction::triggered, this, [this] { copy_lines(); });
    connect(menu_->addAction("Open in Browser"), &QAction::triggered, this, [this] { open_in_browser(); });
}

void PaneView::refresh()
{
    const PortPane& model = pane();
    const QString caption = io_text(model.caption);
    if (caption_->text() != caption) caption_->setText(caption);
    // After a reset the view has lost its current index, so forgetting applied_selection_ forces
    // the selection to be set again below.
    if (lines_->sync()) applied_selection_ = -1;  // the view forgot its current row
    if (model.selected_line != applied_selection_) {
        applied_selection_ = model.selected_line;
        // A selected line outside the announced rows, including -1, is recorded but not shown.
        if (model.selected_line >= 0 && model.selected_line < lines_->rowCount()) {
            const QModelIndex at = lines_->index(model.selected_line);
            list_->setCurrentIndex(at);
            list_->scrollTo(at);
        }
    }
    const QString input = io_text(model.input.str());
    // The text is set only when it differs, so the cursor stays where the user left it.
    if (input_->text() != input) input_->setText(input);
    input_row_->setVisible(model.input_shown);
}

void PaneView::clear_lines()
{
    // clear_pane changes the model; refresh then lets sync see the drop in lines and reset the
    // rows.
    clear_pane(sim_, index_);
    refresh();
    if (on_changed) on_changed();
}

void PaneView::copy_lines() { QApplication::clipboard()->setText(io_text(pane_copy_text(sim_, index_))); }

void PaneView::open_in_browser() { open_pane_in_browser(sim_, index_); }

void PaneView::contextMenuEvent(QContextMenuEvent* event)
{
    // The list defers its context menu to this widget, so a right-click over the list lands here
    // and shows the same menu.
    menu_->popup(event->globalPos());
    event->accept();
}

}  // namespace pinwright::ui
