#pragma once
// "Match Braces": the lines from a "{" down to its matching "}".

#include <string>
#include <vector>

namespace pinwright::ui {

struct BraceBlock {
    int first = -1;
    int last = -1;
};

// The block of the clicked line: from its "{" down to the matching "}", or
// from the "{" matching its "}"; a line with neither brace gives only itself.
// Braces inside comments and quotes do not count; an unmatched brace runs
// to the first or last line.
BraceBlock brace_block(const std::vector<std::string>& lines, int clicked);

}  // namespace pinwright::ui
