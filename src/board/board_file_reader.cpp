/*
 * Reads a board definition file into the simulator. load_setup_file first hides each pin's
 * caption, indicator and value, then opens the resolved path and hands the stream to
 * read_board_lines. read_board_lines passes each line to apply_board_line and records the file,
 * line number and text for messages.
 */
#include "board/board_files.h"

#include "board/board_definition.h"
#include "engine/simulator.h"

#include <filesystem>
#include <fstream>

namespace pinwright {

void load_setup_file(Simulator& sim, const std::string& path)
{
    for (PinState& state : sim.pins.pins) {
        state.caption_shown = false;
        state.indicator_shown = false;
        state.value_shown = false;
    }
    const std::string full_path = sim.resolve_path(path);
    std::error_code ec;
    std::ifstream file;
    // is_regular_file with an error_code does not throw, so a directory or a missing file is
    // simply left unopened and reaches the message.
    if (std::filesystem::is_regular_file(full_path, ec)) file.open(full_path, std::ios::binary);
    if (!file.is_open()) {
        sim.host.show_message("Unable to find setup file " + path);
        return;
    }
    read_board_lines(sim, full_path, file);
}

void read_board_lines(Simulator& sim, const std::string& path, std::istream& in)
{
    BoardState& board = sim.board;
    board.reading_file = path;
    board.reading_line = 0;
    bool in_block_comment = false;
    std::string line;
    while (std::getline(in, line)) {
        // The writer ends lines with CR LF, so the CR is stripped before the line is parsed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++board.reading_line;
        board.reading_text = line;
        // in_block_comment lives across calls, so a block comment may span several lines.
        apply_board_line(sim, line, in_block_comment);
    }
    board.reading_file.clear();
    board.reading_text.clear();
}

}  // namespace pinwright
