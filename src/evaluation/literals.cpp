#include "evaluation/literals.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "source/string_pool.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace pinwright {

namespace {

constexpr std::int64_t kMaxValue = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinValue = std::numeric_limits<std::int64_t>::min();

// Values of the letters A..Z after a backslash; letters without a C meaning give 1.
constexpr std::array<int, 26> EscapeTable = {
    7, 8, 1, 13, 27, 12, 1, 1, 1, 1, 1, 1, 1,  // A .. M
    10, 1, 1, 1, 13, 1, 9, 1, 11, 1, 1, 1, 1,  // N .. Z
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool has_digit(std::string_view text)
{
    for (char c : text)
        if (is_digit(c)) return true;
    return false;
}

bool starts_with_sign_or_digit(std::string_view text)
{
    return !text.empty() && (text[0] == '-' || is_digit(text[0]));
}

// An integer literal's U and L suffix letters (10UL, 5u, 0x1FL, 7LL) taken
// off its digits.
struct IntegerSuffix {
    std::string_view digits;
    bool is_unsigned = false;
    bool is_long = false;
};

IntegerSuffix integer_suffix(std::string_view text)
{
    IntegerSuffix suffix{text};
    for (int letters = 0; letters < 3 && !suffix.digits.empty(); ++letters) {
        const char c = suffix.digits.back();
        if (c == 'u' || c == 'U') suffix.is_unsigned = true;
        else if (c == 'l' || c == 'L') suffix.is_long = true;
        else break;
        suffix.digits.remove_suffix(1);
    }
    return suffix;
}

// Pin numbers and binary literals need at least one digit, so that a name
// such as "A", "D" or "B" stays a name.
bool is_pin_number(std::string_view rest) { return !rest.empty() && is_digit(rest[0]) && is_decimal(rest); }
bool is_binary_number(std::string_view rest) { return !rest.empty() && is_binary_digits(rest); }

bool is_binary_literal(std::string_view text) { return text.starts_with('B') && is_binary_number(text.substr(1)); }
bool is_0b_literal(std::string_view text) { return text.starts_with("0b") && is_binary_number(text.substr(2)); }
bool is_analog_pin(std::string_view text)
{
    return !text.empty() && (text[0] == 'A' || text[0] == 'a') && is_pin_number(text.substr(1));
}
bool is_digital_pin(std::string_view text)
{
    return !text.empty() && (text[0] == 'D' || text[0] == 'd') && is_pin_number(text.substr(1));
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMaxValue : kMinValue;
    return sum;
}

// The integer view of a float: truncated toward zero, held within 64 bits.
std::int64_t truncate_to_int64(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0) return kMaxValue;
    if (value < -9223372036854775808.0) return kMinValue;
    return static_cast<std::int64_t>(value);
}

std::int64_t found(ValueRegisters& registers, int type, std::int64_t value)
{
    registers.ResultType = type;
    registers.ValueFound = 1;
    registers.ValueFlags = 16;
    return value;
}

// A hex or binary literal's value with the type its digits and suffix give it.
std::int64_t based_literal(ValueRegisters& registers, std::string_view text, std::int64_t value)
{
    const IntegerSuffix suffix = integer_suffix(text);
    return found(registers, result_type_code(literal_type(value, false, suffix.is_unsigned, suffix.is_long)), value);
}

// "012" is octal, as in C: a leading 0 and more digits, all below 8. A
// sign stays in front. Nothing for any other text.
std::optional<std::int64_t> octal_value(std::string_view digits)
{
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.size() < 2 || digits.front() != '0' || digits.size() > 22) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '7') return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(c - '0');
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    return negative ? -magnitude : magnitude;
}

// An out-of-range text is an underflow when it reads as a long double below 1.
bool is_underflow(const std::string& text)
{
    long double wide = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    return error == std::errc{} && end == text.data() + text.size() && std::fabs(wide) < 1.0L;
}

// Reads a float text into FloatResult; a failure is reported and gives 0.
// `read` tells whether the text was read as it stands.
std::int64_t float_constant(Simulator& sim, std::string_view text, bool& read)
{
    read = false;
    std::string digits(without_float_suffix(text));
    // A space stands for the exponent's plus sign.
    for (std::string_view group : {"e ", "E "}) {
        const auto at = digits.find(group);
        if (at != std::string::npos) digits[at + 1] = '+';
    }
    double value = 0.0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error == std::errc::result_out_of_range) {
        value = 0.0;
        if (!is_underflow(digits)) report_error(sim, "getConstant: Cannot Process Float: " + std::string(text));
    } else if (error != std::errc{} || end != last) {
        value = 0.0;
        report_error(sim, "set_float: Bad Float Val convert " + std::string(text));
    } else {
        read = true;
    }
    sim.registers.FloatResult = value;
    return found(sim.registers, 6, truncate_to_int64(value));
}

