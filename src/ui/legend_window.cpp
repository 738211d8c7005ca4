/*
 * Paints a fixed table of six colour and caption rows, and moves the panel between being a child
 * of the board widget and being a floating tool window. A left-button drag is tracked only while
 * docked: press records the grab offset, move follows the cursor in the parent's coordinates, and
 * release either snaps back to dock_at_ or calls undock at the dropped place. A double-click docks
 * again, and closing the floating window is reported through on_closed.
 */
#include "ui/legend_window.h"

#include "board/pin_colours.h"
#include "ui/pin_indicator.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace pinwright::ui {

namespace {

constexpr int kRowHeight = 18;
constexpr int kMargin = 6;
constexpr int kCircle = 13;

// The two Lo entries share white.
const LegendWindow::Entry kEntries[] = {
    {"Output Hi", qcolor_of(kPinRed)},  {"Output Lo", qcolor_of(kPinWhite)},
    {"Input Hi", qcolor_of(kPinGreen)}, {"Input Lo", qcolor_of(kPinWhite)},
    {"System", qcolor_of(kPinBlue)},    {"Undefined", qcolor_of(kPinGray)},
};

}  // namespace

// count receives the number of entries; the returned pointer is to the static table.
const LegendWindow::Entry* LegendWindow::entries(int& count)
{
    count = static_cast<int>(std::size(kEntries));
    return kEntries;
}

LegendWindow::LegendWindow(QWidget* dock, QPoint dock_at) : QFrame(dock), dock_(dock), dock_at_(dock_at)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setWindowTitle("Legend");
    setToolTip("Drag out to float; double-click to dock");
    resize(sizeHint());
    move(dock_at_);
}

// Width is three margins, the circle, the widest caption and 4 pixels; height is two margins plus
// 18 per row, so six rows give 12 + 108 = 120. The 11-pixel font matches the one paintEvent uses.
QSize LegendWindow::sizeHint() const
{
    QFont font;
    font.setPixelSize(11);
    int widest = 0;
    for (const Entry& entry : kEntries) widest = std::max(widest, QFontMetrics(font).horizontalAdvance(entry.caption));
    return QSize(kMargin * 3 + kCircle + widest + 4, kMargin * 2 + kRowHeight * static_cast<int>(std::size(kEntries)));
}

void LegendWindow::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    QFont font;
    font.setPixelSize(11);
    p.setFont(font);
    int y = kMargin;
    for (const Entry& entry : kEntries) {
        // The circle is centred in its row, (18 - 13) / 2 = 2 pixels down; the caption starts at 2
        // * 6 + 13 = 25.
        paint_indicator(p, QRect(kMargin, y + (kRowHeight - kCircle) / 2, kCircle, kCircle), entry.colour);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(kMargin * 2 + kCircle, y, width(), kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   entry.caption);
        y += kRowHeight;
    }
}

void LegendWindow::dock()
{
    if (docked()) return;
    // setParent hides the widget, so show is needed after it.
    setParent(dock_, Qt::Widget);
    resize(sizeHint());
    move(dock_at_);
    show();
}

void LegendWindow::undock(QPoint global_at)
{
    // As a parentless Qt::Tool it becomes a floating window, and move now takes screen
    // coordinates.
    setParent(nullptr, Qt::Tool);
    resize(sizeHint());
    move(global_at);
    show();
}

void LegendWindow::mousePressEvent(QMouseEvent* event)
{
    // Dragging starts only from the docked panel.
    if (event->button() != Qt::LeftButton || !docked()) return;
    dragging_ = true;
    grab_offset_ = event->position().toPoint();
}

void LegendWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    // The cursor maps into the parent's coordinates, minus the point where the panel was grabbed,
    // so the grabbed point stays under the cursor.
    move(mapToParent(event->position().toPoint()) - grab_offset_);
}

void LegendWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    dragging_ = false;
    // The panel's top-left in screen coordinates, used if it floats.
    const QPoint global_top_left = event->globalPosition().toPoint() - grab_offset_;
    // Let go inside the board area it snaps back; outside it floats there.
    if (dock_->rect().contains(dock_->mapFromGlobal(event->globalPosition().toPoint()))) move(dock_at_);
    else undock(global_top_left);
}

void LegendWindow::mouseDoubleClickEvent(QMouseEvent*) { dock(); }

void LegendWindow::keyPressEvent(QKeyEvent* event)
{
    // A forwarder that returns true has taken the key.
    if (key_forwarder && key_forwarder(event)) return;
    QFrame::keyPressEvent(event);
}

void LegendWindow::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    // Only closing the floating window is reported; a close while docked calls nothing.
    if (!docked() && on_closed) on_closed();
}

}  // namespace pinwright::ui
