/*
 * Gives the interpreter its dialogs, listing selection, status, title and clock through Qt and the
 * attached MainWindow. Dialogs use that window as parent. Calls that act on the window do nothing
 * until attach has been called.
 */
#include "ui/qt_host.h"

#include "ui/error_dialog.h"

#include "ui/main_window.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace pinwright::ui {

namespace {

// "Ino Files|*.ino|All Files|*.*" becomes "Ino Files (*.ino);;All Files (*.*)".
QString qt_filter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    // Pairs are read as label and pattern; an unpaired last part is dropped. Semicolons become
    // spaces, so "*.ino;*.pde" becomes "*.ino *.pde".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return entries.join(";;");
}

}  // namespace

QWidget* QtHost::parent() const { return window_; }

ErrorDialogChoice QtHost::show_error_dialog(const ErrorDialogContent& content)
{
    return ErrorDialog::ask(content, parent());
}

void QtHost::show_message(const std::string& text)
{
    QMessageBox::information(parent(), "Pinwright", QString::fromStdString(text));
}

Answer QtHost::ask(const std::string& question)
{
    const auto answer = QMessageBox::question(parent(), "Pinwright", QString::fromStdString(question),
                                              QMessageBox::Ok | QMessageBox::Cancel);
    return answer == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

std::string QtHost::pick_file(const std::string& title, const std::string& filter,
                              const std::string& start_folder)
{
    // Returns an empty string when the dialog is cancelled.
    return QFileDialog::getOpenFileName(parent(), QString::fromStdString(title),
                                        QString::fromStdString(start_folder), qt_filter(filter))
        .toStdString();
}

void QtHost::select_listing_line(int tab, int line)
{
    if (window_) window_->select_line(tab, line);
}

void QtHost::set_status(int panel, const std::string& text)
{
    // Status text is read in the local 8-bit encoding, while the title is read as UTF-8.
    if (window_) window_->show_model_status(panel, QString::fromLocal8Bit(text));
}

void QtHost::set_title(const std::string& title)
{
    if (window_) window_->setWindowTitle(QString::fromStdString(title) + " - Pinwright");
}

void QtHost::refresh()
{
    if (window_) window_->refresh_listing();
}

void QtHost::open_document(const std::string& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::int64_t QtHost::clock_start()
{
    // The computer's local date and time, counted as if it were UTC.
    const QDateTime now = QDateTime::currentDateTime();
    // Example: at UTC+2 the offset adds 7200 seconds, so treating the result as UTC gives the
    // local wall-clock time.
    return now.toSecsSinceEpoch() + now.offsetFromUtc();
}

}  // namespace pinwright::ui
