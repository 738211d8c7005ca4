// Constants in sketch text: recognising them and reading their values.

#include "evaluation/literals.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pinwright {
namespace {

// The int64 bounds that decimal values saturate to and hex values wrap across.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(LiteralShapes, EachTestAcceptsItsOwnShape) {
    // Expected answers of is_decimal, is_suffixed_decimal, is_hex and is_float for each text.
    struct Case { const char* text; bool decimal, suffixed, hex, floating; };
    const Case cases[] = {
        {"300", true, true, false, true},
        {"7", true, true, false, true},
        {"-42", true, true, false, true},
        {"5U", true, true, false, false},
        {"-", false, false, false, false},
        {"-U", false, false, false, false},
        {"", false, false, false, false},
        {"70000L", false, true, false, false},
        {"70000UL", false, true, false, false},
        {"9ul", false, true, false, false},
        {"9l", false, true, false, false},
        {"-L", false, false, false, false},
        {"9LU", false, true, false, false},
        {"9u", false, true, false, false},
        {"0x1FUL", false, false, true, false},
        {"0x1F", false, false, true, false},
        {"0X1fL", false, false, true, false},
        {"0xabcDEF", false, false, true, false},
        {"0x", false, false, false, false},
        {"0X", false, false, false, false},
        {"0xL", false, false, false, false},
        {"0x1G", false, false, false, false},
        {"1.5e-3", false, false, false, true},
        {"1E+5", false, false, false, true},
        {"1e 5", false, false, false, true},
        {".5", false, false, false, true},
        {"-.5", false, false, false, true},
        {"1..2", false, false, false, true},
        {".", false, false, false, false},
        // A float suffix needs a point or an exponent before it.
        {"1.5f", false, false, false, true},
        {"2.f", false, false, false, true},
        {"3.0F", false, false, false, true},
        {"1e3f", false, false, false, true},
        {"1f", false, false, false, false},
        {"1.5ff", false, false, false, false},
        {"1-5", false, false, false, false},
        {"x1", false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_decimal(c.text), c.decimal) << c.text;
        EXPECT_EQ(is_suffixed_decimal(c.text), c.suffixed) << c.text;
        EXPECT_EQ(is_hex(c.text), c.hex) << c.text;
        EXPECT_EQ(is_float(c.text), c.floating) << c.text;
    }
}

TEST(LiteralShapes, BinaryDigitsAcceptTheEmptyText) {
    // The empty text passes, so a prefix with no digits is not rejected here; is_constant still
    // rejects "B" and "0b", as the next test shows.
    EXPECT_TRUE(is_binary_digits(""));
    EXPECT_TRUE(is_binary_digits("0101"));
    EXPECT_FALSE(is_binary_digits("012"));
}

