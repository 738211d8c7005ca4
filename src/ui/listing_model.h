#pragma once
// One tab's lines as a list model; the lines stay in the line store.

#include <QAbstractListModel>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class ListingModel : public QAbstractListModel {
    Q_OBJECT
public:
    ListingModel(Simulator& sim, int tab, QObject* parent = nullptr);

    int tab() const { return tab_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The store changed: a new line count resets the model, else the rows repaint.
    void refresh();

private:
    Simulator& sim_;
    int tab_;
    int shown_rows_ = 0;
};

}  // namespace pinwright::ui
