// The delays and the clock queries: they move and read SimMicros.

#include "runtime/io_builtins.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/text_scanners.h"
#include "runtime/io_internal.h"

#include <algorithm>
#include <limits>

namespace pinwright {

namespace {

constexpr std::int64_t kHalfSecondMicros = 500000;

// The power LED stays lit for the simulated time in tenths of a second, plus 2.
void light_power(Simulator& sim)
{
    const std::int64_t tenths = sim.run.SimMicros / 100000 + 2;
    sim.run.activity_countdown = static_cast<int>(
        std::clamp<std::int64_t>(tenths, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t first_argument(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    return call.count < 1 ? 0 : rounded_argument(sim, call.args[0]);
}

// Milliseconds and microseconds beyond any sketch's reach would overflow the
// clock; they are held at a bound instead (a wider type than the 32-bit wait).
std::int64_t bounded(std::int64_t value, std::int64_t limit)
{
    return std::clamp(value, -limit, limit);
}

}  // namespace

std::int64_t builtin_delay(Simulator& sim, std::string_view text)
{
    const std::int64_t d = bounded(first_argument(sim, text), std::int64_t{1} << 40) * 1000;
    sim.run.SimMicros += d;
    light_power(sim);
    // A running sketch could only wait here for d <= 500 us, which a whole
    // number of milliseconds never is above 0: no real time passes.
    if (sim.run.timer_enabled && d <= 500) return 0;
    sim.run.RunPause = static_cast<int>(std::clamp<std::int64_t>(d / kHalfSecondMicros, 0,
                                                                 std::numeric_limits<int>::max()));
    return 0;
}

std::int64_t builtin_delayMicroseconds(Simulator& sim, std::string_view text)
{
    sim.run.SimMicros += bounded(first_argument(sim, text), std::int64_t{1} << 50);
    light_power(sim);
    return 0;
}

std::int64_t builtin_millis(Simulator& sim, std::string_view text)
{
    if (text.size() > 8) {
        sim.registers.Declined = 1;
        return 0;
    }
    // unsigned long on the board: it rolls over to 0 after about 49 days.
    sim.registers.ResultType = kUnsignedLongType;
    return wrap_to_type(sim.run.SimMicros / 1000, kUnsignedLongType);
}

std::int64_t builtin_micros(Simulator& sim, std::string_view text)
{
    if (text.size() > 8) {
        sim.registers.Declined = 1;
        return 0;
    }
    sim.registers.ResultType = kUnsignedLongType;
    return wrap_to_type(sim.run.SimMicros, kUnsignedLongType);
}

}  // namespace pinwright
