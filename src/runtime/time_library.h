#pragma once
// The Time library: a clock of whole seconds since 1970-01-01 00:00 (local
// time, no zone) that the sketch reads broken down into hour .. year. It runs
// with the simulated clock from the time the host gives at reset.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// 2000-01-01 00:00:00, where a run without a clock of its own starts.
constexpr std::int64_t kDefaultClockStart = 946684800;

struct SketchTime {
    std::int64_t base = kDefaultClockStart;  // the library's time at SimMicros 0
};

// The reset's part: the time the host gives.
void reset_sketch_time(Simulator& sim);

// The library's time now.
std::int64_t sketch_now(const Simulator& sim);

// `text` is what follows the name: "()" or "(t)" for the queries.
std::int64_t builtin_hour(Simulator& sim, std::string_view text);
std::int64_t builtin_minute(Simulator& sim, std::string_view text);
std::int64_t builtin_second(Simulator& sim, std::string_view text);
std::int64_t builtin_day(Simulator& sim, std::string_view text);
std::int64_t builtin_weekday(Simulator& sim, std::string_view text);
std::int64_t builtin_month(Simulator& sim, std::string_view text);
std::int64_t builtin_year(Simulator& sim, std::string_view text);
std::int64_t builtin_hourFormat12(Simulator& sim, std::string_view text);
std::int64_t builtin_isAM(Simulator& sim, std::string_view text);
std::int64_t builtin_isPM(Simulator& sim, std::string_view text);
std::int64_t builtin_now(Simulator& sim, std::string_view text);
std::int64_t builtin_setTime(Simulator& sim, std::string_view text);
std::int64_t builtin_adjustTime(Simulator& sim, std::string_view text);
std::int64_t builtin_setSyncProvider(Simulator& sim, std::string_view text);

}  // namespace pinwright
