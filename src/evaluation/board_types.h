#pragma once
// The board's integer types: int is 16 bits, long 32, char a signed byte, and
// arithmetic follows the integer promotions and the usual arithmetic
// conversions, as the compiled sketch does. Values carry their type in
// ResultType as a type code; unsigned int and unsigned long travel as the
// codes of uint16_t and uint32_t.

#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

enum ValueType : int {
    kBooleanType = 1,
    kByteType = 2,
    kCharType = 3,
    kIntType = 4,
    kLongType = 5,
    kFloatType = 6,
    kStringType = 7,
    kDoubleType = 8,
    kUnsignedIntType = 10,   // uint16_t
    kUnsignedLongType = 11,  // uint32_t
    kBoolType = 12,
    kDefineType = 18,
};

// Width and signedness of an integer type code; bits 0 for codes that are no
// fixed-width integer (float, String, objects).
struct IntegerLayout {
    int bits = 0;
    bool is_signed = true;
};
IntegerLayout integer_layout(int type);

bool is_boolean_type(int type);

// The bytes a value of the type takes on the board (int 2, long 4, float and
// double 4); 0 for codes that are no plain value (String, objects).
int byte_size_of_type(int type);
bool is_unsigned_type(int type);

// The type an operand takes in arithmetic: bool, char and byte become int.
int promoted_type(int type);
// The type both operands of a binary operator are converted to.
int common_type(int left, int right);

// A 64-bit value converted to a type as the board converts: the low bits of
// the type's width, sign-extended for a signed type; any non-zero value is
// true for a boolean. Other codes leave the value unchanged.
std::int64_t wrap_to_type(std::int64_t value, int type);
bool fits_type(std::int64_t value, int type);

// The type of a value read from a variable row: an unsigned int or long
// entry reads as uint16_t or uint32_t, an unsigned char as a byte.
int entry_value_type(int row, std::uint32_t flags);

// The type a cast names, "unsigned long", "uint8_t", "float" ...; 0 for a
// text that names no type.
int cast_type_code(std::string_view text);

// The type of an integer literal: the first of its candidates that holds
// the value (a decimal: int, long; a hex, octal or binary one: int,
// unsigned int, long, unsigned long; a U or L suffix narrows the list).
int literal_type(std::int64_t value, bool decimal, bool unsigned_suffix, bool long_suffix);

// The type an operand's value really has: its promoted type, widened when
// the value does not fit it (a value a handler left without a precise type).
// kWideType marks a value beyond 32 bits: plain 64-bit arithmetic.
constexpr int kWideType = -1;
int operand_type(std::int64_t value, int type);
// The code a result of the type leaves in ResultType: a wide value shows as a long.
int result_type_code(int type);

// An integer as literal text that reads back with the same type (100000L,
// 65535U); smaller types are written as plain ints, which they promote to.
std::string typed_literal(std::int64_t value, int type);

}  // namespace pinwright
