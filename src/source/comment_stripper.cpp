#include "source/comment_stripper.h"

#include "engine/hidden_commands.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"


namespace pinwright {

namespace {

constexpr auto npos = std::string::npos;

// Cuts a // comment; a "//" inside a literal is text.
std::string cut_line_comment(Simulator& sim, std::string_view line)
{
    if (sim.InBlockComment) return std::string(line);
    const auto slashes = find_code(line, "//");
    if (slashes == npos) return std::string(line);
    run_comment_commands(sim, line, slashes);
    return trim(line.substr(0, slashes));
}

}  // namespace

bool has_comment_marker(std::string_view text)
{
    for (auto at = text.find('/'); at != npos; at = text.find('/', at + 1)) {
        const bool opens = at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '*');
        if (opens || (at > 0 && text[at - 1] == '*')) return true;
    }
    return false;
}

std::string strip_comments(Simulator& sim, std::string_view line)
{
    // Most lines hold no comment marker at all ("a * b / c" has none): no
    // state moves, nothing is cut.
    if (!has_comment_marker(line)) return sim.InBlockComment ? std::string() : trim(line);
    const std::string text = trim_right(cut_line_comment(sim, line));
    // Comment markers inside literals are text; the text of a comment is not code.
    const bool in_comment = sim.InBlockComment;
    const auto close_first = in_comment ? text.find("*/") : npos;
    const auto open = find_code(text, "/*", close_first == npos ? 0 : close_first + 2);
    // A line is stripped once per statement it holds, the state having moved on
    // after the first: a lone "*/" still ends a comment, so the result stays the same.
    const auto close = in_comment ? close_first
                       : open == npos ? find_code(text, "*/") : text.find("*/", open + 2);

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
