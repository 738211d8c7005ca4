#pragma once
// The SD card's files, listed under the output panes of the Input / Output
// window while the card holds any; a file opens in a read-only viewer.

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

class CardFilesView : public QWidget {
    Q_OBJECT
public:
    explicit CardFilesView(Simulator& sim, QWidget* parent = nullptr);

    // Re-reads the card's names and sizes; cheap when nothing changed.
    void refresh();
    // Shows the file's content in the viewer (opened on first use).
    void open_file(const std::string& path);

    QListWidget* list() const { return list_; }
    QPushButton* open_button() const { return open_button_; }
    QPlainTextEdit* viewer() const { return viewer_; }

private:
    void open_selected();

    Simulator& sim_;
    QListWidget* list_ = nullptr;
    QPushButton* open_button_ = nullptr;
    QPlainTextEdit* viewer_ = nullptr;
    std::vector<std::pair<std::string, std::size_t>> shown_;  // names and sizes listed
};

}  // namespace pinwright::ui
