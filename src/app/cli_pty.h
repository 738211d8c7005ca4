#pragma once
// The sketch's Serial on a pseudo-terminal: a host program opens the
// terminal's path and talks to the sketch as to a board on a USB port.

#include <cstdint>
#include <string>

namespace pinwright::cli {

class PtyLink {
public:
    PtyLink() = default;
    ~PtyLink();
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    // Opens a pseudo-terminal in raw mode (bytes pass unchanged both ways).
    // False with a reason in `problem` when the system has none to give.
    bool open(std::string& problem);
    const std::string& path() const { return path_; }

    // Sends one byte; waits a second at most for a reader to make room.
    void send(unsigned char byte);
    // Every byte that has arrived; none is waited for.
    std::string receive();
    // Bytes dropped because nobody read them.
    std::int64_t dropped() const { return dropped_; }

private:
    int master_ = -1;
    int slave_ = -1;  // held open so the terminal lives until the run ends
    std::string path_;
    std::int64_t dropped_ = 0;
};

}  // namespace pinwright::cli
