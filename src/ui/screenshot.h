#pragma once
// A picture of the main window, with a companion window beside it when one shows.

#include <QImage>
#include <QString>

class QWidget;

namespace pinwright::ui {

QImage window_picture(QWidget* main, QWidget* beside);
// Writes the picture as PNG; false with the reason in `error` when it cannot.
bool save_window_picture(QWidget* main, QWidget* beside, const QString& path, QString& error);

}  // namespace pinwright::ui
