#pragma once
// The line store: every tab's source lines and the execution position in them.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kMaxTabs = 129;         // tabs 1..129; tab 1 is the main sketch
constexpr int kRecentFileSlots = 11;  // slot 0 is the current sketch
constexpr int kLineNumberPrefix = 5;  // "%.4d " while line numbers are shown

struct Tab {
    std::vector<std::string> lines;
    std::string caption;
    std::string folder;
    bool visible = false;  // a hidden tab counts as free
};

struct ProgramLines {
    ProgramLines();

    std::array<Tab, kMaxTabs + 1> tabs;  // index 0 unused
    int CurrentTab = 1;
    int CurrentLine = 0;
    int HighestTab = 0;
    int LoopStartLine = 0;
    int LoopStartTab = 1;
    bool FollowLine = true;
    bool ViewLineNumbers = false;

    std::string SketchFileName;
    std::string SketchFolder;
    std::optional<std::filesystem::file_time_type> SketchFileTime;
    std::array<std::string, kRecentFileSlots> RecentFiles;

    bool editor_open = false;           // the sketch editor shows: no reload check
    bool reload_question_open = false;  // the reload question is being asked

    Tab& current_tab() { return tabs[CurrentTab]; }
    const Tab& current_tab() const { return tabs[CurrentTab]; }
    int line_count() const { return static_cast<int>(tabs[CurrentTab].lines.size()); }
};

void select_tab(Simulator& sim, int tab);
// The current line, prefix removed and comments stripped (trimmed); "" past the end.
std::string get_line(Simulator& sim);
// The current line with only the line-number prefix removed.
std::string real_line(Simulator& sim);
void next_line(Simulator& sim);
bool is_code_line(Simulator& sim);
void find_next_line(Simulator& sim);

// A stored line without its line-number prefix (when shown).
std::string without_line_number(const Simulator& sim, const std::string& stored);
// The same as a view of the stored line.
std::string_view line_text_view(const Simulator& sim, std::string_view stored);

}  // namespace pinwright
