/*
 * Builds the status bar's strings from the simulator's line, tab and block state, each after a
 * caption the caller supplies. Numbers are zero-padded with printf's precision, so "%.3d" of 12
 * gives "012".
 */
#include "ui/status_texts.h"

#include "engine/simulator.h"
#include "ui/syntax_colouring.h"

#include <cstdio>

namespace pinwright::ui {

namespace {

// The 32-character buffer holds a two-number pattern; snprintf cuts anything longer.
std::string numbers_text(const char* pattern, int first, int second)
{
    char text[32];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

}  // namespace

std::string line_panel_text(const Simulator& sim, const std::string& caption)
{
    const auto& lines = sim.lines;
    // On tab 1 CurrentLine is shown as it is, on other tabs one higher. With CurrentLine 12 of 40
    // lines, tab 1 gives "Line: 012/040" and tab 2 gives "Tab2: 013/040", without the caption.
    if (lines.CurrentTab == 1) return caption + numbers_text(": %.3d/%.3d", lines.CurrentLine, lines.line_count());
    char text[64];
    std::snprintf(text, sizeof text, "Tab%d: %.3d/%.3d", lines.CurrentTab, lines.CurrentLine + 1, lines.line_count());
    return text;
}

std::string tab_change_text(const Simulator& sim, const std::string& caption)
{
    return caption + numbers_text(": %.4d/%.2d", sim.lines.CurrentLine, sim.lines.line_count());
}

std::string next_statement_text(const Simulator& sim, const std::string& caption)
{
    const auto& lines = sim.lines;
    const auto& stored = lines.current_tab().lines;
    const std::string head = caption + ": ";
    // A current line outside the tab's stored lines gives only the caption and ": ".
    if (lines.CurrentLine < 0 || lines.CurrentLine >= static_cast<int>(stored.size())) return head;
    std::string line = without_line_number(sim, stored[static_cast<std::size_t>(lines.CurrentLine)]);
    const int level = sim.blocks.BlockLevel;
    // A BlockLevel outside 0 to kBlockLevels-1 uses column 0, which keeps the whole line.
    const int column = level >= 0 && level < kBlockLevels ? sim.splitter.StatementColumn[level] : 0;
    // StatementColumn is one-based: column 5 erases the first four characters, so the text starts
    // at the statement in question. Columns 0 and 1 keep everything, and a column past the line's
    // end erases nothing.
    if (column > 1 && column <= static_cast<int>(line.size())) line.erase(0, static_cast<std::size_t>(column - 1));
    // A fresh flag means a block comment opened on an earlier line is not taken into account here.
    bool in_comment = false;
    return head + code_of_line(line, in_comment);
}

std::string level_panel_text(const Simulator& sim, const std::string& caption)
{
    return caption + ": " + std::to_string(sim.blocks.BlockLevel);
}

}  // namespace pinwright::ui
