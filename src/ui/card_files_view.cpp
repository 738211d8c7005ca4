/*
 * Lists the simulator's SD card files with their sizes and shows one at a time in a read-only text
 * viewer. refresh compares a snapshot of names and sizes with the list last shown. It rebuilds the
 * list only when they differ, keeps the selected path selected, and hides the whole widget while
 * the card holds no files. The Open button and item activation both go through open_selected to
 * open_file, which creates the viewer dialog on first use and reuses it after that.
 */
#include "ui/card_files_view.h"

#include "engine/simulator.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pinwright::ui {

namespace {

constexpr int kListHeight = 90;
constexpr int kViewerWidth = 520;
constexpr int kViewerHeight = 360;
// Each item keeps its bare path under this role, because the shown text also carries the size.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

CardFilesView::CardFilesView(Simulator& sim, QWidget* parent) : QWidget(parent), sim_(sim)
{
    setObjectName("cardFiles");
    auto* title = new QLabel("SD card", this);
    list_ = new QListWidget(this);
    list_->setObjectName("cardFileList");
    list_->setMaximumHeight(kListHeight);
    open_button_ = new QPushButton("Open", this);
    open_button_->setObjectName("openCardFile");
    open_button_->setAutoDefault(false);
    open_button_->setToolTip("Show the selected file's content");
    connect(open_button_, &QPushButton::clicked, this, [this] { open_selected(); });
    connect(list_, &QListWidget::itemActivated, this, [this] { open_selected(); });

    auto* side = new QVBoxLayout;
    side->addWidget(title);
    side->addWidget(open_button_);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(side);
    layout->addWidget(list_, 1);
    setVisible(false);
}

void CardFilesView::refresh()
{
    std::vector<std::pair<std::string, std::size_t>> files;
    for (const auto& [path, content] : sim_.sd.card.files()) files.emplace_back(path, content.size());
    // A file whose content changes but keeps its size leaves the list as it is.
    if (files == shown_) return;
    shown_ = std::move(files);
    // The selected path is read before clear() so the same file can be selected again in the new
    // list.
    const QString selected = list_->currentItem() ? list_->currentItem()->data(kPathRole).toString() : QString();
    list_->clear();
    for (const auto& [path, size] : shown_) {
        auto* item = new QListWidgetItem(QString("%1  (%2 bytes)").arg(QString::fromStdString(path)).arg(size), list_);
        item->setData(kPathRole, QString::fromStdString(path));
        if (item->data(kPathRole).toString() == selected) list_->setCurrentItem(item);
    }
    // The constructor starts the widget hidden. From here on it is shown exactly when the card has
    // files.
    setVisible(!shown_.empty());
}

void CardFilesView::open_selected()
{
    // With nothing selected, Open takes the first file.
    if (list_->currentItem() == nullptr && list_->count() > 0) list_->setCurrentRow(0);
    if (list_->currentItem() == nullptr) return;
    open_file(list_->currentItem()->data(kPathRole).toString().toStdString());
}

void CardFilesView::open_file(const std::string& path)
{
    const auto& files = sim_.sd.card.files();
    const auto file = files.find(path);
    // A path that is no longer on the card does nothing.
    if (file == files.end()) return;
    if (viewer_ == nullptr) {
        auto* dialog = new QDialog(this, Qt::Tool);
        dialog->setObjectName("cardFileViewer");
        viewer_ = new QPlainTextEdit(dialog);
        viewer_->setObjectName("cardFileText");
        viewer_->setReadOnly(true);
        viewer_->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(viewer_);
        dialog->resize(kViewerWidth, kViewerHeight);
    }
    // The dialog is the viewer's parent, so later calls find it again through viewer_.
    QWidget* dialog = viewer_->parentWidget();
    dialog->setWindowTitle("SD card: " + QString::fromStdString(path));
    // The board's line ends are CR LF; the viewer shows lines.
    QString text = QString::fromLatin1(file->second.data(), static_cast<qsizetype>(file->second.size()));
    // Latin-1 maps each byte to one character, so any content can be shown. Removing every CR
    // turns CR LF into a plain line end.
    text.remove('\r');
    viewer_->setPlainText(text);
    // raise() brings a viewer that is already open to the front.
    dialog->show();
    dialog->raise();
}

}  // namespace pinwright::ui
