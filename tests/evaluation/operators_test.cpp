// The operator handlers, driven through the evaluator as a sketch reaches them.

#include "evaluator_fixture.h"

#include "evaluation/operators.h"

#include <cmath>
#include <limits>

using namespace pinwright;
using pinwright::testing::EvaluatorFixture;

namespace {

// One expression, the value eval must return for it and the ResultType it must leave.
struct ExprCase {
    const char* text;
    std::int64_t value;
    int type;  // ResultType afterwards
};

// Every test starts from these variables: the ints a = 7, b = 2, c = 3, zero and reading = 512,
// the long big = 0, the floats f = 1.5 and g = 3.0, and the string s = "abc".
class OperatorsTest : public EvaluatorFixture {
protected:
    void SetUp() override
    {
        make(kIntRow, "a", 7);
        make(kIntRow, "b", 2);
        make(kIntRow, "c", 3);
        make(kIntRow, "zero", 0);
        make(kIntRow, "reading", 512);
        make(kLongRow, "big", 0);
        make_float("f", 1.5);
        make_float("g", 3.0);
        make_string("s", "abc");
    }

    void check(const ExprCase& c)
    {
        // Names the expression in any failure message, since many cases share one loop.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(reg.ResultType, c.type);
    }
};

TEST_F(OperatorsTest, IntegerArithmeticFollowsThePatternOrder)
{
    const ExprCase cases[] = {
        {"2 + 3 * 4", 14, 4},
        {"10 - 4 - 3", 3, 4},
        {"2 - 3 + 4", 3, 4},
        {"7 / 2", 3, 4},
        {"-7 / 2", -3, 4},
        {"-7 % 3", -1, 4},
        {"-7 >> 1", -4, 4},
        {"a * -b", -14, 4},
        {"a - -b", 9, 4},
        {"-a + b", -5, 4},
        // & | << >> bind more loosely than < > but more tightly than ==.
        {"6 & 2 == 2", 1, 4},
        {"a & b << 1", 4, 4},
        {"a ^ b", 5, 4},
        {"a | 8", 15, 4},
    };
    for (const ExprCase& c : cases) check(c);
    EXPECT_TRUE(errors().empty());
}

// "*", "/" and "%" associate left to right among themselves, as in C++.
TEST_F(OperatorsTest, ProductsQuotientsAndRemaindersAssociateLeftToRight)
{
    const ExprCase cases[] = {
        {"a * b / c", 4, 4},            // (7 * 2) / 3, not 7 * (2 / 3) = 0
        {"a * b % c", 2, 4},            // (7 * 2) % 3, not 7 * (2 % 3) = 14
        {"a / b * c", 9, 4},            // (7 / 2) * 3, not 7 / (2 * 3) = 1
        {"a % c * b", 2, 4},            // (7 % 3) * 2
        {"reading * 100L / 1023", 50, 5},
        {"a * b / -c", -4, 4},          // (7 * 2) / -3
        {"a / -b * c", -9, 4},          // (7 / -2) * 3
        {"100 / a / b", 7, 4},          // (100 / 7) / 2
        {"a * (b + c) / b", 17, 4},     // a closing parenthesis ends an operand
    };
    for (const ExprCase& c : cases) check(c);
    EXPECT_TRUE(errors().empty());
}

// A minus after another operator is a sign; a closing parenthesis or a
// postfix ++ before an operator ends an operand.
TEST_F(OperatorsTest, SignsAndBinaryMinusAreToldApart)
{
    const ExprCase cases[] = {
        {"a - b - -c", 8, 4},
        {"a - b * -c", 13, 4},
        {"a * -b - c", -17, 4},
        {"-5 - 3", -8, 4},
        {"2 - -3", 5, 4},
    };
    for (const ExprCase& c : cases) check(c);
    make(kIntRow, "i", 5);
    // i++ yields the old 5, the + 1 gives 6, and i is stored as 6.
    EXPECT_EQ(eval("i++ + 1"), 6);
    EXPECT_EQ(var("i").Value, 6);
    EXPECT_TRUE(errors().empty());
}

// A chain of one operator group ("a + b + c", "a * b / c") is read from left
// to right; each step keeps the types and results of a two-operand one.
TEST_F(OperatorsTest, ChainsOfOneGroupCombineStepByStep)
{
    const ExprCase cases[] = {
        {"a + b + c + 1", 13, 4},
        {"a - b - c - 1", 1, 4},
        {"100 / a / b * c", 21, 4},   // ((100 / 7) / 2) * 3
        {"a * b * c % 4", 2, 4},      // 42 % 4
        {"a + big + b", 9, 5},        // a long in the chain makes the rest long
        {"reading * 100L / 1023 / 2", 25, 5},
    };
    for (const ExprCase& c : cases) check(c);
    // A float anywhere in the chain makes the result 10.5 with type 6, while the returned integer
    // is truncated to 10.
    EXPECT_EQ(eval("f + a + b"), 10);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 10.5);
    eval("a + b + f");
    EXPECT_DOUBLE_EQ(reg.FloatResult, 10.5);
    // An exponent's sign is no operator of the chain.
    EXPECT_EQ(eval("1e-1 - a - b"), -8);
    // 0.1 - 7 - 2 = -8.9, and the returned integer truncates toward zero to -8.
    EXPECT_NEAR(reg.FloatResult, -8.9, 1e-5);
    eval("s + s + s");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "abcabcabc");
    EXPECT_TRUE(errors().empty());
}

