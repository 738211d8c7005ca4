#include "engine/trace_log.h"

#include "engine/error_report.h"
#include "engine/simulator.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace pinwright {

std::string trace_file_name(int year, int month, int day)
{
    char name[64];
    std::snprintf(name, sizeof name, "Trace %.2d-%.2d-%.2d.txt", year, month, day);
    return name;
}

std::string trace_pin_digits(const Simulator& sim)
{
    const int highest = sim.board.maxAllPins < 0 ? 0 : sim.board.maxAllPins;
    std::string digits;
    for (int r = 0; r <= highest / 4; ++r) {
        int digit = 0;
        for (int bit = 0; bit < 4; ++bit) {
            const int pin = 4 * r + bit;
            if (PinTable::valid(pin) && sim.pins.pins[pin].recorded_level > 0) digit += 1 << bit;
        }
        char text[4];
        std::snprintf(text, sizeof text, "%x", digit);
        digits += text;
    }
    return digits;
}

void write_trace(Simulator& sim, std::string_view text)
{
    write_trace(sim, text, 0, 0);
}

void write_trace(Simulator& sim, std::string_view text, int kind, std::int64_t sim_micros)
{
    if (!sim.trace.TraceOn) return;
    const std::tm today = local_now();
    const std::filesystem::path file = std::filesystem::path(sim.StartFolder) /
        trace_file_name(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return;  // a trace that cannot be written is skipped
    if (kind > 0) {
        char head[64];
        std::snprintf(head, sizeof head, "%lldus,%d, ", static_cast<long long>(sim_micros),
                      sim.lines.CurrentLine);
        out << '\n' << head;
    }
    out << trace_pin_digits(sim) << ',' << text;
    if (kind == 2) out << '\n';
}

}  // namespace pinwright
