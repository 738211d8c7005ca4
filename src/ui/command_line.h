#pragma once
// The desktop program's command line: a sketch, "-b=" boards, and the
// screenshot mode "--screenshot FILE [SKETCH] [--steps N]".

#include "ui/main_window.h"

#include <QString>
#include <QStringList>

namespace pinwright::ui {

struct CommandLine {
    StartArguments start;
    bool screenshot = false;
    QString screenshot_file;
    int steps = 0;
    QString error;  // not empty when the arguments make no sense
};

// The arguments after the program's name.
CommandLine parse_command_line(const QStringList& arguments);

}  // namespace pinwright::ui
