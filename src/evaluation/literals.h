#pragma once
// Constants written in sketch text: numbers in every base, pin names,
// character and string literals and the predefined names.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

bool is_decimal(std::string_view text);
bool is_suffixed_decimal(std::string_view text);
bool is_hex(std::string_view text);
bool is_float(std::string_view text);
// "1.0f", "2.f", "1e3F" without their float suffix; a text that is no float
// by its point or exponent ("0x1F", "1F") keeps its last letter.
std::string_view without_float_suffix(std::string_view text);
bool is_binary_digits(std::string_view text);

// Whether a trimmed text denotes a constant.
bool is_constant(std::string_view text);
// The value of a constant text; sets ResultType, ValueFound and FloatResult or TextResult.
std::int64_t getConstant(Simulator& sim, std::string_view text);
// Whether the text has the shape of a variable reference.
bool is_name(std::string_view text);

std::int64_t binary_value(std::string_view digits);
// The value of a hexadecimal digit in either case, or -1.
int hex_digit(char c);
std::int64_t hex_value(std::string_view digits);
// A decimal text ("-" and digits) read as a 64-bit integer; reading stops at
// the first other character and saturates at the 64-bit limits.
std::int64_t decimal_value(std::string_view text);

// The value of the character after a backslash (any case): the escape
// letters, a digit its own value, any other character its own code.
int escape_value(char letter);
// The bytes a literal's text stands for on the board: escapes resolved as
// C resolves them, ending at the first zero byte.
std::string unescaped_bytes(std::string_view text);
// Bytes written back as text that unescaped_bytes reads as the same bytes:
// each backslash doubled, each double quote escaped.
std::string escaped_text(std::string_view bytes);
// The code of a character literal given by the text after its opening quote
// (a, a backslash escape such as \n or \x41, ...); a closing quote may follow.
std::int64_t char_literal_value(std::string_view body);

// HIGH, PI, F_CPU ..., port registers and defined(...); ValueFound unchanged when unknown.
std::int64_t predefined_value(Simulator& sim, std::string_view name);
// The value of the text after "defined" (ARDUINO, __AVR__, ##variable ...).
int defined_value(Simulator& sim, std::string_view text);

}  // namespace pinwright
