#pragma once
// The headless runner's standard output: the lines of the pane Serial writes
// to (or of every used pane), each printed as soon as it is complete.

#include <cstdio>
#include <string>
#include <vector>

namespace pinwright {
class Simulator;
}

namespace pinwright::cli {

class PaneOutput {
public:
    PaneOutput(const Simulator& sim, bool all_panes, std::FILE* out);

    // Prints the lines completed since the last call and flushes them.
    void flush_complete_lines();
    // Prints the unfinished last lines at the end of the run.
    void finish();

private:
    bool follows(int index) const;
    void print_line(int index, const std::string& line);

    const Simulator& sim_;
    bool all_panes_;
    std::FILE* out_;
    std::vector<std::size_t> printed_;  // per pane: lines already printed
};

}  // namespace pinwright::cli
