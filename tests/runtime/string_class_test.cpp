// The String class against what the board's library gives: method values and
// their types, texts, in-place changes, bounded copies into char arrays.

#include "evaluation/evaluator_fixture.h"

#include "evaluation/board_types.h"
#include "runtime/string_class.h"

#include <gmock/gmock.h>

namespace pinwright::testing {
namespace {

// Every test starts with a String variable s holding "hello".
class StringClassTest : public EvaluatorFixture {
protected:
    void SetUp() override { make_string("s", "hello"); }
};

TEST_F(StringClassTest, NumbersFromMethodsHaveTheBoardsValuesAndTypes)
{
    // An expression, its expected value and the ResultType it must leave.
    struct Case {
        const char* expression;
        std::int64_t value;
        int type;
    };
    // length() is a 16-bit unsigned int, so 5 - 6 wraps to 65535; charAt past the end gives 0; "l"
    // searched from 3 is found at 3, "h" from 1 is not found; an empty search text is found at 0;
    // past the end, lastIndexOf finds a text ("l" at 3) but not a char (-1); compareTo gives the
    // first difference, 'l' - 'p', or the extra character 'o' when the argument is a prefix; tests
    // come back as bytes of 1 or 0.
    const Case cases[] = {
        {"s.length()", 5, kUnsignedIntType},
        {"s.length() - 6", 65535, kUnsignedIntType},
        {"s.charAt(1)", 'e', kCharType},
        {"s.charAt(9)", 0, kCharType},
        {"s.indexOf(\"l\")", 2, kIntType},
        {"s.indexOf('l')", 2, kIntType},
        {"s.indexOf(\"z\")", -1, kIntType},
        {"s.indexOf(\"l\", 3)", 3, kIntType},
        {"s.indexOf(\"h\", 1)", -1, kIntType},
        {"s.indexOf('l', 10)", -1, kIntType},
        {"s.indexOf(\"\")", 0, kIntType},
        {"s.lastIndexOf(\"l\")", 3, kIntType},
        {"s.lastIndexOf(\"l\", 2)", 2, kIntType},
        {"s.lastIndexOf('l', 2)", 2, kIntType},
        {"s.lastIndexOf(\"l\", 10)", 3, kIntType},
        {"s.lastIndexOf('l', 10)", -1, kIntType},
        {"s.lastIndexOf(\"lo\")", 3, kIntType},
        {"s.startsWith(\"he\")", 1, kByteType},
        {"s.startsWith(\"lo\", 3)", 1, kByteType},
        {"s.startsWith(\"hello!\")", 0, kByteType},
        {"s.endsWith(\"lo\")", 1, kByteType},
        {"s.endsWith(\"\")", 1, kByteType},
        {"s.equals(\"hello\")", 1, kByteType},
        {"s.equals(\"hell\")", 0, kByteType},
        {"s.equalsIgnoreCase(\"HeLLo\")", 1, kByteType},
        {"s.compareTo(\"help\")", 'l' - 'p', kIntType},
        {"s.compareTo(\"hell\")", 'o', kIntType},
        {"s.compareTo(\"hello\")", 0, kIntType},
        {"s.substring(1, 3).length()", 2, kUnsignedIntType},
        {"s.substring(s.indexOf('l')).indexOf(\"o\")", 2, kIntType},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.expression), c.value) << c.expression;
        EXPECT_EQ(reg.ResultType, c.type) << c.expression;
    }
    EXPECT_TRUE(errors().empty());
    // None of these calls change s.
    EXPECT_EQ(var("s").Text, "hello");
}

