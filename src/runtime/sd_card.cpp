// The card's files and folders, and their mirror in a folder of the host.

#include "runtime/sd_card.h"

#include "engine/simulator.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pinwright {

namespace {

bool inside(const std::string& path, const std::string& directory)
{
    // True only for paths strictly below the directory: "a/b" is inside "a", but neither "a"
    // itself nor "ab/c" is. The empty directory, the root, contains every path.
    if (directory.empty()) return true;
    return path.size() > directory.size() && path.starts_with(directory) && path[directory.size()] == '/';
}

// The part of `path` directly below `directory`.
std::string first_part_below(const std::string& path, const std::string& directory)
{
    // For directory "a" and path "a/b/c", below is "b/c" and the first part is "b", so entries
    // lists a nested file by its folder's name.
    const std::string below = directory.empty() ? path : path.substr(directory.size() + 1);
    return below.substr(0, below.find('/'));
}

}  // namespace

std::optional<std::string> SdCard::card_path(std::string_view name)
{
    std::string path;
    std::size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    while (start < name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        // Any ".." part, or any part holding a backslash or colon, rejects the whole name. Empty
        // parts and "." are dropped, so "/a//./b" becomes "a/b".
        if (part == "..") return std::nullopt;
        if (part.find('\\') != std::string_view::npos || part.find(':') != std::string_view::npos) return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!path.empty()) path += '/';
            path += part;
        }
        start = end + 1;
    }
    return path;
}

std::string SdCard::host_path(const std::string& path) const
{
    return (std::filesystem::path(folder_) / path).string();
}

bool SdCard::is_directory(const std::string& path) const
{
    // The empty path is the root and is always a directory. Otherwise a folder the card made, or a
    // folder in the mirrored host folder, counts.
    if (path.empty() || directories_.contains(path)) return true;
    std::error_code error;
    return !folder_.empty() && std::filesystem::is_directory(host_path(path), error);
}

bool SdCard::exists(const std::string& path) const
{
    if (files_.contains(path) || is_directory(path)) return true;
    std::error_code error;
    return !folder_.empty() && std::filesystem::is_regular_file(host_path(path), error);
}

bool SdCard::load(const std::string& path)
{
    // Returns true without reading when the card already holds the file, so bytes written since
    // are not replaced, or when there is no mirror. A file absent on the host is not an error.
    if (files_.contains(path) || folder_.empty()) return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(host_path(path), error)) return true;
    std::ifstream in(host_path(path), std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    files_[path] = text.str();
    return true;
}

void SdCard::create(const std::string& path)
{
    // try_emplace leaves the bytes of an existing file untouched.
    files_.try_emplace(path);
}

bool SdCard::save(const std::string& path) const
{
    const auto file = files_.find(path);
    // Reports success with nothing written when there is no mirror or the card holds no bytes for
    // the path.
    if (folder_.empty() || file == files_.end()) return true;
    std::error_code error;
    // Parent folders are made on the host first so that a file in a card folder can be created. An
    // error here shows only as the stream failing.
    std::filesystem::create_directories(std::filesystem::path(host_path(path)).parent_path(), error);
    std::ofstream out(host_path(path), std::ios::binary | std::ios::trunc);
    out << file->second;
    return static_cast<bool>(out);
}

bool SdCard::remove(const std::string& path)
{
    // A directory is refused here. Directories are removed only through remove_directory.
    if (!exists(path) || is_directory(path)) return false;
    files_.erase(path);
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove(host_path(path), error);
    return true;
}

bool SdCard::make_directory(const std::string& path)
{
    if (path.empty()) return true;
    // Every folder on the way is made, as the board's mkdir does.
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        directories_.insert(path.substr(0, slash));
    directories_.insert(path);
    std::error_code error;
    if (!folder_.empty()) std::filesystem::create_directories(host_path(path), error);
    return true;
}

bool SdCard::remove_directory(const std::string& path)
{
    // Neither the root nor any folder with an entry can be removed. entries includes host entries,
    // so a file present only on the host also keeps the folder.
    if (path.empty() || !is_directory(path) || !entries(path).empty()) return false;
    directories_.erase(path);
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove(host_path(path), error);
    return true;
}

std::vector<std::string> SdCard::entries(const std::string& directory) const
{
    // A set gathers names from the card's files, its folders and the host folder, so a name found
    // in several places appears once and the list comes out sorted.
    std::set<std::string> names;
    for (const auto& [path, content] : files_)
        if (inside(path, directory)) names.insert(first_part_below(path, directory));
    for (const std::string& path : directories_)
        if (inside(path, directory)) names.insert(first_part_below(path, directory));
    std::error_code error;
    if (!folder_.empty() && is_directory(directory))
        for (const auto& entry : std::filesystem::directory_iterator(host_path(directory), error))
            names.insert(entry.path().filename().string());
    return {names.begin(), names.end()};
}

void reset_file_objects(Simulator& sim)
{
    // Every slot returns to its defaults (unclaimed, closed, pane -1) without saving. The card's
    // files and folders are left as they are.
    sim.sd.file.fill(OpenFile{});
    sim.sd.OpenFileName.clear();
    sim.sd.opened = false;
    sim.sd.opened_path.clear();
    sim.sd.opened_directory = false;
    sim.sd.opened_writable = false;
}

}  // namespace pinwright
