/*
 * Declares the options of the "run" command on a CLI11 app and turns their texts into RunOptions
 * fields. Plain options bind straight to fields. The repeatable --analog, --pin and --pane-in
 * options parse each value with a local helper, append the setting, and throw CLI::ValidationError
 * on a bad one. --serial-in, --errors, --expect-text, --fail-text and --time set their fields
 * through callbacks. The lambdas capture `options` by reference, so it must outlive parsing.
 */
#include "app/cli_run.h"

#include "board/board_keys.h"

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>

#include <algorithm>
#include <charconv>

namespace pinwright::cli {

namespace {

// Succeeds only when the text is non-empty and from_chars consumes all of it. "12x", "" and values
// beyond long long fail, and so do a leading plus sign or a leading space. A leading minus is
// accepted: "-5" gives -5.
bool parse_whole(std::string_view text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && stop == end;
}

// The same as parse_whole, but a negative number fails: "0" passes and "-1" fails.
bool parse_count(std::string_view text, long long& value)
{
    return parse_whole(text, value) && value >= 0;
}

// "A3=512" or "3=512".
bool parse_analog(std::string_view text, AnalogSetting& setting)
{
    // Only the first '=' splits the text; the part before it names the input and the part after it
    // is the value.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view input = text.substr(0, equals);
    // One leading 'A' or 'a' is dropped, so "A3", "a3" and "3" all name input 3.
    if (!input.empty() && (input[0] == 'A' || input[0] == 'a')) input.remove_prefix(1);
    long long k = 0;
    long long value = 0;
    // The input must be 0..15, while the value may be negative or of any size that fits a long
    // long; "A3=512" gives input 3 and value 512.
    if (!parse_count(input, k) || k > 15 || !parse_whole(text.substr(equals + 1), value)) return false;
    setting.input = static_cast<int>(k);
    // Clamping to -1..2^20 keeps the value within int: "A0=5000000" becomes 1048576 and "A0=-9"
    // becomes -1.
    setting.value = static_cast<int>(std::clamp(value, -1LL, 1LL << 20));
    return true;
}

// "7=1" or "7=0".
bool parse_pin(std::string_view text, PinSetting& setting)
{
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    long long pin = 0;
    const std::string_view level = text.substr(equals + 1);
    // The pin must be 0..69 and the level exactly "0" or "1": "7=1" gives pin 7 HIGH, while
    // "7=HIGH" and "70=0" fail.
    if (!parse_count(text.substr(0, equals), pin) || pin > 69 || (level != "0" && level != "1")) return false;
    setting.pin = static_cast<int>(pin);
    setting.high = level == "1";
    return true;
}

// "3=text": pane 3 of 1..5.
bool parse_pane_input(std::string_view text, PaneInput& input)
{
    const auto equals = text.find('=');
    long long pane = 0;
    // The pane is given from 1 and must be 1..5; a text without '=' fails.
    if (equals == std::string_view::npos || !parse_count(text.substr(0, equals), pane) || pane < 1 || pane > 5)
        return false;
    // Stored from 0, and everything after the first '=' is kept, including further '=' signs:
    // "3=a=b" gives pane 2 and text "a=b".
    input.pane = static_cast<int>(pane - 1);
    input.text = std::string(text.substr(equals + 1));
    return true;
}

}  // namespace

void add_run_options(CLI::App& run, RunOptions& options)
{
    // Shared by --steps, --ms and --time; a CLI11 validator accepts on an empty string and rejects
    // with the message it returns.
    const CLI::Validator whole_number(
        [](const std::string& text) {
            long long value = 0;
            return parse_count(text, value) ? "" : "needs a whole number 0 or more: " + text;
        },
        "");
    // Besides being required, the sketch must not be an empty string given explicitly.
    run.add_option("SKETCH", options.sketch, "the sketch (.ino) to run")
        ->required()
        ->check(CLI::Validator([](const std::string& text) { return text.empty() ? "run needs a sketch" : ""; },
                               ""));
    // Only keys that command_line_board recognises pass.
    run.add_option("--board", options.board,
                   "the board: uno (default), due, esplora, leonardo, lilypad, mega, mega75, nano, lcd, lcd8, "
                   "screwterminal")
        ->check(CLI::Validator(
            [](const std::string& key) { return command_line_board(key) ? "" : "unknown board: " + key; }, ""))
        ->type_name("KEY");
    run.add_option("--board-folder", options.board_folder,
                   "a board definition file in DIR named as a board's file (Uno.txt, Mega.txt ...) replaces that "
                   "built-in board")
        ->type_name("DIR");
    run.add_option("--steps", options.steps,
                   "stop after N steps (default 1000000); a step is one statement and one simulated microsecond at "
                   "least")
        ->check(whole_number)
        ->type_name("N");
    // Negative values are rejected here, so -1 ("no limit") can only come from the field's default
    // when --ms is absent.
    run.add_option("--ms", options.ms, "stop after N simulated milliseconds")
        ->check(whole_number)
        ->type_name("N");
    // No field is bound; every value, from every occurrence, goes through the callback on its own
    // and is appended in order.
    run.add_option("--analog", "analog input k (0..15) holds V (repeatable)")
        ->type_name("Ak=V")
        ->take_all()
        ->each([&options](const std::string& text) {
            AnalogSetting setting;
            if (!parse_analog(text, setting))
                throw CLI::ValidationError("takes Ak=V with k from 0 to 15: " + text);
            options.analog.push_back(setting);
        });
    run.add_option("--pin", "input pin N holds LOW or HIGH (repeatable)")
        ->type_name("N=0|1")
        ->take_all()
        ->each([&options](const std::string& text) {
            PinSetting setting;
            if (!parse_pin(text, setting))
                throw CLI::ValidationError("takes N=0 or N=1 with N from 0 to 69: " + text);
            options.pins.push_back(setting);
        });
    // The optional is set only when the option appears, so an absent --serial-in stays distinct
    // from an empty text.
    run.add_option_function<std::string>(
           "--serial-in", [&options](const std::string& text) { options.serial_in = text; },
           "the text waiting in Serial's input box; \\n is a newline (without it the input box starts empty)")
        ->type_name("TEXT");
    run.add_option("--pane-in", "pane N (1..5) starts with TEXT in its input box, as --serial-in (repeatable)")
        ->type_name("N=TEXT")
        ->take_all()
        ->each([&options](const std::string& text) {
            PaneInput input;
            if (!parse_pane_input(text, input)) throw CLI::ValidationError("takes N=TEXT with N from 1 to 5: " + text);
            options.pane_inputs.push_back(input);
        });
    // A path that is not an existing folder is rejected while parsing, before any run.
    run.add_option("--sd", options.sd_folder,
                   "the SD card's files are files in DIR: read when a sketch opens them, written when it closes or "
                   "flushes them")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    run.add_flag("--raw", options.raw, "keep Serial's CR bytes: CR LF is written as sent");
    run.add_flag("--panes", options.all_panes, "print every used pane, each line prefixed by its caption");
    run.add_option("--trace", options.trace_file, "write the trace of the run to FILE")->type_name("FILE");
    run.add_option("--vcd", options.vcd_file,
                   "write the pins and Serial's bytes to FILE as a value change dump (microseconds), for waveform "
                   "viewers")
        ->type_name("FILE");
    run.add_flag("--pty", options.pty,
                 "Serial on a pseudo-terminal instead of standard output: its path is printed first; programs open "
                 "it as a port");
    run.add_option("--eeprom", options.eeprom_file,
                   "load the EEPROM from the Intel HEX file FILE before the run when it exists, and save it there "
                   "after the run")
        ->type_name("FILE");
    run.add_option("--stimulus", options.stimulus_file,
                   "run the statements of a stimulus file (lines TIME,STATEMENT with TIME in simulated "
                   "microseconds) when they fall due")
        ->type_name("FILE");
    // The check admits only "stop" and "skip", and only "skip" sets skip_errors.
    run.add_option_function<std::string>(
           "--errors", [&options](const std::string& mode) { options.skip_errors = mode == "skip"; },
           "stop at the first error (default) or go on past errors")
        ->check(CLI::Validator(
            [](const std::string& mode) { return mode == "stop" || mode == "skip" ? "" : "takes stop or skip"; }, ""))
        ->type_name("stop|skip");
    // Each occurrence takes exactly one name, and names from every occurrence are kept in order.
    run.add_option("--print", options.prints, "show a variable after the run (repeatable)")
        ->type_name("NAME")
        ->expected(1)
        ->take_all();
    run.add_flag("--lcd", options.lcd,
                 "print the LCD's text after the run, one line per row between a top and a bottom border");
    run.add_option("--display", options.display_file,
                   "save the drawing surface, or else the LCD, as a PNG picture in FILE after the run")
        ->type_name("FILE");
    run.add_flag("--stats", options.stats,
                 "print steps, simulated time, wall time and steps per second to standard error");
    // Rejects empty texts for --expect-text and --fail-text; TextWatch never reports an empty text
    // as seen.
    const CLI::Validator some_text(
        [](const std::string& text) { return text.empty() ? "needs a text" : ""; }, "");
    run.add_option_function<std::string>(
           "--expect-text", [&options](const std::string& text) { options.expect_text = text; },
           "stop with exit 0 as soon as Serial's output contains TEXT; exit 1 when the run ends without it")
        ->check(some_text)
        ->type_name("TEXT");
    run.add_option_function<std::string>(
           "--fail-text", [&options](const std::string& text) { options.fail_text = text; },
           "stop with exit 1 as soon as Serial's output contains TEXT")
        ->check(some_text)
        ->type_name("TEXT");
    // The validator checks the text before conversion, so a negative epoch is rejected.
    run.add_option_function<long long>(
           "--time", [&options](long long seconds) { options.clock_start = seconds; },
           "the Time library's clock starts at EPOCH seconds since 1970 (default 946684800, 2000-01-01 00:00:00)")
        ->check(whole_number)
        ->type_name("EPOCH");
}

}  // namespace pinwright::cli
