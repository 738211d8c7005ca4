#pragma once
// Reading the trace file back: one record per executed line, with its time,
// line number, statement and the levels of every pin, for the logic analyzer
// and the VCD export.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

// Pins 0..96: the widest levels field any board writes.
constexpr int kTracePins = 97;
// Records held at most; the rest of a longer file is left out with a notice.
constexpr std::size_t kTraceRecordLimit = 1'000'000;

using PinLevels = std::bitset<kTracePins>;

struct TraceRecord {
    std::int64_t time = 0;  // microseconds; keeps counting across resets of the sketch
    int line = 0;           // sketch line number as written
    PinLevels levels;
    std::string text;       // the statement and any records appended to it
};

struct TraceContents {
    std::vector<TraceRecord> records;
    std::int64_t largest_time = 0;
    int pin_count = 0;       // pins the widest levels field covers
    bool cut_short = false;  // the file held more than the record limit
};

// Adds records line by line. A time smaller than the one before means the
// sketch was reset: its times then continue from where the last run stood.
class TraceReader {
public:
    explicit TraceReader(std::size_t limit = kTraceRecordLimit) : limit_(limit) {}
    void add_line(std::string_view line);
    TraceContents& contents() { return contents_; }

private:
    std::size_t limit_;
    TraceContents contents_;
    std::int64_t previous_raw_ = -1;  // the time as written in the record before
    std::int64_t offset_ = 0;         // time of earlier runs in the file
};

TraceContents read_trace(std::istream& in, std::size_t limit = kTraceRecordLimit);
// A missing or unreadable file reads as no records.
TraceContents read_trace_file(const std::string& path, std::size_t limit = kTraceRecordLimit);

// What the analyzer shows when the file was cut short.
std::string trace_limit_notice(std::size_t limit = kTraceRecordLimit);

// A pin's level as a list of changes: the first record's level at its time,
// then one entry per change.
struct LevelChange {
    std::int64_t time = 0;
    bool high = false;
};
std::vector<LevelChange> pin_changes(const TraceContents& trace, int pin);

// The last record whose time is at or before `time` (0 when none).
std::size_t record_at(const TraceContents& trace, std::int64_t time);

}  // namespace pinwright
