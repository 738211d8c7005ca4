#pragma once
// Statements a stimulus file schedules at given simulated times.

#include <cstdint>
#include <string>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kStimulusEntries = 2000;

struct StimulusEntry {
    std::int64_t time = 0;  // SimMicros at which the command runs
    std::string command;
};

struct StimulusSchedule {
    std::vector<StimulusEntry> entries;
    int position = -1;  // the entry due next; -1 when nothing is scheduled
    std::string file;   // the file the entries came from
};

// Reads "TIME,COMMAND" lines (TIME an expression in microseconds) of the file
// named relative to the sketch's folder, replacing the schedule. A line
// without a command is skipped; entries past kStimulusEntries are reported
// and dropped. False, with the error reported, when the file is missing.
bool load_stimulus_file(Simulator& sim, const std::string& name);

// The reset's part: nothing is scheduled.
void clear_stimulus(Simulator& sim);

// Runs the entry due at the current SimMicros, if any, then the breakpoint
// check. True when that check stopped the run: the step goes no further.
bool run_due_stimulus(Simulator& sim);

}  // namespace pinwright
