// The main window's regions: listing, variables grid and board area, their
// order, widths, the compact layout and the undocked grid.

#include "ui/main_window.h"

#include "engine/simulator.h"
#include "ui/app_settings.h"
#include "ui/listing_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace pinwright::ui {

namespace {

// Arranges the listing tabs, variables grid and board area in one splitter, and keeps their widths
// in listing_width_, variables_width_ and board_width_. Each setter changes those widths or the
// docked flags and then calls apply_layout, which sets the splitter's order and sizes from them. A
// region that is undocked becomes a tool window and drops out of the splitter order. Dragging the
// splitter writes the listing width, and the grid width while docked, back into the fields.
// kFrameAllowance covers the window frame in every width sum.
constexpr int kFrameAllowance = 8;
constexpr int kNarrowWindow = 600;
constexpr int kMinimizeSlack = 50;
constexpr int kListingMargin = 10;

}  // namespace

void MainWindow::connect_layout_commands()
{
    connect(actions_.arduino_on_left, &QAction::triggered, this, [this](bool on) { set_arduino_on_left(on); });
    connect(actions_.show_arduino, &QAction::triggered, this, [this](bool on) { set_show_arduino(on); });
    connect(actions_.minimize, &QAction::triggered, this, [this](bool on) { set_minimized(on); });
    connect(actions_.show_variables, &QAction::triggered, this, [this](bool on) {
        // Showing the grid restores it at no less than 200 pixels; hiding it sets the width to 0.
        variables_width_ = on ? std::max(variables_width_, 200) : 0;
        apply_layout();
    });
    connect(actions_.undock_variables, &QAction::triggered, this, [this](bool on) { set_variables_docked(!on); });
    connect(board_area_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { actions_.board_menu->exec(board_area_->mapToGlobal(at)); });
    // A splitter drag records the widths so later layouts keep them. The board width is not read
    // back from the drag.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = splitter_->sizes();
        listing_width_ = sizes[splitter_->indexOf(tabs_)];
        if (variables_docked_) variables_width_ = sizes[splitter_->indexOf(variables_area_)];
    });
}

// Puts the docked regions in their order and gives each its width.
void MainWindow::apply_layout()
{
    const bool left = actions_.arduino_on_left->isChecked();
    std::vector<QWidget*> order = left ? std::vector<QWidget*>{board_area_, variables_area_, tabs_}
                                       : std::vector<QWidget*>{tabs_, variables_area_, board_area_};
    // Undocked regions are windows of their own and are left out of the splitter.
    std::erase_if(order, [this](QWidget* region) { return region->isWindow(); });
    // insertWidget on a widget already in the splitter moves it to that index, which sets the
    // order.
    for (std::size_t index = 0; index < order.size(); ++index) splitter_->insertWidget(static_cast<int>(index), order[index]);

    const int board = board_docked_ ? board_width_ : 0;
    const int grid = variables_docked_ ? variables_width_ : 0;
    if (board_docked_) board_area_->setVisible(board > 0);
    if (variables_docked_) variables_area_->setVisible(grid > 0);
    // E.g. window 1000, board 300, grid 200: available = 1000 - 300 - 200 - 8 = 492. A
    // listing_width_ of 370 is kept, while 0 or 600 becomes 492.
    const int available = std::max(0, width() - board - grid - kFrameAllowance);
    const int listing = std::min(listing_width_ > 0 ? listing_width_ : available, available);
    QList<int> sizes;
    for (QWidget* region : order) {
        // Only the listing stretches, so resizing the window changes its width alone.
        splitter_->setStretchFactor(splitter_->indexOf(region), region == tabs_ ? 1 : 0);
        sizes << (region == tabs_ ? listing : region == board_area_ ? board : grid);
    }
    splitter_->setSizes(sizes);
}

void MainWindow::set_arduino_on_left(bool on)
{
    actions_.arduino_on_left->setChecked(on);
    apply_layout();
}

