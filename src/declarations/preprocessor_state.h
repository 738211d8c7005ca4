#pragma once
// The preprocessor's conditional-compilation state and the index of the
// function-like macros among the defines.

#include <vector>

namespace pinwright {

constexpr int kCondLevels = 15001;       // CondTaken levels 0..15000
constexpr int kMaxDispatchDepth = 64;    // nested re-dispatches of one line (define expansion)

struct PreprocessorState {
    int CondLevel = 0;                                // open conditionals
    std::vector<int> CondTaken;  // by level, grown as levels open; 1: branch entered by a true condition
    int ReprocessLine = 0;  // a skip stopped on #else/#elif: the reader steps back one line

    // Define-row indices of function-like macros, ascending; checked against
    // the table when read, so a cleared table leaves no stale macro behind.
    std::vector<int> function_macro_indices;

    int dispatch_depth = 0;  // guards a define that expands into itself
};

}  // namespace pinwright
