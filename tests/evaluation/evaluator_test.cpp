// The evaluator's entry point, casts, and the executor stages that lead to
// the operators.

#include "evaluator_fixture.h"

#include "evaluation/board_types.h"

using namespace pinwright;
using pinwright::testing::EvaluatorFixture;

namespace {

using EvaluatorTest = EvaluatorFixture;

TEST_F(EvaluatorTest, ConstantsKeepTheTypesOfTheirLiterals)
{
    struct ConstantCase {
        const char* text;
        std::int64_t value;
        int type;
    };
    // Hex that fits 16 bits, like 0xFFFF, takes the type an (unsigned) cast gives, 10. A decimal
    // too big for the int the casts wrap to, like 40000, takes the type (long) gives, 5, and so
    // does hex past 16 bits, like 0x10000. "1.5" returns its whole part 1.
    const ConstantCase cases[] = {
        {"200", 200, 4},      {"300", 300, 4},  {"-1", -1, 4},        {"0x1F", 31, 4},
        {"70000L", 70000, 5}, {"'A'", 65, 3},   {"B101", 5, 4},       {"40000", 40000, 5},
        {"0xFFFF", 65535, 10}, {"7UL", 7, 11},  {"0x10000", 65536, 5}, {"1.5", 1, 6},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(reg.ResultType, c.type);
    }
    // Only the last case sets FloatResult, so after the loop it still holds the 1.5 from "1.5".
    EXPECT_DOUBLE_EQ(reg.FloatResult, 1.5);
    EXPECT_TRUE(errors().empty());
}

TEST_F(EvaluatorTest, MissingArgumentsAndNamesAreReported)
{
    // Each failure still returns 0, and the messages arrive in call order. "D99" is reported as a
    // Constant, unlike the plain name zork.
    EXPECT_EQ(eval("   "), 0);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(eval("zork"), 0);
    EXPECT_EQ(eval("D99"), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Sketch Error - no argument found",
                                                  "Sketch Error - unable to find zork",
                                                  "Sketch Error - unable to find Constant D99"}));
}

TEST_F(EvaluatorTest, LeadingGroupsAreReducedFirst)
{
    make(kIntRow, "a", 7);
    make(kIntRow, "b", 2);
    make_float("g", 3.0);
    make_float("tiny", 1.0 / 3.0);
    // The group is reduced first: (7 + 2) * 2 is 18. In the nested case, (7 - 2) * (7 + 2) is 45.
    EXPECT_EQ(eval("(a + b) * 2"), 18);
    EXPECT_EQ(eval("(a)"), 7);
    EXPECT_EQ(eval("((a - b) * (a + b))"), 45);
    // A float group stays a float, with its full precision.
    EXPECT_EQ(eval("(g) / 2"), 1);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 1.5);
    // tiny is one third, and times 3 only comes back to 1.0 if the group kept its full double
    // value.
    eval("(tiny) * 3");
    EXPECT_DOUBLE_EQ(reg.FloatResult, 1.0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(EvaluatorTest, CastsInBracketsWrapToTheirType)
{
    make_float("f", 2.75);
    make(kIntRow, "a", 7);
    struct CastCase {
        const char* text;
        std::int64_t value;
        int type;
    };
    // Casts wrap like the board's types. For a byte, 300 - 256 is 44 and -1 becomes 255. For an
    // int, 70000 - 65536 is 4464 and 40000 - 65536 is -25536. For a char, 321 - 256 is 65.
    const CastCase cases[] = {
        {"(byte)300", 44, 2},
        {"(byte) -1", 255, 2},
        {"(boolean)2", 1, 1},
        {"(long)-1", -1, 5},
        {"(unsigned long)-1", 4294967295, 11},
        {"(int)f", 2, 4},
        {"(int) 70000", 4464, 4},
        {"(int)40000L", -25536, 4},
        {"(char)321", 65, 3},
        {"(unsigned)a", 7, 10},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(reg.ResultType, c.type);
        // Applying a cast clears CastType, so a pending cast never carries over to the next text.
        EXPECT_EQ(reg.CastType, 0);
    }
    EXPECT_EQ(eval("(float)a"), 7);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 7.0);
    EXPECT_EQ(eval("(double)f"), 2);
    EXPECT_EQ(reg.ResultType, 8);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 2.75);
    // A String cast still returns the integer 7, while TextResult holds its text "7".
    EXPECT_EQ(eval("(String)a"), 7);
    EXPECT_EQ(reg.TextResult, "7");
    EXPECT_TRUE(errors().empty());
}

TEST_F(EvaluatorTest, FunctionalCastsConvertTheirArgument)
{
    // cast_value reads the pending cast from CastType, which is set by hand here. The value 4 is
    // also what find_var stores for the word "int".
    reg.CastType = 4;
    EXPECT_EQ(cast_value(sim, "int(2.9)"), 2);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(reg.CastType, 0);
    reg.CastType = 2;
    // The argument is evaluated before the cast: 260 + 1 is 261, and 261 - 256 leaves 5.
    EXPECT_EQ(cast_value(sim, "byte(260 + 1)"), 5);
    reg.CastType = 7;
    EXPECT_EQ(cast_value(sim, "String(42)"), 42);
    EXPECT_EQ(reg.TextResult, "42");
    reg.CastType = 4;
    // An empty argument returns -1 with ResultType 7, and CastType is still cleared.
    EXPECT_EQ(cast_value(sim, "int()"), -1);
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.CastType, 0);

    // The executor converts when a type word started the statement.
    new_step();
    reg.CastType = 4;
    // The float argument is truncated toward zero, so -2.9 becomes -2.
    EXPECT_EQ(execute_pooled(sim, "int(-2.9)"), -2);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_TRUE(errors().empty());
}

