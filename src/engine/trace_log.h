#pragma once
// The daily trace file: one record per executed line, with the time, the line
// number and the levels of all pins; stores and libraries add to the record.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

struct TraceState {
    bool TraceOn = false;  // "Trace On": nothing is written while it is off
    // A file chosen for this run (the headless runner's --trace); empty for
    // the daily file in the start folder.
    std::string chosen_file;
    // Kept open between records: a traced run writes several per step.
    std::shared_ptr<std::ofstream> stream;
    std::string stream_path;
    // A record could not be written (full disk, unwritable file).
    bool write_failed = false;
};

// "Trace <year>-<month>-<day>.txt".
std::string trace_file_name(int year, int month, int day);
// Where records go: the file chosen for the run, else today's file in the start folder.
std::string trace_path(const Simulator& sim);
// One hexadecimal digit per four pins, from the levels last given to the pins.
std::string trace_pin_digits(const Simulator& sim);

// A record that continues the current line: pin digits, ",", the text.
void write_trace(Simulator& sim, std::string_view text);
// Kind 1 starts a new line with "<micros>us,<line>, "; kind 2 also ends it.
// Kind 0 is the continuing record above (sim_micros is then not used).
void write_trace(Simulator& sim, std::string_view text, int kind, std::int64_t sim_micros);

}  // namespace pinwright
