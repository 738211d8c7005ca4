// The memos of expression texts decide no value: the same text reads what
// its names hold now, in every scope, and a reset or another sketch starts
// them afresh.

#include "engine/sketch_runner.h"

#include "evaluation/expression_cache.h"

#include <gtest/gtest.h>

#include <string>

using namespace pinwright;
using pinwright::testing::SketchRunner;

namespace {

// "n * 2 + n" and "n + n + n + 1" are met with n an int parameter, a float
// parameter and a global whose value changes in between.
TEST(ExpressionCacheTest, TheSameTextReadsTheNamesOfItsScope)
{
    SketchRunner runner;
    runner.load({
        "int n = 3;",
        "long whole = 0;",
        "float r1 = 0;",
        "float r2 = 0;",
        "float r3 = 0;",
        "long r4 = 0;",
        "int thrice(int n) { return n * 2 + n; }",
        "float half_thrice(float n) { return n * 2 + n; }",
        "float chain(float n) { return n + n + n + 1; }",
        "void setup() {",
        "  whole = n + n + n + 1;",
        "  r1 = thrice(4);",
        "  r2 = half_thrice(1.5);",
        "  r3 = chain(0.5);",
        "  n = 10;",
        "  r4 = n + n + n + 1;",
        "}",
        "void loop() {}",
    });
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.value("whole"), 10);
    EXPECT_DOUBLE_EQ(runner.real("r1"), 12.0);
    EXPECT_DOUBLE_EQ(runner.real("r2"), 4.5);
    EXPECT_DOUBLE_EQ(runner.real("r3"), 2.5);
    EXPECT_EQ(runner.value("r4"), 31);
}

TEST(ExpressionCacheTest, AResetOrAnotherSketchStartsAfresh)
{
    SketchRunner runner;
    runner.load({"long n = 4;", "long r = 0;", "void setup() {", "  r = n + n + n;", "}", "void loop() {}"});
    runner.run_setup();
    EXPECT_EQ(runner.value("r"), 12);
    EXPECT_NE(runner.sim.expression_cache.splits.find("n + n + n"), nullptr);
    runner.load({"String n = \"ab\";", "String r = \"\";", "void setup() {", "  r = n + n + n;", "}",
                 "void loop() {}"});
    EXPECT_EQ(runner.sim.expression_cache.splits.find("n + n + n"), nullptr);
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.text("r"), "ababab");
}

// Past its capacity a memo starts afresh; a text longer than it keeps is not kept.
TEST(ExpressionCacheTest, AMemoStaysWithinItsCapacity)
{
    TextMemo<int> memo;
    for (std::size_t k = 0; k < kTextMemoEntries + 10; ++k) memo.keep("x" + std::to_string(k), 1);
    EXPECT_LE(memo.size(), kTextMemoEntries);
    EXPECT_NE(memo.find("x" + std::to_string(kTextMemoEntries + 9)), nullptr);
    const std::string longest(kTextMemoLongest + 1, 'a');
    memo.keep(longest, 2);
    EXPECT_EQ(memo.find(longest), nullptr);
}

}  // namespace
