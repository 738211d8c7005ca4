// Entering and leaving block levels, with the variable scope of each level.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

#include <cstdio>

namespace pinwright {

bool raise_level(Simulator& sim)
{
    auto& blocks = sim.blocks;
    if (blocks.BlockLevel >= kMaxBlockLevel) {
        char message[64];
        // The level stays unchanged, and callers check the false result.
        std::snprintf(message, sizeof message, "Maximum loop level of %d reached ", kMaxBlockLevel);
        report_error(sim, message);
        return false;
    }
    ++blocks.BlockLevel;
    blocks.Deferred[blocks.BlockLevel] = DeferredStatements{};
    // Counts are saved on entering the new level, so leaving it cuts back to what existed before.
    save_level_counts(sim, blocks.BlockLevel);
    return true;
}

void leave_level(Simulator& sim)
{
    auto& blocks = sim.blocks;
    if (blocks.BlockLevel <= 0) return;
    // Counts are restored before the decrement, because they were saved under the level being
    // left.
    restore_level_counts(sim, blocks.BlockLevel);
    blocks.Deferred[blocks.BlockLevel] = DeferredStatements{};  // what was kept there belonged to the block
    --blocks.BlockLevel;
}

bool valid_level(int level) { return level >= 0 && level < kLevelCount; }

std::string text_after(std::string_view text, std::string_view token)
{
    const auto at = text.find(token);
    if (at == std::string_view::npos) return {};
    return trim(text.substr(at + token.size()));
}

std::string bracketed_part(std::string_view text)
{
    const auto open = text.find('(');
    if (open == std::string_view::npos) return {};
    const std::string_view from_open = text.substr(open);
    const int close = match_paren(from_open);  // 1-based, length + 1 when unmatched
    // For example, "(a) ;" gives close 3, an inner length of 1 and "a". An unmatched "(ab" gives
    // close 4 and "ab".
    const auto inner_length = static_cast<std::size_t>(close > 1 ? close - 2 : 0);
    return trim(from_open.substr(1, inner_length));
}

bool is_true(const Simulator& sim, std::int64_t value)
{
    const int type = sim.registers.ResultType;
    // For these two result types a zero integer view defers to FloatResult, so a value of 0.5
    // counts as true.
    if ((type == 6 || type == 8) && value == 0) return sim.registers.FloatResult != 0.0;
    return value != 0;
}

// Gives -1 for an empty program.
int last_line(const Simulator& sim) { return sim.lines.line_count() - 1; }

void save_for_scope(Simulator& sim, int level)
{
    if (!valid_level(level)) return;
    auto& mark = sim.blocks.ForScope[level];
    mark.counts = sim.variables.scope_counts();
    // This is kept apart from the level counts; taken lets restore_for_scope act only once for
    // each save.
    mark.taken = true;
}

void restore_for_scope(Simulator& sim, int level)
{
    if (!valid_level(level)) return;
    auto& mark = sim.blocks.ForScope[level];
    if (!mark.taken) return;
    // The range pass is closed first, and then the scoped rows are cut back to the counts saved
    // for the loop.
    close_range_pass(sim, level);
    sim.variables.cut_back(mark.counts);
    mark.taken = false;
}

}  // namespace pinwright
