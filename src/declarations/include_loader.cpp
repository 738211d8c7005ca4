/*
 * Resolves #include lines into source tabs. include_directive checks the include depth and skips
 * certain names, then records the current line, tab and folder on IncludeStack. It calls
 * include_named and restores that record afterwards. include_named chooses between recording a
 * library bit, skipping, or loading from beside the current file, the library root, the program
 * folder, a bounded search, or a file the user picks. Each load goes through load_included_file,
 * which first brings in a header's .cpp twin. load_and_scan then places the lines in the next free
 * tab and runs find_sr with current_folder set to the file's own folder, so nested includes
 * resolve from there. Captions already shown in visible tabs keep a file from loading twice.
 */
#include "declarations/include_loader.h"

#include "declarations/sketch_scan.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/file_text.h"
#include "source/sketch_loading.h"
#include "source/tab_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace pinwright {

namespace {

// A search below the program folder gives up after this many entries, so a
// program started from a large folder does not hang on a missing header.
constexpr int kMaxSearchEntries = 20000;

// The error_code overload makes a missing or unreadable path give false instead of throwing.
bool is_file(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool is_folder(const fs::path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The name an #include names: quoted names lose their quotes, a pooled
// literal becomes its text again.
std::string included_name(const Simulator& sim, std::string_view text)
{
    std::string name = trim(text);
    // A pooled literal "zzzstr[N]" with one to five digits and a slot inside the pool becomes that
    // pooled text; the digit limit keeps stoul in range.
    if (name.starts_with("zzzstr[") && name.ends_with("]")) {
        const std::string digits = name.substr(7, name.size() - 8);
        if (!digits.empty() && digits.size() < 6 && digits.find_first_not_of("0123456789") == std::string::npos) {
            const std::size_t slot = std::stoul(digits);
            if (slot < sim.pool.strings.size()) return sim.pool.strings[slot];
        }
    }
    // A quoted name gives the text up to the next quote, or to the end when it is unterminated.
    // Angle-bracket names come back unchanged, brackets included, for include_directive and
    // include_named to compare.
    if (name.size() >= 2 && name.front() == '"') {
        const std::size_t close = name.find('"', 1);
        return name.substr(1, (close == std::string::npos ? name.size() : close) - 1);
    }
    return name;
}

// The file an include names: "<Servo.h>" names Servo.h; folders written with
// backslashes ("avr\io.h") are read with slashes.
std::string file_part(std::string_view name)
{
    std::string file(name);
    // Angle brackets are stripped ("<avr\io.h>" gives "avr/io.h"); with no closing '>' only the
    // '<' goes.
    if (file.size() >= 2 && file.front() == '<') file = file.substr(1, file.find('>') == std::string::npos
                                                                          ? file.size() - 1
                                                                          : file.find('>') - 1);
    std::replace(file.begin(), file.end(), '\\', '/');
    return trim(file);
}

// The "Library Directory" as a folder here; relative to the program folder.
std::optional<fs::path> library_root(const Simulator& sim)
{
    std::string folder = sim.includes.LibraryFolder;
    // With no library folder there is no root. A relative folder is taken below the program folder
    // and normalised.
    if (folder.empty()) return std::nullopt;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    fs::path root(folder);
    if (root.is_relative() && !sim.includes.ProgramFolder.empty()) root = fs::path(sim.includes.ProgramFolder) / root;
    return root.lexically_normal();
}

// A tab's caption: the path relative to the library folder when the file lies
// there, otherwise the name the include gave.
std::string caption_for(const Simulator& sim, const fs::path& path, const std::string& name)
{
    if (const auto root = library_root(sim)) {
        const fs::path relative = fs::absolute(path).lexically_normal().lexically_relative(fs::absolute(*root));
        // A relative path that does not start with ".." lies inside the root: with root /lib, the
        // file /lib/Servo/Servo.h gets the caption "Servo/Servo.h".
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return name;
}

bool shown_in_a_tab(const Simulator& sim, const std::string& caption)
{
    const std::string& library = sim.includes.LibraryFolder;
    // Only visible tabs from 2 on are compared, also against the caption with the library folder
    // and either separator in front.
    for (int tab = 2; tab <= kMaxTabs; ++tab) {
        const Tab& t = sim.lines.tabs[tab];
        if (!t.visible) continue;
        if (t.caption == caption) return true;
        if (!library.empty() && (t.caption == library + "/" + caption || t.caption == library + "\\" + caption))
            return true;
    }
    return false;
}

// Loads a file into a new tab and scans it there, from its own folder.
void load_and_scan(Simulator& sim, const fs::path& path, const std::string& caption)
{
    const int tab = load_file_into_next_tab(sim, path.string(), caption);
    // Tab 0 means nothing was loaded. current_folder is set before find_sr so includes met during
    // the scan resolve from this file's folder; include_directive restores the folder afterwards.
    if (tab == 0) return;
    sim.current_folder = fs::absolute(path).parent_path().string();
    find_sr(sim, tab);
}

// A header brings its .cpp twin along, loaded first.
void load_included_file(Simulator& sim, const fs::path& path, const std::string& caption)
{
    if (path.extension() == ".h") {
        const fs::path twin = fs::path(path).replace_extension(".cpp");
        const std::string twin_caption = fs::path(caption).replace_extension(".cpp").generic_string();
        // The twin is loaded only when it exists and its caption is not already shown in a tab.
        if (is_file(twin) && !shown_in_a_tab(sim, twin_caption)) load_and_scan(sim, twin, twin_caption);
    }
    // The twin may have included this file already.
    if (!shown_in_a_tab(sim, caption)) load_and_scan(sim, path, caption);
}

std::optional<fs::path> search_below(const fs::path& folder, const std::string& file_name)
{
    std::error_code ec;
    int visited = 0;
    // The walk skips folders it may not enter and stops on an iteration error or after
    // kMaxSearchEntries entries. It returns the first match in the iterator's order, and an entry
    // whose type cannot be read counts as no file.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end && visited < kMaxSearchEntries; it.increment(ec), ++visited) {
        std::error_code type_ec;
        if (it->path().filename() == file_name && it->is_regular_file(type_ec)) return it->path();
    }
    return std::nullopt;
}

// search_below for the start folder, asked of the folders once per load.
std::optional<fs::path> search_below_once(IncludeState& includes, const std::string& file_name)
{
    // The key joins the program folder and the file name. The first request searches and stores
    // the path, or leaves the stored text empty on a miss, and later requests reuse either result
    // without searching again.
    const auto [place, added] = includes.SearchedBelow.try_emplace(includes.ProgramFolder + '\n' + file_name);
    if (added)
        if (const auto found = search_below(includes.ProgramFolder, file_name)) place->second = found->string();
    if (place->second.empty()) return std::nullopt;
    return fs::path(place->second);
}

// A header found in the library: its folder loads whole, or the file itself.
bool include_from_library(Simulator& sim, const std::string& name, const std::string& file)
{
    const auto root = library_root(sim);
    // A folder under the root named after the header's stem (Servo.h gives Servo) loads whole, and
    // the file itself is not looked up.
    if (root && is_folder(*root / fs::path(file).stem())) {
        load_all_library_files(sim, (*root / fs::path(file).stem()).string());
        return true;
    }
    std::vector<fs::path> places;
    if (root) places.push_back(*root / file);
    places.push_back(sim.resolve_path(file));
    if (!sim.includes.ProgramFolder.empty()) places.push_back(fs::path(sim.includes.ProgramFolder) / file);
    std::optional<fs::path> found;
    // Places are tried in order: the library root, the path resolved from the current folder, then
    // the program folder. Only after all three fail is the bare file name searched for below the
    // program folder.
    for (const fs::path& place : places)
        if (is_file(place)) { found = place; break; }
    if (!found && !sim.includes.ProgramFolder.empty())
        found = search_below_once(sim.includes, fs::path(file).filename().string());
    if (!found) return false;
    load_included_file(sim, *found, caption_for(sim, *found, file));
    // LastIncludeName is set only on this path; include_directive ignores the same name given
    // again straight after.
    sim.includes.LastIncludeName = name;
    return true;
}

void ask_for_missing_file(Simulator& sim, const std::string& name)
{
    const std::string picked = sim.host.pick_file(
        "Cannot find #include file " + name + ". Please select the file manually.",
        "All Files|*.*", sim.current_folder);
    // An empty pick reports the file missing. A picked file is captioned by its bare file name.
    if (picked.empty()) {
        report_error(sim, "Sketch Error - Unable to find include file " + name);
        return;
    }
    load_included_file(sim, picked, fs::path(picked).filename().string());
}

// <avr/...> headers: read from the library folder, and only when asked for.
void include_avr_header(Simulator& sim, const std::string& file)
{
    // Without AvrFileCode these headers are ignored silently.
    if (!sim.includes.AvrFileCode) return;
    const fs::path path = library_root(sim).value_or(fs::path(sim.includes.ProgramFolder)) / file;
    if (!is_file(path)) {
        report_error(sim, "Unable to find include file " + path.string());
        return;
    }
    if (!shown_in_a_tab(sim, file)) load_included_file(sim, path, caption_for(sim, path, file));
}

void include_named(Simulator& sim, const std::string& name)
{
    IncludeState& includes = sim.includes;
    const std::string file = file_part(name);
    if (file.empty()) {
        report_error(sim, "Sketch Error - Unable to find include file " + name);
        return;
    }
    const fs::path here = sim.resolve_path(file);
    const bool exists_here = is_file(here);
    // A file found beside the current one is loaded even if its name is a known library. Otherwise
    // a library header only records its bit while LibraryCode is off, and a standard header is
    // skipped while StandardIncludes is off.
    if (!exists_here) {
        const std::uint32_t bit = library_header_bit(name);
        if (!includes.LibraryCode && bit != 0) {
            includes.IncludedLibraries.set(bit);
            return;
        }
        if (!includes.StandardIncludes && is_standard_header(name)) return;
    }
    // NoIncludeFiles stops loading, but only after the library bits above have been recorded.
    if (includes.NoIncludeFiles) return;
    if (name.starts_with("<avr/") || name.starts_with("<avr\\")) {
        include_avr_header(sim, file);
        return;
    }
    const std::string caption = exists_here ? caption_for(sim, here, file) : file;
    if (shown_in_a_tab(sim, file) || shown_in_a_tab(sim, caption)) return;
    if (exists_here) {
        load_included_file(sim, here, caption);
        return;
    }
    if (!include_from_library(sim, name, file)) ask_for_missing_file(sim, name);
}

}  // namespace

int load_file_into_next_tab(Simulator& sim, const std::string& path, const std::string& caption)
{
    // The new tab follows the last visible one, and hidden tabs before it are not reused. When tab
    // kMaxTabs is visible, no tab is free and 0 is returned.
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
    // Lines are numbered from 1 only when ViewLineNumbers is on.
    if (sim.lines.ViewLineNumbers) number_lines(target.lines, 1);
    return tab;
}

bool include_directive(Simulator& sim, std::string_view name_text)
{
    IncludeState& includes = sim.includes;
    auto& stack = includes.IncludeStack;
    // Every path returns true; a depth at or over kMaxIncludeDepth is reported and nothing is
    // loaded.
    if (static_cast<int>(stack.size()) >= kMaxIncludeDepth) {
        report_error(sim, "Sketch Error - too many include calls " + std::string(name_text));
        return true;
    }
    if (trim(name_text) == "<sys/_types.h>") return true;
    const std::string name = included_name(sim, name_text);
    if (name == includes.LastIncludeName) return true;
    if (name == "<Graphics.h>") {
        includes.IncludedLibraries.set(kGraphicsLibraryBit);
        return true;
    }

    // The record is pushed before include_named because loads scan new tabs and move the current
    // line, tab and folder, and nested includes push records of their own. Restoring from the back
    // returns to this include's line.
    stack.push_back({sim.lines.CurrentLine, sim.lines.CurrentTab, name, sim.current_folder});
    include_named(sim, name);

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
