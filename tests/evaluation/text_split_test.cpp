// Splitting at tokens: plain, outside quotes and brackets, and at the last
// top-level occurrence.

#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

#include <gtest/gtest.h>

#include <string>

namespace pinwright {
namespace {

TEST(Trim, RemovesControlAndBlankCharactersOnly) {
    EXPECT_EQ(trim(" \t\r\n x y \x01\x1f"), "x y");
    EXPECT_EQ(trim_right("  x \t"), "  x");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim(" \t "), "");
    // Characters above 127 are text, not blanks (compared unsigned).
    EXPECT_EQ(trim("\xA0x\xFF"), "\xA0x\xFF");
    EXPECT_EQ(trim_right("x\xE9"), "x\xE9");
}

TEST(IsPlainName, AcceptsLettersDigitsAndUnderscoreOnly) {
    struct Case { const char* text; bool plain; };
    const Case cases[] = {
        {"loop", true}, {"_x1", true}, {"2nd", true}, {"A_B_c", true},
        {"", false}, {"a b", false}, {"a.b", false}, {"a:", false}, {"a-b", false},
        {"\xE9t\xE9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_plain_name(c.text), c.plain) << c.text;
}

TEST(SplitAt, FindsFirstPlainOccurrence) {
    const Split s = split_at("=", " x = (a=b) ");
    EXPECT_EQ(s.position, 4);
    EXPECT_EQ(s.before, "x");
    EXPECT_EQ(s.after, "(a=b)");
    EXPECT_EQ(s.before_raw, " x ");
    EXPECT_EQ(s.after_raw, " (a=b) ");
}

TEST(SplitAt, MissingTokenLeavesWholeTextUntrimmed) {
    const Split s = split_at(";", " x = 1 ");
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(s.before, " x = 1 ");
    EXPECT_EQ(s.after, "");
}

TEST(SplitAt, EmptyTokenOrTextIsNotFound) {
    EXPECT_EQ(split_at("", "abc").position, 0);
    EXPECT_EQ(split_at("x", "").position, 0);
    EXPECT_EQ(split_at("abcd", "abc").position, 0);
}

TEST(SplitAt, MultiCharacterTokenAtEnd) {
    const Split s = split_at("==", "a==");
    EXPECT_EQ(s.position, 2);
    EXPECT_EQ(s.before, "a");
    EXPECT_EQ(s.after, "");
}

struct OutsideCase {
    const char* token;
    const char* text;
    int depth;
    int position;
    const char* before;
    const char* after;
};

class FindOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(FindOutside, Position) {
    const OutsideCase& c = GetParam();
    const Split s = find_outside(c.token, c.text, c.depth);
    EXPECT_EQ(s.position, c.position);
    EXPECT_EQ(s.before, c.before);
    EXPECT_EQ(s.after, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindOutside,
    ::testing::Values(
        OutsideCase{",", "f(a,b),c", 0, 7, "f(a,b)", "c"},
        // A comma between double quotes is text.
        OutsideCase{",", "\"a,b\" , c(x)", 0, 7, "\"a,b\"", "c(x)"},
        // No "(", '"', '[' or '}': plain search; a miss leaves the text as it is.
        OutsideCase{";", " x = 1 ", 0, 0, " x = 1 ", ""},
        OutsideCase{";", "x = 1", 0, 0, "x = 1", ""},
        // A "{" alone keeps the plain search, so the comma inside is found.
        OutsideCase{",", "{a,b", 0, 3, "{a", "b"},
        OutsideCase{",", "a)b,c", 0, 4, "a)b", "c"},
        // A "}" forces the scan.
        OutsideCase{",", "{a,b},c", 0, 6, "{a,b}", "c"},
        // The scanning path trims the whole text on a miss.
        OutsideCase{",", " f(a,b) ", 0, 0, "f(a,b)", ""},
        OutsideCase{",", "a[i,j],k", 0, 7, "a[i,j]", "k"},
        // The first top-level "(": depths are taken before the character counts.
        OutsideCase{"(", "foo(x(y))", 0, 4, "foo", "x(y))"},
        // Depth -1 finds the ")" closing the "(" at the start.
        OutsideCase{")", "(a(b)c)d", -1, 7, "(a(b)c", "d"},
        OutsideCase{"==", "a[i]==b(c==d)", 0, 5, "a[i]", "b(c==d)"},
        // A single-quote flag does not block a match.
        OutsideCase{",", "a[0]=',',b", 0, 7, "a[0]='", "',b"},
        // A quote of the other kind inside a literal does not open one.
        OutsideCase{",", "f(\"it's\", g(a,b)), x", 0, 18, "f(\"it's\", g(a,b))", "x"},
        OutsideCase{",", "x('\"', y), z", 0, 10, "x('\"', y)", "z"},
        // Searching for the quote itself finds the closing one.
        OutsideCase{"\"", "\"ab\"+x", 0, 4, "\"ab", "+x"},
        // Unbalanced or unterminated texts simply do not match.
        OutsideCase{",", "f(a,b", 0, 0, "f(a,b", ""},
        OutsideCase{",", "\"a,b", 0, 0, "\"a,b", ""},
        OutsideCase{",", "", 0, 0, "", ""},
        OutsideCase{"", "f(a)", 0, 0, "f(a)", ""}));

TEST(FindOutsideLong, UnbalancedLongTextsFinishQuickly) {
    const std::string opens(1'000'000, '(');
    EXPECT_EQ(find_outside(",", opens + ",").position, 0);
    const std::string quotes = std::string(500'000, '"') + "\"" + std::string(1000, ',');
    EXPECT_EQ(find_outside(",", quotes).position, 0);
    std::string closes(1'000'000, ')');
    EXPECT_EQ(find_outside(",", "(" + closes + ",").position, 1'000'002);
}

// A scan resumed where an earlier one over the text's start ended finds what
// one scan of the whole text finds, wherever the text was cut.
TEST(FindOutsideLong, ResumedScanFindsWhatOneScanFinds) {
    const char* const texts[] = {
        "f(a; b); c;", "'\"' ; x", "\"it's;\" ;", "';' ;", "a[1;2]; b", "{ x; } ;", ") ;",
        "\"open ; ", "g(\"(\", ';') ; h", "'", "; first",
    };
    for (const std::string text : texts) {
        const std::size_t whole = outside_index(";", text, 0, true);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            OutsideScan scan;
            const std::size_t early = outside_index_from(";", std::string_view(text).substr(0, cut), 0, scan);
            const std::size_t found = early != std::string_view::npos ? early : outside_index_from(";", text, cut, scan);
            EXPECT_EQ(found, whole) << text << " cut at " << cut;
        }
    }
}

TEST(SplitAtLast, SplitsAtLastTopLevelOccurrence) {
    struct Case {
        const char* token;
        const char* text;
        bool split;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {".", "a.b.c", true, "a.b", "c"},
        {".", "s.x(a.b).y", true, "s.x(a.b)", "y"},
        {".", "a.b[c.d]", true, "a", "b[c.d]"},
        // The left part is rebuilt from trimmed pieces.
        {".", "a . b . c", true, "a.b", "c"},
        {"->", "p->q->r", true, "p->q", "r"},
        {".", "abc", false, "abc", ""},
        // Only nested occurrences: no split.
        {".", "f(a.b)", false, "f(a.b)", ""},
        {".", "", false, "", ""},
    };
    for (const Case& c : cases) {
        const Split s = split_at_last(c.token, c.text);
        EXPECT_EQ(s.position > 0, c.split) << c.text;
        EXPECT_EQ(s.before, c.before) << c.text;
        EXPECT_EQ(s.after, c.after) << c.text;
    }
}

TEST(SplitAtLast, PositionAndRawPiecesReferToLastOccurrence) {
    const Split s = split_at_last(".", "a.b .c");
    EXPECT_EQ(s.position, 5);
    EXPECT_EQ(s.before_raw, "a.b ");
    EXPECT_EQ(s.after_raw, "c");
}

TEST(SplitAtLast, ManyOccurrencesFinishQuickly) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += "(x).";
    text += "end";
    const Split s = split_at_last(".", text);
    EXPECT_EQ(s.after, "end");
    EXPECT_EQ(s.position, static_cast<int>(text.size()) - 3);
}

TEST(SplitAtLastDelimiter, SplitsAtLastDelimiterCharacter) {
    struct Case {
        const char* delimiters;
        const char* text;
        bool found;
        const char* left;
        const char* tail;
        const char* rest;
    };
    const Case cases[] = {
        {"+-", "a + b - cd", true, "a + b", "cd", "cd"},
        // One character behind the delimiter: no rest.
        {"+-", "a+b-c", true, "a+b", "c", ""},
        {"+-", "a+b- ", true, "a+b", "", ""},
        {"+-", "a+", true, "a", "", ""},
        {"+-", "-x", true, "", "x", ""},
        // No delimiter: the whole text is the tail.
        {"+-", " abc ", false, "", "abc", "abc"},
        {"", "a+b", false, "", "a+b", "a+b"},
        {"+", "", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const LastDelimiterSplit s = split_at_last_delimiter(c.delimiters, c.text);
        EXPECT_EQ(s.found, c.found) << c.text;
        EXPECT_EQ(s.left, c.left) << c.text;
        EXPECT_EQ(s.tail, c.tail) << c.text;
        EXPECT_EQ(s.rest, c.rest) << c.text;
    }
}

TEST(FirstStatementLength, EndsAtTheSemicolonOrTheBodyOfAControlStatement) {
    struct Case {
        const char* text;
        const char* first;
    };
    const Case cases[] = {
        {"a = 1; b = 2;", "a = 1;"},
        {"for (int i = 0; i < 3; i++) x++; y++;", "for (int i = 0; i < 3; i++) x++;"},
        {"for (int c = 0; c <= r; c++) { s(';'); } t();", "for (int c = 0; c <= r; c++) { s(';'); }"},
        {"if (f(n)) { a; b; } c;", "if (f(n)) { a; b; }"},
        // The else belongs to its if, braced or not.
        {"if (c) { a; } else { b; } d;", "if (c) { a; } else { b; }"},
        {"if (c) a; else if (d) b; else e; f;", "if (c) a; else if (d) b; else e;"},
        {"while (n > 0) { n--; if (n == 2) { m++; } } done();", "while (n > 0) { n--; if (n == 2) { m++; } }"},
        // A do loop ends at the ";" after its while; an initialiser at its ";".
        {"do { k++; } while (k < 3); z;", "do { k++; } while (k < 3);"},
        {"int v[2] = {1, 2}; w;", "int v[2] = {1, 2};"},
        {"print(\"};\"); x;", "print(\"};\");"},
        {"return v", "return v"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(text.substr(0, first_statement_length(text)), c.first) << c.text;
    }
}

}  // namespace
}  // namespace pinwright