TEST(IsConstant, RecognisesEveryKindOfConstantAndNoName) {
    struct Case { const char* text; bool constant; };
    // Pin names need a digit after A or D, binary needs B or 0b followed by 0s and 1s, and only an
    // upper-case B starts a binary constant ("b101" is a name).
    const Case cases[] = {
        {"300", true}, {"70000L", true}, {"1.5", true}, {"0x1F", true},
        {"A0", true}, {"a5", true}, {"D13", true}, {"d2", true},
        {"B101", true}, {"B1", true}, {"0b101", true},
        {"'a'", true}, {"'\\n'", true}, {"'ab'", true}, {"'\\x41'", false},
        {"\"text\"", true}, {"\"\"", true}, {"\\'", true},
        // Names, not constants.
        {"A", false}, {"D", false}, {"B", false}, {"0b", false}, {"B102", false},
        {"b101", false}, {"A-1", false}, {"Ax", false}, {"led", false}, {"x", false},
        {"'", false}, {"\"", false}, {"0x", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_constant(c.text), c.constant) << c.text;
}

// One getConstant case: the text, the value it should return and the ResultType it should leave.
struct ValueCase {
    const char* text;
    std::int64_t value;
    int type;
};

// Each case runs on a fresh simulator whose last digital pin is set first, since analog pin names
// are numbered from it; every case must be found with flags 16 and no error.
void expect_values(const std::vector<ValueCase>& cases, int max_digital_pin = 13)
{
    for (const ValueCase& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        sim.board.maxDigitalPin = max_digital_pin;
        EXPECT_EQ(getConstant(sim, c.text), c.value) << c.text;
        EXPECT_EQ(sim.registers.ResultType, c.type) << c.text;
        EXPECT_EQ(sim.registers.ValueFound, 1) << c.text;
        EXPECT_EQ(sim.registers.ValueFlags, 16) << c.text;
        EXPECT_TRUE(host.errors.empty()) << c.text;
    }
}

TEST(GetConstant, ReadsIntegersInEveryBase) {
    expect_values({
        // the type of each literal is the board's: the first that holds the value
        {"300", 300, 4}, {"70000", 70000, 5}, {"-12", -12, 4}, {"0", 0, 4}, {"32767", 32767, 4},
        {"70000L", 70000, 5}, {"70000UL", 70000, 11}, {"-5l", -5, 5}, {"8ul", 8, 11}, {"8u", 8, 10},
        {"70000U", 70000, 11}, {"9LU", 9, 11},
        {"0x1F", 31, 4}, {"0X1fL", 31, 5}, {"0xFFFF", 65535, 10}, {"0x8000", 32768, 10},
        {"0x10000", 65536, 5}, {"0xFFFFFFFF", 4294967295, 11}, {"0x1FUL", 31, 11},
        {"B101", 5, 4}, {"0b101", 5, 4}, {"B11111111", 255, 4}, {"B0", 0, 4},
        {"D13", 13, 4}, {"d53", 53, 4},
    });
}

TEST(GetConstant, AnalogPinNamesFollowTheLastDigitalPin) {
    // An analog pin is the last digital pin plus its number: 13 + 1 + 0 = 14 for A0 and 13 + 1 + 5
    // = 19 for a5; on a board ending at pin 53, A0 is 54 and A15 is 69.
    expect_values({{"A0", 14, 4}, {"a5", 19, 4}}, 13);
    expect_values({{"A0", 54, 4}, {"A15", 69, 4}}, 53);
}

// The U suffix makes the literal's own type unsigned; it leaves no bit for
// the next declaration, so "x = 2UL;" does not make a later "long y" unsigned.
TEST(GetConstant, TrailingUMakesTheLiteralUnsignedOnly) {
    HeadlessHost host;
    Simulator sim(host);
    // Preset so that any change getConstant made to the declaration flags would show.
    sim.registers.DeclFlags = 64;
    EXPECT_EQ(getConstant(sim, "40000U"), 40000);
    EXPECT_EQ(sim.registers.ResultType, 10);
    EXPECT_EQ(getConstant(sim, "2UL"), 2);
    EXPECT_EQ(sim.registers.ResultType, 11);
    EXPECT_EQ(sim.registers.DeclFlags, 64);
}

TEST(GetConstant, HugeNumbersSaturateAndHexWraps) {
    // Decimal text past the int64 range saturates to kMax or kMin, with or without L; hex keeps
    // only the low 64 bits, so 16 or 17 F digits both read -1 and get type 4; a pin number that is
    // too large saturates too.
    expect_values({
        {"9223372036854775807", kMax, 5},
        {"-9223372036854775808", kMin, 5},
        {"9223372036854775808", kMax, 5},
        {"99999999999999999999999", kMax, 5},
        {"-99999999999999999999999", kMin, 5},
        {"99999999999999999999L", kMax, 5},
        {"0xFFFFFFFFFFFFFFFF", -1, 4},
        {"0x1FFFFFFFFFFFFFFFF", -1, 4},
        {"A99999999999999999999", kMax, 4},
    });
}

TEST(GetConstant, DigitalPinsAbove53AreNotFound) {
    HeadlessHost host;
    Simulator sim(host);
    // Preset to 1 so that getConstant is seen clearing it; D54 is past the last pin that can be
    // named and is not reported as an error.
    sim.registers.ValueFound = 1;
    getConstant(sim, "D54");
    EXPECT_EQ(sim.registers.ValueFound, 0);
    EXPECT_TRUE(host.errors.empty());
}

TEST(GetConstant, UnrecognisedTextIsNotFoundAndNotReported) {
    // Each text gives 0, clears ValueFound and reports nothing, leaving the caller to try other
    // readings.
    for (const char* text : {"led", "", "x\"", "\\'", "B"}) {
        HeadlessHost host;
        Simulator sim(host);
        sim.registers.ValueFound = 1;
        EXPECT_EQ(getConstant(sim, text), 0) << text;
        EXPECT_EQ(sim.registers.ValueFound, 0) << text;
        EXPECT_TRUE(host.errors.empty()) << text;
    }
}

TEST(GetConstant, ReadsFloats) {
    struct Case { const char* text; double value; std::int64_t integer; };
    // The returned integer is the float truncated toward zero (-2.5 gives -2, -.25 gives 0) and
    // saturates (1e300 gives kMax); 1e-400 underflows to 0, and an f or F suffix is accepted after
    // a point or an exponent.
    const Case cases[] = {
        {"1.5e-3", 0.0015, 0}, {"1E+5", 100000.0, 100000}, {"1e 5", 100000.0, 100000},
        {"2.5", 2.5, 2}, {"-2.5", -2.5, -2}, {".5", 0.5, 0}, {"-.25", -0.25, 0},
        {"3.", 3.0, 3}, {"1e-400", 0.0, 0}, {"1e300", 1e300, kMax}, {"-1e300", -1e300, kMin},
        {"1.0f", 1.0, 1}, {"2.f", 2.0, 2}, {"3.0F", 3.0, 3}, {"-0.25f", -0.25, 0}, {"1.5e-3F", 0.0015, 0},
        {"1e3", 1000.0, 1000},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        EXPECT_EQ(getConstant(sim, c.text), c.integer) << c.text;
        EXPECT_EQ(sim.registers.ResultType, 6) << c.text;
        EXPECT_DOUBLE_EQ(sim.registers.FloatResult, c.value) << c.text;
        EXPECT_EQ(sim.registers.ValueFound, 1) << c.text;
        EXPECT_TRUE(host.errors.empty()) << c.text;
    }
}

TEST(GetConstant, ReportsFloatsThatDoNotConvert) {
    struct Case { const char* text; const char* message; };
    // Texts that pass the float shape but fail to convert are reported by set_float; values beyond
    // the double range are reported by getConstant itself.
    const Case cases[] = {
        {"1..2", "set_float: Bad Float Val convert 1..2"},
        {"1e", "set_float: Bad Float Val convert 1e"},
        {"1e5e6", "set_float: Bad Float Val convert 1e5e6"},
        {"-e5", "set_float: Bad Float Val convert -e5"},
        {"1e999", "getConstant: Cannot Process Float: 1e999"},
        {"-1e999", "getConstant: Cannot Process Float: -1e999"},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        // Preset to 7.0 to show that a failed conversion resets FloatResult to 0 while ResultType
        // still becomes 6, with exactly one error.
        sim.registers.FloatResult = 7.0;
        EXPECT_EQ(getConstant(sim, c.text), 0) << c.text;
        EXPECT_EQ(sim.registers.FloatResult, 0.0) << c.text;
        EXPECT_EQ(sim.registers.ResultType, 6) << c.text;
        ASSERT_EQ(host.errors.size(), 1u) << c.text;
        EXPECT_EQ(host.errors[0].message, c.message);
    }
}

TEST(GetConstant, ReadsCharacterLiterals) {
    expect_values({
        {"'a'", 97, 3}, {"'A'", 65, 3}, {"' '", 32, 3}, {"'\\n'", 10, 3},
        {"'\\x41'", 65, 3}, {"'\\X7f'", 127, 3}, {"'\\0'", 0, 3}, {"'\\7'", 7, 3},
        {"'\\t'", 9, 3}, {"'\\r'", 13, 3}, {"'\\\\'", 92, 3}, {"'\\''", 39, 3},
        {"'\\\"'", 34, 3}, {"'\\?'", 63, 3}, {"'\xE9'", 233, 3},
    });
    HeadlessHost host;
    Simulator sim(host);
    getConstant(sim, "'z'");
    // TextResult also holds the character itself.
    EXPECT_EQ(sim.registers.TextResult, "z");
}

TEST(EscapeValue, FollowsTheEscapeTableInEitherCase) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Each letter must give the same entry of values whether it is upper or lower case.
    const int values[26] = {7, 8, 1, 13, 27, 12, 1, 1, 1, 1, 1, 1, 1, 10, 1, 1, 1, 13, 1, 9, 1, 11, 1, 1, 1, 1};
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(escape_value(letters[i]), values[i]) << letters[i];
        EXPECT_EQ(escape_value(static_cast<char>(letters[i] - 'A' + 'a')), values[i]) << letters[i];
    }
    EXPECT_EQ(escape_value('0'), 0);
    EXPECT_EQ(escape_value('9'), 9);
    EXPECT_EQ(escape_value('\\'), 92);
    EXPECT_EQ(escape_value('\''), 39);
}

