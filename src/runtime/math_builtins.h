#pragma once
// Handlers of the numeric, bit, character-class and C-string built-ins.
// Each takes the text its table scan hands over (the bracketed argument list
// for functions, the text after the word for strlen and sizeof, the whole
// expression for mod and fmod) and follows the BuiltinHandler contract.

#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

// min, max, abs, sqrt, pow, sq / square
std::int64_t builtin_min(Simulator& sim, std::string_view text);
std::int64_t builtin_max(Simulator& sim, std::string_view text);
std::int64_t builtin_abs(Simulator& sim, std::string_view text);
std::int64_t builtin_sqrt(Simulator& sim, std::string_view text);
std::int64_t builtin_pow(Simulator& sim, std::string_view text);
std::int64_t builtin_sq(Simulator& sim, std::string_view text);
std::int64_t builtin_square(Simulator& sim, std::string_view text);

// Trigonometric functions
std::int64_t builtin_cos(Simulator& sim, std::string_view text);
std::int64_t builtin_sin(Simulator& sim, std::string_view text);
std::int64_t builtin_tan(Simulator& sim, std::string_view text);
std::int64_t builtin_acos(Simulator& sim, std::string_view text);
std::int64_t builtin_asin(Simulator& sim, std::string_view text);
std::int64_t builtin_atan(Simulator& sim, std::string_view text);
std::int64_t builtin_atan2(Simulator& sim, std::string_view text);

// Float functions: logarithms, powers of e, rounding, absolute value,
// angles, float classes
std::int64_t builtin_log(Simulator& sim, std::string_view text);
std::int64_t builtin_log10(Simulator& sim, std::string_view text);
std::int64_t builtin_exp(Simulator& sim, std::string_view text);
std::int64_t builtin_cbrt(Simulator& sim, std::string_view text);
std::int64_t builtin_round(Simulator& sim, std::string_view text);
std::int64_t builtin_floor(Simulator& sim, std::string_view text);
std::int64_t builtin_ceil(Simulator& sim, std::string_view text);
std::int64_t builtin_trunc(Simulator& sim, std::string_view text);
std::int64_t builtin_fabs(Simulator& sim, std::string_view text);
std::int64_t builtin_radians(Simulator& sim, std::string_view text);
std::int64_t builtin_degrees(Simulator& sim, std::string_view text);
std::int64_t builtin_hypot(Simulator& sim, std::string_view text);
std::int64_t builtin_fmin(Simulator& sim, std::string_view text);
std::int64_t builtin_fmax(Simulator& sim, std::string_view text);
std::int64_t builtin_isnan(Simulator& sim, std::string_view text);
std::int64_t builtin_isinf(Simulator& sim, std::string_view text);

// Ranges
std::int64_t builtin_map(Simulator& sim, std::string_view text);
// map() in the board's 32-bit long arithmetic (0 for an empty input range).
std::int32_t board_map(std::int32_t x, std::int32_t in_low, std::int32_t in_high, std::int32_t out_low,
                       std::int32_t out_high);
std::int64_t builtin_fmap(Simulator& sim, std::string_view text);
std::int64_t builtin_constrain(Simulator& sim, std::string_view text);

// Random numbers
std::int64_t builtin_random(Simulator& sim, std::string_view text);
std::int64_t builtin_randomSeed(Simulator& sim, std::string_view text);

// Bytes and bits
std::int64_t builtin_lowByte(Simulator& sim, std::string_view text);
std::int64_t builtin_highByte(Simulator& sim, std::string_view text);
std::int64_t builtin_bitRead(Simulator& sim, std::string_view text);
std::int64_t builtin_bitWrite(Simulator& sim, std::string_view text);
std::int64_t builtin_bitSet(Simulator& sim, std::string_view text);
std::int64_t builtin_bitClear(Simulator& sim, std::string_view text);
std::int64_t builtin_bit(Simulator& sim, std::string_view text);
std::int64_t builtin_word(Simulator& sim, std::string_view text);
// _BV (a leading underscore and capital is reserved in C++, hence the name)
std::int64_t builtin_BV(Simulator& sim, std::string_view text);