// However long, a chain is one evaluation: no nesting limit, one pass.
TEST_F(OperatorsTest, LongChainsHaveNoNestingLimit)
{
    std::string ones = "1";
    // Two hundred additions after the first 1 give 201; the sum and difference chains run 5000
    // steps each on a long.
    for (int k = 1; k < 201; ++k) ones += " + 1";
    EXPECT_EQ(eval(ones), 201);
    EXPECT_EQ(reg.ResultType, 4);
    std::string sum = "big";
    std::string difference = "big";
    for (int k = 0; k < 5000; ++k) {
        sum += " + a";
        difference += " - b";
    }
    EXPECT_EQ(eval(sum), 5000 * 7);
    EXPECT_EQ(reg.ResultType, 5);
    EXPECT_EQ(eval(difference), -5000 * 2);
    std::string product = "c";
    // Even k appends " * b" and odd k appends " / b", so the 150 pairs each double and halve, and
    // the value ends where it started, at 3.
    for (int k = 0; k < 300; ++k) product += k % 2 ? " / b" : " * b";
    EXPECT_EQ(eval(product), 3);
    // The executor's count stays at most 2 however many steps the chain has.
    EXPECT_LE(sim.executor.ExecCount, 2);
    EXPECT_TRUE(errors().empty());
}

// A step of a chain that fails is reported with the text up to that step,
// as it would be when written on its own; the chain goes on with its value.
TEST_F(OperatorsTest, AFailingStepOfAChainIsReportedWithItsOwnText)
{
    make(kIntRow, "large", 30000);
    // 30000 + 30000 = 60000 reaches the int limit of 32768, is reported with the text of that step
    // alone, and wraps to 60000 - 65536 = -5536; the + 1 then gives -5535.
    EXPECT_EQ(eval("large + large + 1"), -5535);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Sketch Error - large + large is a int - Value is 60000 which is >= limit(32768)"}));
    host.errors.clear();
    // Set so the test can see the failing remainder stop the run.
    sim.run.Running = true;
    EXPECT_EQ(eval("a % zero * b * c"), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Cannot Evaluate a % zero"}));
    EXPECT_FALSE(sim.run.Running);
}

TEST_F(OperatorsTest, WrappingAndShiftsHaveNoUndefinedResults)
{
    const ExprCase cases[] = {
        // values beyond 32 bits wrap within 64
        {"9223372036854775807 + 1", std::numeric_limits<std::int64_t>::min(), 5},
        {"-9223372036854775807 - 2", std::numeric_limits<std::int64_t>::max(), 5},
        {"4294967296 * 4294967296", 0, 5},
        // an int shift keeps 16 bits, silently
        {"1 << 3", 8, 4},
        {"1 << 40", 0, 4},
        {"1L << 40", 0, 5},
        {"1 << 64", 0, 4},
        {"5 << -1", 0, 4},
        {"-1 >> 70", -1, 4},
        {"lowest / -1", std::numeric_limits<std::int64_t>::min(), 5},
        {"lowest % -1", 0, 5},
    };
    // Made before the loop because the last two cases read it.
    make(kLongRow, "lowest", std::numeric_limits<std::int64_t>::min());
    for (const ExprCase& c : cases) check(c);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, DivisionByZeroReportsAndYieldsZero)
{
    // Both the int and the float division yield 0, and each reports its own error.
    EXPECT_EQ(eval("a / zero"), 0);
    EXPECT_EQ(eval("f / 0"), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Sketch Error - divide by zero",
                                                  "Sketch Error - divide by zero"}));
}

