/*
 * Turns serial bytes into plot values in two stages. LineAssembler::add gathers reads of any size
 * into complete lines, keeping the unfinished line and whether the last byte was a CR between
 * calls. parse_plot_line splits each line into words and reads each number, with an optional
 * label, through parse_decimal.
 */
#include "instruments/plot_lines.h"

#include <cctype>
#include <charconv>

namespace pinwright {

std::vector<std::string> LineAssembler::add(std::string_view bytes)
{
    std::vector<std::string> lines;
    for (const char c : bytes) {
        // after_cr_ survives between calls, so a CR ending one read and an LF starting the next
        // count as one line end: "a\r" then "\nb\n" gives "a" and "b".
        if (c == '\n' && after_cr_) {
            after_cr_ = false;  // the LF of a CR LF
            continue;
        }
        after_cr_ = c == '\r';
        // A lone LF or a second CR ends a line even with nothing before it, so "\n\n" gives two
        // empty lines.
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(partial_));
            partial_.clear();
            continue;
        }
        partial_ += c;
        if (partial_.size() >= kPlotLineLength) {
            lines.push_back(std::move(partial_));
            partial_.clear();
        }
    }
    return lines;
}

void LineAssembler::clear()
{
    partial_.clear();
    after_cr_ = false;
}

std::optional<double> parse_decimal(std::string_view text)
{
    if (text.empty()) return {};
    if (text.front() == '+') text.remove_prefix(1);
    // from_chars also takes "inf" and "nan": a number starts with a digit or a point.
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // "-.5" passes; "inf", "-" and "x1" fail. from_chars must also use every character, so "12abc"
    // fails.
    if (first >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
        return {};
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::vector<PlotValue> parse_plot_line(std::string_view line)
{
    std::vector<PlotValue> values;
    std::string label;  // a "name:" waiting for its value
    std::size_t at = 0;
    while (at < line.size()) {
        const auto separator = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == ';'; };
        while (at < line.size() && separator(line[at])) ++at;
        std::size_t end = at;
        while (end < line.size() && !separator(line[end])) ++end;
        std::string_view word = line.substr(at, end - at);
        at = end;
        if (word.empty()) continue;
        // Brackets around the values, as in "(12,34)", are no part of them.
        while (!word.empty() && (word.front() == '(' || word.front() == '[')) word.remove_prefix(1);
        while (!word.empty() && (word.back() == ')' || word.back() == ']')) word.remove_suffix(1);
        // Only the first colon splits. A bare "temp:" keeps its label for the next word, so "temp:
        // 21.5" is named temp.
        const std::size_t colon = word.find(':');
        if (colon != std::string_view::npos) {
            label = std::string(word.substr(0, colon));
            word = word.substr(colon + 1);
            if (word.empty()) continue;
        }
        const std::optional<double> value = parse_decimal(word);
        if (!value) {
            // A word that is no number drops a pending label, so "Val = 23.50" gives one value,
            // named "Value 1".
            label.clear();
            continue;
        }
        const std::string name = label.empty() ? "Value " + std::to_string(values.size() + 1) : label;
        values.push_back({name, *value});
        label.clear();
    }
    return values;
}

}  // namespace pinwright
