#pragma once
// The simulated SD card: each file's bytes kept by name for the whole run,
// its folders, and the five File objects open on it. The card may mirror a
// folder of the host: files are read from it when opened and written back
// when closed or flushed.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kFileObjects = 5;
// The SD library's open modes (FILE_WRITE reads, writes, creates and appends).
constexpr std::int64_t kFileRead = 0x01;
constexpr std::int64_t kFileWriteBit = 0x02;
constexpr std::int64_t kFileWrite = 0x17;
constexpr std::int64_t kFileTruncateBit = 0x40;

// One File object: the card file it has open and where it reads.
struct OpenFile {
    bool claimed = false;     // a declaration gave the slot its name
    bool open = false;        // an open succeeded and no close came since
    std::string path;         // the card's name of the file
    bool directory = false;
    bool writable = false;
    std::size_t position = 0;
    int pane = -1;            // -1 until shown
    std::size_t next_entry = 0;  // a directory's openNextFile position
};

class SdCard {
public:
    // The card's name for a sketch's file name: leading slashes name the
    // root; nullopt for a name that would leave the card ("..", "\", ":").
    static std::optional<std::string> card_path(std::string_view name);

    // The folder the card mirrors; empty for none.
    void set_folder(std::string folder) { folder_ = std::move(folder); }
    const std::string& folder() const { return folder_; }

    bool exists(const std::string& path) const;
    bool is_directory(const std::string& path) const;
    // Reads the file from the mirrored folder when it is there (false when
    // it cannot be read); a file the card holds already stays as it is.
    bool load(const std::string& path);
    // Creates the file, empty, when the card has none of that name.
    void create(const std::string& path);
    // Writes the file into the mirrored folder; false when that failed.
    bool save(const std::string& path) const;
    bool remove(const std::string& path);
    bool make_directory(const std::string& path);
    bool remove_directory(const std::string& path);

    std::string& content(const std::string& path) { return files_[path]; }
    const std::map<std::string, std::string>& files() const { return files_; }
    // The names directly inside a directory ("" for the root), in order.
    std::vector<std::string> entries(const std::string& directory) const;

private:
    std::string host_path(const std::string& path) const;

    std::string folder_;
    std::map<std::string, std::string> files_;
    std::set<std::string> directories_;
};

struct SdState {
    SdCard card;
    std::array<OpenFile, kFileObjects> file;  // file numbers 1..5 at 0..4
    std::string OpenFileName;                 // the name given to the last SD.open
    // What the last SD.open or openNextFile found, for the File it is
    // assigned to; `opened` is false when neither found a file.
    bool opened = false;
    std::string opened_path;
    bool opened_directory = false;
    bool opened_writable = false;
};

// Every reset: no File is declared or open; the card keeps its files.
void reset_file_objects(Simulator& sim);

}  // namespace pinwright
