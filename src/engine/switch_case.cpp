// switch: the lines of the block are scanned for the case whose label equals
// the value; execution then goes on from that line and falls through the
// following cases until a break.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

// The line holds "case <label>:" once or more ("case 4: case 6: return
// 30;"), then perhaps a statement; true when one of its labels has the
// value. The statement is what follows the last label.
bool case_matches(Simulator& sim, const std::string& line, std::int64_t value, std::string& statement)
{
    std::string rest = trim(line);
    bool matched = false;
    while (starts_with_word(rest, "case")) {
        // The label's own colon, not one of a "State::IDLE" name.
        auto colon = rest.find(':', 4);
        while (colon != std::string::npos && colon + 1 < rest.size() && rest[colon + 1] == ':')
            colon = rest.find(':', colon + 2);
        if (colon == std::string::npos) return false;
        const std::string label = trim(std::string_view(rest).substr(4, colon - 4));
        if (label.empty()) return false;
        if (!matched) matched = evaluate_argument(sim, label) == value;
        rest = trim(std::string_view(rest).substr(colon + 1));
    }
    statement = rest;
    return matched;
}

}  // namespace

std::int64_t switch_statement(Simulator& sim, std::string_view text)
{
    auto& blocks = sim.blocks;
    const int level = blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    blocks.BlockKind[level] = kSwitchBlock;
    blocks.BlockStartLine[level] = sim.lines.CurrentLine;
    if (!raise_level(sim)) return 0;
    const std::int64_t value = evaluate_argument(sim, bracketed_part(text));
    if (!contains(text, "{")) {
        if (sim.lines.CurrentLine < last_line(sim)) next_line(sim);
        const std::string line = get_line(sim);
        if (!contains(line, "{")) {
            report_error(sim, "Sketch Error - Error - no opening bracket for switch {" + line);
            return 0;
        }
    }
    // Labels count only at the switch block's own depth, measured before the
    // line's own braces: "case 1: {" and "default: {" open their blocks.
    int depth = 0;
    while (true) {
        const std::string line = get_line(sim);
        std::string statement;
        if (depth == 1 && case_matches(sim, line, value, statement)) {
            if (!statement.empty()) execute_pooled(sim, statement);
            sim.splitter.StatementColumn[blocks.BlockLevel] = 0;
            return 0;
        }
        if (depth == 1 && starts_with_word(trim(line), "default")) {
            // No case matched: the default line runs as a labelled statement.
            blocks.PositionSet = true;
            return 0;
        }
        const bool opened = depth > 0 || contains(line, "{");
        depth = count_braces(line, depth);
        if (opened && depth <= 0) {
            // No case and no default: the position rests on the closing brace.
            blocks.PositionSet = true;
            return 0;
        }
        if (sim.lines.CurrentLine >= last_line(sim)) {
            report_error(sim, "Sketch Error - missing end bracket for Line " +
                                  std::to_string(blocks.BlockStartLine[level] + 1) + ": switch");
            return 0;
        }
        next_line(sim);
    }
}

}  // namespace pinwright
