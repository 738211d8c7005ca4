#pragma once
// #include: simulated library headers, standard headers that need no file,
// and files loaded into tabs of their own and scanned like the sketch.

#include "declarations/library_headers.h"

#include <map>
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
    IncludedLibrarySet IncludedLibraries;
    // Where a header looked for below the start folder was found ("" for
    // nowhere), by folder and name, since the sketch was loaded: every reset
    // includes again, and one search may pass 20 000 folder entries.
    std::map<std::string, std::string> SearchedBelow;

    // The include options of the main menu.
    bool LibraryCode = false;       // "Library Code": library sources instead of the simulated libraries
    bool StandardIncludes = false;  // "Standard Includes": standard headers are looked for as files
    bool AvrFileCode = false;       // "avr/file.h code": <avr/...> headers are read from the library folder
    bool NoIncludeFiles = false;    // "No Include Files"
};

// Handles the text after "#include"; returns true when handled.
bool include_directive(Simulator& sim, std::string_view name_text);
// Loads a file's lines into the next free tab after the last used one; the tab
// number, or 0 when none was free or the file could not be read. No scan.
int load_file_into_next_tab(Simulator& sim, const std::string& path, const std::string& caption);

}  // namespace pinwright
