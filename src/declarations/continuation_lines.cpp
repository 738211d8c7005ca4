// Directives continued over several lines with a trailing backslash.

#include "declarations/preprocessor.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {
constexpr int kMaxContinuationLines = 50;
}

std::string join_continuation(Simulator& sim, std::string_view text)
{
    std::string joined(text);
    // Each pass drops the trailing backslash and appends the line find_next_line moves to, at most
    // 50 times, so a longer chain keeps its last backslash.
    for (int taken = 0; taken < kMaxContinuationLines && joined.ends_with('\\'); ++taken) {
        joined.pop_back();
        find_next_line(sim);
        joined += get_line(sim);
    }
    return joined;
}

}  // namespace pinwright
