/*
 * Loads and saves hardware settings files through the board file reader and writer. Both
 * directions first give the name a .txt extension where it lacks one. Loading reads the file
 * through the host's file dialog, or from a name given directly, and then refreshes the host.
 * Saving reports a failed write as a message.
 */
#include "board/board_files.h"

#include "board/builtin_boards.h"
#include "engine/simulator.h"

#include <filesystem>

namespace pinwright {

std::string with_txt_extension(const std::string& name)
{
    // Case matters: "Board.TXT" becomes "Board.TXT.txt".
    if (std::filesystem::path(name).extension() == ".txt") return name;
    return name + ".txt";
}

void pick_hardware_settings(Simulator& sim)
{
    const std::string chosen =
        sim.host.pick_file("Load hardware Settings", std::string(kHardwareFileFilter), sim.current_folder);
    // A cancelled dialog returns an empty name and loads nothing.
    if (!chosen.empty()) load_hardware_settings(sim, chosen);
}

void load_hardware_settings(Simulator& sim, const std::string& chosen)
{
    load_setup_file(sim, with_txt_extension(chosen));
    sim.host.refresh();
}

std::string proposed_settings_name(const Simulator& sim)
{
    const BuiltinBoard* board = builtin_board(sim.board.kind);
    // Other, and any board whose entry is unchecked (Yun, or a board loaded from a file), gets no
    // proposed name.
    if (!board || !sim.board.entry_checked) return "";
    return std::string(board->save_name);
}

void save_hardware_settings(Simulator& sim, const std::string& chosen)
{
    if (chosen.empty()) return;
    const std::string path = with_txt_extension(chosen);
    // Only a failed write is reported; success is silent.
    if (!write_board_definition(sim, path)) sim.host.show_message("Unable to save setup file " + path);
}

}  // namespace pinwright
