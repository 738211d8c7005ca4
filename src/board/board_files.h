#pragma once
// Board definition files: reading one, writing the current layout as one, and
// the Hardware menu's "Load hardware Settings" and "Save Hardware Settings".

#include "board/board_definition.h"

#include <istream>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

// The program's version as the files it writes are stamped with ("1.02B").
std::string version_text();

constexpr std::string_view kHardwareFileFilter = "Hardware Setup Files|*.txt|All Files|*.*";

// Reads a definition file line by line; a missing file shows "Unable to find
// setup file " and the path. The checked board entry and the pin binding stay.
void load_setup_file(Simulator& sim, const std::string& path);
// The lines of an open definition file; `path` names it in error messages.
void read_board_lines(Simulator& sim, const std::string& path, std::istream& in);

// The current layout as the lines of a definition file.
BoardDefinition current_board_definition(const Simulator& sim);
// Writes them with CR LF line ends, replacing an existing file; false when it cannot.
bool write_board_definition(const Simulator& sim, const std::string& path);

// The name with ".txt" appended unless its extension is exactly ".txt".
std::string with_txt_extension(const std::string& name);

// "Load hardware Settings": the user picks a file, which is then read.
void pick_hardware_settings(Simulator& sim);
void load_hardware_settings(Simulator& sim, const std::string& chosen);

// The file name the save dialog proposes for the checked board ("" for none).
std::string proposed_settings_name(const Simulator& sim);
// "Save Hardware Settings" to the name the user chose in the save dialog.
void save_hardware_settings(Simulator& sim, const std::string& chosen);

}  // namespace pinwright