TEST(WrapToType, ConvertsAsTheBoardDoes)
{
    struct WrapCase {
        std::int64_t value;
        int type;
        std::int64_t wrapped;
    };
    // Types 1 and 12 turn any nonzero value into 1. Type 3 wraps signed to 8 bits, so 200 becomes
    // -56. Type 5 wraps 2147483648 to -2147483648. Type 11 takes 5000000000 - 4294967296 =
    // 705032704. Types 7 and 0 leave the value as it is.
    const WrapCase cases[] = {
        {2, 1, 1},          {3, 12, 1},      {-3, 1, 1},       {0, 12, 0},       {300, 2, 44},
        {-1, 2, 255},       {-300, 3, -44},  {200, 3, -56},    {511, 9, 255},    {70000, 4, 4464},
        {40000, 4, -25536}, {70000, 10, 4464}, {70000, 13, 4464}, {70000, 31, 4464}, {-1, 5, -1},
        {2147483648, 5, -2147483648}, {-1, 11, 4294967295}, {5000000000, 11, 705032704},
        {123456789012, 7, 123456789012}, {-5, 0, -5},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.type));
        EXPECT_EQ(wrap_to_type(c.value, c.type), c.wrapped);
    }
}

TEST_F(EvaluatorTest, EmptyAndSemicolonStatementsDoNothing)
{
    make(kIntRow, "x", 1);
    // Empty and lone-semicolon statements return -1, and per the next check they count no
    // invocation.
    EXPECT_EQ(run(""), -1);
    EXPECT_EQ(run(";"), -1);
    EXPECT_EQ(sim.executor.ExecCount, 0);
    // The leading semicolon is skipped, so the increment still runs.
    run(";x++");
    EXPECT_EQ(var("x").Value, 2);
    // A lone name or number does nothing but still gives its value.
    EXPECT_EQ(run("x"), 2);
    EXPECT_EQ(run("42;"), 42);
    // An unknown lone name returns 0, and the check at the end shows it reports nothing.
    EXPECT_EQ(run("nothing"), 0);
    EXPECT_EQ(var("x").Value, 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(EvaluatorTest, StatementsAreSplitBracedAndLabelled)
{
    make(kIntRow, "p", 0);
    make(kIntRow, "q", 0);
    make(kIntRow, "x", 0);
    run("p = 1; q = p + 1");
    EXPECT_EQ(var("p").Value, 1);
    EXPECT_EQ(var("q").Value, 2);
    // The braces are stripped, the label before the colon is dropped, and a trailing line comment
    // is ignored.
    run("{ x = 5; }");
    EXPECT_EQ(var("x").Value, 5);
    run("again: x++;");
    EXPECT_EQ(var("x").Value, 6);
    run("p = 4; // a comment after the statement");
    EXPECT_EQ(var("p").Value, 4);
    EXPECT_TRUE(errors().empty());
}

TEST_F(EvaluatorTest, UnknownStatementsAreReported)
{
    // The message quotes the statement without its semicolon.
    EXPECT_EQ(run("foo bar;"), 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"Unknown command: foo bar"});
}

TEST_F(EvaluatorTest, OneStepAllows80Invocations)
{
    make(kIntRow, "x", 0);
    new_step();
    // With 80 already counted this call is the 81st, so it returns -1, leaves x at 0 and sets
    // StatementAborted.
    sim.executor.ExecCount = 80;
    EXPECT_EQ(execute_pooled(sim, "x = 1"), -1);
    EXPECT_EQ(var("x").Value, 0);
    EXPECT_TRUE(sim.executor.StatementAborted);
    EXPECT_EQ(errors(), std::vector<std::string>{"Error - evaluate called 81 times"});

    // Nested evaluations count too: a deep expression runs out within one step.
    host.errors.clear();
    std::string deep = "x";
    // Ninety nested groups, each reduced by its own evaluation, pass the limit of 80 inside the
    // one step.
    for (int i = 0; i < 90; ++i) deep = "(" + deep + " + 1)";
    run("x = " + deep + ";");
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().front(), "Error - evaluate called 81 times");
}

TEST_F(EvaluatorTest, LoopAndSetupPatterns)
{
    // setup() sets SetupPhase and stores CurrentLine, here 12, as RestartLine. loop() clears
    // SetupPhase and returns 0.
    sim.lines.CurrentLine = 12;
    EXPECT_EQ(run("loop();"), 0);
    EXPECT_FALSE(sim.executor.SetupPhase);
    run("setup();");
    EXPECT_TRUE(sim.executor.SetupPhase);
    EXPECT_EQ(sim.executor.RestartLine, 12);
    EXPECT_TRUE(errors().empty());
}

// The texts below each hold several patterns; the first in table order that
// takes the text decides how it is split.
TEST_F(EvaluatorTest, PatternOrderSetsPrecedence)
{
    make(kIntRow, "a", 6);
    make(kIntRow, "b", 2);
    make(kIntRow, "x", 0);
    run("x = a == 6;");  // "=" before "=="
    EXPECT_EQ(var("x").Value, 1);
    // 6 & 2 is 2, and 2 == 2 gives 1.
    run("x = a & b == b;");  // "==" before "&": (a & b) == b
    EXPECT_EQ(var("x").Value, 1);
    run("x = a < b | 4;");  // "|" before "<": (a < b) | 4 is 4, where a < (b | 4) would be 0
    EXPECT_EQ(var("x").Value, 4);
    // Splitting at "+" first gives (6 - 2) + 1 = 5. Splitting at "-" first would give 6 - 3 = 3.
    run("x = a - b + 1;");  // "+" before "-"
    EXPECT_EQ(var("x").Value, 5);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
