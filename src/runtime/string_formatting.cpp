// sprintf, dtostrf and ltoa: numbers formatted into texts and char arrays.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"
#include "runtime/char_array_writes.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "source/string_pool.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace pinwright {

namespace {

// A sprintf argument: one character (passed as a text) or a 64-bit integer.
using FormatArgument = std::variant<std::string, long long>;

constexpr int kMaxFieldWidth = 1000;  // wider fields would only flood memory

struct Conversion {
    std::string spec;   // "%", flags, width and precision, without length or letter
    char letter = 0;
    std::size_t end = 0;  // index just past the conversion letter
};

int digits_at(const std::string& format, std::size_t& at, std::string& spec)
{
    int number = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        number = std::min(number * 10 + (format[at] - '0'), kMaxFieldWidth + 1);
        spec += format[at++];
    }
    return number;
}

Conversion parse_conversion(const std::string& format, std::size_t at)
{
    Conversion c;
    c.spec = "%";
    ++at;
    while (at < format.size() && std::string_view("-+ #0").find(format[at]) != std::string_view::npos)
        c.spec += format[at++];
    int width = digits_at(format, at, c.spec);
    int precision = 0;
    if (at < format.size() && format[at] == '.') {
        c.spec += format[at++];
        precision = digits_at(format, at, c.spec);
    }
    if (width > kMaxFieldWidth || precision > kMaxFieldWidth)
        throw EvaluationFailure("sprintf field too wide");
    while (at < format.size() && std::string_view("hlLqjzt").find(format[at]) != std::string_view::npos) ++at;
    if (at >= format.size()) throw EvaluationFailure("sprintf format ends inside a conversion");
    c.letter = format[at];
    c.end = at + 1;
    return c;
}

std::string formatted(const char* format, const FormatArgument& argument)
{
    char buffer[2 * kMaxFieldWidth + 64];
    if (const auto* text = std::get_if<std::string>(&argument))
        std::snprintf(buffer, sizeof buffer, format, text->c_str());
    else
        std::snprintf(buffer, sizeof buffer, format, std::get<long long>(argument));
    return buffer;
}

// One conversion applied to its argument; one that does not suit the
// argument fails the statement, as the board's library would misbehave.
std::string apply(const Conversion& c, const FormatArgument& argument)
{
    const bool is_text = std::holds_alternative<std::string>(argument);
    switch (c.letter) {
    case 's':
        if (!is_text) throw EvaluationFailure("sprintf %s given a number");
        return formatted((c.spec + "s").c_str(), argument);
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        if (is_text) throw EvaluationFailure("sprintf number conversion given a character");
        const char letter = (c.letter == 'x') ? 'X' : (c.letter == 'i' ? 'd' : c.letter);
        return formatted((c.spec + "ll" + letter).c_str(), argument);
    }
    default:
        throw EvaluationFailure("sprintf conversion not supported");
    }
}

std::string format_text(const std::string& format, const std::vector<FormatArgument>& arguments)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < format.size();) {
        if (format[at] != '%') {
            text += format[at++];
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            text += '%';
            at += 2;
            continue;
        }
        const Conversion c = parse_conversion(format, at);
        if (next >= arguments.size()) throw EvaluationFailure("sprintf has too few arguments");
        text += apply(c, arguments[next++]);
        at = c.end;
    }
    return text;
}

FormatArgument character_argument(Simulator& sim, const std::string& text)
{
    return std::string(1, static_cast<char>(evaluate_argument(sim, text)));
}

FormatArgument integer_argument(Simulator& sim, const std::string& text)
{
    return static_cast<long long>(evaluate_argument(sim, text));
}

