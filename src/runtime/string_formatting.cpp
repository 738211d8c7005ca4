// sprintf, dtostrf and ltoa: numbers formatted into texts and char arrays.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"
#include "runtime/char_array_writes.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/number_format.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "source/string_pool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pinwright {

namespace {

constexpr int kMaxFieldWidth = 1000;  // wider fields would only flood memory

struct Conversion {
    std::string spec;   // "%", flags, width and precision, without length or letter
    bool is_long = false;  // "l": a 32-bit argument instead of the 16-bit int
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
    for (; at < format.size() && std::string_view("hlLqjzt").find(format[at]) != std::string_view::npos; ++at)
        if (format[at] == 'l') c.is_long = true;
    if (at >= format.size()) throw EvaluationFailure("sprintf format ends inside a conversion");
    c.letter = format[at];
    c.end = at + 1;
    return c;
}

template <typename Value>
std::string formatted(const std::string& format, Value value)
{
    char buffer[2 * kMaxFieldWidth + 64];
    std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    return buffer;
}

// An integer conversion of the board's library: an int is 16 bits, a long
// (with "l") 32; the signed letters read it signed, the others unsigned.
std::string integer_conversion(const Conversion& c, std::int64_t value)
{
    const bool is_signed = c.letter == 'd' || c.letter == 'i';
    const std::string letter(1, c.letter == 'i' ? 'd' : c.letter);
    if (c.is_long) {
        if (is_signed) return formatted(c.spec + "ld", static_cast<long>(static_cast<std::int32_t>(value)));
        return formatted(c.spec + "l" + letter, static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
    }
    if (is_signed) return formatted(c.spec + "d", static_cast<int>(static_cast<std::int16_t>(value)));
    return formatted(c.spec + letter, static_cast<unsigned>(static_cast<std::uint16_t>(value)));
}

// One conversion with its argument, evaluated as the conversion reads it.
std::string apply(Simulator& sim, const Conversion& c, const std::string& argument)
{
    ValueRegisters& reg = sim.registers;
    switch (c.letter) {
    case 's':
        evaluate_argument(sim, argument);
        if (reg.ResultType != 7) throw EvaluationFailure("sprintf %s given a number");
        return formatted(c.spec + "s", reg.TextResult.c_str());
    case 'c':
        return formatted(c.spec + "c", static_cast<int>(evaluate_argument(sim, argument) & 0xFF));
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        return integer_conversion(c, evaluate_argument(sim, argument));
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
        // The board's library is built without floats: it prints a question
        // mark in the field's width.
        evaluate_argument(sim, argument);
        return formatted(c.spec.substr(0, c.spec.find('.')) + "s", "?");
    default:
        throw EvaluationFailure("sprintf conversion not supported");
    }
}

// The format with its conversions filled from `arguments`, which start at
// the third argument of the call.
std::string format_text(Simulator& sim, const std::string& format, const ArgSplit& call)
{
    std::string text;
    int next = 2;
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
        if (next >= call.count) throw EvaluationFailure("sprintf has too few arguments");
        text += apply(sim, c, call.args[static_cast<std::size_t>(next++)]);
        at = c.end;
    }
    return text;
}

// The format: a literal, a char array or a String, as its text.
std::string sprintf_format(Simulator& sim, const std::string& argument)
{
    sim.registers.TextResult.clear();
    evaluate_argument(sim, argument);
    if (sim.registers.ResultType != 7) throw EvaluationFailure("sprintf format is no text");
    return sim.registers.TextResult;
}

long long dtostrf_part(Simulator& sim, const std::string& text, int limit)
{
    // Width and precision are taken as written; a name or an expression is evaluated.
    long long number = is_decimal(text) ? decimal_value(text) : evaluate_argument(sim, text);
    if (number > limit) number = limit;
    if (number < -limit) number = -limit;
    return number;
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
    if (call.count < 2) throw EvaluationFailure("sprintf needs a buffer and a format");
    const std::string result = format_text(sim, sprintf_format(sim, call.args[1]), call);
    store_text(sim, call.args[0], result, "sprintf");
    sim.registers.ResultType = 4;
    return static_cast<std::int64_t>(unescaped_bytes(result).size());
}

std::int64_t builtin_snprintf(Simulator& sim, std::string_view text)
{
    ArgSplit call = split_call(text);
    if (call.count < 3) throw EvaluationFailure("snprintf needs a buffer, a size and a format");
    const std::int64_t size = evaluate_argument(sim, call.args[1]);
    // Without the size, the rest is sprintf's call.
    call.args.erase(call.args.begin() + 1);
    --call.count;
    const std::string result = format_text(sim, sprintf_format(sim, call.args[1]), call);
    // At most size - 1 characters and the terminating zero are written.
    const std::string bytes = unescaped_bytes(result);
    if (size > 0)
        store_text(sim, call.args[0], escaped_text(bytes.substr(0, static_cast<std::size_t>(size - 1))), "snprintf");
    sim.registers.ResultType = 4;
    return static_cast<std::int64_t>(bytes.size());
}

std::int64_t builtin_dtostrf(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    ValueRegisters& reg = sim.registers;
    if (call.count != 4) return 0;
    const int width = static_cast<int>(dtostrf_part(sim, call.args[1], kMaxFieldWidth));
    const int precision = static_cast<int>(std::max<long long>(dtostrf_part(sim, call.args[2], 100), 0));
    const std::string number = dtostrf_text(dtostrf_value(sim, call.args[0]), width, precision);

    const std::string& target = call.args[3];
    // A char array named alone may read as its text; its first element tells its type.
    find_var(sim, target + "[0]");
    if (reg.ValueFound != 0 && reg.ResultType == 3) write_c_string(sim, target, number, "dtostrf");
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
    write_c_string(sim, trim(call.args[1]), digits, "ltoa");
    return 0;
}

}  // namespace pinwright
