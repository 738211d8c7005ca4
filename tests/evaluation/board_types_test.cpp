// Values, types and printed forms of expressions as the board computes them:
// 16-bit int, 32-bit long, unsigned wrap, promotions, conversions and casts.

#include "evaluator_fixture.h"

#include "evaluation/board_types.h"
#include "evaluation/typed_stores.h"
#include "runtime/serial_output.h"

using namespace pinwright;
using pinwright::testing::EvaluatorFixture;

namespace {

// For a float result, value holds only the integer part while printed shows two decimals:
// "(float)total / n" is 3.5, so it gives 3 and prints "3.50".
struct BoardCase {
    const char* text;
    std::int64_t value;
    int type;             // ResultType afterwards
    const char* printed;  // what Serial.print shows for the expression
};

// SetUp declares the variables that the cases read, one statement per run call.
class BoardTypesTest : public EvaluatorFixture {
protected:
    void SetUp() override
    {
        // These values are chosen for the wrap cases: now - last is 200 − 4294967000, which wraps
        // modulo 2^32 to 496; u * 2 is 80000, which wraps modulo 2^16 to 14464.
        for (const char* declaration :
             {"int total = 7;", "int n = 2;", "int a = 300;", "int b = 200;", "char d = '7';", "char c = 'A';",
              "byte low = 15;", "byte full = 255;", "unsigned int u = 40000;", "unsigned long now = 200;",
              "unsigned long last = 4294967000UL;", "float x = 3.14;", "long big = 100000;"})
            run(declaration);
        // Stops the test when a declaration failed, rather than letting every case fail on an
        // undeclared name.
        ASSERT_TRUE(errors().empty());
    }

    // The type is compared before new_step, so it is the one the evaluation left. The streamed
    // errors().front() runs only when the expectation fails, so the list is non-empty whenever it
    // is read.
    void check(const BoardCase& c)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(reg.ResultType, c.type);
        new_step();
        EXPECT_EQ(format_print_value(sim, c.text), c.printed);
        EXPECT_TRUE(errors().empty()) << errors().front();
    }
};

TEST_F(BoardTypesTest, ExpressionsTakeTheBoardsWidthsAndPrintAsTheBoardPrints)
{
    // Worked rows: "0xFFFF" does not fit an int but does fit an unsigned int, so "0xFFFF + 1"
    // wraps to 0. "(unsigned long)big * big" is 10^10 − 2 × 2^32 = 1410065408. "1 << 15" is 32768,
    // which wraps to -32768 in a 16-bit int. In "-1 < 1U", the -1 converts to 65535, so the
    // comparison is false, yet the result type is still int.
    const BoardCase cases[] = {
        // literals: an int when it fits, else a long; suffixes and hex follow C
        {"30000", 30000, kIntType, "30000"},
        {"40000", 40000, kLongType, "40000"},
        {"1000L * 60", 60000, kLongType, "60000"},
        {"60UL", 60, kUnsignedLongType, "60"},
        {"10u", 10, kUnsignedIntType, "10"},
        {"0xFFFF", 65535, kUnsignedIntType, "65535"},
        {"0xFFFF + 1", 0, kUnsignedIntType, "0"},
        {"0x7FFF + 1L", 32768, kLongType, "32768"},
        {"50000U / 2", 25000, kUnsignedIntType, "25000"},
        // chars are ints in arithmetic; only a char-typed value prints as one
        {"'A' + 1", 66, kIntType, "66"},
        {"d - '0'", 7, kIntType, "7"},
        {"c", 65, kCharType, "A"},
        {"(char)('a' + 2)", 99, kCharType, "c"},
        // casts give the value of their type and bind to their operand
        {"(byte)-1", 255, kByteType, "255"},
        {"(unsigned int)-1", 65535, kUnsignedIntType, "65535"},
        {"(int)40000L", -25536, kIntType, "-25536"},
        {"(byte)300", 44, kByteType, "44"},
        {"(bool)2", 1, kBoolType, "1"},
        {"(long)a * b", 60000, kLongType, "60000"},
        {"(float)total / n", 3, kFloatType, "3.50"},
        {"(float)3 / 8 * 100", 37, kFloatType, "37.50"},
        {"(int)(x * 10) % 10", 1, kIntType, "1"},
        {"float(total) / 3", 2, kFloatType, "2.33"},
        {"(unsigned long)u * 2", 80000, kUnsignedLongType, "80000"},
        // promotions: a byte is an int in arithmetic
        {"full + 1", 256, kIntType, "256"},
        {"~low", -16, kIntType, "-16"},
        {"~0", -1, kIntType, "-1"},
        {"~0U", 65535, kUnsignedIntType, "65535"},
        // unsigned arithmetic wraps silently
        {"u * 2", 14464, kUnsignedIntType, "14464"},
        {"now - last", 496, kUnsignedLongType, "496"},
        {"(unsigned long)big * big", 1410065408, kUnsignedLongType, "1410065408"},
        // C's division, remainder and arithmetic shift
        {"-7 / 2", -3, kIntType, "-3"},
        {"-7 % 3", -1, kIntType, "-1"},
        {"-7 >> 1", -4, kIntType, "-4"},
        {"1 << 15", -32768, kIntType, "-32768"},
        {"1UL << 31", 2147483648LL, kUnsignedLongType, "2147483648"},
        // comparisons convert to the common type first
        {"-1 < 1UL", 0, kIntType, "0"},
        {"-1 < 1U", 0, kIntType, "0"},
        {"-1 < 1L", 1, kIntType, "1"},
        {"now - last >= 1000", 0, kIntType, "0"},
        {"now - last < 1000", 1, kIntType, "1"},
    };
    for (const BoardCase& c : cases) check(c);
}

