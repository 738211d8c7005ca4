#pragma once
// One output pane of the Input / Output window: its caption, the lines the
// sketch printed (read straight from the model, so long lists are never
// copied) and the "In<<" line the sketch reads from.

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace pinwright {
class Simulator;
struct PortPane;
}

namespace pinwright::ui {

// Model texts are 8-bit; the widgets show them in the local code page.
QString io_text(const std::string& text);
std::string io_bytes(const QString& text);

// The pane's lines as a list model. It reads the model's lines on demand and
// only announces rows added since the last sync, so a refresh costs nothing
// when the pane did not change.
class PaneLines : public QAbstractListModel {
    Q_OBJECT
public:
    PaneLines(Simulator& sim, int index, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the model's lines; true when the rows were started over.
    bool sync();

private:
    const PortPane& pane() const;

    Simulator& sim_;
    int index_;
    int rows_ = 0;            // rows announced to the view
    std::string first_seen_;  // first and last line as last synced: a cleared
    std::string last_seen_;   // and refilled list shows up in one of them
};

class PaneView : public QWidget {
    Q_OBJECT
public:
    PaneView(Simulator& sim, int index, QWidget* parent = nullptr);

    // Caption, lines, selected line and input text from the model.
    void refresh();

    int index() const { return index_; }
    QLabel* caption() const { return caption_; }
    QListView* list() const { return list_; }
    QLineEdit* input() const { return input_; }
    QMenu* menu() const { return menu_; }

    // The pane commands of the pop-up menu.
    void clear_lines();
    void copy_lines();
    void open_in_browser();

    // Set by the window: after a command changed the model.
    std::function<void()> on_changed;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void build_menu();
    PortPane& pane() const;

    Simulator& sim_;
    int index_;
    PaneLines* lines_ = nullptr;
    QLabel* caption_ = nullptr;
    QListView* list_ = nullptr;
    QWidget* input_row_ = nullptr;
    QLineEdit* input_ = nullptr;
    QMenu* menu_ = nullptr;
    int applied_selection_ = -1;  // the model's selected line as last shown
};

}  // namespace pinwright::ui
