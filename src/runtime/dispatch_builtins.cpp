// Built-ins of the dispatch itself.

#include "runtime/dispatch_builtins.h"

#include "engine/error_report.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"

#include <string>

namespace pinwright {

namespace {

constexpr int kMaxContinuedLines = 50;

bool on_last_line(const Simulator& sim) { return sim.lines.CurrentLine >= sim.lines.line_count() - 1; }

}  // namespace

std::int64_t not_yet_supported(Simulator& sim, std::string_view name)
{
    report_error(sim, "Sketch Error - " + std::string(name) + " is not yet supported");
    return 0;
}

std::int64_t builtin_nothing(Simulator&, std::string_view) { return 0; }
std::int64_t builtin_one(Simulator&, std::string_view) { return 1; }
std::int64_t builtin_minus_one(Simulator&, std::string_view) { return -1; }

// "*(...)" leading a statement is passed over (a store through a cast
// address, "*(volatile byte*)0x25 = v"), unless the group walks an array:
// "*(p + 3) = 80", "*(p + 1) + 100" go on to the operators.
std::int64_t builtin_star_group(Simulator& sim, std::string_view rest)
{
    const std::size_t close = static_cast<std::size_t>(match_paren(rest));
    if (!dereferenced_element(sim, "*" + std::string(rest.substr(0, close))).empty()) sim.registers.Declined = 1;
    return -1;
}

// A text continued over lines with a backslash at each line's end becomes
// one String. The scan hands the text with a blank appended, so trailing
// blanks do not hide the backslash.
std::int64_t builtin_continued_text(Simulator& sim, std::string_view text)
{
    std::string joined = trim_right(text);
    for (int count = 0; count < kMaxContinuedLines && !joined.empty() && joined.back() == '\\'; ++count) {
        joined.pop_back();
        if (on_last_line(sim)) break;
        next_line(sim);
        joined += trim_right(get_line(sim));
    }
    sim.registers.TextResult = joined;
    sim.registers.ResultType = 7;
    return 0;
}

// The sketch resets itself; execution goes on from the start of a line.
std::int64_t builtin_reset(Simulator& sim, std::string_view)
{
    hard_reset(sim);
    sim.splitter.StatementColumn[1] = 1;
    return 0;
}

}  // namespace pinwright