// 1000 * 60 is 60000, and 60000 − 65536 gives -5536. -32769 + 65536 gives 32767. Each message
// names the expression's text and the unwrapped value.
TEST_F(BoardTypesTest, SignedOverflowGivesTheWrappedValueAndTheLimitMessage)
{
    EXPECT_EQ(eval("1000 * 60"), -5536);
    EXPECT_EQ(reg.ResultType, kIntType);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Sketch Error - 1000 * 60 is a int - Value is 60000 which is >= limit(32768)");

    // Clearing the errors keeps each size check to the message of one evaluation.
    host.errors.clear();
    EXPECT_EQ(eval("-32767 - 2"), 32767);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Sketch Error - -32767 - 2 is a int - Value is -32769 which is < limit(-32768)");

    host.errors.clear();
    // The declaration fits a long, so it adds no message, and the count after l + 1 stays at one.
    run("long l = 2147483647;");
    EXPECT_EQ(eval("l + 1"), -2147483648LL);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "Sketch Error - l + 1 is a long - Value is 2147483648 which is >= limit(2147483648)");
}

// An empty message is tested through its first character: it marks a store that must produce no
// error.
struct StoreCase {
    const char* statements;
    const char* name;
    std::int64_t value;
    const char* message;  // empty: none
};

// Worked rows: s5 is 4294967000 + 700, which wraps modulo 2^32 to 404. s17 is 100000 − 2 × 65536 =
// -31072. s12 is 1234.5 truncated toward zero. s14 takes the bits of the unsigned literal 0xFFFF
// without a message.
TEST_F(BoardTypesTest, StoresConvertAsTheBoardDoes)
{
    const StoreCase cases[] = {
        {"byte s1 = 255; s1++;", "s1", 0, ""},
        {"byte s2 = 10; s2 -= 20;", "s2", 246, ""},
        {"byte s3 = 300;", "s3", 44, ""},
        {"unsigned int s4 = 0; s4--;", "s4", 65535, ""},
        {"uint32_t s5 = 4294967000UL; int k5 = 100; s5 += k5 * 7;", "s5", 404, ""},
        {"unsigned long s6 = 0; s6 = s6 - 1;", "s6", 4294967295LL, ""},
        {"bool s7 = 5;", "s7", 1, ""},
        {"boolean s8 = -3;", "s8", 1, ""},
        {"int cnt = 5; bool s9 = cnt;", "s9", 1, ""},
        {"int s10 = 9.99;", "s10", 9, ""},
        {"int s11 = -7.8;", "s11", -7, ""},
        {"float v12 = 1.2345; int s12 = v12 * 1000;", "s12", 1234, ""},
        {"char s13 = 200;", "s13", -56, ""},
        {"int s14 = 0xFFFF;", "s14", -1, ""},
        {"char s15 = 127; s15++;", "s15", -128, ""},
        {"int s16 = 40000;", "s16", -25536, "Sketch Error - s16 is a int - Value is 40000 which is >= limit(32768)"},
        {"int s17 = 100000;", "s17", -31072, "Sketch Error - s17 is a int - Value is 100000 which is >= limit(32768)"},
        {"int s18 = 32767; s18++;", "s18", -32768, "Sketch Error - s18 is a int - Value is 32768 which is >= limit(32768)"},
        {"int s19 = 30000; s19 += 10000;", "s19", -25536,
         "Sketch Error - s19 is a int - Value is 40000 which is >= limit(32768)"},
        {"long s20 = -2147483647L; s20 -= 2;", "s20", 2147483647LL,
         "Sketch Error - s20 is a long - Value is -2147483649 which is < limit(-2147483648)"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.statements);
        host.errors.clear();
        std::string rest = c.statements;
        // One statement per step, as the splitter hands them over.
        for (std::size_t end = rest.find(';'); end != std::string::npos; end = rest.find(';')) {
            run(rest.substr(0, end + 1));
            rest = rest.substr(end + 1);
        }
        EXPECT_EQ(var(c.name).Value, c.value);
        if (*c.message == '\0') {
            EXPECT_TRUE(errors().empty()) << errors().front();
        } else {
            ASSERT_EQ(errors().size(), 1u);
            EXPECT_EQ(errors()[0], c.message);
        }
    }
}

