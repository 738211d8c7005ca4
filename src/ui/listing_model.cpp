/*
 * Serves one tab's lines from the simulator's line store to Qt views without copying them.
 * rowCount answers from a cached count, and data reads the store on each call. refresh must run
 * after the store changes, because only refresh updates the cached count.
 */
#include "ui/listing_model.h"

#include "engine/simulator.h"

namespace pinwright::ui {

ListingModel::ListingModel(Simulator& sim, int tab, QObject* parent)
    : QAbstractListModel(parent), sim_(sim), tab_(tab)
{
    shown_rows_ = static_cast<int>(sim_.lines.tabs[tab_].lines.size());
}

int ListingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_rows_;
}

QVariant ListingModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto& lines = sim_.lines.tabs[tab_].lines;
    // Between a store change and refresh the cached count can exceed the store, so those rows read
    // as empty text.
    if (index.row() >= static_cast<int>(lines.size())) return QString();
    return QString::fromLocal8Bit(lines[static_cast<std::size_t>(index.row())]);
}

void ListingModel::refresh()
{
    const int rows = static_cast<int>(sim_.lines.tabs[tab_].lines.size());
    if (rows != shown_rows_) {
        beginResetModel();
        shown_rows_ = rows;
        endResetModel();
    } else if (rows > 0) {
        Q_EMIT dataChanged(index(0), index(rows - 1), {Qt::DisplayRole});
    }
}

}  // namespace pinwright::ui