std::int64_t string_constant(Simulator& sim, std::string_view text)
{
    // Text with a quote inside is more than one literal: an expression to evaluate.
    if (text.substr(1, text.size() - 2).find('"') != std::string_view::npos) {
        const std::int64_t result = execute_pooled(sim, text);
        sim.registers.ValueFound = 1;
        return result;
    }
    if (text.front() != '"') return 0;
    sim.registers.TextResult = std::string(text.substr(1, text.size() - 2));
    return found(sim.registers, 7, 0);
}

}  // namespace

std::string_view without_float_suffix(std::string_view text)
{
    if (text.size() < 2 || (text.back() != 'f' && text.back() != 'F')) return text;
    const std::string_view body = text.substr(0, text.size() - 1);
    if (body.starts_with("0x") || body.starts_with("0X")) return text;
    if (body.find_first_of(".eE") == std::string_view::npos) return text;
    return body;
}

bool is_decimal(std::string_view text)
{
    if (!starts_with_sign_or_digit(text) || !has_digit(text)) return false;
    for (char c : text.substr(1))
        if (!is_digit(c) && c != 'U') return false;
    return true;
}

bool is_suffixed_decimal(std::string_view text)
{
    if (!starts_with_sign_or_digit(text)) return false;
    const std::string_view body = integer_suffix(text).digits;
    if (!has_digit(body)) return false;
    for (char c : body.substr(1))
        if (!is_digit(c)) return false;
    return true;
}

bool is_hex(std::string_view text)
{
    if (!text.starts_with("0x") && !text.starts_with("0X")) return false;
    const std::string_view digits = integer_suffix(text.substr(2)).digits;
    if (digits.empty()) return false;
    for (char c : digits)
        if (hex_digit(c) < 0) return false;
    return true;
}

bool is_float(std::string_view text)
{
    text = without_float_suffix(text);
    if (text.empty() || !(text[0] == '-' || text[0] == '.' || is_digit(text[0]))) return false;
    if (!has_digit(text)) return false;
    std::string body(text);
    for (std::string_view group : {"E-", "e-", "E+", "e+", "e ", "E "}) {
        const auto at = body.find(group);
        if (at == std::string::npos) continue;
        body.erase(at, group.size());
        break;
    }
    for (std::size_t i = 1; i < body.size(); ++i) {
        const char c = body[i];
        if (!is_digit(c) && c != '.' && c != 'E' && c != 'e') return false;
    }
    return true;
}

bool is_binary_digits(std::string_view text)
{
    for (char c : text)
        if (c != '0' && c != '1') return false;
    return true;
}

bool is_constant(std::string_view text)
{
    if (is_decimal(text) || is_suffixed_decimal(text) || is_float(text) || is_hex(text)) return true;
    if (is_analog_pin(text) || is_digital_pin(text)) return true;
    if (is_binary_literal(text) || is_0b_literal(text)) return true;
    if (text.size() >= 2 && text.size() < 5 && text.front() == '\'' && text.back() == '\'') return true;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return true;
    return text.starts_with("\\'");
}

// A number's value and type follow from its text alone: kept per text, with
// the result registers it sets.
std::int64_t kept_number(Simulator& sim, std::string_view text, std::int64_t value)
{
    const ValueRegisters& registers = sim.registers;
    sim.expression_cache.literals.keep(text, LiteralValue{value, registers.FloatResult, registers.ResultType});
    return value;
}

std::int64_t getConstant(Simulator& sim, std::string_view text)
{
    ValueRegisters& registers = sim.registers;
    registers.ValueFound = 0;
    if (const LiteralValue* kept = sim.expression_cache.literals.find(text)) {
        if (kept->type == 6) registers.FloatResult = kept->real;
        return found(registers, kept->type, kept->value);
    }
    if (is_decimal(text) || is_suffixed_decimal(text)) {
        const IntegerSuffix suffix = integer_suffix(text);
        if (const auto octal = octal_value(suffix.digits))
            return kept_number(sim, text, based_literal(registers, text, *octal));
        // A decimal literal is an int when it fits one, else a long.
        const std::int64_t value = decimal_value(suffix.digits);
        found(registers, result_type_code(literal_type(value, true, suffix.is_unsigned, suffix.is_long)), value);
        return kept_number(sim, text, value);
    }
    if (is_float(text)) {
        bool read = false;
        const std::int64_t value = float_constant(sim, text, read);
        // A float that could not be read is reported again each time it is met.
        return read ? kept_number(sim, text, value) : value;
    }
    if (is_binary_literal(text)) return kept_number(sim, text, found(registers, 4, binary_value(text.substr(1))));
    if (is_0b_literal(text)) return kept_number(sim, text, based_literal(registers, text, binary_value(text.substr(2))));
    if (is_analog_pin(text)) {
        const std::int64_t first_analog = sim.board.maxDigitalPin + 1;
        return found(registers, 4, saturating_add(decimal_value(text.substr(1)), first_analog));
    }
    if (is_digital_pin(text)) {
        const std::int64_t pin = decimal_value(text.substr(1));
        return pin <= 53 ? found(registers, 4, pin) : 0;
    }
    if (is_hex(text)) return kept_number(sim, text, based_literal(registers, text, hex_value(text.substr(2))));
    if (text.size() >= 2 && text.front() == '\'') {
        const std::int64_t code = char_literal_value(text.substr(1));
        registers.TextResult = std::string(1, static_cast<char>(code));
        return found(registers, 3, code);
    }
    if (text.size() >= 2 && text.back() == '"') return string_constant(sim, text);
    return 0;
}

