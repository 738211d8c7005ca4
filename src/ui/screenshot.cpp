/*
 * Grabs the main widget as an image and, when a second widget is given and visible, places its
 * grab to the right on a light grey canvas with a fixed gap between them. save_window_picture
 * builds that image and writes it as PNG, reporting a null image or a failed write through the
 * error text.
 */
#include "ui/screenshot.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace pinwright::ui {

namespace {

constexpr int kGap = 8;

}  // namespace

QImage window_picture(QWidget* main, QWidget* beside)
{
    const QImage left = main->grab().toImage();
    if (!beside || !beside->isVisible()) return left;
    const QImage right = beside->grab().toImage();
    // The canvas is as tall as the taller grab, so the shorter one leaves fill colour below it.
    QImage both(left.width() + kGap + right.width(), std::max(left.height(), right.height()),
                QImage::Format_ARGB32_Premultiplied);
    both.fill(QColor(225, 228, 232));
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + kGap, 0, right);
    return both;
}

bool save_window_picture(QWidget* main, QWidget* beside, const QString& path, QString& error)
{
    const QImage picture = window_picture(main, beside);
    if (picture.isNull()) {
        error = "The window could not be drawn";
        return false;
    }
    if (!picture.save(path, "PNG")) {
        error = "Cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace pinwright::ui
