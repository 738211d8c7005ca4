// Numeric built-ins: the arithmetic, trigonometric, rounding, range and
// random families, and the remainder operators.

#include "runtime/math_fixture.h"

#include "evaluation/operators.h"

#include <cmath>
#include <numbers>

namespace pinwright::testing {
namespace {

using MathBuiltins = MathFixture;

// One call: the handler, its argument text, the integer it returns and the exact value it leaves
// in FloatResult.
struct FloatCase {
    BuiltinHandler handler;
    const char* text;
    std::int64_t value;
    double float_result;
};

TEST_F(MathBuiltins, FloatResultsCarryTheExactValueAndTruncatedInteger)
{
    // For example, pow(2.5, 2) is 6.25 and returns 6, exp(1) returns 2, atan2(-1, -1) is -3π/4 and
    // returns -2, and fmin(2.5, -1.25) returns -1. A wrong argument count, as in cos(1, 2) or
    // fmax(1), gives 0 with no error.
    const FloatCase cases[] = {
        {builtin_sqrt, "(2)", 1, 1.4142135623730951},
        {builtin_pow, "(2, 10)", 1024, 1024.0},
        {builtin_pow, "(2.5, 2)", 6, 6.25},
        {builtin_cos, "(0)", 1, 1.0},
        {builtin_sin, "(0)", 0, 0.0},
        {builtin_atan, "(1)", 0, std::numbers::pi / 4},
        {builtin_atan2, "(1, 1)", 0, std::numbers::pi / 4},
        {builtin_atan2, "(1, -1)", 2, 3 * std::numbers::pi / 4},
        {builtin_atan2, "(-1, -1)", -2, -3 * std::numbers::pi / 4},
        {builtin_atan2, "(1)", 0, std::numbers::pi / 4},
        {builtin_cos, "(1, 2)", 0, 0.0},
        {builtin_acos, "(1)", 0, 0.0},
        {builtin_asin, "(-1)", -1, -std::numbers::pi / 2},
        {builtin_log10, "(1000)", 3, 3.0},
        {builtin_log, "(1)", 0, 0.0},
        {builtin_floor, "(-2.5)", -3, -3.0},
        {builtin_floor, "(2.7)", 2, 2.0},
        {builtin_ceil, "(2.1)", 3, 3.0},
        {builtin_ceil, "(-2.5)", -2, -2.0},
        {builtin_trunc, "(-2.7)", -2, -2.0},
        {builtin_fabs, "(-2.5)", 2, 2.5},
        {builtin_fabs, "(-7)", 7, 7.0},
        {builtin_exp, "(1)", 2, std::numbers::e},
        {builtin_cbrt, "(27)", 3, 3.0},
        {builtin_radians, "(180)", 3, std::numbers::pi},
        {builtin_degrees, "(PI)", 180, 180.0},
        {builtin_degrees, "(HALF_PI)", 90, 90.0},
        {builtin_sin, "(HALF_PI)", 1, 1.0},
        {builtin_hypot, "(3, 4)", 5, 5.0},
        {builtin_fmin, "(2.5, -1.25)", -1, -1.25},
        {builtin_fmax, "(2.5, -1.25)", 2, 2.5},
        {builtin_fmax, "(1)", 0, 0.0},
        {builtin_fmap, "(512, 0, 1023, 0.0, 5.0)", 3, 2.5024437927663734},
        {builtin_fmap, "(5, 3, 3, 0.0, 1.0)", 0, 0.0},
        {builtin_fmap, "(1, 2)", 0, 0.0},
        {builtin_atof, "(\"2.5\")", 2, 2.5},
        {builtin_atof, "(\" -1.5e2\")", -150, -150.0},
        {builtin_atof, "(\"3.5\")", 4, 3.5},
    };
    for (const FloatCase& c : cases) {
        // Set to 99 first so that each case shows the handler wrote FloatResult.
        reg.FloatResult = 99.0;
        EXPECT_EQ(call(c.handler, c.text), c.value) << c.text;
        EXPECT_EQ(reg.ResultType, 6) << c.text;
        EXPECT_DOUBLE_EQ(reg.FloatResult, c.float_result) << c.text;
        // Nothing follows the arguments, so no case is declined.
        EXPECT_EQ(reg.Declined, 0) << c.text;
    }
    EXPECT_TRUE(errors().empty());
}

// The board's round is a macro: halves go away from zero, the result is a long.
TEST_F(MathBuiltins, RoundHalvesAwayFromZeroAndGivesALong)
{
    // Halves go away from zero: 2.5 gives 3, -2.5 gives -3 and -0.5 gives -1, while 2.49 stays 2.
    const struct { const char* text; std::int64_t value; } cases[] = {
        {"(2.5)", 3}, {"(3.5)", 4}, {"(-2.5)", -3}, {"(2.49)", 2}, {"(-0.5)", -1}, {"(7)", 7}, {"(-7)", -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(builtin_round, c.text), c.value) << c.text;
        // Type 5, the same type map gives below, with the rounded value also left in FloatResult.
        EXPECT_EQ(reg.ResultType, 5) << c.text;
        EXPECT_DOUBLE_EQ(reg.FloatResult, static_cast<double>(c.value)) << c.text;
    }
}

// min, max and constrain are macros on the board: one float among the values
// makes the comparison and the result float.
TEST_F(MathBuiltins, MinMaxAndConstrainOfFloatsStayFloat)
{
    // One float value is enough for a float result: constrain(-3, 0.5, 10) is 0.5, and min(2.5, 3)
    // is 2.5.
    const struct { BuiltinHandler handler; const char* text; double result; } cases[] = {
        {builtin_min, "(2.5, 3)", 2.5},  {builtin_max, "(2, 3.75)", 3.75},       {builtin_min, "(-0.5, -0.25)", -0.5},
        {builtin_constrain, "(2.7, 0.0, 1.5)", 1.5}, {builtin_constrain, "(-3, 0.5, 10)", 0.5},
        {builtin_constrain, "(0.75, 0, 1)", 0.75},
    };
    for (const auto& c : cases) {
        call(c.handler, c.text);
        EXPECT_EQ(reg.ResultType, 6) << c.text;
        EXPECT_DOUBLE_EQ(reg.FloatResult, c.result) << c.text;
    }
    // With only integers, max returns an integer with ResultType 4.
    EXPECT_EQ(call(builtin_max, "(300, 2)"), 300);
    EXPECT_EQ(reg.ResultType, 4);
}

struct IntegerCase {
    BuiltinHandler handler;
    const char* text;
    std::int64_t value;
};

TEST_F(MathBuiltins, IntegerResultsFollowThirtyTwoBitArithmetic)
{
    // Results wrap at 32 bits: abs(-2147483648) stays negative, sq(65536) is 2^32 and wraps to 0,
    // and map(2147483647, 0, 1, 0, 2) computes 2147483647 × 2, which wraps to -2. An empty input
    // range in map, or a wrong argument count, gives 0. mod keeps the dividend's sign: mod(7, -3)
    // is 1 and mod(-7, 3) is -1.
    const IntegerCase cases[] = {
        {builtin_abs, "(-7)", 7},
        {builtin_abs, "(-2147483648)", -2147483648LL},
        {builtin_sq, "(-3)", 9},
        {builtin_square, "(4)", 16},
        {builtin_sq, "(65536)", 0},
        {builtin_min, "(3, -2)", -2},
        {builtin_max, "(3, -2)", 3},
        {builtin_min, "(4, 4)", 4},
        {builtin_min, "(5)", 0},
        {builtin_abs, "(1, 2)", 0},
        {builtin_map, "(512, 0, 1023, 0, 255)", 127},
        {builtin_map, "(5, 3, 3, 0, 10)", 0},
        {builtin_map, "(0, 0, 10, 100, 0)", 100},
        {builtin_map, "(-5, 0, 10, 0, 100)", -50},
        {builtin_map, "(2147483647, 0, 1, 0, 2)", -2},
        {builtin_map, "(1, 2, 3, 4)", 0},
        {builtin_constrain, "(15, 0, 10)", 10},
        {builtin_constrain, "(-5, 0, 10)", 0},
        {builtin_constrain, "(5, 0, 10)", 5},
        {builtin_constrain, "(5, 0)", 0},
        {builtin_mod, "mod(7, -3)", 1},
        {builtin_mod, "mod(-7, 3)", -1},
        {builtin_mod, "mod(7, -1)", 0},
        {builtin_mod, "mod(4294967301, 4294967296)", 5},
        {builtin_isnan, "(1.5)", 0},
        {builtin_isinf, "(1e300 * 1e300)", 1},
        {builtin_isinf, "(2)", 0},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(call(c.handler, c.text), c.value) << c.text;
    EXPECT_TRUE(errors().empty());
}

TEST_F(MathBuiltins, FloatArgumentsOfAbsAndSqKeepTheirFraction)
{
    // abs and sq return the truncated integer but keep the fraction: 2.5 for abs(-2.5) and 2.25
    // for sq(1.5).
    EXPECT_EQ(call(builtin_abs, "(-2.5)"), 2);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 2.5);

    EXPECT_EQ(call(builtin_sq, "(1.5)"), 1);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 2.25);