TEST_F(StringClassTest, TextsFromMethodsAndConversions)
{
    make(kIntRow, "neg", -1);
    make(kLongRow, "big", -100000);
    make(kCharRow, "ch", 'A');
    const std::pair<const char*, const char*> cases[] = {
        {"s.substring(1, 3)", "el"},
        {"s.substring(3, 1)", "el"},
        {"s.substring(2, 99)", "llo"},
        {"s.substring(9)", ""},
        {"s.substring(-1)", ""},
        {"s.c_str()", "hello"},
        {"String(255, HEX)", "ff"},
        {"String(neg, HEX)", "ffff"},
        {"String(big, HEX)", "fffe7960"},
        {"String(-5, DEC)", "-5"},
        {"String(-5, OCT)", "177773"},
        {"String(5, BIN)", "101"},
        {"String(ch)", "A"},
        {"String(3.14159, 3)", "3.142"},
        {"String(2.5)", "2.50"},
        {"String(5.0, 0)", " 5"},
        {"String(big)", "-100000"},
        {"String()", ""},
        {"\"n=\" + String(5)", "n=5"},
        {"s + String(1) + \".txt\"", "hello1.txt"},
        {"s.substring(1) + '!'", "ello!"},
    };
    for (const auto& [expression, text] : cases) {
        run(expression);
        EXPECT_EQ(reg.ResultType, kStringType) << expression;
        EXPECT_EQ(reg.TextResult, text) << expression;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringClassTest, ChangingMethodsChangeTheStringInPlace)
{
    struct Case {
        const char* before;
        const char* statement;
        const char* after;
    };
    // Each case sets t to before, runs the statement and expects after.
    const Case cases[] = {
        {"  42 \t", "t.trim();", "42"},
        {"\t", "t.trim();", ""},
        {"MiXeD", "t.toUpperCase();", "MIXED"},
        {"MiXeD", "t.toLowerCase();", "mixed"},
        {"a-b-c", "t.replace(\"-\", \"--\");", "a--b--c"},
        {"a-b-c", "t.replace('-', '+');", "a+b+c"},
        {"a-b-c", "t.replace(\"\", \"x\");", "a-b-c"},
        {"hello", "t.remove(2);", "he"},
        {"hello", "t.remove(1, 2);", "hlo"},
        {"hello", "t.remove(9);", "hello"},
        {"hello", "t.concat(5);", "hello5"},
        {"hello", "t.concat('!');", "hello!"},
        {"hello", "t.concat(1.5);", "hello1.50"},
        {"hello", "t.setCharAt(0, 'J');", "Jello"},
        {"hello", "t.setCharAt(20, 'J');", "hello"},
        {"hello", "t[0] = 'J';", "Jello"},
        {"hello", "t[5] = 'J';", "hello"},
        {"hello", "t += 'c';", "helloc"},
        {"hello", "t += 42;", "hello42"},
    };
    // One variable is reused, with its text set afresh before each statement.
    VariableEntry& t = make_string("t", "");
    for (const Case& c : cases) {
        t.Text = c.before;
        run(c.statement);
        EXPECT_EQ(t.Text, c.after) << c.before << " " << c.statement;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringClassTest, NumbersReadFromTheTextStopWhereTheNumberEnds)
{
    struct Case {
        const char* text;
        std::int64_t whole;
        double real;
    };
    // Leading whitespace, including the escaped tab, is skipped and reading stops at the first
    // character that cannot continue the number; toInt is a long, so 70000 stays whole, and
    // "3.75e1x" gives 3 as a whole but 37.5 as a float, which reads the exponent.
    const Case cases[] = {
        {"  42 ", 42, 42.0},
        {" \\t-12abc", -12, -12.0},
        {"12.5kg", 12, 12.5},
        {"3.75e1x", 3, 37.5},
        {"70000", 70000, 70000.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
    };
    VariableEntry& t = make_string("t", "");
    for (const Case& c : cases) {
        t.Text = c.text;
        EXPECT_EQ(run("t.toInt()"), c.whole) << c.text;
        EXPECT_EQ(reg.ResultType, kLongType);
        run("t.toFloat()");
        EXPECT_EQ(reg.ResultType, kFloatType);
        EXPECT_DOUBLE_EQ(reg.FloatResult, c.real) << c.text;
    }
    // A temporary String converts the same way: 42 * 2 = 84.
    EXPECT_EQ(run("String(\"  42 \").toInt() * 2"), 84);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringClassTest, CopiesIntoCharArraysStopAtTheGivenSize)
{
    // Eight char elements buf[0] to buf[7], all 'x', so the written bytes and the zero stand out.
    for (int k = 0; k < 8; ++k) make(kCharRow, "buf[" + std::to_string(k) + "]", 'x');
    // Gathers the eight element values into one text, zeros included.
    const auto chars = [this] {
        std::string text;
        for (int k = 0; k < 8; ++k) text += static_cast<char>(var("buf[" + std::to_string(k) + "]").Value);
        return text;
    };
    // Size 4 copies three characters and a terminating zero.
    run("s.toCharArray(buf, 4);");
    EXPECT_EQ(chars(), std::string("hel\0xxxx", 8));
    // getBytes from index 2 copies "llo" and its zero; size 0 then writes nothing.
    run("s.getBytes(buf, 8, 2);");
    EXPECT_EQ(chars(), std::string("llo\0xxxx", 8));
    run("s.toCharArray(buf, 0);");
    EXPECT_EQ(chars(), std::string("llo\0xxxx", 8));
    EXPECT_TRUE(errors().empty());

    // A size larger than the array: the array's elements only, and a message.
    make_string("long_text", "0123456789");
    // The size 20 passes the 8 elements: only 8 characters are copied, with no room for a zero,
    // and one message is given.
    run("long_text.toCharArray(buf, 20);");
    EXPECT_EQ(chars(), "01234567");
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_THAT(errors()[0], ::testing::HasSubstr("does not fit in buf[8]"));
}

TEST_F(StringClassTest, ComparisonsTakeTheBytesTheTextsStandFor)
{
    // A method's result holds a tab as the byte; a literal holds its escape.
    make_string("tabbed", "a\tb");
    // Both sides are reduced to their bytes before comparing, so the tab counts as one byte and
    // the length is 3; the relational operators order texts as compareTo does.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"tabbed == \"a\\tb\"", 1},
        {"tabbed.equals(\"a\\tb\")", 1},
        {"tabbed.length()", 3},
        {"s == \"hello\"", 1},
        {"s != \"hello\"", 0},
        {"s < \"help\"", 1},
        {"s > \"hello\"", 0},
        {"s >= \"hell\"", 1},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(run(expression), value) << expression;
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringClassTest, TheConvertedValueIsEvaluatedOnce)
{
    make(kIntRow, "i", 5);
    VariableEntry& t = make_string("t", "");
    // The argument is evaluated once: t gets "5" and i becomes 6; in HEX 6 is "6", and a
    // conversion whose result is dropped still increments i once.
    run("t = String(i++);");
    EXPECT_EQ(t.Text, "5");
    EXPECT_EQ(var("i").Value, 6);
    run("t = \"v\" + String(i++, HEX);");
    EXPECT_EQ(t.Text, "v6");
    EXPECT_EQ(var("i").Value, 7);
    run("String(i++);");
    EXPECT_EQ(var("i").Value, 8);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StringClassTest, UnknownMethodsOfAStringAreReportedAndOtherObjectsLeftAlone)
{
    run("s.foo(1);");
    ASSERT_EQ(errors().size(), 1u);
    // An unknown method of a String is reported with the object and method name.
    EXPECT_EQ(errors()[0], "Unable to process String function: s.foo");

    make(kIntRow, "n", 3);
    std::int64_t result = 0;
    // string_method returns false for an object that is not a String and for a method without
    // parentheses; on success result holds the value, 5.
    EXPECT_FALSE(string_method(sim, "n.length()", result));
    EXPECT_FALSE(string_method(sim, "s.length", result));
    EXPECT_TRUE(string_method(sim, "s.length()", result));
    EXPECT_EQ(result, 5);
}

}  // namespace
}  // namespace pinwright::testing
