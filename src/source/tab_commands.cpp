/*
 * Edits the tabs of the sketch's line store: it adds and strips the line-number prefix on the
 * current tab's lines, creates a new tab file with its #include in the main tab, and closes the
 * sketch or the other tabs. Each command changes sim.lines and then asks the host to refresh.
 * insert_new_tab also writes the main tab and any new tab file to disk, then hard-resets, so it
 * looks the tab up again by caption afterwards.
 */
#include "source/tab_commands.h"

#include "engine/run_control.h"
#include "engine/simulator.h"
#include "source/file_text.h"

#include <cstdio>
#include <filesystem>

namespace pinwright {

namespace {

// "%.4d " pads with zeros to four digits, so 7 gives "0007 ". unnumber_lines removes a fixed
// kLineNumberPrefix characters, so both must agree on this width.
std::string line_number_prefix(int number)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%.4d ", number);
    return prefix;
}

// Where a new #include goes in the main tab: after the leading comment line and the includes.
std::size_t include_insertion_point(const std::vector<std::string>& lines)
{
    std::size_t at = 1;
    if (!lines.empty() && lines[0].find("/*") != std::string::npos && lines[0].find("*/") == std::string::npos)
        at = 0;
    while (at < lines.size() && lines[at].find("#include") != std::string::npos) ++at;
    return std::min(at, lines.size());
}

}  // namespace

// Line i gets the number first + i, so the same lines can be numbered from 0 or from 1 depending
// on the caller.
void number_lines(std::vector<std::string>& lines, int first)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = line_number_prefix(first + static_cast<int>(i)) + lines[i];
}

void unnumber_lines(std::vector<std::string>& lines)
{
    // A line shorter than the prefix becomes empty instead of making erase go out of range.
    for (std::string& line : lines)
        line.erase(0, std::min<std::size_t>(kLineNumberPrefix, line.size()));
}

void switch_line_numbers(Simulator& sim)
{
    auto& lines = sim.lines;
    // Only the current tab is renumbered. Switching numbers on counts from 0, while refresh_file
    // counts from 1.
    lines.ViewLineNumbers = !lines.ViewLineNumbers;
    if (lines.ViewLineNumbers) number_lines(lines.current_tab().lines, 0);
    else unnumber_lines(lines.current_tab().lines);
    sim.host.refresh();
}

void refresh_file(Simulator& sim)
{
    number_lines(sim.lines.current_tab().lines, 1);
    sim.host.refresh();
}

int insert_new_tab(Simulator& sim)
{
    auto& lines = sim.lines;
    int tab = 0;
    // Tab 1 is the main tab and is never chosen. The first invisible slot from 2 up wins, and 0
    // means every slot is taken.
    for (int n = 2; n <= kMaxTabs && tab == 0; ++n)
        if (!lines.tabs[n].visible) tab = n;
    if (tab == 0) return 0;

    char file_name[32];
    std::snprintf(file_name, sizeof file_name, "Tab%d.ino", tab);
    std::string include_line = "#include \"" + std::string(file_name) + "\";";
    // The include line gets a number only when the listing shows numbers, so it matches the lines
    // around it.
    if (lines.ViewLineNumbers) include_line = line_number_prefix(tab + 1) + include_line;

    auto& main_lines = lines.tabs[1].lines;
    // The include always goes into tab 1, whichever tab is current.
    main_lines.insert(main_lines.begin() + static_cast<std::ptrdiff_t>(include_insertion_point(main_lines)),
                      include_line);

    // The file on disk never carries the listing's line numbers.
    std::vector<std::string> to_save = main_lines;
    if (lines.ViewLineNumbers) unnumber_lines(to_save);
    write_source_lines(sim.resolve_path(sim.window_title), to_save);

    const std::string tab_path = sim.resolve_path(file_name);
    std::error_code ec;
    // An existing file is left as it is. The error_code overload reports a failure without
    // throwing, and exists then returns false.
    if (!std::filesystem::exists(tab_path, ec)) {
        char header[32];
        std::snprintf(header, sizeof header, "void fn%d(void)", tab);
        write_source_lines(tab_path, {header, "{", "}"});
    }
    hard_reset(sim);
    // The reset loads .ino files before headers, so the new file may land in
    // an earlier tab than the one its name was made from: show where it is.
    int shown = tab;
    for (int n = 2; n <= kMaxTabs; ++n)
        if (lines.tabs[n].visible && lines.tabs[n].caption == file_name) shown = n;
    select_tab(sim, shown);
    return shown;
}

void close_current_sketch(Simulator& sim)
{
    auto& lines = sim.lines;
    lines.tabs[1].lines.clear();
    // Every tab above 1 is reset to a default Tab. Tab 1 only has its lines and caption cleared.
    for (int tab = 2; tab <= kMaxTabs; ++tab) lines.tabs[tab] = Tab{};
    lines.tabs[1].caption = "???";
    lines.CurrentTab = 1;
    lines.CurrentLine = 0;
    sim.set_window_title("???");
    lines.SketchFileName.clear();
    lines.SketchFileTime.reset();
    sim.host.refresh();
}

void close_all_other_tabs(Simulator& sim)
{
    // Tab 1 is hidden too when another tab is current.
    for (int tab = 1; tab <= kMaxTabs; ++tab)
        if (tab != sim.lines.CurrentTab) sim.lines.tabs[tab].visible = false;
    sim.host.refresh();
}

}  // namespace pinwright
