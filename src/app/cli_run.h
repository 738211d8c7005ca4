#pragma once
// "pinwright-cli run": loads a sketch and runs it headless within a budget.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pinwright::cli {

struct AnalogSetting {
    int input = 0;  // 0..15
    int value = 0;
};

struct PinSetting {
    int pin = 0;
    bool high = false;
};

// "--pane-in N=TEXT": pane N (1..5) starts with TEXT in its input box.
struct PaneInput {
    int pane = 0;  // 0..4
    std::string text;
};

struct RunOptions {
    std::string sketch;
    std::string board = "uno";
    std::string board_folder;       // "--board-folder": definition files replacing built-in boards
    long long steps = 1000000;
    long long ms = -1;              // simulated milliseconds; -1 for no limit
    bool skip_errors = false;       // "--errors skip": later errors are ignored
    std::vector<std::string> prints;  // variables printed after the run
    std::vector<AnalogSetting> analog;
    std::vector<PinSetting> pins;
    std::optional<std::string> serial_in;
    std::vector<PaneInput> pane_inputs;
    std::string sd_folder;          // "--sd": the SD card's files are files in this folder
    bool all_panes = false;         // "--panes": every used pane, lines prefixed by its caption
    bool raw = false;               // "--raw": Serial's CR LF kept as sent
    std::string trace_file;
    std::string stimulus_file;      // "--stimulus": statements run at simulated times
    std::string vcd_file;           // "--vcd": the run's pins and Serial's bytes as a value change dump
    bool pty = false;               // "--pty": Serial on a pseudo-terminal instead of standard output
    std::string eeprom_file;        // "--eeprom": Intel HEX loaded before the run, saved after it
    bool stats = false;
    std::optional<std::string> expect_text;  // "--expect-text": success as soon as Serial shows it
    std::optional<std::string> fail_text;    // "--fail-text": failure as soon as Serial shows it
    std::optional<long long> clock_start;    // "--time": the Time library's clock at reset
    bool lcd = false;               // "--lcd": the LCD's text after the run
    std::string display_file;       // "--display": the drawing surface or the LCD saved as PNG
};

// Declares the options of the "run" command on `run`; parsing fills `options`.
void add_run_options(CLI::App& run, RunOptions& options);

int run_sketch(const RunOptions& options, std::FILE* out, std::FILE* err);

}  // namespace pinwright::cli
