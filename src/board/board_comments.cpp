#include "board/board_definition.h"

#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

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
std::string_view cut_line_comment(std::string_view line, bool in_block_comment)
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
// Views until the end: every line of every board file read comes here.
std::string strip_board_comments(std::string_view line, bool& in_block_comment)
{
    const bool tabs = line.find('\t') != npos;
    const std::string expanded = tabs ? expand_tabs(line) : std::string();
    const std::string_view text = trim_view(cut_line_comment(tabs ? expanded : line, in_block_comment));
    const auto open = text.find("/*");
    const auto close = text.find("*/");

    if (open == npos && close == npos) return in_block_comment ? std::string() : std::string(text);
    if (close == npos) {
        in_block_comment = true;
        return trim(text.substr(0, open));
    }
    if (open == npos) {
        in_block_comment = false;
        return trim(text.substr(close + 2));
    }
    if (open < close) {
        in_block_comment = false;
        return trim(std::string(text.substr(0, open)) + " " + std::string(text.substr(close + 2)));
    }
    in_block_comment = text.find("*/", open + 2) == npos;
    return trim(text.substr(close + 2, open - close - 2));
}

}  // namespace pinwright
