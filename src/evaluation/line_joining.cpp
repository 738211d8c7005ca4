// Gathering a statement or a block that continues over several sketch lines.
// Each moves the current line forward to the last line it took, and scans
// each line it takes once: a long unclosed text must not cost its square.

#include "evaluation/text_scanners.h"

#include "engine/simulator.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {

bool on_last_line(const Simulator& sim) {
    return sim.lines.CurrentLine >= sim.lines.line_count() - 1;
}

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// Whether a text that only grows at its end holds a ";" where find_outside
// finds one, each character scanned once. Asked again only while it answered no.
class StatementEnd {
public:
    bool found_in(std::string_view text)
    {
        const std::string_view added = text.substr(scanned_);
        // find_outside searches plainly until the text holds a trigger character.
        bracket_scan_ = bracket_scan_ || needs_bracket_scan(added);
        const bool found = outside_index_from(";", text, scanned_, scan_) != std::string_view::npos;
        scanned_ = text.size();
        return bracket_scan_ ? found : contains(added, ';');
    }

private:
    OutsideScan scan_;
    std::size_t scanned_ = 0;
    bool bracket_scan_ = false;
};

}  // namespace

void join_until_char(Simulator& sim, std::string& text, char wanted, std::string_view separator)
{
    if (contains(text, wanted)) return;
    while (!on_last_line(sim)) {
        next_line(sim);
        const std::string line = get_line(sim);
        text += separator;
        text += line;
        if (contains(line, wanted)) return;
    }
}

bool join_until_braces_close(Simulator& sim, std::string& text, std::string_view separator)
{
    BraceCount braces;
    bool opened = contains(text, '{');
    bool joined = false;
    while ((!opened || count_added_braces(text, braces) > 0) && !on_last_line(sim)) {
        next_line(sim);
        const std::string line = get_line(sim);
        text += separator;
        text += line;
        opened = opened || contains(line, '{');
        joined = true;
    }
    return joined;
}

void join_until_statement_end(Simulator& sim, std::string& text, std::string_view separator)
{
    StatementEnd end;
    while (!end.found_in(text) && !on_last_line(sim)) {
        next_line(sim);
        text += separator;
        text += get_line(sim);
    }
}

std::string join_statement(Simulator& sim, std::string_view text) {
    std::string joined(text);
    if (contains(get_line(sim), ';')) return joined;
    join_until_statement_end(sim, joined, "");
    return joined;
}

std::string join_block(Simulator& sim, std::string_view text) {
    std::string joined = get_line(sim);
    find_next_line(sim);
    joined += get_line(sim);
    if (contains(joined, '}')) return std::string(text);
    int depth = contains(joined, '{') ? 1 : 0;
    while (depth > 0 && !on_last_line(sim)) {
        next_line(sim);
        const std::string line = get_line(sim);
        joined += line;
        if (contains(line, '{')) ++depth;
        if (contains(line, '}')) --depth;
    }
    return joined;
}

}  // namespace pinwright