    // Declares a float variable f holding -0.5, so abs sees a float through a name.
    make_float("f", -0.5);
    call(builtin_abs, "(f)");
    EXPECT_DOUBLE_EQ(reg.FloatResult, 0.5);
}

TEST_F(MathBuiltins, OutOfDomainFloatsGiveNotANumberOrInfinity)
{
    // sqrt(-4) is NaN and returns 0, log(0) is negative infinity and returns the 32-bit minimum,
    // and pow(10, 40) returns the 32-bit maximum.
    EXPECT_EQ(call(builtin_sqrt, "(-4)"), 0);
    EXPECT_TRUE(std::isnan(reg.FloatResult));
    EXPECT_EQ(call(builtin_log, "(0)"), -2147483648LL);
    EXPECT_TRUE(std::isinf(reg.FloatResult));
    EXPECT_EQ(call(builtin_fmod, "fmod(1, 0)"), 0);
    EXPECT_TRUE(std::isnan(reg.FloatResult));
    EXPECT_EQ(call(builtin_pow, "(10, 40)"), 2147483647LL);  // saturates
    EXPECT_TRUE(errors().empty());
}

TEST_F(MathBuiltins, InverseCosineOutsideItsDomainIsReportedAndTakenAsZero)
{
    // Sets the line that each message below ends with.
    sim.lines.CurrentLine = 12;
    // acos(2) is taken as acos(0), which is π/2, and asin(-1.5) as asin(0), which is 0; each call
    // adds a message quoting its argument.
    call(builtin_acos, "(2)");
    EXPECT_DOUBLE_EQ(reg.FloatResult, std::numbers::pi / 2);
    call(builtin_asin, "(-1.5)");
    EXPECT_DOUBLE_EQ(reg.FloatResult, 0.0);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "(2) has an argument of 2 (adjusted to 0) but should be >=-1 and <1 (at Line 12)",
                            "(-1.5) has an argument of -1.5 (adjusted to 0) but should be >=-1 and <1 (at Line 12)",
                        }));
}

