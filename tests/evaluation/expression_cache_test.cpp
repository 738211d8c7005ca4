// The memos of expression texts decide no value: the same text reads what
// its names hold now, in every scope, and a reset or another sketch starts
// them afresh.

#include "engine/sketch_runner.h"

#include "evaluation/expression_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace pinwright;
using pinwright::testing::SketchRunner;

namespace {

// "p * 2 + p" and "p + p + p + 1" are met with p an int, a float and a long
// parameter; "g + g + g + 1" before and after g changes.
TEST(ExpressionCacheTest, TheSameTextReadsTheNamesOfItsScope)
{
    SketchRunner runner;
    runner.load({
        "int g = 3;",
        "long whole = 0;",
        "float r1 = 0;",
        "float r2 = 0;",
        "float r3 = 0;",
        "long r4 = 0;",
        "long r5 = 0;",
        "int thrice(int p) { return p * 2 + p; }",
        "float half_thrice(float p) { return p * 2 + p; }",
        "float chain(float p) { return p + p + p + 1; }",
        "long long_chain(long p) { return p + p + p + 1; }",
        "void setup() {",
        "  whole = g + g + g + 1;",
        "  r1 = thrice(4);",
        "  r2 = half_thrice(1.5);",
        "  r3 = chain(0.5);",
        "  r5 = long_chain(100000);",
        "  g = 10;",
        "  r4 = g + g + g + 1;",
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
    EXPECT_EQ(runner.value("r5"), 300001);
}

// A reset empties the memos; a sketch loaded next, where the same text joins
// Strings, reads it afresh.
TEST(ExpressionCacheTest, AResetOrAnotherSketchStartsAfresh)
{
    SketchRunner runner;
    runner.load({"long n = 4;", "long r = 0;", "void setup() {", "  r = n + n + n;",
                 "  if (n > 9) r = 0; else r = r + 1;", "}", "void loop() {}"});
    runner.run_setup();
    EXPECT_EQ(runner.value("r"), 13);
    // The statement of plain numbers runs compiled: its form is kept instead of its splits.
    ExpressionCache& cache = runner.sim.expression_cache;
    EXPECT_NE(cache.compiled.find("r = n + n + n;"), nullptr);
    EXPECT_GT(cache.conditions.size(), 0U);
    EXPECT_GT(cache.trailing_elses.size(), 0U);
    reset_all(runner.sim);
    EXPECT_EQ(cache.compiled.find("r = n + n + n;"), nullptr);
    EXPECT_EQ(cache.splits.find("n + n + n"), nullptr);
    EXPECT_EQ(cache.conditions.size(), 0U);
    EXPECT_EQ(cache.trailing_elses.size(), 0U);
    runner.sim.lines.tabs[1].lines = {"String n = \"ab\";", "String r = \"\";", "void setup() {",
                                      "  r = n + n + n;", "}", "void loop() {}"};
    hard_reset(runner.sim);
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.text("r"), "ababab");
}

// A literal's type comes with its kept value: 40000 stays a long and 30000
// an int each time the loop reads them, and 1.5e1 a float; a one-line list
// of statements met again runs each of them again.
TEST(ExpressionCacheTest, LiteralsAndListsReadTheSameEachTime)
{
    SketchRunner runner;
    runner.load({
        "long big = 0;",
        "long small = 0;",
        "float f = 0;",
        "unsigned int u = 0;",
        "int a = 0;",
        "int b = 0;",
        "void setup() {",
        "  for (int k = 0; k < 3; k++) {",
        "    big = big + 40000 * 2;",
        "    small = small + 30000 / 7;",
        "    f = f + 1.5e1 / 2;",
        "    u = 0xFFFF - k;",
        "    if (k >= 0) a = a + 1; b = b + a;",
        "  }",
        "}",
        "void loop() {}",
    });
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.value("big"), 240000);
    EXPECT_EQ(runner.value("small"), 3 * (30000 / 7));
    EXPECT_DOUBLE_EQ(runner.real("f"), 22.5);
    EXPECT_EQ(runner.value("u"), 0xFFFF - 2);
    EXPECT_EQ(runner.value("a"), 3);
    EXPECT_EQ(runner.value("b"), 6);
}

// The same statement text after the name it calls has become another
// function, or a function-like define, in the next sketch loaded.
TEST(ExpressionCacheTest, ANameThatBecomesAnotherFunctionOrADefine)
{
    SketchRunner runner;
    const auto sketch = [](const std::string& g) {
        return std::vector<std::string>{"long r = 0;", g, "void setup() {", "  r = g(3) * 2;", "  r = g(3) * 2;",
                                        "}", "void loop() {}"};
    };
    runner.load(sketch("long g(long v) { return v + 1; }"));
    runner.run_setup();
    EXPECT_EQ(runner.value("r"), 8);
    for (const auto& [g, expected] : {std::pair<std::string, int>{"long g(long v) { return v * 10; }", 60},
                                      std::pair<std::string, int>{"#define g(v) (v - 1)", 4}}) {
        runner.sim.lines.tabs[1].lines = sketch(g);
        hard_reset(runner.sim);
        runner.run_setup();
        EXPECT_EQ(runner.first_error(), "") << g;
        EXPECT_EQ(runner.value("r"), expected) << g;
    }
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
