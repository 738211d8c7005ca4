#include "engine/sim_clock.h"

#include "engine/simulator.h"
#include "engine/step.h"

#include <charconv>
#include <cstdio>

namespace pinwright {

namespace {

// Digits read as far as they go; anything else counts as 0, as an empty box does.
std::int64_t leading_integer(std::string_view text)
{
    std::int64_t value = 0;
    const char* begin = text.data();
    std::from_chars(begin, begin + text.size(), value);
    return value;
}

}  // namespace

std::string millis_text(std::int64_t sim_micros)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%.3lld", static_cast<long long>(sim_micros / 1000),
                  static_cast<long long>(sim_micros % 1000));
    return text;
}

std::string clock_button_hint(const Simulator& sim)
{
    char text[64];
    std::snprintf(text, sizeof text, "Press to add %.3fms", static_cast<double>(sim.run.ClockIncrement) / 1000.0);
    return text;
}

void add_clock_increment(Simulator& sim)
{
    sim.run.SimMicros += sim.run.ClockIncrement;
    for (const auto& timer : sim.timers.timers) {
        if (timer.period <= 0) continue;
        // Land just past the timer's due time, so its interrupt runs in this step.
        sim.run.SimMicros = timer.next_due + 1;
        sim.run.ClockIncrement = timer.period;
        step_once(sim);
    }
    sim.host.refresh();
}

void choose_clock_increment(Simulator& sim, MillisKey key)
{
    static constexpr std::int64_t kIncrements[] = {
        10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, -10000000, -1000000, -100000, -10000};
    const int index = static_cast<int>(key);
    if (key == MillisKey::Other) return;
    sim.run.ClockIncrement = kIncrements[index];
}

void set_clock_from_text(Simulator& sim, std::string_view box_text)
{
    const auto dot = box_text.find('.');
    if (dot == std::string_view::npos) {
        sim.run.SimMicros = leading_integer(box_text) * 1000;
        return;
    }
    sim.run.SimMicros = leading_integer(box_text.substr(0, dot)) * 1000 + leading_integer(box_text.substr(dot + 1));
}

}  // namespace pinwright
