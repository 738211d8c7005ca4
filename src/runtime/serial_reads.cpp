// The serial methods that read more than one character: buffers, Strings,
// numbers and searches. All of them consume the input box character by
// character, escapes counting as one.

#include "engine/executor_state.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "runtime/serial_input.h"
#include "runtime/serial_internal.h"
#include "source/string_pool.h"

#include <string>

namespace pinwright {

namespace {

constexpr int kBooleanType = 1;
constexpr int kCharType = 3;
constexpr int kIntType = 4;
constexpr int kLongType = 5;
constexpr int kFloatType = 6;
constexpr int kStringType = 7;
constexpr int kSearchLimit = 100;  // characters find and findUntil read at most
constexpr std::size_t kLongestEscape = 4;  // an escape such as \x41 is one character

bool is_digit(std::int64_t c) { return c >= '0' && c <= '9'; }

// Each element read is a statement of its own; past the step's budget the
// executor refuses them, so the loop ends there.
bool within_step_budget(const Simulator& sim) { return sim.executor.ExecCount <= kMaxExecPerStep; }

std::int64_t next_char(Simulator& sim, const SerialCall& call) { return read_input_char(sim, input_box(sim, call), true); }

// "buffer[i] = name.read();": the element takes the next character.
void read_into_element(Simulator& sim, const SerialCall& call, const std::string& buffer, std::int64_t i)
{
    execute_pooled(sim, buffer + "[" + std::to_string(i) + "] = " + call.name + ".read();");
}

// A text argument: a String or literal as its text, a character as itself.
std::string text_argument(Simulator& sim, const std::string& text)
{
    const std::int64_t value = evaluate_argument(sim, text);
    const ValueRegisters& registers = sim.registers;
    if (registers.ResultType == kStringType) return registers.TextResult;
    if (registers.ResultType == kCharType) return std::string(1, static_cast<char>(value & 0xFF));
    return std::to_string(value);
}

}  // namespace

// Both stop when no more input waits, as the board's stop at their timeout,
// and give the number of characters stored.
std::int64_t serial_read_bytes(Simulator& sim, SerialCall& call)
{
    const std::string buffer = call.arg(0);
    const std::int64_t length = evaluate_argument(sim, call.arg(1));
    std::int64_t stored = 0;
    while (stored < length && !input_box(sim, call).empty() && within_step_budget(sim))
        read_into_element(sim, call, buffer, stored++);
    sim.registers.ResultType = kIntType;
    return stored;
}

// The terminator ends the reading and is not stored.
std::int64_t serial_read_bytes_until(Simulator& sim, SerialCall& call)
{
    const std::int64_t terminator = evaluate_argument(sim, call.arg(0)) & 0xFF;
    const std::string buffer = call.arg(1);
    const std::int64_t length = evaluate_argument(sim, call.arg(2));
    std::int64_t stored = 0;
    while (stored < length && !input_box(sim, call).empty() && within_step_budget(sim)) {
        if ((next_input_value(input_box(sim, call)) & 0xFF) == terminator) {
            next_char(sim, call);
            break;
        }
        read_into_element(sim, call, buffer, stored++);
    }
    sim.registers.ResultType = kIntType;
    return stored;
}

std::int64_t serial_read_string(Simulator& sim, SerialCall& call)
{
    InputBox& box = input_box(sim, call);
    sim.registers.TextResult = box.str();
    box.clear();
    sim.registers.ResultType = kStringType;
    return 1;
}

// Characters up to the terminator, which is read and not kept; all that
// waits when no terminator comes. Each character keeps its escape.
std::int64_t serial_read_string_until(Simulator& sim, SerialCall& call)
{
    const std::int64_t stop = evaluate_argument(sim, call.arg(0)) & 0xFF;
    InputBox& box = input_box(sim, call);
    std::string taken;
    while (!box.empty()) {
        const std::int64_t code = next_input_value(box) & 0xFF;
        const std::string start(box.view().substr(0, kLongestEscape));
        const std::size_t waiting = box.size();
        read_input_char(sim, box, true);
        if (code == stop) break;
        taken += start.substr(0, waiting - box.size());
    }
    sim.registers.TextResult = taken;
    sim.registers.ResultType = kStringType;
    return 1;
}

// The board's parse methods skip what cannot start a number, then read while
// the next character continues it, leaving the first other character waiting.
// An empty box stands for the board's timeout: the result is then 0.
namespace {

enum class NumberForm { Whole, Decimal };

bool starts_number(std::int64_t c, NumberForm form)
{
    return c == '-' || is_digit(c) || (form == NumberForm::Decimal && c == '.');
}

// Skips to the first character that can start a number; false when the box runs out.
bool skip_to_number(Simulator& sim, const SerialCall& call, NumberForm form)
{
    while (!input_box(sim, call).empty()) {
        if (starts_number(next_input_value(input_box(sim, call)), form)) return true;
        next_char(sim, call);
    }
    return false;
}

// The next waiting character, or -1 when the box is empty.
std::int64_t peek_char(Simulator& sim, const SerialCall& call)
{
    const InputBox& box = input_box(sim, call);
    return box.empty() ? -1 : next_input_value(box);
}

}  // namespace

std::int64_t serial_parse_float(Simulator& sim, SerialCall& call)
{
    // Reading characters leaves their type behind: the result's type is set last.
    sim.registers.FloatResult = 0.0;
    if (!skip_to_number(sim, call, NumberForm::Decimal)) {
        sim.registers.ResultType = kFloatType;
        return 0;
    }
    bool negative = false;
    bool fraction = false;
    double value = 0.0;
    double scale = 1.0;
    std::int64_t c = peek_char(sim, call);
    do {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            fraction = true;
        } else {
            value = value * 10 + static_cast<double>(c - '0');
            if (fraction) scale *= 0.1;
        }
        next_char(sim, call);
        c = peek_char(sim, call);
    } while (is_digit(c) || (c == '.' && !fraction));
    value *= scale;
    if (negative) value = -value;
    sim.registers.FloatResult = value;
    sim.registers.ResultType = kFloatType;
    return truncate_to_int(value);
}