// Character classes
std::int64_t builtin_isAlphaNumeric(Simulator& sim, std::string_view text);
std::int64_t builtin_isAlpha(Simulator& sim, std::string_view text);
std::int64_t builtin_isAscii(Simulator& sim, std::string_view text);
std::int64_t builtin_isWhitespace(Simulator& sim, std::string_view text);
std::int64_t builtin_isControl(Simulator& sim, std::string_view text);
std::int64_t builtin_isDigit(Simulator& sim, std::string_view text);
std::int64_t builtin_isGraph(Simulator& sim, std::string_view text);
std::int64_t builtin_isLowerCase(Simulator& sim, std::string_view text);
std::int64_t builtin_isPrintable(Simulator& sim, std::string_view text);
std::int64_t builtin_isPunct(Simulator& sim, std::string_view text);
std::int64_t builtin_isSpace(Simulator& sim, std::string_view text);
std::int64_t builtin_isUpperCase(Simulator& sim, std::string_view text);
std::int64_t builtin_isHexadecimalDigit(Simulator& sim, std::string_view text);
// The C library's character functions, with the values the board's library returns.
std::int64_t builtin_c_isalpha(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isupper(Simulator& sim, std::string_view text);
std::int64_t builtin_c_islower(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isdigit(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isalnum(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isxdigit(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isspace(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isblank(Simulator& sim, std::string_view text);
std::int64_t builtin_c_ispunct(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isprint(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isgraph(Simulator& sim, std::string_view text);
std::int64_t builtin_c_iscntrl(Simulator& sim, std::string_view text);
std::int64_t builtin_c_isascii(Simulator& sim, std::string_view text);
std::int64_t builtin_c_toascii(Simulator& sim, std::string_view text);
std::int64_t builtin_c_toupper(Simulator& sim, std::string_view text);
std::int64_t builtin_c_tolower(Simulator& sim, std::string_view text);

// C strings
std::int64_t builtin_strcmp(Simulator& sim, std::string_view text);
std::int64_t builtin_strncmp(Simulator& sim, std::string_view text);
std::int64_t builtin_strtok(Simulator& sim, std::string_view text);
std::int64_t builtin_strlen(Simulator& sim, std::string_view text);  // text after the word
std::int64_t builtin_sizeof(Simulator& sim, std::string_view text);  // text after the word
std::int64_t builtin_strcpy(Simulator& sim, std::string_view text);
std::int64_t builtin_strcat(Simulator& sim, std::string_view text);
// A pointer to the first or last character, or to the text, found; NULL when absent.
std::int64_t builtin_strchr(Simulator& sim, std::string_view text);
std::int64_t builtin_strrchr(Simulator& sim, std::string_view text);
std::int64_t builtin_strstr(Simulator& sim, std::string_view text);
std::int64_t builtin_strncpy(Simulator& sim, std::string_view text);
std::int64_t builtin_snprintf(Simulator& sim, std::string_view text);
// memset, and memcpy or memmove, on arrays byte by byte as the board lays
// their elements out (little-endian, float as its four bytes).
std::int64_t builtin_memset(Simulator& sim, std::string_view text);
std::int64_t builtin_memcpy(Simulator& sim, std::string_view text);
std::int64_t builtin_memmove(Simulator& sim, std::string_view text);
std::int64_t builtin_sprintf(Simulator& sim, std::string_view text);
std::int64_t builtin_dtostrf(Simulator& sim, std::string_view text);
std::int64_t builtin_ltoa(Simulator& sim, std::string_view text);
std::int64_t builtin_atoi(Simulator& sim, std::string_view text);
// Reads of the sketch's tables in program memory (PROGMEM).
enum class ProgramRead { kByte, kWord, kDoubleWord, kFloat };
std::int64_t program_memory_read(Simulator& sim, std::string_view text, ProgramRead read);
std::int64_t builtin_pgm_read_byte(Simulator& sim, std::string_view text);
std::int64_t builtin_pgm_read_word(Simulator& sim, std::string_view text);
std::int64_t builtin_pgm_read_dword(Simulator& sim, std::string_view text);
std::int64_t builtin_pgm_read_float(Simulator& sim, std::string_view text);
std::int64_t builtin_atol(Simulator& sim, std::string_view text);
std::int64_t builtin_atof(Simulator& sim, std::string_view text);

// F, defined
std::int64_t builtin_F(Simulator& sim, std::string_view text);
std::int64_t builtin_defined(Simulator& sim, std::string_view text);

// The function-style operators mod and fmod; text is the whole expression.
std::int64_t builtin_mod(Simulator& sim, std::string_view text);
std::int64_t builtin_fmod(Simulator& sim, std::string_view text);

}  // namespace pinwright
