#pragma once
// Bringing a sketch, the files beside it and library folders into the line store.

#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

enum class LoadResult { Loaded, Missing, Unreadable };

// Loads a sketch into tab 1 and hard-resets; a missing file loads nothing and says nothing.
LoadResult load_sketch_file(Simulator& sim, const std::string& path);
// The same for a sketch text in memory, loaded as if read from PATH (whose
// folder the tabs and included files come from).
LoadResult load_sketch_text(Simulator& sim, const std::string& path, std::string_view text);
// "Load Sketch (F4)": asks for a file and loads it.
void open_sketch(Simulator& sim);
// Recent-sketch entry `slot` (1..10).
void open_recent_sketch(Simulator& sim, int slot);
// The .ino, .h, .cpp and .hpp files beside a sketch that sits in a folder of its own name.
void include_tab_files(Simulator& sim);
// Every source file of a library folder and its subfolders.
void load_all_library_files(Simulator& sim, const std::string& folder);
// The half-second check for a sketch changed on disk; true when it was reloaded.
bool check_sketch_changed(Simulator& sim);

}  // namespace pinwright
