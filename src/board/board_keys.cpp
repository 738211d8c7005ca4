/*
 * Maps board names to boards for the command line and for scripts. Each name in the table carries
 * one flag per source, and find_key compares lower-cased names against entries allowed for that
 * source. The apply functions select the found board. The command-line form falls back to
 * reloading the checked Other board, and the script form falls back to reading a ".txt" definition
 * file.
 */
#include "board/board_keys.h"

#include "board/board_files.h"
#include "board/board_selection.h"
#include "engine/simulator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace pinwright {

namespace {

struct BoardKey {
    std::string_view key;
    BoardKind kind;
    bool command_line;  // taken after "-b="
    bool script;        // taken by simulate( and the unit test
};

// The same board can have different names per source. "screwterminal" is accepted only on the
// command line and "screw_terminal" only in scripts, while papilio, uno32 and yun are script-only.
constexpr std::array<BoardKey, 15> kBoardKeys = {{
    {"uno", BoardKind::Uno, true, true},
    {"due", BoardKind::Due, true, true},
    {"esplora", BoardKind::Esplora, true, true},
    {"leonardo", BoardKind::Leonardo, true, true},
    {"lilypad", BoardKind::LilyPad, true, true},
    {"mega", BoardKind::Mega, true, true},
    {"mega75", BoardKind::Mega75, true, true},
    {"nano", BoardKind::Nano, true, true},
    {"lcd", BoardKind::ShieldLcd, true, true},
    {"lcd8", BoardKind::ShieldLcd8, true, true},
    {"screwterminal", BoardKind::ShieldTerminal, true, false},
    {"screw_terminal", BoardKind::ShieldTerminal, false, true},
    {"papilio", BoardKind::Papilio, false, true},
    {"uno32", BoardKind::Uno32, false, true},
    {"yun", BoardKind::Yun, false, true},
}};

std::optional<BoardKind> find_key(std::string_view key, bool command_line)
{
    const std::string lower = lower_case(key);
    for (const BoardKey& entry : kBoardKeys)
        if (entry.key == lower && (command_line ? entry.command_line : entry.script)) return entry.kind;
    return std::nullopt;
}

}  // namespace

std::string lower_case(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<BoardKind> command_line_board(std::string_view key) { return find_key(key, true); }

std::optional<BoardKind> script_board(std::string_view key) { return find_key(key, false); }

void apply_command_line_board(Simulator& sim, std::string_view key)
{
    if (const auto kind = command_line_board(key)) {
        select_board(sim, *kind);
        return;
    }
    // An unknown key reselects the Other board's picture only when Other is the current board and
    // its entry is checked; otherwise nothing changes.
    if (sim.board.kind == BoardKind::Other && sim.board.entry_checked)
        select_other_board(sim, sim.board.OtherPicturePath);
}

bool apply_script_board(Simulator& sim, std::string_view name)
{
    if (const auto kind = script_board(name)) {
        select_board(sim, *kind);
        return true;
    }
    // ".txt" may appear anywhere in the name, compared lower-cased. The file is then loaded under
    // the name as written, and the window is refreshed.
    if (lower_case(name).find(".txt") == std::string::npos) return false;
    load_setup_file(sim, std::string(name));
    sim.host.refresh();
    return true;
}

}  // namespace pinwright
