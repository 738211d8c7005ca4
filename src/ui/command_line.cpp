/*
 * Turns the program's arguments into a CommandLine. In the normal mode only a sketch in first
 * place and any "-b=" boards are taken, and anything else is ignored. A first argument of
 * "--screenshot" switches to a strict parse that sets error on the first unexpected argument.
 */
#include "ui/command_line.h"

namespace pinwright::ui {

namespace {

const QString kBoardOption = "-b=";

// For "--screenshot out.png demo.ino --steps 50 -b=Uno" this gives file out.png, sketch demo.ino,
// 50 steps and board Uno. A second sketch-like word is an error, and so is "--steps" without a
// number of 0 or more.
void parse_screenshot(const QStringList& arguments, CommandLine& result)
{
    result.screenshot = true;
    // The file name must follow directly. A missing name, or an option in its place, ends the
    // parse with an error.
    if (arguments.size() < 2 || arguments[1].startsWith("--")) {
        result.error = "--screenshot needs the name of the PNG file to write";
        return;
    }
    result.screenshot_file = arguments[1];
    for (int at = 2; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (argument == "--steps") {
            bool ok = false;
            const int steps = at + 1 < arguments.size() ? arguments[at + 1].toInt(&ok) : 0;
            if (!ok || steps < 0) {
                result.error = "--steps needs a number of steps of 0 or more";
                return;
            }
            result.steps = steps;
            // Skips the number that was just read.
            ++at;
        } else if (argument.startsWith(kBoardOption)) {
            result.start.boards << argument.mid(kBoardOption.size());
        } else if (result.start.sketch.isEmpty() && !argument.startsWith("-")) {
            result.start.sketch = argument;
        } else {
            result.error = "Unexpected argument: " + argument;
            return;
        }
    }
}

}  // namespace

CommandLine parse_command_line(const QStringList& arguments)
{
    CommandLine result;
    if (!arguments.isEmpty() && arguments[0] == "--screenshot") {
        parse_screenshot(arguments, result);
        return result;
    }
    for (int at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        // Only the first argument names a sketch; later ones choose boards.
        if (at == 0 && !argument.startsWith("-")) result.start.sketch = argument;
        else if (argument.startsWith(kBoardOption)) result.start.boards << argument.mid(kBoardOption.size());
    }
    return result;
}

}  // namespace pinwright::ui
