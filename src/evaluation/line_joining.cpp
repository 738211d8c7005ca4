// Gathering a statement or a block that continues over several sketch lines.
// Both move the current line forward to the last line they took.

#include "evaluation/text_scanners.h"

#include "engine/simulator.h"
#include "source/program_lines.h"

namespace pinwright {

namespace {

bool on_last_line(const Simulator& sim) {
    return sim.lines.CurrentLine >= sim.lines.line_count() - 1;
}

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

std::string join_statement(Simulator& sim, std::string_view text) {
    std::string joined(text);
    if (contains(get_line(sim), ';')) return joined;
    while (find_outside(";", joined).position == 0 && !on_last_line(sim)) {
        next_line(sim);
        joined += get_line(sim);
    }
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
