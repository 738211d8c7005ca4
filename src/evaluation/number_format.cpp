#include "evaluation/number_format.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

std::int64_t base_value(Simulator& sim, std::string_view base_text)
{
    // Any other base text is an expression: a digit count or a base in a variable.
    const std::optional<std::int64_t> named = named_base(lower(trim(base_text)));
    return named ? *named : evaluate_argument(sim, base_text);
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
    const std::int64_t number = base_value(sim, base_text);
    if (type == 6 || type == 8) return float_print_text(float_value, static_cast<int>(number & 0xFF));
    // print(n, 0) sends the byte itself.
    if (number == 0) return std::string(1, static_cast<char>(value & 0xFF));
    return integer_text(value, static_cast<int>(std::clamp<std::int64_t>(number, 1, 36)));
}

// A float in fixed notation as the board's dtostrf writes it: the float's
// first eight significant digits, rounded half up at the last place shown,
// zeros after them; right-aligned in `width`, left-aligned for a negative one.
std::string dtostrf_text(double value, int width, int precision)
{
    const float number = static_cast<float>(value);
    std::string text;
    if (std::isnan(number)) {
        text = "nan";
    } else if (std::isinf(number)) {
        text = number < 0 ? "-inf" : "inf";
    } else {
        char scientific[32];
        std::snprintf(scientific, sizeof scientific, "%.7e", std::fabs(static_cast<double>(number)));
        std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 7);
        int point = std::atoi(scientific + 10) + 1;  // digits before the decimal point
        if (point < 1) {
            digits.insert(0, static_cast<std::size_t>(1 - point), '0');
            point = 1;
        }
        const std::size_t kept = static_cast<std::size_t>(point + precision);
        if (digits.size() < kept + 1) digits.resize(kept + 1, '0');
        const bool round_up = digits[kept] >= '5';
        digits.resize(kept);
        for (std::size_t at = kept; round_up && at-- > 0;) {
            if (digits[at] != '9') {
                ++digits[at];
                break;
            }
            digits[at] = '0';
            if (at == 0) {
                digits.insert(0, "1");
                ++point;
            }
        }
        std::string whole = digits.substr(0, static_cast<std::size_t>(point));
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
        text = (number < 0 ? "-" : "") + whole;
        if (precision > 0) text += "." + digits.substr(static_cast<std::size_t>(point));
    }
    const std::size_t field = static_cast<std::size_t>(std::abs(width));
    if (text.size() < field) text.insert(width < 0 ? text.size() : 0, field - text.size(), ' ');
    return text;
}

}  // namespace pinwright
