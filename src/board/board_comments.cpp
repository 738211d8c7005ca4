#include "board/board_definition.h"

#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

constexpr auto npos = std::string::npos;

std::string expand_tabs(std::string_view line)
{
    std::string expanded;
    expanded.reserve(line.size());
    for (const char c : line) {
        if (c == '\t') expanded += "    ";
        else expanded += c;
    }
    return expanded;
}

// A "//" between the first and the last double quote sits in a string.
std::string cut_line_comment(const std::string& line, bool in_block_comment)
{
    const auto slashes = line.find("//");
    if (slashes == npos || in_block_comment) return line;
    const auto first_quote = line.find('"');
    const auto last_quote = line.rfind('"');
    const bool outside_strings =
        first_quote == npos || first_quote >= slashes || slashes >= last_quote;
    return outside_strings ? line.substr(0, slashes) : line;
}

}  // namespace

// The sketch's comment rules, kept apart from the sketch's own comment state
// and without its hidden commands: a board file must not choose boards.
std::string strip_board_comments(std::string_view line, bool& in_block_comment)
{
    const std::string text = trim(cut_line_comment(expand_tabs(line), in_block_comment));
    const auto open = text.find("/*");
    const auto close = text.find("*/");

    std::string result;
    if (open == npos && close == npos) {
        if (!in_block_comment) result = text;
    } else if (close == npos) {
        result = text.substr(0, open);
        in_block_comment = true;
    } else if (open == npos) {
        result = text.substr(close + 2);
        in_block_comment = false;
    } else if (open < close) {
        result = text.substr(0, open) + " " + text.substr(close + 2);
        in_block_comment = false;
    } else {
        result = text.substr(close + 2, open - close - 2);
        in_block_comment = text.find("*/", open + 2) == npos;
    }
    return trim(result);
}

}  // namespace pinwright
