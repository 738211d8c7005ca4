/*
 * Keeps the execution position in the tabs' line store and moves it from line to line. Lines are
 * read through line_text_view, which drops the line-number prefix while numbers are shown.
 * get_line also strips comments, so it moves the shared InBlockComment state. find_next_line
 * advances until is_code_line accepts a line, and wraps back into loop() when a block runs off its
 * tab.
 */
#include "source/program_lines.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/comment_stripper.h"

#include <cstdio>

namespace pinwright {

namespace {

// The current line without its line-number prefix, as a view of the stored
// line; empty past the end.
std::string_view current_line_view(const Simulator& sim)
{
    const auto& lines = sim.lines.current_tab().lines;
    const int index = sim.lines.CurrentLine;
    if (index < 0 || index >= static_cast<int>(lines.size())) return {};
    return line_text_view(sim, lines[static_cast<std::size_t>(index)]);
}

}  // namespace

// Tab 1 starts visible and captioned; HighestTab stays 0 until select_tab raises it.
ProgramLines::ProgramLines()
{
    tabs[1].caption = "Sketch";
    tabs[1].visible = true;
}

void select_tab(Simulator& sim, int tab)
{
    // A number outside 1..kMaxTabs is ignored and the current tab stays as it was.
    if (tab < 1 || tab > kMaxTabs) return;
    sim.lines.CurrentTab = tab;
    if (tab > sim.lines.HighestTab) sim.lines.HighestTab = tab;
}

std::string_view line_text_view(const Simulator& sim, std::string_view stored)
{
    // A stored line of kLineNumberPrefix characters or fewer holds only its prefix and gives an
    // empty view; "0012 x=1;" gives "x=1;".
    if (!sim.lines.ViewLineNumbers) return stored;
    return stored.size() > kLineNumberPrefix ? stored.substr(kLineNumberPrefix) : std::string_view();
}

std::string without_line_number(const Simulator& sim, const std::string& stored)
{
    return sim.lines.ViewLineNumbers ? std::string(line_text_view(sim, stored)) : stored;
}

std::string real_line(Simulator& sim) { return std::string(current_line_view(sim)); }

std::string get_line(Simulator& sim)
{
    const int index = sim.lines.CurrentLine;
    if (index < 0 || index >= sim.lines.line_count()) return {};
    return strip_comments(sim, current_line_view(sim));
}

void next_line(Simulator& sim)
{
    const int count = sim.lines.line_count();
    // CurrentLine may reach line_count(), one past the last line; only a step from there is
    // reported.
    if (sim.lines.CurrentLine < count) {
        ++sim.lines.CurrentLine;
        return;
    }
    char message[96];
    std::snprintf(message, sizeof message, "Past end of sketch %d/%dLines", sim.lines.CurrentLine, count);
    report_error(sim, message);
}

namespace {

bool is_code_text(Simulator& sim, std::string_view text)
{
    if (text.empty()) return false;
    const auto comment = text.find("//");
    // A "//" at index 0 or 1 makes the text non-code, so one character before the comment counts
    // for nothing.
    if (comment == 0 || comment == 1) return false;
    // Text starting with "void" and holding no '}' is skipped, and the statement column of the
    // current block level, when in range, goes back to 0.
    if (text.starts_with("void") && text.find('}') == std::string_view::npos) {
        const int level = sim.blocks.BlockLevel;
        if (level >= 0 && level < kBlockLevels) sim.splitter.StatementColumn[level] = 0;
        return false;
    }
    return true;
}

}  // namespace

bool is_code_line(Simulator& sim)
{
    // A line with no comment marker needs no stripping (nor a copy): it is
    // code unless a block comment is open.
    const std::string_view raw = current_line_view(sim);
    if (!has_comment_marker(raw))
        return !sim.InBlockComment && is_code_text(sim, trim_view(raw));
    // Stripping moves InBlockComment, so unlike the path above, this one changes the comment
    // state.
    const std::string text = trim(get_line(sim));
    return is_code_text(sim, text);
}

void find_next_line(Simulator& sim)
{
    auto& lines = sim.lines;
    // The loop stops on the last line even when that line is not code; only this first increment
    // can pass the end.
    ++lines.CurrentLine;
    while (!is_code_line(sim) && lines.CurrentLine < lines.line_count() - 1) next_line(sim);
    if (lines.CurrentLine >= lines.line_count() && sim.blocks.BlockLevel > 1) {
        // Running off the end of a tab inside a block continues at the top of loop().
        lines.CurrentLine = lines.LoopStartLine;
        select_tab(sim, lines.LoopStartTab);
    }
    if (lines.FollowLine) sim.host.select_listing_line(lines.CurrentTab, lines.CurrentLine);
}

}  // namespace pinwright
