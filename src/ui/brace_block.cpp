/*
 * Finds the lines of the brace block around a clicked line for Match Braces. Every line's braces
 * are first counted outside quotes and comments, with the comment state carried from the top down.
 * A depth walk then runs down from a line holding a "{", or up from a line holding only a "}".
 */
#include "ui/brace_block.h"

#include "evaluation/text_scanners.h"
#include "ui/syntax_colouring.h"

namespace pinwright::ui {

namespace {

struct BraceCount {
    int opens = 0;
    int closes = 0;
};

// Counts the braces of one line's code. skip_literal_char steps over characters inside a quote,
// and quote keeps track of the open quote character while the loop runs.
BraceCount count_code_braces(const std::string& code)
{
    BraceCount count;
    char quote = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (skip_literal_char(code, i, quote)) continue;
        const char c = code[i];
        if (c == '{') {
            ++count.opens;
        } else if (c == '}') {
            ++count.closes;
        }
    }
    return count;
}

// Brace counts per line, with block comments followed from the top.
std::vector<BraceCount> brace_counts(const std::vector<std::string>& lines)
{
    std::vector<BraceCount> counts(lines.size());
    bool in_comment = false;
    // in_comment carries on from line to line, so a block comment opened above still hides braces
    // in the lines below it.
    for (std::size_t line = 0; line < lines.size(); ++line)
        counts[line] = count_code_braces(code_of_line(lines[line], in_comment));
    return counts;
}

}  // namespace

BraceBlock brace_block(const std::vector<std::string>& lines, int clicked)
{
    const int count = static_cast<int>(lines.size());
    if (clicked < 0 || clicked >= count) return {};
    const std::vector<BraceCount> braces = brace_counts(lines);
    const BraceCount here = braces[clicked];
    // Opens win over closes. For lines "{", "x;", "}" clicked at 0, depth goes 1, 1, 0, giving {0,
    // 2}. A line such as "} else {" nets zero at once and so gives only itself.
    if (here.opens > 0) {
        int depth = 0;
        for (int line = clicked; line < count; ++line) {
            depth += braces[line].opens - braces[line].closes;
            if (depth <= 0) return {clicked, line};  // a block closed on its own line is that line
        }
        return {clicked, count - 1};
    }
    if (here.closes > 0) {
        int depth = 0;
        for (int line = clicked; line >= 0; --line) {
            depth += braces[line].closes - braces[line].opens;
            if (depth <= 0) return {line, clicked};
        }
        return {0, clicked};
    }
    return {clicked, clicked};
}

}  // namespace pinwright::ui
