// Argument lists and brace initialisers.

#include "evaluation/text_scanners.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace pinwright {
namespace {

using Args = std::vector<std::string>;

struct CallCase {
    const char* text;
    int count;
    Args args;
    const char* head;
    const char* tail;
};

class SplitCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(SplitCall, Arguments) {
    const CallCase& c = GetParam();
    const ArgSplit s = split_call(c.text);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.args, c.args);
    EXPECT_EQ(s.head, c.head);
    EXPECT_EQ(s.tail, c.tail);
    EXPECT_FALSE(s.overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCall,
    ::testing::Values(
        CallCase{"foo(1, bar(2,3), \"x,y\")", 3, {"1", "bar(2,3)", "\"x,y\""}, "foo", ""},
        CallCase{"foo()", 0, {}, "foo", ""},
        // No parenthesis at all: the head is the whole text.
        CallCase{"foo", 0, {}, "foo", ""},
        CallCase{" foo ", 0, {}, " foo ", ""},
        // Only one of the two tokens: nothing is split, the head stays whole.
        CallCase{"foo(a, b", 0, {}, "foo(a, b", ""},
        CallCase{"foo a, b)", 0, {}, "foo a, b)", ""},
        // Plain lists: a blank last piece counts, an empty one does not.
        CallCase{"f(a, )", 2, {"a", ""}, "f", ""},
        CallCase{"f(a,)", 1, {"a"}, "f", ""},
        CallCase{"f( a , b )", 2, {"a", "b"}, "f", ""},
        CallCase{"f(,)", 1, {""}, "f", ""},
        CallCase{"f( )", 1, {""}, "f", ""},
        // Lists with calls: the trimmed remainder decides.
        CallCase{"f(g(x), )", 1, {"g(x)"}, "f", ""},
        CallCase{"f(g(x),)", 1, {"g(x)"}, "f", ""},
        CallCase{"f(,g(x))", 2, {"", "g(x)"}, "f", ""},
        CallCase{"f(a[1,2], b)", 2, {"a[1,2]", "b"}, "f", ""},
        // The text behind the closing parenthesis is kept as it stands.
        CallCase{" Serial.print (x) + 1;", 1, {"x"}, "Serial.print", " + 1;"},
        CallCase{"f(a)(b)", 1, {"a"}, "f", "(b)"},
        // Brackets in strings do not close the list.
        CallCase{"print(\"a)b\", c)", 2, {"\"a)b\"", "c"}, "print", ""},
        // No top-level closing parenthesis: the last character is dropped.
        CallCase{"f(a, (b)", 2, {"a", "(b"}, "f", ""},
        CallCase{"f(a, g(b, c)", 2, {"a", "g(b, c"}, "f", ""}));

TEST(SplitArgs, OtherTokenPairs) {
    const ArgSplit braces = split_args("x = {1, {2, 3}, 4};", "{", "}");
    EXPECT_EQ(braces.head, "x =");
    EXPECT_EQ(braces.args, (Args{"1", "{2, 3}", "4"}));
    EXPECT_EQ(braces.tail, ";");

    const ArgSplit index = split_args("m[i][j]", "[", "]");
    EXPECT_EQ(index.head, "m");
    EXPECT_EQ(index.args, (Args{"i"}));
    EXPECT_EQ(index.tail, "[j]");

    const ArgSplit angle = split_args("Vec<int, 3> v", "<", ">");
    EXPECT_EQ(angle.head, "Vec");
    EXPECT_EQ(angle.args, (Args{"int", "3"}));
    EXPECT_EQ(angle.tail, " v");
}

// n numbers, each written through the pattern ("%d" is the number).
std::string numbered_list(int n, const std::string& before, const std::string& after) {
    std::string text = "f(";
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ", ";
        text += before + std::to_string(i) + after;
    }
    return text + ")";
}

TEST(SplitArgs, LongListsFillUpToCapacity) {
    for (const auto& [before, after] : {std::pair{"", ""}, std::pair{"g(", ")"}}) {
        const ArgSplit full = split_call(numbered_list(kMaxArgs, before, after));
        EXPECT_EQ(full.count, kMaxArgs);
        EXPECT_FALSE(full.overflow);
        EXPECT_EQ(full.args.back(), before + std::to_string(kMaxArgs - 1) + after);

        const ArgSplit over = split_call(numbered_list(kMaxArgs + 5, before, after));
        EXPECT_EQ(over.count, kMaxArgs);
        EXPECT_EQ(static_cast<int>(over.args.size()), kMaxArgs);
        EXPECT_TRUE(over.overflow);
    }
}

TEST(SplitArgs, LongListWithTrailingCallIsLinear) {
    // Only the last argument holds a parenthesis: every remainder still needs
    // the bracket scan, which must not rescan the whole tail each time.
    std::string text = "f(";
    for (int i = 0; i < 200'000; ++i) text += "1,";
    text += "g(2))";
    const auto start = std::chrono::steady_clock::now();
    const ArgSplit s = split_call(text);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(s.count, kMaxArgs);
    EXPECT_TRUE(s.overflow);
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

TEST(SplitArgs, UnbalancedLongTextsDoNotHang) {
    const ArgSplit opens = split_call("f(" + std::string(1'000'000, '(') + ")");
    EXPECT_EQ(opens.count, 1);
    const ArgSplit quotes = split_call("f(\"" + std::string(1'000'000, ',') + ")");
    EXPECT_EQ(quotes.count, 1);
    EXPECT_EQ(split_call("(").count, 0);
    EXPECT_EQ(split_call(")(").count, 0);
    EXPECT_EQ(split_call("").count, 0);
}

TEST(BraceList, ElementsOfInitialisers) {
    struct Case { const char* text; Args elements; };
    const Case cases[] = {
        {"{1, 2, 3};", {"1", "2", "3"}},
        {"  {1, 2, 3}  ; // rest", {"1", "2", "3"}},
        // Nested lists stay whole, with their braces turned to parentheses.
        {"{{1,2},{3,4}};", {"(1,2)", "(3,4)"}},
        {"{f(1,2), 3}", {"f(1,2)", "3"}},
        // Without braces the list is wrapped.
        {"1, 2", {"1", "2"}},
        {"{};", {}},
        {"", {}},
        // An unclosed list has no closing token at all.
        {"{1, 2;", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(brace_list(c.text), c.elements) << c.text;
}

}  // namespace
}  // namespace pinwright
