#pragma once
// A tab's listing: owner-drawn lines (current statement, breakpoints, brace
// block, highlighted line, syntax colours), one line per wheel notch, keys
// passed to the main window first.

#include "ui/listing_state.h"

#include <QListView>
#include <QStyledItemDelegate>

#include <functional>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class ListingModel;

class ListingDelegate : public QStyledItemDelegate {
public:
    ListingDelegate(const Simulator& sim, const ListingState& state, int tab, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const Simulator& sim_;
    const ListingState& state_;
    int tab_;
};

class ListingView : public QListView {
    Q_OBJECT
public:
    ListingView(Simulator& sim, const ListingState& state, int tab, QWidget* parent = nullptr);

    int tab() const { return tab_; }
    ListingModel* listing_model() const { return model_; }
    // Scrolls so the line shows, centred when it is beyond the second line.
    void show_line(int line);
    int top_line() const;
    void scroll_lines(int delta);

    std::function<bool(QKeyEvent*)> key_handler;
    std::function<void(int line, const QPoint& global)> context_menu_handler;
    std::function<void(int line)> click_handler;
    std::function<void()> double_click_handler;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int tab_;
    ListingModel* model_;
};

}  // namespace pinwright::ui
