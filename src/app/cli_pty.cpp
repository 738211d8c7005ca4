/*
 * Gives the sketch's Serial a pseudo-terminal. open creates a nonblocking master and keeps the
 * slave open in raw mode. send writes to the master one byte at a time, receive drains whatever a
 * host program has written, and the destructor closes both ends. open must succeed before send or
 * receive are used.
 */
#include "app/cli_pty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace pinwright::cli {

namespace {

// How long send waits for room before it drops a byte.
constexpr int kSendWaitMs = 1000;

}  // namespace

PtyLink::~PtyLink()
{
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

bool PtyLink::open(std::string& problem)
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // On a failure part way through, descriptors already opened stay in the members, and the
    // destructor closes them.
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        problem = std::strerror(errno);
        return false;
    }
    path_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    termios mode{};
    if (slave_ < 0 || ::tcgetattr(slave_, &mode) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    // No echo, no line editing, no CR/LF translation.
    ::cfmakeraw(&mode);
    if (::tcsetattr(slave_, TCSANOW, &mode) != 0) {
        problem = std::strerror(errno);
        return false;
    }
    return true;
}

void PtyLink::send(unsigned char byte)
{
    for (;;) {
        const ssize_t written = ::write(master_, &byte, 1);
        if (written == 1) return;
        // An interrupted write is retried. A full buffer waits up to kSendWaitMs for POLLOUT and
        // then retries. A timeout, a poll error or any other write failure drops the byte and
        // counts it.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EAGAIN) {
            pollfd wait{master_, POLLOUT, 0};
            if (::poll(&wait, 1, kSendWaitMs) > 0) continue;
        }
        ++dropped_;
        return;
    }
}

std::string PtyLink::receive()
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        // The master is nonblocking, so reading stops with an EAGAIN error once nothing more is
        // pending; a return of 0 also ends it, and only EINTR retries.
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return bytes;
    }
}

}  // namespace pinwright::cli
