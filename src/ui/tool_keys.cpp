/*
 * Escape closes the given window and counts as taken. Any other key goes to the forwarder, and
 * with no forwarder set it is not taken.
 */
#include "ui/tool_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace pinwright::ui {

bool tool_window_key(QWidget* window, QKeyEvent* event, const std::function<bool(QKeyEvent*)>& forwarder)
{
    if (event->key() == Qt::Key_Escape) {
        window->close();
        return true;
    }
    return forwarder && forwarder(event);
}

}  // namespace pinwright::ui
