/*
 * Chooses each listing line's colours from the simulator's state and the listing state, by a fixed
 * precedence. A breakpoint wins, then the brace block, then the highlighted line, then the current
 * line with its statement span. Syntax colour is applied afterwards, adjusted so it stays readable
 * on the strong backgrounds. line_look is the entry point; the listing's delegate calls it for
 * every painted row.
 */
#include "ui/listing_rules.h"

#include "engine/simulator.h"

#include <algorithm>

namespace pinwright::ui {

namespace {

bool is_current(const Simulator& sim, int tab, int line)
{
    return tab == sim.lines.CurrentTab && line == sim.lines.CurrentLine;
}

int stored_length(const Simulator& sim, int tab, int line)
{
    const auto& lines = sim.lines.tabs[tab].lines;
    // Lines outside the stored range count as length 0, which statement_range treats as no span.
    return line >= 0 && line < static_cast<int>(lines.size()) ? static_cast<int>(lines[line].size()) : 0;
}

// The next statement's columns on the current line, counted in the stored
// text (after the line-number prefix when one is shown); false when unknown.
bool statement_range(const Simulator& sim, int tab, int line, int& first, int& last)
{
    const int level = sim.blocks.BlockLevel;
    // BlockLevel indexes the splitter's per-level columns, so a level outside 0..kBlockLevels-1
    // gives no range.
    if (level < 0 || level >= kBlockLevels) return false;
    const int start = sim.splitter.StatementColumn[level];
    if (start <= 0) return false;
    const int prefix = sim.lines.ViewLineNumbers ? kLineNumberPrefix : 0;
    const int length = stored_length(sim, tab, line);
    if (length == 0) return false;
    const int end = sim.splitter.StatementEnd[level];
    first = start + prefix;
    // With no end past the start, the span runs to the end of the line; otherwise the end is
    // clamped to the line length. E.g. start 5, end 12, prefix 6, length 15 gives first 11 and
    // last min(18, 15) = 15.
    last = end > start ? std::min(end + prefix, length) : length;
    // The column may stand on the blank before the statement.
    const std::string& text = sim.lines.tabs[tab].lines[static_cast<std::size_t>(line)];
    while (first < last && text[static_cast<std::size_t>(first - 1)] == ' ') ++first;
    return first <= length;
}

// Keeps text readable on the strong backgrounds.
QColor legible(const QColor& text, const QColor& background)
{
    const bool strong = background == kCurrentBlue || background == kBreakpointCurrent || background == kBreakpointRed;
    // Black text on blue, purple or red becomes white. Blue text on the current blue also becomes
    // white, which matters because the palette's subroutine colour equals kCurrentBlue.
    if (strong && text == QColor(Qt::black)) return Qt::white;
    if (background == kCurrentBlue && text == kCurrentBlue) return Qt::white;
    return text;
}

void apply_syntax_colour(const ListingState& state, int tab, int line, LineLook& look)
{
    if (!state.syntax_colouring) return;
    const auto& colours = state.syntax[tab];
    // Lines with no valid colour, or beyond the tab's colour vector, keep the text colour
    // base_look chose.
    if (line < 0 || line >= static_cast<int>(colours.size()) || !colours[line].isValid()) return;
    look.text = legible(colours[line], look.background);
    // The span gets the same syntax colour, checked against the span's own background, but only
    // when a span exists.
    if (look.span_last > 0) look.span_text = legible(colours[line], look.span_background);
}

LineLook base_look(const Simulator& sim, const ListingState& state, int tab, int line)
{
    LineLook look;
    // Breakpoints return early, so no highlight or statement span is drawn on them; purple marks a
    // breakpoint on the current line.
    if (has_breakpoint(sim, tab, line)) {
        const bool current = is_current(sim, tab, line);
        look.background = current ? kBreakpointCurrent : kBreakpointRed;
        look.text = current ? Qt::white : Qt::black;
        return look;
    }
    if (state.brace_first >= 0 && tab == state.brace_tab && line >= state.brace_first && line <= state.brace_last) {
        look.background = kBraceBlock;
        look.text = Qt::white;
        return look;
    }
    const HighlightedLine& mark = state.highlight;
    if (mark.line == line && mark.tab == tab) {
        // A highlight with a first column colours only that span. A last_column below it is
        // raised, so the span covers at least one column.
        if (mark.first_column > 0) {
            look.span_first = mark.first_column;
            look.span_last = std::max(mark.first_column, mark.last_column);
            look.span_background = mark.colour;
            look.span_text = Qt::white;
        } else {
            look.background = mark.colour;
            look.text = Qt::white;
        }
        return look;
    }
    if (is_current(sim, tab, line)) {
        int first = 0;
        int last = 0;
        // The current line gets a blue span over the next statement when its columns are known;
        // otherwise the whole line turns blue.
        if (statement_range(sim, tab, line, first, last)) {
            look.span_first = first;
            look.span_last = last;
            look.span_background = kCurrentBlue;
            look.span_text = Qt::white;
        } else {
            look.background = kCurrentBlue;
            look.text = Qt::white;
        }
    }
    return look;
}

}  // namespace

bool has_breakpoint(const Simulator& sim, int tab, int line)
{
    // Slots run from 1 to kBreakpointSlots; index 0 of points is not checked.
    for (int slot = 1; slot <= kBreakpointSlots; ++slot) {
        const Breakpoint& point = sim.breakpoints.points[slot];
        if (point.line == line && point.tab == tab) return true;
    }
    return false;
}

LineLook line_look(const Simulator& sim, const ListingState& state, int tab, int line)
{
    LineLook look = base_look(sim, state, tab, line);
    apply_syntax_colour(state, tab, line, look);
    return look;
}

}  // namespace pinwright::ui