void MainWindow::set_show_arduino(bool on)
{
    actions_.show_arduino->setChecked(on);
    if (on && board_width_ == 0) {
        board_width_ = kBoardAreaWidth;
        // Showing the board in a window at least kNarrowWindow wide takes the board's width from
        // the listing; a narrower window grows by kBoardAreaWidth instead.
        if (width() >= kNarrowWindow) listing_width_ = std::max(0, listing_width_ - kBoardAreaWidth);
        else resize(width() + kBoardAreaWidth, height());
    } else if (!on && board_width_ > 0) {
        // Hiding the board gives its width back to the listing.
        listing_width_ += board_width_;
        board_width_ = 0;
    }
    // Shown or not, the board area comes back into the window.
    if (!board_docked_) set_board_docked(true);
    apply_layout();
}

void MainWindow::set_minimized(bool on)
{
    actions_.minimize->setChecked(on);
    menuBar()->setVisible(!on);
    toolbar_->setVisible(!on);
    if (on) {
        if (board_width_ == 0) board_width_ = kBoardAreaWidth;
        variables_width_ = 0;
        listing_width_ = 0;
        // The compact layout shows the board alone: the window shrinks to the board plus the
        // frame.
        resize(board_width_ + kFrameAllowance, height());
    } else {
        variables_width_ = 200;
        listing_width_ = 370;
        resize(1000, height());
    }
    apply_layout();
}

// A region taken out into a window of its own, or put back to the right of the listing.
void MainWindow::dock_region(QWidget* region, bool docked, const QString& title, int width_when_undocked)
{
    if (docked) {
        region->hide();
        region->setWindowFlags(Qt::Widget);
        // A region docked again goes directly after the listing tabs.
        splitter_->insertWidget(splitter_->indexOf(tabs_) + 1, region);
        region->show();
    } else {
        // Qt::Tool makes the region a tool window owned by this window.
        region->setParent(this, Qt::Tool);
        region->setWindowTitle(title);
        // Undocked size is at least 200 by 200, and its height is 100 less than the main window's.
        region->resize(std::max(width_when_undocked, 200), std::max(height() - 100, 200));
        region->show();
    }
}

void MainWindow::set_variables_docked(bool docked)
{
    // Nothing happens when the state is unchanged, so the region is not re-parented twice.
    if (docked == variables_docked_) return;
    variables_docked_ = docked;
    actions_.undock_variables->setChecked(!docked);
    dock_region(variables_area_, docked, "Variables", variables_width_);
    apply_layout();
}

void MainWindow::set_board_docked(bool docked)
{
    if (docked == board_docked_) return;
    board_docked_ = docked;
    dock_region(board_area_, docked, "Pinwright", board_width_ > 0 ? board_width_ : kBoardAreaWidth);
    apply_layout();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The compact layout ends once the width exceeds board + 50 + 8, e.g. past 358 for a 300-pixel
    // board.
    if (actions_.minimize->isChecked() && width() > board_width_ + kMinimizeSlack + kFrameAllowance) {
        // Grown well past the board, the compact layout ends.
        actions_.minimize->setChecked(false);
        menuBar()->setVisible(true);
        toolbar_->setVisible(true);
    }
    // Keeps the listing width within the window less the board and margin.
    const int limit = std::max(0, width() - board_width_ - kListingMargin);
    if (listing_width_ > limit) listing_width_ = limit;
}

// Double click on a listing: the listing as wide as its longest line, no grid.
void MainWindow::fit_to_listing()
{
    ListingView* view = listing(shown_tab());
    if (!view) return;
    std::size_t longest = 0;
    for (const std::string& line : sim_.lines.tabs[view->tab()].lines) longest = std::max(longest, line.size());
    const int char_width = view->fontMetrics().horizontalAdvance('0');
    variables_width_ = 0;
    // E.g. a longest line of 80 characters at 8 pixels each gives 640 + 20 + 20 = 680.
    listing_width_ = static_cast<int>(longest) * char_width + 2 * kListingMargin + 20;
    resize(listing_width_ + board_width_ + kFrameAllowance, height());
    apply_layout();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click that reaches the window itself opens the language menu.
    actions_.language_menu->exec(event->globalPos());
}

}  // namespace pinwright::ui