TEST(CharLiteralValue, ReadsThePooledTextOfALiteral) {
    // The text is the literal without its quotes; a lone backslash reads as its own code 92, and
    // the empty text reads 0.
    EXPECT_EQ(char_literal_value("a"), 97);
    EXPECT_EQ(char_literal_value("\\n"), 10);
    EXPECT_EQ(char_literal_value("\\x4A"), 0x4A);
    EXPECT_EQ(char_literal_value("\\"), 92);
    EXPECT_EQ(char_literal_value(""), 0);
}

TEST(GetConstant, ReadsStringLiterals) {
    HeadlessHost host;
    Simulator sim(host);
    // A string literal returns 0, sets type 7 and keeps its contents without the quotes in
    // TextResult; the empty string still counts as found.
    EXPECT_EQ(getConstant(sim, "\"hello world\""), 0);
    EXPECT_EQ(sim.registers.ResultType, 7);
    EXPECT_EQ(sim.registers.TextResult, "hello world");
    EXPECT_EQ(sim.registers.ValueFound, 1);

    getConstant(sim, "\"\"");
    EXPECT_EQ(sim.registers.TextResult, "");
    EXPECT_EQ(sim.registers.ValueFound, 1);
}

TEST(GetConstant, HandsTextsWithSeveralLiteralsToTheStatementEvaluator) {
    HeadlessHost host;
    Simulator sim(host);
    std::vector<std::string> executed;
    sim.statement_observer = [&](std::string_view text) { executed.emplace_back(text); };
    // Each literal is stored in the pool in order and replaced by zzzstr with its index, and the
    // rewritten text reaches the statement evaluator exactly once, as the observer records.
    getConstant(sim, "\"ab\" + \"cd\"");
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0], "zzzstr[0] + zzzstr[1]");
    EXPECT_EQ(sim.pool.strings[0], "ab");
    EXPECT_EQ(sim.pool.strings[1], "cd");
}

