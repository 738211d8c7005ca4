/*
 * Maps type codes to the board's integer width and signedness, and derives byte size, signedness,
 * promotion, common type and wrapping from that one table. Arithmetic code converts values with
 * wrap_to_type and picks result types with common_type, while literal_type, operand_type and
 * typed_literal decide which type a number carries and how it is written back as text.
 * cast_type_code turns cast text into the same codes through a fixed name list.
 */
#include "evaluation/board_types.h"

#include "declarations/variable_table.h"

#include <array>
#include <sstream>
#include <vector>

namespace pinwright {

// Codes missing from the switch get 0 bits, so the functions below treat them as having no fixed
// width.
IntegerLayout integer_layout(int type)
{
    switch (type) {
    case 1: case 12: return {1, false};
    case 2: case 9: return {8, false};
    case 3: case 47: return {8, true};
    case 4: case 14: case 43: case 48: return {16, true};
    case 10: case 13: case 31: return {16, false};
    case 5: case 65: return {32, true};
    case 11: return {32, false};
    default: return {0, true};
    }
}

bool is_boolean_type(int type) { return type == kBooleanType || type == kBoolType; }

// Rounds the bits up to whole bytes, so the 1-bit boolean codes take 1 byte and codes with 0 bits
// take 0.
int byte_size_of_type(int type)
{
    if (type == kFloatType || type == kDoubleType) return 4;
    const IntegerLayout layout = integer_layout(type);
    return (layout.bits + 7) / 8;
}

bool is_unsigned_type(int type)
{
    const IntegerLayout layout = integer_layout(type);
    return layout.bits > 0 && !layout.is_signed;
}

int promoted_type(int type)
{
    if (type == kFloatType || type == kDoubleType || type == kWideType) return type;
    const IntegerLayout layout = integer_layout(type);
    if (layout.bits == 16) return layout.is_signed ? kIntType : kUnsignedIntType;
    if (layout.bits == 32) return layout.is_signed ? kLongType : kUnsignedLongType;
    return kIntType;  // bool, char, byte, enum, and a String or define read as a number
}

// The checks run from widest to narrowest rank. A long wins over an unsigned int because a 32-bit
// long holds every 16-bit unsigned value, so long and unsigned int give long, while int and
// unsigned int give unsigned int.
int common_type(int left, int right)
{
    const int a = promoted_type(left);
    const int b = promoted_type(right);
    for (const int type : {int{kWideType}, int{kUnsignedLongType}, int{kLongType}, int{kUnsignedIntType}})
        if (a == type || b == type) return type;
    return kIntType;
}

std::int64_t wrap_to_type(std::int64_t value, int type)
{
    // Boolean codes are tested first, before their 1-bit layout would keep only the lowest bit.
    if (is_boolean_type(type)) return value != 0 ? 1 : 0;
    const IntegerLayout layout = integer_layout(type);
    if (layout.bits == 0) return value;
    const std::uint64_t span = std::uint64_t{1} << layout.bits;
    const std::uint64_t low = static_cast<std::uint64_t>(value) & (span - 1);
    // Sign-extends the kept bits. For example, 40000 as a 16-bit int gives low 40000, which is at
    // least 32768, so the result is 40000 - 65536 = -25536.
    if (layout.is_signed && low >= span / 2) return static_cast<std::int64_t>(low) - static_cast<std::int64_t>(span);
    return static_cast<std::int64_t>(low);
}

bool fits_type(std::int64_t value, int type) { return wrap_to_type(value, type) == value; }

// Only unsigned char, int and long rows change type; any other row code is returned as the type
// unchanged.
int entry_value_type(int row, std::uint32_t flags)
{
    if (!(flags & kFlagUnsigned)) return row;
    switch (row) {
    case kCharRow: return kByteType;
    case kIntRow: return kUnsignedIntType;
    case kLongRow: return kUnsignedLongType;
    default: return row;
    }
}

namespace {

struct TypeName {
    std::string_view words;
    int type;
};

// Type names after "unsigned" or "signed" has been taken off.
constexpr std::array<TypeName, 23> kCastNames = {{
    {"", kIntType}, {"int", kIntType}, {"short", kIntType}, {"short int", kIntType},
    {"long", kLongType}, {"long int", kLongType}, {"long long", kLongType}, {"long long int", kLongType},
    {"char", kCharType}, {"int8_t", kCharType}, {"int16_t", kIntType}, {"int32_t", kLongType},
    {"byte", kByteType}, {"uint8_t", kByteType}, {"uint16_t", kUnsignedIntType}, {"word", kUnsignedIntType},
    {"size_t", kUnsignedIntType}, {"uint32_t", kUnsignedLongType}, {"float", kFloatType},
    {"double", kDoubleType}, {"bool", kBoolType}, {"boolean", kBooleanType}, {"String", kStringType},
}};

// Returns 0 for types with no unsigned form, so "unsigned float" yields no type.
int unsigned_of(int type)
{
    switch (type) {
    case kCharType: return kByteType;
    case kIntType: return kUnsignedIntType;
    case kLongType: return kUnsignedLongType;
    default: return 0;
    }
}

}  // namespace

int cast_type_code(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        if (word != "const" && word != "volatile") words.push_back(word);
    if (words.empty()) return 0;
    bool is_unsigned = false;
    // A bare "unsigned" leaves an empty rest, which matches the "" entry and gives unsigned int.
    if (words.front() == "unsigned" || words.front() == "signed") {
        is_unsigned = words.front() == "unsigned";
        words.erase(words.begin());
    }
    std::string rest;
    for (const std::string& word : words) rest += (rest.empty() ? "" : " ") + word;
    for (const TypeName& name : kCastNames) {
        if (name.words != rest) continue;
        if (!is_unsigned) return name.type;
        return unsigned_of(name.type);
    }
    return 0;
}

// For example, decimal 40000 does not fit int and becomes long, while hex 0xFFFF does not fit int
// but fits unsigned int. A value that fits no candidate becomes kWideType.
int literal_type(std::int64_t value, bool decimal, bool unsigned_suffix, bool long_suffix)
{
    std::vector<int> candidates;
    if (!unsigned_suffix && !long_suffix) candidates.push_back(kIntType);
    if (!long_suffix && (unsigned_suffix || !decimal)) candidates.push_back(kUnsignedIntType);
    if (!unsigned_suffix) candidates.push_back(kLongType);
    if (unsigned_suffix || !decimal) candidates.push_back(kUnsignedLongType);
    for (const int type : candidates)
        if (fits_type(value, type)) return type;
    return kWideType;
}

// The value is checked against long before unsigned long. So 70000 with an int type becomes long,
// and 3000000000 becomes unsigned long.
int operand_type(std::int64_t value, int type)
{
    const int promoted = promoted_type(type);
    if (promoted == kWideType || fits_type(value, promoted)) return promoted;
    for (const int wider : {int{kLongType}, int{kUnsignedLongType}})
        if (fits_type(value, wider)) return wider;
    return kWideType;
}

int result_type_code(int type) { return type == kWideType ? kLongType : type; }

// For example, 65535 with an int type does not fit int, so operand_type widens it to unsigned int
// and the text is "65535U".
std::string typed_literal(std::int64_t value, int type)
{
    std::string text = std::to_string(value);
    switch (operand_type(value, type)) {
    case kLongType: return text + "L";
    case kUnsignedLongType: return text + "UL";
    case kUnsignedIntType: return text + "U";
    default: return text;
    }
}

}  // namespace pinwright
