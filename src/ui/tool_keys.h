#pragma once
// Keys in a tool window: Escape closes it, the run and step keys go on to the
// main window.

#include <functional>

class QKeyEvent;
class QWidget;

namespace pinwright::ui {

// True when the key was taken (the window closed or a command ran).
bool tool_window_key(QWidget* window, QKeyEvent* event, const std::function<bool(QKeyEvent*)>& forwarder);

}  // namespace pinwright::ui