TEST_F(MathBuiltins, CallsFollowedByMoreTextAreDeclined)
{
    // x is an int holding 16, so sqrt(x) on its own returns 4.
    make(kIntRow, "x", 16);
    // Any text after the closing parenthesis other than a semicolon makes the handler return 0 and
    // set Declined.
    EXPECT_EQ(call(builtin_sqrt, "(x) + 1"), 0);
    EXPECT_EQ(reg.Declined, 1);
    call(builtin_sin, "(x) * 2");
    EXPECT_EQ(reg.Declined, 1);
    call(builtin_BV, "(3) | 1");
    EXPECT_EQ(reg.Declined, 1);
    call(builtin_sizeof, "(a) / sizeof(a[0])");
    EXPECT_EQ(reg.Declined, 1);
    EXPECT_EQ(call(builtin_sqrt, "(x)"), 4);
    EXPECT_EQ(reg.Declined, 0);
    // A trailing semicolon is accepted, so the call is not declined.
    call(builtin_sin, "(x);");
    EXPECT_EQ(reg.Declined, 0);
}

// A call followed by an operator is one operand: the scans decline it, the
// operator splits the text and the bare call comes back to its handler.
TEST_F(MathBuiltins, OperatorsAfterACallAreApplied)
{
    // a[0] to a[4] make a five-element int array, so sizeof(a) / sizeof(a[0]) is 5.
    for (int k = 0; k < 5; ++k) make(kIntRow, "a[" + std::to_string(k) + "]", k);
    // map(512, 0, 1023, 0, 255) is 127, plus 1 gives 128; round(2.5) × 10 is 30; bitRead(5, 2) +
    // bitRead(5, 0) is 1 + 1. With sizeof(int) × 3 at 6 and sizeof(float) + sizeof(double) at 8,
    // these sizes are 2, 4 and 4 bytes.
    const struct { const char* text; std::int64_t value; } integers[] = {
        {"strlen(\"hello\") + 1", 6},
        {"2 * strlen(\"hello\")", 10},
        {"atoi(\"21\") * 2", 42},
        {"map(512, 0, 1023, 0, 255) + 1", 128},
        {"map(512, 0, 1023, 0, 255) + (1)", 128},
        {"min(7, 2) * 2", 4},
        {"abs(3 - 10) > 3", 1},
        {"constrain(150, 0, 100) / (10)", 10},
        {"sizeof(a) / sizeof(a[0])", 5},
        {"sizeof(float) + sizeof(double)", 8},
        {"sizeof(int) * 3", 6},
        {"round(2.5) * 10", 30},
        {"digitalRead(2) == LOW", 1},
        {"bitRead(5, 2) + bitRead(5, 0)", 2},
        {"mod(-7, 3) * 2", -2},
        {"mod(7, 3)", 1},
    };
    for (const auto& c : integers) {
        EXPECT_EQ(eval(c.text), c.value) << c.text;
        // Integer expressions must never end with the float type 6.
        EXPECT_NE(reg.ResultType, 6) << c.text;
    }
    // floor(7.9) / 2 giving 3.5 shows that floor keeps a float, so the division is not an integer
    // one; fmod(370, 360) + 1 is 11.
    const struct { const char* text; double real; } floats[] = {
        {"fabs(-2.5) + 1", 3.5}, {"sqrt(16) + 1", 5.0}, {"floor(7.9) / 2", 3.5},
        {"fmod(370, 360) + 1", 11.0}, {"ceil(2.2) * 2", 6.0}, {"sin(0) + cos(0) * 2", 2.0},
        {"fmod(-7.5, 2)", -1.5}, {"radians(90) * 2", std::numbers::pi},
    };
    for (const auto& c : floats) {
        eval(c.text);
        EXPECT_EQ(reg.ResultType, 6) << c.text;
        EXPECT_DOUBLE_EQ(reg.FloatResult, c.real) << c.text;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(MathBuiltins, WrongArgumentCountsReportTheirMessages)
{
    // Each wrong count adds one message, and the wording depends on the family of the function.
    call(builtin_min, "()");
    call(builtin_pow, "(1, 2, 3)");
    call(builtin_cos, "(1, 2, 3)");
    call(builtin_mod, "mod(1)");
    call(builtin_fmod, "fmod(1, 2, 3)");
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "unknown maths fn arguments ()",
                            "unknown maths fn arguments (1, 2, 3)",
                            "unknown trig function arguments (1, 2, 3)",
                            "mod requires two arguments not 1",
                            "fmod requires two arguments not 3",
                        }));
}

