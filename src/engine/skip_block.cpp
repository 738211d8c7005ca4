// Passing over a block that is not executed: counts braces line by line and
// leaves the position on the line of the block's closing brace.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

#include <algorithm>
#include <vector>

namespace pinwright {

namespace {

constexpr int kMaxMissingClosers = 10;

// A "} else {" line at the skipped block's own depth: its else part runs.
bool enters_else(const std::string& line, std::string_view stop_word, int depth)
{
    return contains(line, stop_word) && contains(line, "{") && trim(line).starts_with('}') && depth <= 1;
}

void report_missing_end(Simulator& sim, int start_line, const std::string& start_text)
{
    report_error(sim, "Sketch Error - missing end bracket for Line " + std::to_string(start_line + 1) + ": " +
                          start_text);
}

// The skipped body is an if statement: its else parts belong to it.
void skip_else_chain(Simulator& sim, std::string_view stop_word)
{
    for (int next = next_code_line(sim, sim.lines.CurrentLine); starts_with_word(line_text(sim, next), "else");
         next = next_code_line(sim, sim.lines.CurrentLine)) {
        sim.lines.CurrentLine = next;
        skip_block(sim, trim(get_line(sim)), 0, stop_word);
    }
}

}  // namespace

int next_code_line(Simulator& sim, int line)
{
    for (int next = line + 1; next >= 1 && next < sim.lines.line_count(); ++next) {
        const std::string text = line_text(sim, next);
        if (!text.empty() && !text.starts_with("//")) return next;
    }
    return -1;
}

std::string line_text(Simulator& sim, int line)
{
    if (line < 0) return {};
    const int saved = sim.lines.CurrentLine;
    sim.lines.CurrentLine = line;
    std::string text = trim(get_line(sim));
    sim.lines.CurrentLine = saved;
    return text;
}

std::string statement_after_header(std::string_view text)
{
    const auto open = text.find('(');
    if (open == std::string_view::npos) return {};
    const int close = match_paren(text.substr(open));
    const auto after = open + static_cast<std::size_t>(close);
    return after < text.size() ? trim(text.substr(after)) : std::string();
}

void skip_block(Simulator& sim, std::string_view text, int depth, std::string_view stop_word)
{
    auto& blocks = sim.blocks;
    const int start_line = sim.lines.CurrentLine;
    const std::string line = get_line(sim);
    std::string piece = trim(text);
    // On a "} else ..." line only the else part is skipped; an if / else written
    // whole on one line (inside a loop's body there) is skipped with its loop.
    if (trim(line).starts_with('}') && contains(line, "else")) piece = text_after(line, "else");

    // Whether an "} else {" met on the way belongs to the block being skipped
    // (its else part runs) or to an if inside it (passed over with that if).
    bool own_block = true;
    // For each header passed over without braces: its body is an if, whose
    // else parts follow that body and are passed over with it.
    std::vector<bool> if_bodies;
    if (!contains(piece, "{")) {
        // A body of one statement on the header's own line ends the skip at once.
        // The line may go on past it: a one-line function's closing brace.
        if (piece.ends_with(';') || line.ends_with(';') || !statement_after_header(piece).empty()) return;
        // A body that is itself a header with an unbraced body is passed over
        // too, as deep as the headers go (a loop, not recursion, for deep nests).
        std::string body;
        for (;;) {
            const int header_line = sim.lines.CurrentLine;
            if (sim.lines.CurrentLine < last_line(sim)) next_line(sim);
            while (trim(get_line(sim)).empty() && sim.lines.CurrentLine < last_line(sim)) next_line(sim);
            body = trim(get_line(sim));
            if_bodies.push_back(starts_with_word(body, "if"));
            // A header on the last line has no body to pass over.
            const bool header = sim.lines.CurrentLine != header_line && !body.ends_with(';') &&
                                !contains(body, "{") && !contains(body, "}");
            if (!header) break;
        }
        own_block = if_bodies.size() == 1 && body.starts_with('{');
        depth = count_braces(body, if_bodies.size() == 1 ? depth : 0);
    } else {
        depth = count_braces(piece, depth);
        if (depth == 0 && !piece.starts_with('}')) return;
    }

    while (depth > 0) {
        if (sim.lines.CurrentLine >= last_line(sim)) {
            report_missing_end(sim, start_line, line);
            return;
        }
        next_line(sim);
        const std::string current = get_line(sim);
        depth = count_braces(current, depth);
        if (own_block && enters_else(current, stop_word, depth)) {
            blocks.BlockKind[blocks.BlockLevel] = kIfElse;
            raise_level(sim);
            blocks.PositionSet = true;
            return;
        }
    }
    for (int missing = std::min(-depth, kMaxMissingClosers); missing > 0; --missing) execute_pooled(sim, "}");
    for (auto body = if_bodies.rbegin(); body != if_bodies.rend(); ++body) {
        if (*body) skip_else_chain(sim, stop_word);
    }
}

}  // namespace pinwright
