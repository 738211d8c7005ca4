#include "app/cli_run.h"

#include "board/board_keys.h"

#include <algorithm>
#include <charconv>

namespace pinwright::cli {

namespace {

bool parse_whole(std::string_view text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && stop == end;
}

bool parse_count(std::string_view text, long long& value)
{
    return parse_whole(text, value) && value >= 0;
}

// "A3=512" or "3=512".
bool parse_analog(std::string_view text, AnalogSetting& setting)
{
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view input = text.substr(0, equals);
    if (!input.empty() && (input[0] == 'A' || input[0] == 'a')) input.remove_prefix(1);
    long long k = 0;
    long long value = 0;
    if (!parse_count(input, k) || k > 15 || !parse_whole(text.substr(equals + 1), value)) return false;
    setting.input = static_cast<int>(k);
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
    if (!parse_count(text.substr(0, equals), pin) || pin > 69 || (level != "0" && level != "1")) return false;
    setting.pin = static_cast<int>(pin);
    setting.high = level == "1";
    return true;
}

}  // namespace

std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args, std::string& problem)
{
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool has_value = i + 1 < args.size();
        if (arg == "--steps" && has_value) {
            if (!parse_count(args[++i], options.steps)) { problem = "--steps needs a whole number"; return {}; }
        } else if (arg == "--ms" && has_value) {
            if (!parse_count(args[++i], options.ms)) { problem = "--ms needs a whole number"; return {}; }
        } else if (arg == "--errors" && has_value) {
            const std::string& mode = args[++i];
            if (mode != "stop" && mode != "skip") { problem = "--errors takes stop or skip"; return {}; }
            options.skip_errors = mode == "skip";
        } else if (arg == "--print" && has_value) {
            options.prints.push_back(args[++i]);
        } else if (arg == "--board" && has_value) {
            options.board = args[++i];
            if (!command_line_board(options.board)) { problem = "unknown board: " + options.board; return {}; }
        } else if (arg == "--board-folder" && has_value) {
            options.board_folder = args[++i];
        } else if (arg == "--analog" && has_value) {
            AnalogSetting setting;
            if (!parse_analog(args[++i], setting)) { problem = "--analog takes Ak=V with k from 0 to 15: " + args[i]; return {}; }
            options.analog.push_back(setting);
        } else if (arg == "--pin" && has_value) {
            PinSetting setting;
            if (!parse_pin(args[++i], setting)) { problem = "--pin takes N=0 or N=1 with N from 0 to 69: " + args[i]; return {}; }
            options.pins.push_back(setting);
        } else if (arg == "--serial-in" && has_value) {
            options.serial_in = args[++i];
        } else if (arg == "--trace" && has_value) {
            options.trace_file = args[++i];
        } else if (arg == "--eeprom" && has_value) {
            options.eeprom_file = args[++i];
        } else if (arg == "--panes") {
            options.all_panes = true;
        } else if (arg == "--raw") {
            options.raw = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (!arg.starts_with("--") && options.sketch.empty()) {
            options.sketch = arg;
        } else {
            problem = "unexpected argument: " + arg;
            return {};
        }
    }
    if (options.sketch.empty()) {
        problem = "run needs a sketch";
        return {};
    }
    return options;
}

}  // namespace pinwright::cli
