/*
 * Checks a line against kMaxLineLength and reports a sketch error when the line is longer.
 */
#include "source/line_capacity.h"

#include "engine/error_report.h"

#include <string>

namespace pinwright {

bool line_too_long(Simulator& sim, std::string_view line)
{
    if (line.size() <= kMaxLineLength) return false;
    report_error(sim, "Sketch Error - line longer than " + std::to_string(kMaxLineLength) + " characters");
    return true;
}

}  // namespace pinwright
