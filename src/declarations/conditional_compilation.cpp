// #ifdef, #ifndef, #if, #else, #elif and #endif. A taken branch runs line by
// line as usual; a branch not taken is skipped by moving the current line.

#include "declarations/preprocessor.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "source/program_lines.h"

#include <algorithm>

namespace pinwright {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// One level deeper; false (reported) when CondTaken has no room for it.
bool raise_cond_level(Simulator& sim)
{
    auto& pp = sim.preprocessor;
    // The level tops out at kCondLevels - 1, the same bound that taken_here clamps to.
    if (pp.CondLevel >= kCondLevels - 1) {
        report_error(sim, "Sketch Error - conditionals nested more than " + std::to_string(kCondLevels - 1) +
                              " deep");
        return false;
    }
    ++pp.CondLevel;
    return true;
}

void lower_cond_level(Simulator& sim)
{
    sim.preprocessor.CondLevel = std::max(0, sim.preprocessor.CondLevel - 1);
}

int& taken_here(Simulator& sim)
{
    auto& pp = sim.preprocessor;
    // Returns the current level's flag by reference; the clamp and resize let any level in range
    // be used, and new slots start at 0.
    pp.CondLevel = std::clamp(pp.CondLevel, 0, kCondLevels - 1);
    const auto level = static_cast<std::size_t>(pp.CondLevel);
    if (pp.CondTaken.size() <= level) pp.CondTaken.resize(level + 1, 0);
    return pp.CondTaken[level];
}

// Enter the branch when the condition holds, otherwise skip it.
void take_or_skip(Simulator& sim, bool condition)
{
    if (!condition) {
        skip_conditional(sim);
        return;
    }
    // The flag is set on the directive's own level before going one deeper, where #else and #elif
    // read it back after lowering.
    taken_here(sim) = 1;
    raise_cond_level(sim);
}

// The name an #ifdef tests; for "X(...)" its first argument.
std::string tested_name(Simulator& sim, std::string_view text)
{
    const std::string joined = trim(join_continuation(sim, text));
    // With no bracket the whole joined text is the name; with one, the name is the first argument,
    // or empty when there are none, which is_known counts as undefined.
    if (joined.find('(') == std::string::npos) return joined;
    const ArgSplit call = split_call(joined);
    return call.count > 0 ? call.args.front() : std::string();
}

bool is_known(Simulator& sim, std::string_view name)
{
    sim.registers.ValueFound = 0;
    if (!name.empty()) find_var(sim, name);
    return sim.registers.ValueFound != 0;
}

bool starts_conditional(std::string_view line)
{
    for (std::string_view word : {"#ifdef", "#ifndef", "#if ", "# if ", "#  if "})
        if (line.starts_with(word)) return true;
    return false;
}

bool is_directive_with(std::string_view line, std::string_view word)
{
    return line.starts_with("#" + std::string(word)) || (line.starts_with('#') && contains(line, word));
}

}  // namespace

void ifdef_directive(Simulator& sim, std::string_view text)
{
    const std::string name = tested_name(sim, text);
    take_or_skip(sim, is_known(sim, name));
}

void ifndef_directive(Simulator& sim, std::string_view text)
{
    const std::string name = tested_name(sim, text);
    take_or_skip(sim, !is_known(sim, name));
}

void if_directive(Simulator& sim, std::string_view text)
{
    const std::string condition = trim(join_continuation(sim, text));
    // A predefined name is tried first; only if ValueFound stays 0 is the text evaluated as an
    // expression, and any nonzero value takes the branch.
    sim.registers.ValueFound = 0;
    std::int64_t value = predefined_value(sim, condition);
    if (sim.registers.ValueFound == 0) value = evaluate_argument(sim, condition);
    take_or_skip(sim, value != 0);
}

void else_directive(Simulator& sim, std::string_view)
{
    lower_cond_level(sim);
    // After lowering to the #if's level, a flag of 1 means an earlier branch ran, so this one is
    // skipped.
    if (taken_here(sim) == 1) {
        skip_conditional(sim);
        return;
    }
    // The else branch is open until its #endif closes it, as a taken #if branch is.
    raise_cond_level(sim);
}

void elif_directive(Simulator& sim, std::string_view text)
{
    lower_cond_level(sim);
    // An untaken chain tests this condition like a fresh #if at the same level; a taken one skips
    // to the end.
    if (taken_here(sim) == 0)
        if_directive(sim, text);
    else
        skip_conditional(sim);
}

void endif_directive(Simulator& sim, std::string_view)
{
    lower_cond_level(sim);
    taken_here(sim) = 0;
}

void skip_conditional(Simulator& sim)
{
    auto& pp = sim.preprocessor;
    auto& lines = sim.lines;
    const std::string start_text = get_line(sim);
    // Example: an #if at level 2 gives home 3; a nested #if goes to 4 and its #endif back to 3,
    // which does not end the scan; the matching #endif lowers to 2, below home, and ends it.
    raise_cond_level(sim);
    const int home = pp.CondLevel;
    std::string current = start_text;
    while (true) {
        if (contains(current, "#endif") && pp.CondLevel < home) {
            taken_here(sim) = 0;
            return;
        }
        // Stops at the last program line, reporting the start line, when no matching #endif is
        // found.
        if (lines.CurrentLine >= lines.line_count() - 1) {
            report_error(sim, "Error in finding endif  " + start_text);
            return;
        }
        ++lines.CurrentLine;
        current = get_line(sim);
        if (current.empty()) continue;
        if (const auto at = current.find("#errorzzz"); at != std::string::npos) {
            report_error(sim, trim(std::string_view(current).substr(at + 9)));
            return;
        }
        if (starts_conditional(current)) {
            raise_cond_level(sim);
        } else if (is_directive_with(current, "else") || is_directive_with(current, "elif")) {
            // An #else or #elif at home belongs to this conditional; the level is left at home for
            // else_directive or elif_directive to lower.
            if (pp.CondLevel == home) {
                pp.ReprocessLine = 1;
                return;
            }
        } else if (is_directive_with(current, "endif")) {
            lower_cond_level(sim);
            // Set to the bare marker so the check at the loop top matches even for spellings such
            // as "# endif".
            current = "#endif";
        }
    }
}

void warning_directive(Simulator& sim, std::string_view text)
{
    // Cleared so that empty text gives the prefix alone; otherwise the message is whatever
    // evaluate_argument leaves in TextResult.
    sim.registers.TextResult.clear();
    if (!trim(text).empty()) evaluate_argument(sim, text);
    report_error(sim, "Warning: " + sim.registers.TextResult + " ");
}

void error_directive(Simulator& sim, std::string_view text)
{
    sim.registers.TextResult.clear();
    if (!trim(text).empty()) evaluate_argument(sim, text);
    report_error(sim, "Error: " + sim.registers.TextResult);
}

}  // namespace pinwright
