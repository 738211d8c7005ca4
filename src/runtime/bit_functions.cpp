// The byte and bit built-ins: lowByte, highByte, bitRead, bitWrite, bitSet,
// bitClear, bit, word and _BV.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <string>

namespace pinwright {

namespace {

// Numbering starts at 1, and the switches below select on these values.
enum BitsMember { kLowByte = 1, kHighByte, kBitRead, kBitWrite, kBitSet, kBitClear, kBit, kWord };

// 2 to the power of a bit number 0..31, as a 32-bit pattern; bit numbers
// outside the word select no bit.
std::uint32_t power_of_two(std::int64_t bit_number)
{
    // A bit number outside 0..31 yields 0. So bitSet(x, 40) leaves x unchanged, bitRead gives 0,
    // and bit(40) gives 0.
    if (bit_number < 0 || bit_number > 31) return 0;
    return 1u << bit_number;
}

// The pattern is read as signed 32 bits, so bit(31) gives -2147483648.
std::int64_t as_int32(std::uint32_t pattern) { return static_cast<std::int32_t>(pattern); }

// bitSet, bitClear and bitWrite write the new value back into a named argument.
std::int64_t store_back(Simulator& sim, const std::string& target, std::uint32_t pattern)
{
    const std::int64_t value = as_int32(pattern);
    // The result is written back only when the first argument is a plain name. bitSet(x + 1, 0)
    // just returns the value.
    if (is_name(target)) store_integer(sim, target, value);
    return value;
}

std::int64_t one_argument(int member, std::int32_t v)
{
    switch (member) {
    // 0x1234 gives 0x34, and -1 gives 255.
    case kLowByte: return v & 255;
    // Signed division truncates toward zero, so highByte(-1) gives 0 while highByte(0x1234) gives
    // 0x12.
    case kHighByte: return (v / 256) & 255;
    case kBit: return as_int32(power_of_two(v));
    // Any other member called with one argument gives 0.
    default: return 0;
    }
}

std::int64_t two_arguments(Simulator& sim, int member, const ArgSplit& call, std::int32_t v)
{
    const std::int64_t k = cut32(evaluate_argument(sim, call.args[1]));
    const std::uint32_t b = power_of_two(k);
    const auto bits = static_cast<std::uint32_t>(v);
    switch (member) {
    case kBitRead: return (bits & b) != 0 ? 1 : 0;
    case kBitSet: return store_back(sim, call.args[0], bits | b);
    case kBitClear: return store_back(sim, call.args[0], bits & ~b);
    // The second argument is added to the first times 256: word(0x12, 0x34) gives 0x1234.
    case kWord: return as_int32(static_cast<std::uint32_t>(k) + bits * 256u);
    default: return 0;
    }
}

std::int64_t three_arguments(Simulator& sim, int member, const ArgSplit& call, std::int32_t v)
{
    const std::int64_t k = cut32(evaluate_argument(sim, call.args[1]));
    const std::int64_t w = cut32(evaluate_argument(sim, call.args[2]));
    // The second and third arguments are evaluated first. Members other than bitWrite then return
    // the first argument unchanged.
    if (member != kBitWrite) return v;
    const auto bits = static_cast<std::uint32_t>(v);
    const std::uint32_t b = power_of_two(k);
    // Any w above 0 sets the bit; 0 or a negative w clears it.
    return store_back(sim, call.args[0], w > 0 ? (bits | b) : (bits & ~b));
}

}  // namespace

std::int64_t bits_function(Simulator& sim, int member, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count < 1 || call.count > 3) {
        report_error(sim, "Sketch Error - unknown bytes and bits  function arguments " + std::string(text));
        return 0;
    }
    const auto v = static_cast<std::int32_t>(cut32(evaluate_argument(sim, call.args[0])));
    // The argument count picks the helper. A member the helper does not handle, such as lowByte
    // with two arguments, gives 0.
    if (call.count == 1) return one_argument(member, v);
    if (call.count == 2) return two_arguments(sim, member, call, v);
    return three_arguments(sim, member, call, v);
}

std::int64_t builtin_lowByte(Simulator& sim, std::string_view text) { return bits_function(sim, kLowByte, text); }
std::int64_t builtin_highByte(Simulator& sim, std::string_view text) { return bits_function(sim, kHighByte, text); }
std::int64_t builtin_bitRead(Simulator& sim, std::string_view text) { return bits_function(sim, kBitRead, text); }
std::int64_t builtin_bitWrite(Simulator& sim, std::string_view text) { return bits_function(sim, kBitWrite, text); }
std::int64_t builtin_bitSet(Simulator& sim, std::string_view text) { return bits_function(sim, kBitSet, text); }
std::int64_t builtin_bitClear(Simulator& sim, std::string_view text) { return bits_function(sim, kBitClear, text); }
std::int64_t builtin_bit(Simulator& sim, std::string_view text) { return bits_function(sim, kBit, text); }
std::int64_t builtin_word(Simulator& sim, std::string_view text) { return bits_function(sim, kWord, text); }

std::int64_t builtin_BV(Simulator& sim, std::string_view text)
{
    const std::string call = trim(text);
    const std::size_t close = call.find(')');
    // The text must end at its first ')'. "_BV(3) | _BV(4)" is declined, so the operators split it
    // and bring each call back here.
    if (close == std::string::npos || close + 1 != call.size()) {
        sim.registers.Declined = 1;
        return 0;
    }
    // Declined is cleared once the text is a single call, even when it has no argument.
    sim.registers.Declined = 0;
    const ArgSplit args = split_call(call);
    if (args.count < 1) return 0;
    return as_int32(power_of_two(cut32(evaluate_argument(sim, args.args[0]))));
}

}  // namespace pinwright
