/*
 * Applies board definition text line by line. Comments are stripped from each line, the line is
 * split as a call, and its head is matched against the board keywords by prefix; the first match's
 * action runs. While a definition file is being read, which reading_file shows, messages are
 * prefixed with the file position and counted in definition_errors.
 */
#include "board/board_definition.h"

#include "board/board_keywords.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

std::string board_file_position(const Simulator& sim)
{
    const BoardState& board = sim.board;
    // An empty reading_file means no file is being read.
    if (board.reading_file.empty()) return "";
    return "Board file " + board.reading_file + ", line " + std::to_string(board.reading_line) + ": " +
           board.reading_text;
}

void board_message(Simulator& sim, const std::string& text)
{
    if (sim.board.reading_file.empty()) {
        sim.host.show_message(text);
        return;
    }
    // Only messages that arise while a file is read are counted as definition errors.
    ++sim.board.definition_errors;
    sim.host.show_message(board_file_position(sim) + "\n" + text);
}

void apply_board_line(Simulator& sim, std::string_view text, bool& in_block_comment)
{
    const std::string line = strip_board_comments(text, in_block_comment);
    if (line.empty()) return;
    ArgSplit split = split_call(line);
    const std::string name = trim(split.head);
    for (const BoardKeyword& entry : board_keywords()) {
        // Matching is by prefix; the trimmed rest of the name after the keyword goes to the action
        // along with the call's arguments.
        if (!name.starts_with(entry.keyword)) continue;
        BoardCommand command{sim, trim(std::string_view(name).substr(entry.keyword.size())),
                             std::move(split.args)};
        // An action that returns false is reported as bad syntax with the stripped line.
        if (!entry.action(command)) board_message(sim, "Sketch Error - bad syntax for " + line);
        return;  // no keyword begins another, so one at most applies
    }
}

void apply_board_line(Simulator& sim, std::string_view text)
{
    bool in_block_comment = false;
    apply_board_line(sim, text, in_block_comment);
}

void apply_board_definition(Simulator& sim, const BoardDefinition& lines)
{
    bool in_block_comment = false;
    for (const std::string& line : lines) apply_board_line(sim, line, in_block_comment);
}

}  // namespace pinwright
