/*
 * Loads a schedule of "TIME,COMMAND" lines from a file and runs each command once the simulated
 * clock reaches its time. Loading replaces the whole schedule and evaluates every time once, when
 * the file is read. The step calls run_due_stimulus first, and each call runs at most the one
 * entry at the position. Entries run in file order and are not sorted, so an entry with a later
 * time holds back the entries after it.
 */
#include "engine/stimulus_schedule.h"

#include "engine/breakpoints.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "source/comment_stripper.h"
#include "source/file_text.h"
#include "source/string_pool.h"

#include <filesystem>

namespace pinwright {

namespace {

// A relative name is joined to the sketch folder; an absolute name, or a sketch with no folder,
// goes through sim.resolve_path instead.
std::string stimulus_path(const Simulator& sim, const std::string& name)
{
    const std::filesystem::path path(name);
    if (path.is_absolute() || sim.lines.SketchFolder.empty()) return sim.resolve_path(name);
    return (std::filesystem::path(sim.lines.SketchFolder) / path).string();
}

}  // namespace

bool load_stimulus_file(Simulator& sim, const std::string& name)
{
    const std::string path = stimulus_path(sim, name);
    const auto lines = std::filesystem::is_regular_file(path) ? read_source_lines(path) : std::nullopt;
    if (!lines) {
        report_error(sim, "Sketch Error - Could not find Stimulus file: " + name);
        return false;
    }
    StimulusSchedule& schedule = sim.stimulus;
    schedule = StimulusSchedule{};
    schedule.file = name;
    for (const std::string& line : *lines) {
        const auto comma = line.find(',');
        // A line with no comma, or with only spaces after the comma, is skipped and does not count
        // toward the limit: "500," adds nothing.
        if (comma == std::string::npos || trim(std::string_view(line).substr(comma + 1)).empty()) continue;
        // The check comes before the push, so exactly kStimulusEntries entries are kept and only
        // the first line past them is reported.
        if (static_cast<int>(schedule.entries.size()) == kStimulusEntries) {
            report_error(sim, "Sketch Error - Stimulus file " + name + " has more than " +
                                  std::to_string(kStimulusEntries) + " entries; the rest are ignored");
            break;
        }
        const std::int64_t time = evaluate_argument(sim, line.substr(0, comma));
        schedule.entries.push_back({time, line.substr(comma + 1)});
    }
    // An empty file leaves nothing due.
    schedule.position = schedule.entries.empty() ? -1 : 0;
    return true;
}

void clear_stimulus(Simulator& sim) { sim.stimulus.position = -1; }

bool run_due_stimulus(Simulator& sim)
{
    StimulusSchedule& schedule = sim.stimulus;
    if (schedule.position < 0) return false;
    // The position stays in range because it is set to -1 as soon as it passes the last entry.
    const StimulusEntry& entry = schedule.entries[static_cast<std::size_t>(schedule.position)];
    if (sim.run.SimMicros < entry.time) return false;
    // Moved on first: the command may load another schedule.
    const std::string command = entry.command;
    ++schedule.position;
    if (schedule.position >= static_cast<int>(schedule.entries.size())) schedule.position = -1;
    const bool in_comment = sim.InBlockComment;
    sim.InBlockComment = false;
    std::string statement = strip_comments(sim, command);
    sim.InBlockComment = in_comment;
    if (statement.ends_with(';')) statement.pop_back();
    if (!trim(statement).empty()) execute_pooled(sim, statement);
    // Reached only when an entry was due, even if its command was empty.
    return check_breakpoints(sim);
}

}  // namespace pinwright
