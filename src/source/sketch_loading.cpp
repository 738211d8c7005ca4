/*
 * Loads a sketch from disk or from memory into tab 1, records it among the recent files and resets
 * the simulator around it. Both loaders go through start_load, which stops the run and clears
 * variables before any text is read, and then load_sketch_lines, which stores the lines before
 * hard_reset. The tab and library helpers turn each matching file into an include, and
 * check_sketch_changed compares the stored modification time to offer a reload.
 */
#include "source/sketch_loading.h"

#include "declarations/include_loader.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "source/file_text.h"
#include "source/string_pool.h"
#include "source/tab_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace pinwright {

namespace {

// Letters are compared through tolower on unsigned char, so "Blink.INO" ends with ".ino".
bool ends_with_ignoring_case(const std::string& name, const std::string& suffix)
{
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), name.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// File names in a folder, sorted so that tabs come in the same order on every system.
std::vector<std::string> entries_of(const fs::path& folder, bool want_folders)
{
    std::vector<std::string> names;
    std::error_code ec;
    // An error opening or stepping through the folder ends the listing early; a folder that cannot
    // be read yields no names.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_directory(type_ec) == want_folders) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void remember_recent(ProgramLines& lines, const std::string& path)
{
    auto& recent = lines.RecentFiles;
    // k is the slot already holding the path, or the last slot; slots shift down one from there,
    // so with [x, y, a, ...] and path a the list becomes [a, x, y, ...], while a new path pushes
    // the last slot out.
    int k = kRecentFileSlots - 1;
    for (int slot = 0; slot < kRecentFileSlots; ++slot)
        if (recent[slot] == path) k = slot;
    for (int slot = k; slot > 0; --slot) recent[slot] = recent[slot - 1];
    recent[0] = path;
}

std::optional<fs::file_time_type> modification_time(const fs::path& path)
{
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

// What a load does before the text is read: the sketch's name and folder
// are taken, the run stops and the variables go.
fs::path start_load(Simulator& sim, const std::string& path_text)
{
    // The name and folder are taken and the run stopped before the file is checked, so even a
    // Missing load has stopped the sketch and cleared its variables.
    const fs::path path = fs::absolute(sim.resolve_path(path_text));
    sim.lines.SketchFileName = path.string();
    sim.current_folder = path.parent_path().string();
    stop_running(sim);
    clear_all_variables(sim);
    return path;
}

void load_sketch_lines(Simulator& sim, const fs::path& path, std::vector<std::string> content,
                       std::optional<fs::file_time_type> file_time)
{
    auto& lines = sim.lines;
    // An empty file is a sketch of one empty line: the reset then says it
    // has no setup(), not that nothing was loaded.
    if (content.empty()) content.emplace_back();

    remember_recent(lines, path.string());
    sim.set_window_title(path.filename().string());
    lines.SketchFolder = path.parent_path().string();

    // Tab 1 is selected before its lines are replaced, and CurrentLine goes back to 0 before the
    // reset.
    select_tab(sim, 1);
    lines.tabs[1].lines = std::move(content);
    lines.tabs[1].visible = true;
    lines.CurrentLine = 0;
    lines.SketchFileTime = file_time;
    lines.tabs[1].caption = path.string();
    if (lines.ViewLineNumbers) refresh_file(sim);

    sim.includes.SearchedBelow.clear();  // a new sketch looks for its headers afresh
    hard_reset(sim);
    write_error_log(sim, path.filename().string());
}

}  // namespace

LoadResult load_sketch_file(Simulator& sim, const std::string& path_text)
{
    const fs::path path = start_load(sim, path_text);
    std::error_code ec;
    // A directory, or a path whose status cannot be read, is Missing as well.
    if (!fs::is_regular_file(path, ec)) return LoadResult::Missing;
    // Read before anything changes, so a file that cannot be loaded leaves the recent list alone.
    auto content = read_source_lines(path.string());
    // Unreadable covers both a failed read and a file holding a NUL byte.
    if (!content) return LoadResult::Unreadable;
    load_sketch_lines(sim, path, std::move(*content), modification_time(path));
    return LoadResult::Loaded;
}

LoadResult load_sketch_text(Simulator& sim, const std::string& path_text, std::string_view text)
{
    const fs::path path = start_load(sim, path_text);
    auto content = source_text_lines(text);
    if (!content) return LoadResult::Unreadable;
    // No modification time is stored, so check_sketch_changed offers no reload for a sketch loaded
    // from memory.
    load_sketch_lines(sim, path, std::move(*content), std::nullopt);
    return LoadResult::Loaded;
}

void open_sketch(Simulator& sim)
{
    stop_running(sim);
    select_tab(sim, 1);
    const std::string chosen = sim.host.pick_file(
        "Load Sketch F4", "Ino Files|*.ino|pde files|*.pde;*.cpp;*.c|All Files|*.*", sim.lines.SketchFolder);
    if (chosen.empty()) return;
    sim.lines.tabs[1].lines.clear();
    sim.lines.CurrentLine = 0;
    // Only Unreadable is shown; a Missing file leaves tab 1 empty without a message.
    if (load_sketch_file(sim, chosen) == LoadResult::Unreadable)
        sim.host.show_message("Unable to Load file: " + chosen);
}

void open_recent_sketch(Simulator& sim, int slot)
{
    if (slot < 1 || slot >= kRecentFileSlots || sim.lines.RecentFiles[slot].empty()) return;
    const std::string path = sim.lines.RecentFiles[slot];
    if (load_sketch_file(sim, path) == LoadResult::Unreadable) sim.host.show_message("Unable to Load file: " + path);
}

void include_tab_files(Simulator& sim)
{
    const fs::path sketch(sim.lines.SketchFileName);
    const std::string file_name = sketch.filename().string();
    // The base name ends at the first dot: "blink.ino" gives "blink", which must equal the
    // folder's name.
    const std::string base_name = file_name.substr(0, file_name.find('.'));
    const fs::path folder = sim.lines.SketchFolder.empty() ? fs::path(sim.current_folder)
                                                           : fs::path(sim.lines.SketchFolder);
    if (file_name.empty() || base_name != folder.filename().string()) return;

    sim.current_folder = folder.string();
    const std::vector<std::string> names = entries_of(folder, false);
    // Patterns form the outer loop, so every .ino file is included before any .h, then .cpp, then
    // .hpp; the sketch file itself is skipped.
    for (const char* pattern : {".ino", ".h", ".cpp", ".hpp"}) {
        for (const std::string& name : names) {
            if (name == file_name || !ends_with_ignoring_case(name, pattern)) continue;
            execute_pooled(sim, "#include \"" + name + "\"");
        }
    }
}

void load_all_library_files(Simulator& sim, const std::string& folder_text)
{
    const fs::path folder(folder_text);
    sim.current_folder = folder.string();
    // Subfolders are loaded first, depth-first and in sorted order, before the folder's own files;
    // an "examples" folder is never entered.
    for (const std::string& sub : entries_of(folder, true))
        if (sub != "examples") load_all_library_files(sim, (folder / sub).string());

    constexpr std::size_t kMaxFilesPerFolder = 31;
    std::vector<std::string> collected;
    for (const std::string& name : entries_of(folder, false)) {
        // At most 31 files are taken per folder, the first in sorted order; endings here are
        // matched with case, and the files are included in reverse order.
        if (collected.size() >= kMaxFilesPerFolder) break;
        if (name.find('.') == std::string::npos) continue;
        for (const char* ending : {".c", ".h", ".cpp", ".hpp"})
            if (name.ends_with(ending)) { collected.push_back(name); break; }
    }
    // The recursion above moved current_folder, so it is set back before this folder's includes.
    sim.current_folder = folder.string();
    for (auto it = collected.rbegin(); it != collected.rend(); ++it)
        include_directive(sim, "\"" + *it + "\"");
}

bool check_sketch_changed(Simulator& sim)
{
    auto& lines = sim.lines;
    // reload_question_open keeps a check from starting while the question is still being asked.
    if (lines.editor_open || !lines.SketchFileTime || lines.reload_question_open) return false;
    if (sim.window_title.find(".ino") == std::string::npos) return false;
    const auto now = modification_time(sim.resolve_path(sim.window_title));
    if (!now || *now == *lines.SketchFileTime) return false;

    lines.reload_question_open = true;
    const Answer answer = sim.host.ask("Reload Changed Sketch");
    lines.reload_question_open = false;
    bool reloaded = false;
    if (answer == Answer::Ok && !lines.RecentFiles[0].empty())
        reloaded = load_sketch_file(sim, lines.RecentFiles[0]) == LoadResult::Loaded;
    // The new time is stored whatever the answer, so a declined reload is not asked again until
    // the file changes once more.
    lines.SketchFileTime = now;
    return reloaded;
}

}  // namespace pinwright
