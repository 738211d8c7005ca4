// The Time library's clock and its broken-down fields.

#include "runtime/time_library.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/library_requirements.h"

#include <chrono>

namespace pinwright {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMicrosPerSecond = 1000000;

// A moment split into calendar fields; the defaults are those of time 0, a Thursday, so weekday 5.
struct BrokenTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 5; // 1 Sunday .. 7 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Division that rounds toward minus infinity, so a time before 1970 falls on the earlier day:
// floor_div(-1, 86400) is -1, not 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

BrokenTime break_time(std::int64_t t)
{
    using namespace std::chrono;
    const std::int64_t days = floor_div(t, kSecondsPerDay);
    // Always 0 .. 86399 because the division is floored: t = -1 gives day -1 (1969-12-31) and rest
    // 86399, which is 23:59:59.
    const std::int64_t rest = t - days * kSecondsPerDay;
    const sys_days date{std::chrono::days{days}};
    const year_month_day ymd{date};
    BrokenTime broken;
    broken.year = static_cast<int>(ymd.year());
    broken.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    broken.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // c_encoding counts Sunday as 0, so adding 1 gives 1 Sunday .. 7 Saturday.
    broken.weekday = static_cast<int>(weekday{date}.c_encoding()) + 1;
    broken.hour = static_cast<int>(rest / 3600);
    broken.minute = static_cast<int>(rest / 60 % 60);
    broken.second = static_cast<int>(rest % 60);
    return broken;
}

// The seconds since 1970 of a date and time; months past 12 run into the next years.
std::int64_t make_time(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                       std::int64_t minute, std::int64_t second)
{
    using namespace std::chrono;
    const year_month first{std::chrono::year{static_cast<int>(year)}, January};
    // Adding months to January carries past the year's end: month 13 is the next January and month
    // 0 the previous December.
    const year_month shifted = first + months{month - 1};
    // The day is added as a count of days, so day 32 of January lands on the first of February;
    // year 2000, month 1, day 1 gives day 10957, which is 946684800 seconds.
    const sys_days date = sys_days{shifted / 1} + std::chrono::days{day - 1};
    return static_cast<std::int64_t>(date.time_since_epoch().count()) * kSecondsPerDay + hour * 3600 +
           minute * 60 + second;
}

// The base is chosen so that sketch_now returns t at this simulated moment and counts on from
// there.
void set_now(Simulator& sim, std::int64_t t) { sim.sketch_time.base = t - sim.run.SimMicros / kMicrosPerSecond; }

// The time a query asks about: its argument, or now.
bool query_time(Simulator& sim, std::string_view text, std::int64_t& t)
{
    if (!library_included(sim, RequiredLibrary::Time)) return false;
    const ArgSplit call = split_call(text);
    const bool argument = call.count >= 1 && !trim(call.args[0]).empty();
    // An argument is read as an unsigned 32-bit time; "()" or an empty argument asks about now.
    // Without the Time library nothing is evaluated.
    t = argument ? static_cast<std::int64_t>(static_cast<std::uint32_t>(evaluate_argument(sim, call.args[0])))
                 : sketch_now(sim);
    sim.registers.ResultType = kIntType;
    return true;
}

template <typename Field>
std::int64_t field_query(Simulator& sim, std::string_view text, Field field)
{
    std::int64_t t = 0;
    // Field maps the broken-down time to the one number returned.
    if (!query_time(sim, text, t)) return missing_library_result(RequiredLibrary::Time);
    const std::int64_t value = field(break_time(t));
    sim.registers.ResultType = kIntType;
    return value;
}

}  // namespace

// The host's clock_start sets where the clock stands at SimMicros 0; setTime and adjustTime later
// move this base.
void reset_sketch_time(Simulator& sim) { sim.sketch_time.base = sim.host.clock_start(); }

// Only whole simulated seconds count: with base 946684800 and SimMicros 2500000 the time is
// 946684802.
std::int64_t sketch_now(const Simulator& sim) { return sim.sketch_time.base + sim.run.SimMicros / kMicrosPerSecond; }

std::int64_t builtin_hour(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.hour; });
}

std::int64_t builtin_minute(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.minute; });
}

std::int64_t builtin_second(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.second; });
}

std::int64_t builtin_day(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.day; });
}

std::int64_t builtin_weekday(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.weekday; });
}

std::int64_t builtin_month(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.month; });
}

std::int64_t builtin_year(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.year; });
}

// The hour on a twelve-hour clock: 12, 1 .. 11, 12, 1 .. 11.
std::int64_t builtin_hourFormat12(Simulator& sim, std::string_view text)
{
    // Hour 0 and hour 12 both give 12; hour 13 gives 1.
    return field_query(sim, text, [](const BrokenTime& b) { return b.hour % 12 == 0 ? 12 : b.hour % 12; });
}

std::int64_t builtin_isAM(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.hour < 12 ? 1 : 0; });
}

std::int64_t builtin_isPM(Simulator& sim, std::string_view text)
{
    return field_query(sim, text, [](const BrokenTime& b) { return b.hour < 12 ? 0 : 1; });
}

std::int64_t builtin_now(Simulator& sim, std::string_view text)
{
    std::int64_t t = 0;
    if (!query_time(sim, text, t)) return missing_library_result(RequiredLibrary::Time);
    sim.registers.ResultType = kUnsignedLongType;
    // The time is reduced to 32 bits unsigned, the same width in which query_time reads a given
    // time.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(sketch_now(sim)));
}

std::int64_t builtin_setTime(Simulator& sim, std::string_view text)
{
    if (!library_included(sim, RequiredLibrary::Time)) return missing_library_result(RequiredLibrary::Time);
    const ArgSplit call = split_call(text);
    sim.registers.ResultType = kIntType;
    // One argument is a whole time in seconds, read as unsigned 32 bits.
    if (call.count == 1) {
        set_now(sim, static_cast<std::int64_t>(static_cast<std::uint32_t>(evaluate_argument(sim, call.args[0]))));
        return 0;
    }
    if (call.count != 6) {
        report_error(sim, "Sketch Error - setTime can have either one argument or six arguments!");
        return 0;
    }
    std::int64_t values[6];
    for (int k = 0; k < 6; ++k) values[k] = evaluate_argument(sim, call.args[static_cast<std::size_t>(k)]);
    // hour, minute, second, day, month, year; a two-digit year counts from 2000.
    const std::int64_t year = values[5] < 100 ? values[5] + 2000 : values[5];
    // make_time takes year, month, day, hour, minute, second, so the sketch's order is rearranged
    // here; a year written as 24 becomes 2024.
    set_now(sim, make_time(year, values[4], values[3], values[0], values[1], values[2]));
    return 0;
}

std::int64_t builtin_adjustTime(Simulator& sim, std::string_view text)
{
    if (!library_included(sim, RequiredLibrary::Time)) return missing_library_result(RequiredLibrary::Time);
    const ArgSplit call = split_call(text);
    // Shifts the clock by that many seconds, back when negative; any other argument count is
    // ignored without an error.
    if (call.count == 1) sim.sketch_time.base += evaluate_argument(sim, call.args[0]);
    return 0;
}

std::int64_t builtin_setSyncProvider(Simulator& sim, std::string_view)
{
    // Only the library check is made; the provider given is not used, so the clock keeps running
    // from the simulated time.
    if (!library_included(sim, RequiredLibrary::Time)) return missing_library_result(RequiredLibrary::Time);
    return 0;
}

}  // namespace pinwright
