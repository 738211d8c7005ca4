// Rows of the Call Stack and View Subroutines windows.

#include "engine/call_stack_view.h"

#include "engine/simulator.h"

#include <algorithm>
#include <cstdio>

namespace pinwright {

namespace {

// Builds the plain rows for the Call Stack and View Subroutines windows from the simulator's
// block, call and subroutine records. call_stack_rows walks levels from 0 up to the lesser of the
// current block level and kCallStackRows, pairing each level's kind name and start place with the
// call entered one level up. subroutine_rows numbers each subroutine table entry from 1.
constexpr std::array<std::string_view, 7> kKindNames = {"?", "if or else", "subroutine", "while", "for",
                                                        "do while", "switch"};

std::string line_text(const Simulator& sim, int tab, int line)
{
    // An out-of-range tab falls back to tab 1; an out-of-range line gives empty text.
    if (tab < 1 || tab > kMaxTabs) tab = 1;
    const auto& lines = sim.lines.tabs[tab].lines;
    if (line < 0 || line >= static_cast<int>(lines.size())) return {};
    return lines[line];
}

std::string place_of(const Simulator& sim, int level)
{
    const int line = sim.blocks.BlockStartLine[level];
    const int tab = sim.blocks.BlockTab[level];
    const std::string text = line_text(sim, tab, line);
    if (sim.lines.ViewLineNumbers) return text;
    char place[32];
    // The place prefix: tab 2 and line index 9 give "T2/10 ", tab 1 gives "10 ".
    if (tab > 1) std::snprintf(place, sizeof place, "T%d/%d ", tab, line + 1);
    else std::snprintf(place, sizeof place, "%d ", line + 1);
    return place + text;
}

}  // namespace

std::string_view block_kind_name(int kind)
{
    // Kind 0 ("?") and unknown kinds give an empty name, so the Type column stays blank.
    if (kind <= 0 || kind >= static_cast<int>(kKindNames.size())) return {};
    return kKindNames[kind];
}

std::vector<CallStackRow> call_stack_rows(const Simulator& sim)
{
    std::vector<CallStackRow> rows;
    const int levels = std::min(sim.blocks.BlockLevel, kCallStackRows);
    for (int level = 0; level < levels; ++level) {
        CallStackRow row;
        row.level = level;
        row.called = sim.calls.MethodContext[level + 1];
        row.kind = std::string(block_kind_name(sim.blocks.BlockKind[level]));
        row.called_from = place_of(sim, level);
        rows.push_back(std::move(row));
    }
    return rows;
}

const std::string& completed_call_line(const Simulator& sim) { return sim.calls.CompletedLine; }

std::vector<SubroutineRow> subroutine_rows(const Simulator& sim)
{
    std::vector<SubroutineRow> rows;
    const auto& table = sim.subroutines;
    for (int number = 0; number < table.count(); ++number) {
        const Subroutine& function = table.entry(number);
        char line[16];
        // Zero-padded to four digits: line index 6 gives "0007".
        std::snprintf(line, sizeof line, "%.4d", function.line + 1);
        rows.push_back({std::to_string(number + 1), function.name, std::to_string(function.parameter_count), line,
                        std::to_string(function.tab)});
    }
    return rows;
}

}  // namespace pinwright
