#pragma once
// #include: files beside the sketch and library sources loaded into tabs.

#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kMaxIncludeDepth = 130;

struct IncludeRecord {
    int line = 0;
    int tab = 1;
    std::string name;
    std::string folder;  // working folder to restore
};

struct IncludeState {
    std::vector<IncludeRecord> IncludeStack;
    std::string LastIncludeName;
    std::string LibraryFolder;  // the "Library Directory" setting
    std::string ProgramFolder;  // working folder at start-up
};

// Handles the text after "#include"; returns true when handled.
bool include_directive(Simulator& sim, std::string_view name_text);
// Loads a file's lines into the next free tab after the last used one; the tab
// number, or 0 when none was free or the file could not be read.
int load_file_into_next_tab(Simulator& sim, const std::string& path, const std::string& caption);

}  // namespace pinwright
