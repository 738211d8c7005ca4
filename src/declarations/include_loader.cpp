#include "declarations/include_loader.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/file_text.h"
#include "source/tab_commands.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace pinwright {

namespace {

// The file name an #include names: quoted names lose their quotes, a pooled
// literal becomes its text again.
std::string included_name(const Simulator& sim, std::string_view text)
{
    std::string name = trim(text);
    if (name.starts_with("zzzstr[") && name.ends_with("]")) {
        const std::string digits = name.substr(7, name.size() - 8);
        if (!digits.empty() && digits.size() < 6 && digits.find_first_not_of("0123456789") == std::string::npos) {
            const std::size_t slot = std::stoul(digits);
            if (slot < sim.pool.strings.size()) return sim.pool.strings[slot];
        }
    }
    if (name.size() >= 2 && name.front() == '"') {
        const std::size_t close = name.find('"', 1);
        return name.substr(1, (close == std::string::npos ? name.size() : close) - 1);
    }
    return name;
}

bool shown_in_a_tab(const Simulator& sim, const std::string& name)
{
    for (int tab = 2; tab <= kMaxTabs; ++tab) {
        const Tab& t = sim.lines.tabs[tab];
        if (t.visible && t.caption == name) return true;
    }
    return false;
}

void load_included_file(Simulator& sim, const std::string& path, const std::string& name)
{
    if (name.ends_with(".h")) {
        const fs::path twin = fs::path(path).replace_extension(".cpp");
        std::error_code ec;
        const std::string twin_name = fs::path(name).replace_extension(".cpp").string();
        if (fs::exists(twin, ec) && !shown_in_a_tab(sim, twin_name))
            load_file_into_next_tab(sim, twin.string(), twin_name);
    }
    load_file_into_next_tab(sim, path, name);
}

void ask_for_missing_file(Simulator& sim, const std::string& name)
{
    const std::string picked = sim.host.pick_file(
        "Cannot find #include file " + name + ". Please select the file manually.",
        "All Files|*.*", sim.current_folder);
    if (picked.empty()) {
        report_error(sim, "Sketch Error - Unable to find include file " + name);
        return;
    }
    load_included_file(sim, picked, fs::path(picked).filename().string());
}

}  // namespace

int load_file_into_next_tab(Simulator& sim, const std::string& path, const std::string& caption)
{
    int last_used = 1;
    for (int tab = 2; tab <= kMaxTabs; ++tab)
        if (sim.lines.tabs[tab].visible) last_used = tab;
    if (last_used >= kMaxTabs) {
        char message[64];
        std::snprintf(message, sizeof message, "Error - all tabs used, MAXPAGE=%d", kMaxTabs);
        sim.host.show_message(message);
        return 0;
    }
    auto lines = read_source_lines(path);
    if (!lines) {
        report_error(sim, "Unable to find include file " + path);
        return 0;
    }
    const int tab = last_used + 1;
    char status[32];
    std::snprintf(status, sizeof status, "file %d", tab);
    sim.host.set_status(0, status);

    Tab& target = sim.lines.tabs[tab];
    target.lines = std::move(*lines);
    target.caption = caption;
    target.folder = fs::path(path).parent_path().string();
    target.visible = true;
    if (sim.lines.ViewLineNumbers) number_lines(target.lines, 1);
    return tab;
}

bool include_directive(Simulator& sim, std::string_view name_text)
{
    auto& stack = sim.includes.IncludeStack;
    if (static_cast<int>(stack.size()) >= kMaxIncludeDepth) {
        report_error(sim, "Sketch Error - too many include calls " + std::string(name_text));
        return true;
    }
    if (trim(name_text) == "<sys/_types.h>") return true;
    const std::string name = included_name(sim, name_text);
    if (name == sim.includes.LastIncludeName) return true;

    stack.push_back({sim.lines.CurrentLine, sim.lines.CurrentTab, name, sim.current_folder});
    const fs::path path = sim.resolve_path(name);
    std::error_code ec;
    if (shown_in_a_tab(sim, name)) {
        // already loaded: nothing to do
    } else if (fs::is_regular_file(path, ec)) {
        load_included_file(sim, path.string(), name);
    } else {
        ask_for_missing_file(sim, name);
    }

    // Back to the including line.
    const IncludeRecord record = stack.back();
    stack.pop_back();
    sim.lines.CurrentLine = record.line;
    select_tab(sim, record.tab);
    sim.current_folder = record.folder;
    sim.host.select_listing_line(record.tab, record.line);
    return true;
}

}  // namespace pinwright
