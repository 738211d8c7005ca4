#pragma once
// The headless runner's standard output: the bytes Serial sends, as they are
// sent, or with "--panes" the lines of every used pane, prefixed by its
// caption. A completed line reaches the output within a few thousand steps,
// so a killed run keeps it; a burst of lines goes out in one write.

#include <cstdio>
#include <string>
#include <vector>

namespace pinwright {
class Simulator;
}

namespace pinwright::cli {

// Serial's byte stream: CR LF is written as LF unless `raw`; every other
// byte as sent.
class SerialStream {
public:
    SerialStream(bool raw, std::FILE* out);

    void put(unsigned char byte);
    // Called after every step: flushes a line held back for a burst.
    void after_step()
    {
        if (quiet_steps_ < kFlushSteps) ++quiet_steps_;
        if (line_waiting_ && quiet_steps_ >= kFlushSteps) flush();
    }
    // Writes a CR still held back and flushes.
    void finish();

private:
    // A line ended this many steps after the last write goes out at once;
    // lines ended sooner wait until then, one write for them all.
    static constexpr int kFlushSteps = 4096;

    void flush();

    bool raw_;
    std::FILE* out_;
    bool held_return_ = false;  // a CR waiting to see whether LF follows
    bool line_waiting_ = false;
    int quiet_steps_ = kFlushSteps;  // steps since the last write, up to kFlushSteps
};

class PaneOutput {
public:
    PaneOutput(const Simulator& sim, std::FILE* out);

    // Prints the lines completed since the last call and flushes them.
    void flush_complete_lines();
    // Prints the unfinished last lines at the end of the run.
    void finish();

private:
    bool follows(int index) const;
    void print_line(int index, const std::string& line);

    const Simulator& sim_;
    std::FILE* out_;
    std::vector<std::size_t> printed_;  // per pane: lines already printed, dropped ones included
};

}  // namespace pinwright::cli
