#pragma once
// The headless runner's standard output: the bytes Serial sends, as they are
// sent, or with "--panes" the lines of every used pane, prefixed by its
// caption. Each completed line is flushed at once, so a killed run keeps it.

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
    // Writes a CR still held back and flushes.
    void finish();

private:
    bool raw_;
    std::FILE* out_;
    bool held_return_ = false;  // a CR waiting to see whether LF follows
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
