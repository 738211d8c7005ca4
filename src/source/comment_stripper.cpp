#include "source/comment_stripper.h"

#include "engine/hidden_commands.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

constexpr auto npos = std::string::npos;

// Cuts a // comment unless it seems to sit inside a string: a "//" between the
// first and the last double quote is kept.
std::string cut_line_comment(Simulator& sim, std::string_view line)
{
    const auto slashes = line.find("//");
    if (slashes == npos || sim.InBlockComment) return std::string(line);
    const auto first_quote = line.find('"');
    const auto last_quote = line.rfind('"');
    const bool outside_strings =
        first_quote == npos || first_quote >= slashes || slashes >= last_quote;
    if (!outside_strings) return std::string(line);
    run_hidden_commands(sim, line);
    return trim(line.substr(0, slashes));
}

}  // namespace

std::string strip_comments(Simulator& sim, std::string_view line)
{
    const std::string text = trim_right(cut_line_comment(sim, line));
    const auto open = text.find("/*");
    const auto close = text.find("*/");

    std::string result;
    if (open == npos && close == npos) {
        if (!sim.InBlockComment) result = text;
    } else if (close == npos) {
        result = text.substr(0, open);
        sim.InBlockComment = true;
    } else if (open == npos) {
        result = text.substr(close + 2);
        sim.InBlockComment = false;
    } else if (open < close) {
        // Only the first pair goes; it leaves a blank so tokens stay apart.
        result = text.substr(0, open) + " " + text.substr(close + 2);
        sim.InBlockComment = false;
    } else {
        result = text.substr(close + 2, open - close - 2);
        sim.InBlockComment = text.find("*/", open + 2) == npos;
    }
    return trim(result);
}

std::string strip_line(Simulator& sim, std::string_view line, int line_number)
{
    std::string_view text = line;
    if (sim.lines.ViewLineNumbers && line_number > 0)
        text = text.size() > kLineNumberPrefix ? text.substr(kLineNumberPrefix) : std::string_view();
    std::string expanded;
    expanded.reserve(text.size());
    for (char c : text) {
        if (c == '\t') expanded += "    ";
        else expanded += c;
    }
    return strip_comments(sim, expanded);
}

}  // namespace pinwright
