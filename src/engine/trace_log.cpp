/*
 * Appends trace records to a file. Each record is the pin levels packed into hex digits, a comma
 * and the caller's text. Kinds 1 and 2 first start a new line holding the simulated microseconds
 * and the current line number. The stream stays open and is reopened only when the path changes,
 * as when the daily file's date moves on. Failures set write_failed and the run goes on.
 */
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
    // "%.2d" pads to at least two digits, so month 3 becomes "03" while the year keeps all its
    // digits.
    std::snprintf(name, sizeof name, "Trace %.2d-%.2d-%.2d.txt", year, month, day);
    return name;
}

std::string trace_pin_digits(const Simulator& sim)
{
    const int highest = sim.board.maxAllPins < 0 ? 0 : sim.board.maxAllPins;
    std::string digits;
    // Pins are grouped by four, lowest pins first, with bit 0 the group's lowest pin. With
    // maxAllPins 13 this gives four digits, and pins 0 and 2 high make the first digit "5".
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

std::string trace_path(const Simulator& sim)
{
    if (!sim.trace.chosen_file.empty()) return sim.trace.chosen_file;
    // tm_year counts from 1900 and tm_mon from 0.
    const std::tm today = local_now();
    return (std::filesystem::path(sim.StartFolder) /
            trace_file_name(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday)).string();
}

namespace {

std::ofstream* trace_stream(Simulator& sim)
{
    TraceState& trace = sim.trace;
    const std::string path = trace_path(sim);
    if (!trace.stream || trace.stream_path != path) {
        trace.stream = std::make_shared<std::ofstream>(path, std::ios::app | std::ios::binary);
        trace.stream_path = path;
    }
    // Null when the file could not be opened, or when an earlier write left the kept stream
    // failed.
    return *trace.stream ? trace.stream.get() : nullptr;
}

}  // namespace

void write_trace(Simulator& sim, std::string_view text)
{
    write_trace(sim, text, 0, 0);
}

void write_trace(Simulator& sim, std::string_view text, int kind, std::int64_t sim_micros)
{
    if (!sim.trace.TraceOn) return;
    std::ofstream* stream = trace_stream(sim);
    if (!stream) {
        sim.trace.write_failed = true;  // the run goes on; the runner reports it
        return;
    }
    std::ofstream& out = *stream;
    if (kind > 0) {
        char head[64];
        std::snprintf(head, sizeof head, "%lldus,%d, ", static_cast<long long>(sim_micros),
                      sim.lines.CurrentLine);
        // The newline comes before the head, so a fresh file begins with an empty line.
        out << '\n' << head;
    }
    out << trace_pin_digits(sim) << ',' << text;
    if (kind == 2) out << '\n';
    out.flush();  // readers (and a killed run) see every record
    if (!out) sim.trace.write_failed = true;
}

}  // namespace pinwright