TEST(IsName, AcceptsReferenceShapes) {
    struct Case { const char* text; bool name; };
    // A name may start with '*' or '?', and be followed by index groups and dot members; the
    // contents of an index are not checked, so "a[b[1]]" is a name but "a[0]*a[1]" is not.
    const Case cases[] = {
        {"x", true}, {"_count", true}, {"*p", true}, {"?x", true}, {"led13", true},
        {"a[3]", true}, {"a[i+1]", true}, {"a[3].x", true}, {"m[1][2]", true}, {"s.x.y", true},
        {"obj.member", true},
        {"1x", false}, {"", false}, {"[3]", false}, {"a b", false}, {"a+b", false},
        {"a[3]+1", false}, {"f(x)", false}, {"x-1", false}, {"\xE9t\xE9", false},
        {".x", false}, {"data[0] + data[1]", false}, {"a[b[1]]", true}, {"a[0]*a[1]", false},
        // Unbalanced brackets: the whole text is the shape.
        {"a[3", true}, {"a[1 ", false}, {"a[1]]", true},
        // An index and the dot after it leave no trace in the shape.
        {"[3]x", true}, {"a[3].", true}, {"[3].[4]", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_name(c.text), c.name) << c.text;
}

TEST(DigitReaders, BinaryHexAndDecimal) {
    // Each character shifts the value left by one bit and only '1' sets the new bit, so 64 ones
    // wrap to -1.
    EXPECT_EQ(binary_value(""), 0);
    EXPECT_EQ(binary_value("101"), 5);
    EXPECT_EQ(binary_value("1x1"), 5);  // any other character adds 0
    EXPECT_EQ(binary_value(std::string(64, '1')), -1);
    EXPECT_EQ(binary_value("1" + std::string(64, '0')), 0);  // bits past 64 drop off

    EXPECT_EQ(hex_value("1F"), 31);
    EXPECT_EQ(hex_value("ff"), 255);
    EXPECT_EQ(hex_value("1fL"), 31);  // stops at the first non-digit
    // Sixteen hex digits fill all 64 bits, so a leading 8 lands in the sign bit.
    EXPECT_EQ(hex_value("7FFFFFFFFFFFFFFF"), kMax);
    EXPECT_EQ(hex_value("8000000000000000"), kMin);
    EXPECT_EQ(hex_value(""), 0);

    EXPECT_EQ(decimal_value("123"), 123);
    EXPECT_EQ(decimal_value("-123"), -123);
    // Reading stops at a suffix, a lone '-' reads 0, and a value past the range saturates.
    EXPECT_EQ(decimal_value("12U"), 12);
    EXPECT_EQ(decimal_value("-"), 0);
    EXPECT_EQ(decimal_value("18446744073709551616"), kMax);
}

}  // namespace
}  // namespace pinwright
