#include "evaluation/number_format.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace pinwright {

namespace {

bool is_byte_type(int type) { return type == 2 || type == 3; }
bool in_range(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// Bits "binx" prints, leading zeros kept: the width of a byte, an int, or
// else 32 bits.
int print_width(int type, std::int64_t value)
{
    if (is_byte_type(type)) return value < 0 ? 16 : 8;
    if (in_range(value, 0, 255)) return 8;
    if (type == 4 || in_range(value, 0, 65535)) return 16;
    return 32;
}

std::uint64_t masked(std::int64_t value, int bits)
{
    return static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << bits) - 1);
}

std::string binary_text(std::uint64_t bits, int width)
{
    std::string text;
    for (int bit = width - 1; bit >= 0; --bit) text += ((bits >> bit) & 1) ? '1' : '0';
    return text;
}

// print(value, base) with an integer: decimal keeps the sign, any other base
// shows the value as the board's 32-bit unsigned long.
std::string integer_text(std::int64_t value, int base)
{
    if (base == 10) return std::to_string(value);
    std::uint32_t bits = static_cast<std::uint32_t>(masked(value, 32));
    if (base < 2) base = 10;
    std::string digits;
    do {
        const auto digit = static_cast<int>(bits % static_cast<std::uint32_t>(base));
        digits.insert(digits.begin(), static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
        bits /= static_cast<std::uint32_t>(base);
    } while (bits != 0);
    return digits;
}

// The number a base text names: DEC, HEX, OCT, BIN or a number written out.
std::optional<std::int64_t> named_base(const std::string& base)
{
    if (base.empty() || base == "dec") return 10;
    if (base == "hex") return 16;
    if (base == "oct") return 8;
    if (base == "bin") return 2;
    if (is_decimal(base)) return decimal_value(base);
    return std::nullopt;
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string float_print_text(double value, int digits)
{
    // The board's double is a 32-bit float: every step is done in float.
    float number = static_cast<float>(value);
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return "inf";
    constexpr float kLargest = 4294967040.0f;  // the largest float an unsigned long holds
    if (number > kLargest || number < -kLargest) return "ovf";
    const int places = digits & 0xFF;  // the board takes the count as a byte
    std::string text;
    if (number < 0.0f) {
        text += '-';
        number = -number;
    }
    float rounding = 0.5f;
    for (int k = 0; k < places; ++k) rounding /= 10.0f;
    number += rounding;
    const auto whole = static_cast<std::uint32_t>(number);
    float remainder = number - static_cast<float>(whole);
    text += std::to_string(whole);
    if (places > 0) text += '.';
    for (int k = 0; k < places; ++k) {
        remainder *= 10.0f;
        const auto digit = static_cast<unsigned>(remainder);
        text += static_cast<char>('0' + digit % 10);
        remainder -= static_cast<float>(digit);
    }
    return text;
}

std::string format_number(Simulator& sim, std::string_view base_text, std::int64_t value)
{
    const ValueRegisters& registers = sim.registers;
    const std::string base = lower(trim(base_text));
    const int type = registers.ResultType;
    const double float_value = registers.FloatResult;
    if (base == "binx") {
        const int width = print_width(type, value);
        return binary_text(masked(value, width), width);
    }
    // Any other base text is an expression: a digit count or a base in a variable.
    const std::optional<std::int64_t> named = named_base(base);
    const std::int64_t number = named ? *named : evaluate_argument(sim, base_text);
    if (type == 6 || type == 8) return float_print_text(float_value, static_cast<int>(number & 0xFF));
    // print(n, 0) sends the byte itself.
    if (number == 0) return std::string(1, static_cast<char>(value & 0xFF));
    return integer_text(value, static_cast<int>(std::clamp<std::int64_t>(number, 1, 36)));
}

}  // namespace pinwright