std::vector<FormatArgument> sprintf_arguments(Simulator& sim, const ArgSplit& call)
{
    switch (call.count) {
    case 3: return {character_argument(sim, call.args[2])};
    case 4: return {integer_argument(sim, call.args[2]), integer_argument(sim, call.args[3])};
    case 5: {
        FormatArgument c = character_argument(sim, call.args[2]);
        FormatArgument a = integer_argument(sim, call.args[3]);
        return {c, a, integer_argument(sim, call.args[4])};
    }
    default: return {};
    }
}

// The format is the statement's first string literal; %c becomes %s in the
// pool slot itself, since characters are passed as one-letter texts.
std::string sprintf_format(Simulator& sim)
{
    StringPool& pool = sim.pool;
    if (pool.StringCount < 1 || pool.strings.empty()) return {};
    std::string& format = pool.strings[0];
    for (std::size_t at = format.find("%c"); at != std::string::npos; at = format.find("%c", at + 2))
        format[at + 1] = 's';
    return format;
}

// A char array shorter than the text keeps what fits; the rest is reported.
void report_if_too_long(Simulator& sim, const std::string& target, const std::string& text)
{
    if (!row_search(sim, target + "[0]").found()) return;
    const int room = char_array_room(sim, target, static_cast<int>(text.size()));
    if (static_cast<std::size_t>(room) < text.size())
        report_error(sim, too_long_message("sprintf", target, text.size(), room));
}

std::string dtostrf_part(Simulator& sim, const std::string& text, int limit)
{
    // Width and precision are taken as written; a name or an expression is evaluated.
    long long number = is_decimal(text) ? decimal_value(text) : evaluate_argument(sim, text);
    if (number > limit) number = limit;
    if (number < -limit) number = -limit;
    return std::to_string(number);
}

double dtostrf_value(Simulator& sim, const std::string& text)
{
    ValueRegisters& reg = sim.registers;
    std::int64_t value = 0;
    if (is_constant(text)) {
        value = getConstant(sim, text);
    } else {
        value = find_var(sim, text);
        // Not a variable: evaluated after all, rather than formatting a stale float.
        if (reg.ValueFound == 0) value = evaluate_argument(sim, text);
    }
    if (reg.ResultType == 6 || reg.ResultType == 8) return reg.FloatResult;
    return static_cast<double>(value);
}

}  // namespace

std::int64_t builtin_sprintf(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    std::string result;
    if (call.count >= 3 && call.count <= 5) {
        const std::string format = sprintf_format(sim);
        result = format_text(format, sprintf_arguments(sim, call));
    }
    if (call.count > 0) {
        report_if_too_long(sim, call.args[0], result);
        store_string(sim, call.args[0], result);
    }
    sim.registers.ResultType = 4;
    return 0;
}

std::int64_t builtin_dtostrf(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    ValueRegisters& reg = sim.registers;
    if (call.count != 4) return 0;
    const std::string format = "%" + dtostrf_part(sim, call.args[1], kMaxFieldWidth) + "." +
                               dtostrf_part(sim, call.args[2], 100) + "f";
    const double value = dtostrf_value(sim, call.args[0]);
    char buffer[kMaxFieldWidth + 512];
    std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    const std::string number = buffer;

    const std::string& target = call.args[3];
    // A char array named alone may read as its text; its first element tells its type.
    find_var(sim, target + "[0]");
    if (reg.ValueFound != 0 && reg.ResultType == 3) write_char_codes(sim, target, number, "dtostrf");
    reg.TextResult = number;
    reg.ResultType = 7;
    return 0;
}

std::int64_t builtin_ltoa(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 3) {
        report_error(sim, "ltoa requires 3 arguments!");
        return 0;
    }
    const std::int64_t base = evaluate_argument(sim, call.args[2]);
    const std::int64_t value = evaluate_argument(sim, call.args[0]);
    char digits[32];
    if (base == 10)
        std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    else
        std::snprintf(digits, sizeof digits, "%llX", static_cast<unsigned long long>(value));
    write_char_codes(sim, trim(call.args[1]), digits, "ltoa");
    return 0;
}

}  // namespace pinwright