// Whether a shape is a name: a letter, "_", "*" or "?" first, then letters,
// digits and "_.?[]".
namespace {
class NameShape {
public:
    void add(char c)
    {
        if (!ok_) return;
        if (first_) ok_ = c == '*' || c == '?' || c == '_' || is_letter(c);
        else ok_ = is_letter(c) || is_digit(c) || c == '_' || c == '.' || c == '?' || c == '[' || c == ']';
        first_ = false;
    }
    bool is_name() const { return ok_ && !first_; }
    bool failed() const { return !ok_; }

private:
    bool first_ = true;
    bool ok_ = true;
};
}  // namespace

bool is_name(std::string_view text)
{
    // The shape is the text with every bracketed index removed; a "." right
    // after an index goes too, so "a[3].x" reads as "ax". Each group is
    // removed on its own, so "a[0] + a[1]" keeps its operator and is no name.
    // With unbalanced brackets the shape is the whole text. It is looked at
    // in place, without a copy: this runs for every operand.
    if (text.find('[') == std::string_view::npos) {
        // No index: the shape is the text itself, and the first character
        // that no name holds decides.
        NameShape shape;
        for (char c : text) {
            shape.add(c);
            if (shape.failed()) return false;
        }
        return shape.is_name();
    }
    int depth = 0;
    for (char c : text) {
        if (c == '[') ++depth;
        else if (c == ']' && depth > 0) --depth;
    }
    NameShape shape;
    if (depth != 0) {
        for (char c : text) shape.add(c);
        return shape.is_name();
    }
    bool after_index = false;
    for (char c : text) {
        if (c == '[') {
            ++depth;
        } else if (c == ']' && depth > 0) {
            if (--depth == 0) after_index = true;
        } else if (depth == 0) {
            if (!(after_index && c == '.')) shape.add(c);
            after_index = false;
            // "text + zzzstr[0]" fails at its first space: no need to read on.
            if (shape.failed()) return false;
        }
    }
    return shape.is_name();
}

std::int64_t binary_value(std::string_view digits)
{
    std::uint64_t result = 0;  // wraps past 64 digits, keeping the low bits
    for (char c : digits) result = (result << 1) + (c == '1' ? 1 : 0);
    return static_cast<std::int64_t>(result);
}

int hex_digit(char c)
{
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::int64_t hex_value(std::string_view digits)
{
    std::uint64_t result = 0;  // wraps past 16 digits, keeping the low bits
    for (char c : digits) {
        const int digit = hex_digit(c);
        if (digit < 0) break;
        result = result * 16 + static_cast<std::uint64_t>(digit);
    }
    return static_cast<std::int64_t>(result);
}

std::int64_t decimal_value(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(kMaxValue);
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (!is_digit(c)) break;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;  // too many digits: held at the 64-bit limit
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(magnitude);
    return magnitude == limit ? kMinValue : -static_cast<std::int64_t>(magnitude);
}

int escape_value(char letter)
{
    const char c = upper(letter);
    if (c >= 'A' && c <= 'Z') return EscapeTable[c - 'A'];
    if (is_digit(c)) return c - '0';
    // A backslash, a quote or a question mark stands for itself, as in C.
    return static_cast<unsigned char>(c);
}

std::string unescaped_bytes(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        int code = static_cast<unsigned char>(text[at]);
        if (code == '\\' && at + 1 < text.size()) {
            const char letter = text[++at];
            if (letter >= '0' && letter <= '7') {
                // Up to three octal digits, as in C.
                code = 0;
                for (int digits = 0; digits < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++digits)
                    code = code * 8 + (text[at++] - '0');
                --at;
            } else if (upper(letter) == 'X') {
                code = 0;
                for (int digits = 0; digits < 2 && at + 1 < text.size() && hex_digit(text[at + 1]) >= 0; ++digits)
                    code = code * 16 + hex_digit(text[++at]);
            } else {
                code = escape_value(letter);
            }
        }
        // A zero ends a C string wherever it stands.
        if ((code & 0xFF) == 0) break;
        bytes += static_cast<char>(code);
    }
    return bytes;
}

std::string escaped_text(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\\' || c == '"') text += '\\';
        text += c;
    }
    return text;
}

std::int64_t char_literal_value(std::string_view body)
{
    if (body.empty()) return 0;
    if (body[0] != '\\') return static_cast<unsigned char>(body[0]);
    if (body.size() < 2) return '\\';
    if (upper(body[1]) == 'X') return hex_value(body.substr(2));
    return escape_value(body[1]);
}

}  // namespace pinwright