TEST_F(MathBuiltins, FmodFollowsTheSignOfTheDividend)
{
    // 7.5 = 3 × 2 + 1.5, and -7.5 = -3 × 2 - 1.5, so the remainder takes the dividend's sign.
    EXPECT_EQ(call(builtin_fmod, "fmod(7.5, 2)"), 0);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 1.5);
    call(builtin_fmod, "fmod(-7.5, 2)");
    EXPECT_DOUBLE_EQ(reg.FloatResult, -1.5);
}

TEST_F(MathBuiltins, ModByZeroFailsTheStatement)
{
    // A zero divisor throws instead of reporting an error and returning a value.
    EXPECT_THROW(call(builtin_mod, "mod(7, 0)"), EvaluationFailure);
}

// The board's map takes and gives longs.
TEST_F(MathBuiltins, MapGivesALong)
{
    make(kIntRow, "x", 512);
    // 512 × 255 / 1023 is about 127.6, which is cut to 127, with the long type 5.
    EXPECT_EQ(call(builtin_map, "(x, 0, 1023, 0, 255)"), 127);
    EXPECT_EQ(reg.ResultType, 5);
}

// The numbers the board prints for these calls.
TEST_F(MathBuiltins, RandomDrawsAreTheBoards)
{
    // From the unseeded state 1, the first unbounded draw and the new state are both 16807.
    EXPECT_EQ(sim.random_generator.RandomState, 1u);  // unseeded, as the board starts
    EXPECT_EQ(call(builtin_random, "()"), 16807);
    EXPECT_EQ(sim.random_generator.RandomState, 16807u);
    call(builtin_randomSeed, "(42)");
    std::vector<std::int64_t> draws;
    for (int k = 0; k < 5; ++k) draws.push_back(call(builtin_random, "(100)"));
    EXPECT_EQ(draws, (std::vector<std::int64_t>{94, 23, 9, 43, 26}));
    // The two-argument form draws from 10 up to but not including 20.
    EXPECT_EQ(call(builtin_random, "(10, 20)"), 11);
    call(builtin_randomSeed, "(0)");  // ignored by the board
    // Seed 0 leaves the state nonzero.
    EXPECT_NE(sim.random_generator.RandomState, 0u);
}

TEST_F(MathBuiltins, RandomSequencesRepeatForTheSameSeedAndStayInRange)
{
    // The lambda reseeds with 42 on every call, so two calls with the same range give the same 50
    // draws.
    auto draws = [&](const char* range) {
        call(builtin_randomSeed, "(42)");
        std::vector<std::int64_t> values;
        for (int k = 0; k < 50; ++k) values.push_back(call(builtin_random, range));
        return values;
    };
    const std::vector<std::int64_t> first = draws("(10, 20)");
    EXPECT_EQ(first, draws("(10, 20)"));
    for (const std::int64_t v : first) {
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 20);
    }
    for (const std::int64_t v : draws("()")) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 0x7FFFFFFF);
    }
    for (const std::int64_t v : draws("(6)")) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 6);
    }
    // The empty range (5, 5) gives its low bound 5, and three arguments give 0.
    EXPECT_EQ(call(builtin_random, "(5, 5)"), 5);
    EXPECT_EQ(call(builtin_random, "(1, 2, 3)"), 0);
}

}  // namespace
}  // namespace pinwright::testing
