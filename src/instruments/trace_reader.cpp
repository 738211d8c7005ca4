/*
 * Parses trace lines of the form time with "us", line number, hex pin levels, then statement text,
 * into TraceContents. TraceReader keeps the previous raw time and an offset so that times never
 * fall across sketch resets, which lets record_at binary-search the records. read_trace and
 * read_trace_file feed lines in order, and pin_changes and record_at read the finished contents.
 */
#include "instruments/trace_reader.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace pinwright {

namespace {

// Every byte up to space counts as blank, which also strips the CR left on lines of a file read in
// binary mode.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// The text up to the next comma, which is taken off `rest`.
std::string_view next_field(std::string_view& rest)
{
    const std::size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    // Without a comma the whole rest is the field and rest becomes empty, so any later fields read
    // as empty.
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return trimmed(field);
}

int hex_digit_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digit k holds pins 4k..4k+3, lowest bit first, and parsing stops at the first non-hex character.
// Example: "A3" sets pins 1, 3, 4 and 5 and widens pin_count to 8. Pins past 96 are dropped.
PinLevels read_levels(std::string_view digits, int& pin_count)
{
    PinLevels levels;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const int digit = hex_digit_value(digits[k]);
        if (digit < 0) break;
        pin_count = std::max(pin_count, std::min(kTracePins, 4 * static_cast<int>(k + 1)));
        for (int bit = 0; bit < 4; ++bit) {
            const std::size_t pin = 4 * k + static_cast<std::size_t>(bit);
            if (pin < levels.size() && (digit >> bit & 1)) levels.set(pin);
        }
    }
    return levels;
}

}  // namespace

void TraceReader::add_line(std::string_view line)
{
    // Blank lines count neither as records nor toward the limit.
    if (trimmed(line).empty()) return;
    if (contents_.records.size() >= limit_) {
        contents_.cut_short = true;
        return;
    }
    std::string_view rest = line;
    const std::string_view time_field = next_field(rest);
    TraceRecord record;
    const std::int64_t previous_time = contents_.records.empty() ? 0 : contents_.records.back().time;
    // A time field that is missing or malformed keeps the previous record's time.
    record.time = previous_time;
    if (time_field.ends_with("us")) {
        std::int64_t raw = 0;
        const std::string_view digits = time_field.substr(0, time_field.size() - 2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), raw);
        if (error == std::errc() && end == digits.data() + digits.size() && raw >= 0) {
            // Example: raw times 500, 900, then 100 give 500, 900 and 1000. previous_raw_ starts
            // at -1, so the first time is never taken as a reset.
            if (raw < previous_raw_) offset_ = previous_time;
            previous_raw_ = raw;
            record.time = offset_ + raw;
        }
    }
    const std::string_view line_field = next_field(rest);
    // A line field that does not parse leaves line at 0.
    std::from_chars(line_field.data(), line_field.data() + line_field.size(), record.line);
    record.levels = read_levels(next_field(rest), contents_.pin_count);
    // Everything after the third comma, commas included.
    record.text = std::string(trimmed(rest));
    contents_.largest_time = std::max(contents_.largest_time, record.time);
    contents_.records.push_back(std::move(record));
}

TraceContents read_trace(std::istream& in, std::size_t limit)
{
    TraceReader reader(limit);
    std::string line;
    while (std::getline(in, line)) reader.add_line(line);
    // The reader is local, so its contents can be moved out.
    return std::move(reader.contents());
}

TraceContents read_trace_file(const std::string& path, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives empty contents with cut_short false.
    if (!in) return {};
    return read_trace(in, limit);
}

std::string trace_limit_notice(std::size_t limit)
{
    return "Trace longer than " + std::to_string(limit) + " records: the rest is not shown";
}

std::vector<LevelChange> pin_changes(const TraceContents& trace, int pin)
{
    std::vector<LevelChange> changes;
    if (pin < 0 || pin >= kTracePins) return changes;
    for (const TraceRecord& record : trace.records) {
        const bool high = record.levels.test(static_cast<std::size_t>(pin));
        // Example: high at 0 and 10, then low at 20, gives {0, high} and {20, low}.
        if (changes.empty() || changes.back().high != high) changes.push_back({record.time, high});
    }
    return changes;
}

std::size_t record_at(const TraceContents& trace, std::int64_t time)
{
    const auto& records = trace.records;
    // upper_bound needs sorted times, and record times never decrease because add_line only adds
    // to the offset or repeats the previous time. Example: times 0, 10, 20 with time 15 give index
    // 1, and time 20 gives 2.
    const auto after = std::upper_bound(records.begin(), records.end(), time,
                                        [](std::int64_t t, const TraceRecord& record) { return t < record.time; });
    // Before the first record, or with no records, index 0 is returned.
    if (after == records.begin()) return 0;
    return static_cast<std::size_t>(after - records.begin()) - 1;
}

}  // namespace pinwright