// cast_type_code returns 0 both for a name that is no type and for a combination C rejects.
// literal_type widens like a C literal: with the second argument true, 32768 goes past int to long
// and 4294967295 goes to kWideType; with it false, 32768 first becomes unsigned int.
TEST(BoardTypes, CastNamesAndLiteralTypes)
{
    EXPECT_EQ(cast_type_code("unsigned long"), kUnsignedLongType);
    EXPECT_EQ(cast_type_code("unsigned"), kUnsignedIntType);
    EXPECT_EQ(cast_type_code("unsigned char"), kByteType);
    EXPECT_EQ(cast_type_code("signed char"), kCharType);
    EXPECT_EQ(cast_type_code("uint8_t"), kByteType);
    EXPECT_EQ(cast_type_code("int16_t"), kIntType);
    EXPECT_EQ(cast_type_code("const float"), kFloatType);
    EXPECT_EQ(cast_type_code("long long"), kLongType);
    EXPECT_EQ(cast_type_code("total"), 0);
    EXPECT_EQ(cast_type_code("unsigned float"), 0);

    EXPECT_EQ(literal_type(32767, true, false, false), kIntType);
    EXPECT_EQ(literal_type(32768, true, false, false), kLongType);
    EXPECT_EQ(literal_type(32768, false, false, false), kUnsignedIntType);
    EXPECT_EQ(literal_type(65536, false, false, false), kLongType);
    EXPECT_EQ(literal_type(4294967295LL, true, false, false), kWideType);
    EXPECT_EQ(literal_type(4294967295LL, false, false, false), kUnsignedLongType);
    EXPECT_EQ(literal_type(70000, true, true, false), kUnsignedLongType);
    EXPECT_EQ(literal_type(5, true, true, true), kUnsignedLongType);
}

}  // namespace
