/*
 * Shows a tab's listing in a QListView. ListingView owns a ListingModel and installs a
 * ListingDelegate that paints each row from line_look: it fills the background, draws the text,
 * then paints the span over it in its own colours. Keys, clicks, double clicks and context-menu
 * requests go to optional callbacks set by the view's owner. The key callback sees each key before
 * the default handling and can swallow it.
 */
#include "ui/listing_view.h"

#include "ui/listing_model.h"
#include "ui/listing_rules.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace pinwright::ui {

namespace {

constexpr int kTextMargin = 4;

}  // namespace

ListingDelegate::ListingDelegate(const Simulator& sim, const ListingState& state, int tab, QObject* parent)
    : QStyledItemDelegate(parent), sim_(sim), state_(state), tab_(tab)
{
}

void ListingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const LineLook look = line_look(sim_, state_, tab_, index.row());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect row = option.rect;
    const QFontMetrics metrics(option.font);
    painter->save();
    painter->setFont(option.font);
    painter->fillRect(row, look.background);
    painter->setPen(look.text);
    const QRect text_rect = row.adjusted(kTextMargin, 0, 0, 0);
    painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // span_first is 1-based, and a span starting past the text is not drawn. The span's x comes
    // from the width of the text before it; e.g. span_first 5 starts after the advance of the
    // first four characters. mid clips the span at the end of the text.
    if (look.span_first > 0 && look.span_first <= text.size()) {
        const int first = look.span_first - 1;
        const QString span = text.mid(first, look.span_last - first);
        const int x = text_rect.left() + metrics.horizontalAdvance(text.left(first));
        const QRect span_rect(x, row.top(), metrics.horizontalAdvance(span), row.height());
        painter->fillRect(span_rect, look.span_background);
        painter->setPen(look.span_text);
        painter->drawText(span_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, span);
    }
    painter->restore();
}

QSize ListingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics metrics(option.font);
    const int width = metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kTextMargin;
    // The width covers the text plus both margins, so horizontal scrolling reaches the end of long
    // lines. The height adds two pixels to the font height.
    return {width, metrics.height() + 2};
}

ListingView::ListingView(Simulator& sim, const ListingState& state, int tab, QWidget* parent)
    : QListView(parent), tab_(tab), model_(new ListingModel(sim, tab, this))
{
    setModel(model_);
    setItemDelegate(new ListingDelegate(sim, state, tab, this));
    // Uniform sizes let the view size every row from a single row's hint.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-item vertical scrolling makes the scroll bar's value a line index, which top_line and
    // scroll_lines rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont code_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    setFont(code_font);
    setFocusPolicy(Qt::StrongFocus);
}

void ListingView::show_line(int line)
{
    if (line < 0 || line >= model_->rowCount()) return;
    const QModelIndex index = model_->index(line);
    setCurrentIndex(index);
    scrollTo(index, line > 2 ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

int ListingView::top_line() const
{
    return verticalScrollBar()->value();
}

void ListingView::scroll_lines(int delta)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta);
}

void ListingView::keyPressEvent(QKeyEvent* event)
{
    if (key_handler && key_handler(event)) return;
    QListView::keyPressEvent(event);
}

void ListingView::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 units of angle delta, and turning the wheel away (positive) scrolls back
    // one line per notch. Smaller deltas fall back to the default wheel handling.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return QListView::wheelEvent(event);
    scroll_lines(-notches);
    event->accept();
}

void ListingView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // A request outside any row reports line -1.
    if (context_menu_handler) context_menu_handler(index.isValid() ? index.row() : -1, event->globalPos());
}

void ListingView::mousePressEvent(QMouseEvent* event)
{
    // The default press handling runs first, then the handler gets the row under the pointer.
    QListView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && click_handler) click_handler(index.row());
}

void ListingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks are consumed here and never reach the default handling.
    if (double_click_handler) double_click_handler();
    event->accept();
}

}  // namespace pinwright::ui
