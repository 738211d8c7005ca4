// Reading characters from an input box, counting them, and the bit trace of
// a serial byte.

#include "runtime/serial_input.h"

#include "board/board_lights.h"
#include "board/pin_levels.h"
#include "board/port_panes.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "engine/trace_log.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"

#include <cstdio>

namespace pinwright {

namespace {

constexpr int kCharType = 3;
// 1000000 / 9600 is 104 microseconds per bit, used when SerialBaud is not positive.
constexpr std::int64_t kDefaultBitTime = 104;  // microseconds, 9600 baud
constexpr int kRxPin = 0;
constexpr int kTxPin = 1;

// Characters the first input character takes: a backslash with its letter,
// \x with two digits, or a single character.
std::size_t escape_length(std::string_view text)
{
    // "\n" takes 2 characters, "\x41" takes 4, a cut-off "\x4" takes 3, and a lone backslash or a
    // plain character takes 1.
    if (text.size() < 2 || text[0] != '\\') return 1;
    if (text[1] == 'x' || text[1] == 'X') return std::min<std::size_t>(4, text.size());
    return 2;
}

std::string hex_record(const char* format, std::string_view kind, std::int64_t value)
{
    char text[96];
    // The output is cut to fit the 96-byte buffer.
    std::snprintf(text, sizeof text, format, std::string(kind).c_str(), static_cast<unsigned long long>(value));
    return text;
}

std::int64_t traced_value(Simulator& sim, std::string_view text)
{
    // A variable name gives its value directly; any other text is evaluated.
    const std::int64_t value = find_var(sim, text);
    if (sim.registers.ValueFound) return value;
    return evaluate_argument(sim, text);
}

// Each bit only moves simulated time on by bit_time.
void bit_period(Simulator& sim, std::int64_t bit_time) { sim.run.SimMicros += bit_time; }

}  // namespace

std::int64_t next_input_value(std::string_view box)
{
    if (box.empty()) return 0;
    return char_literal_value(box.substr(0, escape_length(box)));
}

std::int64_t read_input_char(Simulator& sim, InputBox& box, bool consume)
{
    sim.registers.ResultType = kCharType;
    // An empty box still leaves ResultType set to the character type.
    if (box.empty()) return 0;
    light_receive(sim);
    const std::size_t length = escape_length(box);
    const std::int64_t value = next_input_value(box);
    trace_serial_byte(sim, "read", std::to_string(value));
    // A peek leaves the box as it is; a read removes exactly the characters escape_length counted.
    if (consume) box.take_character(length);
    sim.registers.ResultType = kCharType;
    return value;
}

std::int64_t count_input_chars(std::string_view text)
{
    std::int64_t count = 0;
    // Escapes count once, so a, \n and b together count 3.
    for (std::size_t at = 0; at < text.size(); at += escape_length(text.substr(at))) ++count;
    return count;
}

void trace_serial_byte(Simulator& sim, std::string_view kind, std::string_view value_text)
{
    // Nothing is traced unless both trace flags are on and there is value text.
    if (!sim.trace.TraceOn || !sim.serial.TraceSerial || value_text.empty()) return;
    int pin = 0;
    if (kind == "read") {
        pin = kRxPin;
    } else if (kind == "write") {
        pin = kTxPin;
    } else {
        report_error(sim, "Undefined save serial fn: " + std::string(value_text));
        return;
    }
    const std::int64_t value = traced_value(sim, value_text);
    const std::int64_t baud = sim.serial.SerialBaud;
    // Integer division: 115200 baud gives 8 microseconds per bit.
    const std::int64_t bit_time = baud > 0 ? 1000000 / baud : kDefaultBitTime;

    // A low start bit, eight data bits with the lowest first, then a high stop bit: ten bit times,
    // 1040 microseconds at 9600 baud.
    set_pin_level(sim, pin, false);
    write_trace(sim, hex_record("Serial.%s(0x$%llx) Start ", kind, value));
    bit_period(sim, bit_time);
    for (int bit = 1; bit <= 8; ++bit) {
        const std::int64_t mask = std::int64_t{1} << (bit - 1);
        set_pin_level(sim, pin, (value & mask) != 0);
        char text[96];
        std::snprintf(text, sizeof text, "Serial.%s bit%d 0x$%llx", std::string(kind).c_str(), bit,
                      static_cast<unsigned long long>(value & mask));
        write_trace(sim, text);
        bit_period(sim, bit_time);
    }
    set_pin_level(sim, pin, true);
    write_trace(sim, "Serial.write stop ");
    bit_period(sim, bit_time);
}

}  // namespace pinwright
