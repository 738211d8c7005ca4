#include "evaluation/number_format.h"

#include "engine/simulator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace pinwright {

namespace {

constexpr std::int64_t kMaxDecimals = 40;  // beyond this no double has digits left to show

bool is_byte_type(int type) { return type == 2 || type == 3; }
bool in_range(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// Bits printed for HEX, BIN and negative OCT values: the width of a byte,
// an int, or else 32 bits (a wide value of no integer type keeps its low 32
// bits rather than 8, so that no set bit above bit 7 disappears unnoticed).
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

std::string printf_text(const char* format, auto... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string binary_text(std::uint64_t bits, int width, bool keep_zeros)
{
    std::string text;
    for (int bit = width - 1; bit >= 0; --bit) {
        const bool one = (bits >> bit) & 1;
        if (one || keep_zeros || !text.empty() || bit == 0) text += one ? '1' : '0';
    }
    return text;
}

// Three octal digits at least; larger values print all their digits and
// negative ones their two's complement at the HEX width.
std::string octal_text(int type, std::int64_t value)
{
    const std::uint64_t bits = value < 0 ? masked(value, print_width(type, value)) : static_cast<std::uint64_t>(value);
    return printf_text("%03llo", static_cast<unsigned long long>(bits));
}

// Fixed notation with "decimals" decimals and decimals + 2 significant digits:
// an integer part longer than that comes out in exponent form.
std::string fixed_text(double value, std::int64_t decimals)
{
    const int places = static_cast<int>(std::clamp<std::int64_t>(decimals, 0, kMaxDecimals));
    const int precision = places + 2;
    if (std::isfinite(value)) {
        const std::string integer_part = printf_text("%.0f", std::trunc(std::fabs(value)));
        if (static_cast<int>(integer_part.size()) > precision) return printf_text("%.*E", precision - 1, value);
    }
    return printf_text("%.*f", places, value);
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string format_number(Simulator& sim, std::string_view base_text, std::int64_t value)
{
    const ValueRegisters& registers = sim.registers;
    const std::string base = lower(trim(base_text));
    const int type = registers.ResultType;
    if (type == 6 || type == 8) {
        if (is_decimal(base)) return fixed_text(registers.FloatResult, decimal_value(base));
        return printf_text("%g", registers.FloatResult);
    }
    if (base == "hex") return printf_text("%llX", static_cast<unsigned long long>(masked(value, print_width(type, value))));
    if (base == "oct") return octal_text(type, value);
    if (base == "bin" || base == "binx") {
        const int width = print_width(type, value);
        return binary_text(masked(value, width), width, base == "binx");
    }
    return std::to_string(value);
}

}  // namespace pinwright