// The remainder by zero has no value: the statement is abandoned.
TEST_F(OperatorsTest, RemainderByZeroCannotBeEvaluated)
{
    make(kIntRow, "y", 9);
    sim.run.Running = true;
    // The run returns 0, y ends as 0, the run stops and one error names the failing text.
    EXPECT_EQ(run("y = a % zero;"), 0);
    EXPECT_EQ(var("y").Value, 0);
    EXPECT_FALSE(sim.run.Running);
    EXPECT_EQ(errors(), std::vector<std::string>{"Cannot Evaluate a % zero"});
}

TEST_F(OperatorsTest, FloatModeAppliesWhenEitherOperandIsAFloat)
{
    struct FloatCase {
        const char* text;
        std::int64_t value;
        double real;
    };
    const FloatCase cases[] = {
        {"1.5 * 2", 3, 3.0},
        {"7 / 2.0", 3, 3.5},
        {"f * 2", 3, 3.0},
        {"2 - f", 0, 0.5},
        {"a + f", 8, 8.5},
        {"-f", -1, -1.5},
        {"PI * 2", 6, 2 * 3.141592653589793},
        {"b * DEG_TO_RAD", 0, 2 * 0.017453292519943295},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(reg.ResultType, 6);
        EXPECT_DOUBLE_EQ(reg.FloatResult, c.real);
    }
    // Operators without a float meaning work on the truncated values.
    EXPECT_EQ(eval("g % 2"), 1);
    EXPECT_EQ(eval("!f"), 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, ComparisonsUseTheCommonTypeOrTheFloats)
{
    const ExprCase cases[] = {
        {"a == 7", 1, 4},
        {"a != 7", 0, 4},
        {"a <= 7", 1, 4},
        {"a >= 8", 0, 4},
        {"b < a", 1, 4},
        {"b > a", 0, 4},
        // values beyond 32 bits compare whole; mixed types by their common type
        {"4294967297 == 1", 0, 4},
        {"4294967296 < 1", 0, 4},
        {"2147483648 < 0", 0, 4},
        {"-1 < 1UL", 0, 4},
        {"-1 < 1U", 0, 4},
        {"-1 < 1L", 1, 4},
        {"a - 10 < 0", 1, 4},
        {"f < 2", 1, 4},
        {"1 < f", 1, 4},
        {"g == 3", 1, 4},
        {"a < b + c", 0, 4},
        {"a + 1 > b * c", 1, 4},
    };
    for (const ExprCase& c : cases) check(c);
    // NaN comparisons are checked on a float variable made for them.
    make_float("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(eval("nan == 1.0"), 0);
    EXPECT_EQ(eval("nan != 1.0"), 1);
    EXPECT_EQ(eval("nan < 1.0"), 1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, StringsCompareAndJoinAsText)
{
    const ExprCase cases[] = {
        {"s == \"abc\"", 1, 4},
        {"s != \"abc\"", 0, 4},
        {"s < \"abd\"", 1, 4},
        {"s > \"ab\"", 1, 4},
        {"s == 5", 0, 4},
        {"97 == \"a\"", 1, 4},  // a String on the right compares by its first character
    };
    for (const ExprCase& c : cases) check(c);

    struct JoinCase {
        const char* text;
        const char* joined;
    };
    const JoinCase joins[] = {
        {"s + 1", "abc1"},
        {"s + 'x'", "abcx"},
        {"s + \"de\"", "abcde"},
        {"s + a", "abc7"},
        {"s + f", "abc1.50"},
        {"1 + s", "1abc"},
    };
    for (const JoinCase& j : joins) {
        SCOPED_TRACE(j.text);
        // Cleared first, so the join is seen setting the flag.
        reg.StringResultFlag = 0;
        eval(j.text);
        EXPECT_EQ(reg.ResultType, 7);
        EXPECT_EQ(reg.TextResult, j.joined);
        EXPECT_EQ(reg.StringResultFlag, 1);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, LogicalOperatorsSettleOnTheLeftWhenItDecides)
{
    make(kIntRow, "n", 0);
    const ExprCase cases[] = {
        {"a > 3 && b < 3", 1, 4},
        {"a > 3 and b > 3", 0, 4},
        {"a || zero", 1, 4},
        {"zero or zero", 0, 4},
        {"zero && n++", 0, 4},
        {"a || n++", 1, 4},
        {"a == 7 || b == 7 && c == 7", 1, 4},
    };
    for (const ExprCase& c : cases) check(c);
    // Neither n++ in the table ran, since zero decided && and a decided ||.
    EXPECT_EQ(var("n").Value, 0);  // the right side was never evaluated
    // Here the left side does not decide, so n++ runs: it yields the old 0 and n becomes 1.
    EXPECT_EQ(eval("zero || n++"), 0);
    EXPECT_EQ(var("n").Value, 1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, NotAndComplement)
{
    make(kIntRow, "x", 0);
    const ExprCase cases[] = {
        {"!0", 1, 4},
        {"!5", 0, 4},
        {"!-3", 0, 4},
        {"!(a - 7)", 1, 4},
        // ~ works on the promoted operand, as on the board
        {"~0", -1, 4},
        {"~5", -6, 4},
        {"~x", -1, 4},
        {"~big", -1, 5},
        {"~300", -301, 4},
        {"~-3", 2, 4},
        {"~0U", 65535, 10},
        {"~0UL", 4294967295, 11},
    };
    for (const ExprCase& c : cases) check(c);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, ConditionalExpressions)
{
    const ExprCase cases[] = {
        {"c ? a : b", 7, 4},
        {"zero ? a : b", 2, 4},
        {"zero ? 1 : a ? 2 : 3", 2, 4},
        {"a ? b ? 10 : 20 : 30", 10, 4},
        {"a > b ? a - b : b - a", 5, 4},
        {"c ? -1 : 1", -1, 4},
        {"c ? !a : b", 0, 4},
    };
    for (const ExprCase& c : cases) check(c);
    make(kIntRow, "x", 0);
    // The conditional's value is what the assignment stores.
    run("x = zero ? 10 : 20;");
    EXPECT_EQ(var("x").Value, 20);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, IncrementAndDecrement)
{
    make(kIntRow, "i", 5);
    make(kIntRow, "arr[2]", 40);
    struct StepCase {
        const char* text;
        std::int64_t value;
        std::int64_t stored;
    };
    // The cases share one i in order: i++ returns 5 and stores 6, ++i gives 7, i-- returns 7 and
    // stores 6, --i gives 5, and a trailing ';' is accepted.
    const StepCase cases[] = {
        {"i++", 5, 6}, {"++i", 7, 7}, {"i--", 7, 6}, {"--i", 5, 5}, {"i++;", 5, 6},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.value);
        EXPECT_EQ(var("i").Value, c.stored);
    }
    // The index b is evaluated to 2, so arr[2] goes from 40 to 41 and the old value is returned.
    EXPECT_EQ(eval("arr[b]++"), 40);
    EXPECT_EQ(var("arr[2]").Value, 41);

    // On a float, ++ returns the old value truncated to 1, leaves the old 1.5 in FloatResult and
    // stores 2.5.
    EXPECT_EQ(eval("f++"), 1);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 1.5);
    EXPECT_DOUBLE_EQ(var("f").Float, 2.5);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, CompoundAssignmentsStoreTheirResult)
{
    struct CompoundCase {
        std::int64_t start;
        const char* text;
        std::int64_t stored;
    };
    const CompoundCase cases[] = {
        {10, "x += 5", 15}, {10, "x -= 3", 7},  {10, "x *= 3", 30}, {10, "x /= 4", 2},
        {10, "x &= 6", 2},  {10, "x |= 5", 15}, {10, "x ^= 3", 9},  {10, "x <<= 2", 40},
        {-7, "x >>= 1", -4}, {10, "x += b * c", 16}, {10, "x %= 3", 1}, {-7, "x %= 3", -1},
    };
    // One x serves every case, and each case first resets it to its start value.
    VariableEntry& x = make(kIntRow, "x");
    for (const CompoundCase& c : cases) {
        SCOPED_TRACE(c.text);
        x.Value = c.start;
        EXPECT_EQ(run(c.text), c.stored);
        EXPECT_EQ(x.Value, c.stored);
    }
    EXPECT_TRUE(errors().empty());

    x.Value = 10;
    // Dividing by zero stores 0 and reports the error, as a plain division does.
    run("x /= 0;");
    EXPECT_EQ(x.Value, 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - divide by zero"});
}

// An index with a side effect runs once: "arr[k++] += 10" reads and stores
// arr[0] and leaves k at 1.
TEST_F(OperatorsTest, IndexSideEffectsRunOnce)
{
    struct SideCase {
        const char* text;
        const char* element;  // the element changed
        std::int64_t stored;
        std::int64_t k;  // the index variable afterwards
    };
    const SideCase cases[] = {
        {"arr[k++] += 10;", "arr[0]", 11, 1},
        {"arr[k++] = 7;", "arr[0]", 7, 1},
        {"arr[--k] *= 2;", "arr[2]", 6, 2},
        {"arr[k--] -= 1;", "arr[3]", 3, 2},
        {"arr[k--]++;", "arr[3]", 5, 2},
        {"++arr[++k];", "arr[1]", 3, 1},
        {"arr[k++]--;", "arr[2]", 2, 3},
        {"total += arr[k++];", "total", 3, 3},
        {"buf[k++] = 'A';", "buf[1]", 65, 2},
    };
    // Start values of k, one for each case at the same position, so the two arrays must keep the
    // same order and length.
    const std::int64_t starts[] = {0, 0, 3, 3, 3, 0, 2, 2, 1};
    VariableEntry& k = make(kIntRow, "k");
    VariableEntry& total = make(kIntRow, "total");
    std::vector<VariableEntry*> arr;
    for (int i = 0; i < 4; ++i) arr.push_back(&make(kIntRow, "arr[" + std::to_string(i) + "]"));
    for (int i = 0; i < 3; ++i) make(kCharRow, "buf[" + std::to_string(i) + "]");
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const SideCase& c = cases[n];
        SCOPED_TRACE(c.text);
        // Before each case arr holds 1, 2, 3, 4 and total is 0.
        for (int i = 0; i < 4; ++i) arr[static_cast<std::size_t>(i)]->Value = i + 1;
        total.Value = 0;
        k.Value = starts[n];
        // Traced: "arr[--k] *= 2" with k = 3 makes k 2 and arr[2] = 3 * 2 = 6; "++arr[++k]" with k
        // = 0 makes k 1 and arr[1] = 3; "buf[k++] = 'A'" with k = 1 stores 65 in buf[1].
        run(c.text);
        EXPECT_EQ(var(c.element).Value, c.stored);
        EXPECT_EQ(k.Value, c.k);
    }
    make_float("fa[1]", 1.5);
    k.Value = 1;
    // The float element fa[1] goes from 1.5 to 2.75, and k still moves only once.
    run("fa[k++] += 1.25;");
    EXPECT_DOUBLE_EQ(var("fa[1]").Float, 2.75);
    EXPECT_EQ(k.Value, 2);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, CompoundAssignmentsOfFloatsAndStrings)
{
    // The steps build on each other: f goes 1.5 + 0.25 = 1.75, then 1.75 * 2 = 3.5; s goes "abc"
    // to "abcdef", then an int is appended as its digits.
    run("f += 0.25;");
    EXPECT_DOUBLE_EQ(var("f").Float, 1.75);
    run("f *= b;");
    EXPECT_DOUBLE_EQ(var("f").Float, 3.5);
    run("s += \"def\";");
    EXPECT_EQ(var("s").Text, "abcdef");
    run("s += a;");
    EXPECT_EQ(var("s").Text, "abcdef7");
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, AddressOfIsTheNameOrTheTextTail)
{
    // The address of a scalar yields its name as text, with type 7.
    eval("&a");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "a");
    // Indexing a String yields its tail from that index, here "bc".
    eval("&s[1]");
    EXPECT_EQ(reg.TextResult, "bc");
    make(kCharRow, "buf[0]", 'H');
    make(kCharRow, "buf[1]", 'i');
    make(kCharRow, "buf[2]", 0);
    // b - 1 is 1, so the text runs from buf[1] up to the zero in buf[2] and is "i".
    eval("&buf[b - 1]");
    EXPECT_EQ(reg.TextResult, "i");
    make_float("fa[0]", 0.5);
    make_float("fa[1]", 4.25);
    // A float array element yields its float value, with type 6, instead of a text.
    eval("&fa[1]");
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 4.25);
    EXPECT_TRUE(errors().empty());
}

TEST_F(OperatorsTest, TextsThatAreNotAnOperatorsAreDeclined)
{
    // A top-level comma before the operator leaves the text to others.
    reg.Declined = 0;
    arith_operator(sim, "a, b + c", "+");
    EXPECT_EQ(reg.Declined, 1);
    // Nothing after the operator.
    reg.Declined = 0;
    arith_operator(sim, "a +", "+");
    EXPECT_EQ(reg.Declined, 1);
    // Operators inside brackets are not this text's.
    reg.Declined = 0;
    compare_operator(sim, "f(a < b)", "<");
    EXPECT_EQ(reg.Declined, 1);
    reg.Declined = 0;
    // More text follows the ++, so the increment handler declines it.
    increment_operator(sim, "i++ + 1");
    EXPECT_EQ(reg.Declined, 1);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