std::int64_t serial_parse_int(Simulator& sim, SerialCall& call)
{
    if (!skip_to_number(sim, call, NumberForm::Whole)) {
        sim.registers.ResultType = kLongType;
        return 0;
    }
    bool negative = false;
    std::uint32_t value = 0;  // a long on the board: wraps at 32 bits
    std::int64_t c = peek_char(sim, call);
    do {
        if (c == '-')
            negative = true;
        else
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        next_char(sim, call);
        c = peek_char(sim, call);
    } while (is_digit(c));
    if (negative) value = 0u - value;
    sim.registers.ResultType = kLongType;
    return static_cast<std::int32_t>(value);
}

std::int64_t serial_find(Simulator& sim, SerialCall& call)
{
    const std::string target = text_argument(sim, call.arg(0));
    std::string window;
    bool found = false;
    for (int n = 0; n < kSearchLimit && !found && !input_box(sim, call).empty(); ++n) {
        window += static_cast<char>(next_char(sim, call) & 0xFF);
        if (window.size() > target.size()) window.erase(0, window.size() - target.size());
        found = window.starts_with(target);
    }
    sim.registers.ResultType = kBooleanType;
    return found ? 1 : 0;
}

std::int64_t serial_find_until(Simulator& sim, SerialCall& call)
{
    const std::string target = text_argument(sim, call.arg(0));
    const std::string terminator = text_argument(sim, call.arg(1));
    std::string window;
    std::int64_t result = 0;
    for (int n = 0; n < kSearchLimit && !input_box(sim, call).empty(); ++n) {
        window += static_cast<char>(next_char(sim, call) & 0xFF);
        if (window.find(target) != std::string::npos) {
            result = 1;
            break;
        }
        if (window.find(terminator) != std::string::npos) break;
    }
    sim.registers.ResultType = kBooleanType;
    return result;
}

}  // namespace pinwright
