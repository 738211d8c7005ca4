// Bracket balance checks and counts.

#include "evaluation/text_scanners.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <string>

namespace pinwright {
namespace {

// closes_early is set when the count returns to zero before the end of the text: "(a)+(b)" closes
// at index 2, while "((a)+(b))" closes only at its last character. Each case gets a new host and
// simulator, so no errors carry over between cases.
TEST(CheckBrackets, BalancedTextsAndEarlyClose) {
    struct Case { const char* text; char open, close; bool early; };
    const Case cases[] = {
        {"(a)", '(', ')', false},
        {"sqrt(x)", '(', ')', false},
        {"((a)+(b))", '(', ')', false},
        {"(a)+(b)", '(', ')', true},
        {"sqrt(x) + 1", '(', ')', true},
        {"a[1][2]", '[', ']', true},
        {"abc", '(', ')', false},
        {"", '(', ')', false},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        const BracketCheck check = check_brackets(sim, c.text, c.open, c.close);
        EXPECT_EQ(check.balance, 0) << c.text;
        EXPECT_EQ(check.closes_early, c.early) << c.text;
        EXPECT_TRUE(host.errors.empty()) << c.text;
    }
}

// The counts in the message cover only the text read before the check stopped: in "(a))", the stop
// comes at the second ')' after one '(', giving "(=1 )=2" and a balance of -1. Unclosed text is
// counted to its end.
TEST(CheckBrackets, MismatchIsReported) {
    struct Case { const char* text; char open, close; int balance; const char* message; };
    const Case cases[] = {
        // Stops at the first surplus closing bracket.
        {"(a))", '(', ')', -1, "Mismatching (=1 )=2 brackets"},
        {")(((", '(', ')', -1, "Mismatching (=0 )=1 brackets"},
        {"((a)", '(', ')', 1, "Mismatching (=2 )=1 brackets"},
        {"{ {", '{', '}', 2, "Mismatching {=2 }=0 brackets"},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        const BracketCheck check = check_brackets(sim, c.text, c.open, c.close);
        EXPECT_EQ(check.balance, c.balance) << c.text;
        ASSERT_EQ(host.errors.size(), 1u) << c.text;
        EXPECT_EQ(host.errors[0].message, c.message);
    }
}

// Neither the count nor the message is capped, and a million unclosed openers still give a single
// message.
TEST(CheckBrackets, LongUnbalancedText) {
    HeadlessHost host;
    Simulator sim(host);
    const BracketCheck check = check_brackets(sim, std::string(1'000'000, '('), '(', ')');
    EXPECT_EQ(check.balance, 1'000'000);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Mismatching (=1000000 )=0 brackets");
}

// count_braces adds the net braces to its start count and can go below zero. paren_balance is a
// net count that does not stop at a surplus ')', so ")(" gives 0, where check_brackets would
// report it.
TEST(Counts, BracesAndParentheses) {
    EXPECT_EQ(count_braces("void f() {", 0), 1);
    EXPECT_EQ(count_braces("} else {", 2), 2);
    EXPECT_EQ(count_braces("}}", 1), -1);
    EXPECT_EQ(count_braces("", 5), 5);
    EXPECT_EQ(paren_balance("f(g(x)"), 1);
    EXPECT_EQ(paren_balance(")("), 0);
    EXPECT_EQ(paren_balance("a))"), -2);
    EXPECT_EQ(paren_balance(""), 0);
}

// A count carried over a growing text ends where one count of the whole text
// does, wherever the text was cut: inside a literal, after an escape.
TEST(Counts, BracesCountedPieceByPieceAsInOneCount) {
    // The cuts land inside char and string literals, after a backslash, and in an unterminated
    // string, where braces must not count.
    const char* const texts[] = {
        "struct A { char c = '}'; int d; }",
        "s = \"{\\\"}\" {",
        "x = '\\' {",
        "'\\",
        "{\"left open {",
        "}}{ a { b } c",
        "t = \"it's\" { '\"' }",
    };
    // The second call is given the whole grown text, so the carried count has to remember how far
    // it has already read and whether it is inside a literal.
    for (const std::string text : texts) {
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            BraceCount count;
            count_added_braces(std::string_view(text).substr(0, cut), count);
            EXPECT_EQ(count_added_braces(text, count), count_braces(text, 0)) << text << " cut at " << cut;
        }
    }
}

// The result is one past the matching ')': in "(a(b)c)d", the ')' at index 6 gives 7.
TEST(MatchParen, PositionOfClosingParenthesis) {
    struct Case { const char* text; int position; };
    const Case cases[] = {
        {"(a(b)c)d", 7},
        {"()", 2},
        {"(x) + (y)", 3},
        // Unmatched: one past the end.
        {"(abc", 5},
        {"(", 2},
        {"((a)", 5},
        {"", -1},
        // The first character is taken as the opening one whatever it is.
        {"x)", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(match_paren(c.text), c.position) << c.text;
}

// The braces inside '}' and "{" must be skipped for the outer '{' to match the last '}'. An
// unclosed block gives npos.
TEST(MatchingBrace, SkipsNestedBlocksAndLiterals) {
    const std::string text = "for (;;) { if (a) { b('}'); } c(\"{\"); } d;";
    const std::size_t open = text.find('{');
    EXPECT_EQ(matching_brace(text, open), text.rfind('}'));
    EXPECT_EQ(matching_brace("{ a; { b; }", 0), std::string::npos);
}

}  // namespace
}  // namespace pinwright
