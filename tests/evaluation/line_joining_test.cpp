// Joining statements and blocks continued over several sketch lines.

#include "evaluation/text_scanners.h"

#include "declarations/compound_types.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pinwright {
namespace {

// Each test gets a fresh fixture: a headless host that collects reported errors, and a simulator
// built on it whose tab 1 holds the sketch lines.
class LineJoining : public ::testing::Test {
protected:
    // Replaces tab 1's lines, makes that tab visible and current, and sets the current line, so a
    // test can call it again to start over on the same simulator.
    void load(std::vector<std::string> lines, int current = 0) {
        sim.lines.tabs[1].lines = std::move(lines);
        sim.lines.tabs[1].visible = true;
        sim.lines.CurrentTab = 1;
        sim.lines.CurrentLine = current;
    }

    HeadlessHost host;
    // Declared after host so that host already exists when the simulator is built with a reference
    // to it.
    Simulator sim{host};
};

TEST_F(LineJoining, StatementGathersLinesUntilTopLevelSemicolon) {
    load({"int a = 1,", "  b = 2,", "c;", "x++;"});
    EXPECT_EQ(join_statement(sim, "int a = 1,"), "int a = 1,b = 2,c;");
    // The current line is left on the last line that was joined, not after it.
    EXPECT_EQ(sim.lines.CurrentLine, 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(LineJoining, StatementSemicolonInsideBracesDoesNotEnd) {
    load({"int a[] = {1,", "2, 3", "};", "x++;"});
    EXPECT_EQ(join_statement(sim, "int a[] = {1,"), "int a[] = {1,2, 3};");
    EXPECT_EQ(sim.lines.CurrentLine, 2);
}

TEST_F(LineJoining, StatementOnFinishedLineIsUnchanged) {
    load({"int a = f(1,", "2);"}, 1);
    EXPECT_EQ(join_statement(sim, "any text"), "any text");
    EXPECT_EQ(sim.lines.CurrentLine, 1);
}

TEST_F(LineJoining, StatementStopsAtLastLine) {
    // With no ';' anywhere the join stops quietly at the last line; a single line or an empty tab
    // joins nothing.
    load({"int a,", "b", "c"});
    EXPECT_EQ(join_statement(sim, "int a,"), "int a,bc");
    EXPECT_EQ(sim.lines.CurrentLine, 2);
    EXPECT_TRUE(host.errors.empty());

    load({"int a,"});
    EXPECT_EQ(join_statement(sim, "int a,"), "int a,");
    EXPECT_EQ(sim.lines.CurrentLine, 0);

    load({});
    EXPECT_EQ(join_statement(sim, "x"), "x");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(LineJoining, StatementAppendsLinesWithoutComments) {
    // The trailing // comment of each appended line is dropped; the first text is passed in with
    // its comment already removed.
    load({"int a, // first", "b; // second"});
    EXPECT_EQ(join_statement(sim, "int a,"), "int a,b;");
}

TEST_F(LineJoining, BlockGathersUntilBracesBalance) {
    load({"struct", "", "{", "  int x;", "  int y;", "} p;", "int z;"});
    EXPECT_EQ(join_block(sim, ""), "struct{int x;int y;} p;");
    EXPECT_EQ(sim.lines.CurrentLine, 5);
}

TEST_F(LineJoining, BlockWithNestedBraces) {
    // Inner braces only change the depth: spaces inside a line are kept, and only the leading
    // indentation of each line is removed.
    load({"struct Outer", "{", "  struct { int a; } in;", "  union {", "    int b;", "  } u;",
          "};", "int z;"});
    EXPECT_EQ(join_block(sim, ""),
              "struct Outer{struct { int a; } in;union {int b;} u;};");
    EXPECT_EQ(sim.lines.CurrentLine, 6);
}

TEST_F(LineJoining, BlockAlreadyClosedInLookAheadKeepsInput) {
    load({"struct P", "{ int x; };", "int z;"});
    EXPECT_EQ(join_block(sim, ""), "");
    EXPECT_EQ(sim.lines.CurrentLine, 1);
}

TEST_F(LineJoining, BlockWithoutBraceIsLookAheadOnly) {
    // Without any brace only the next line is appended ("struct P" plus "p;"), and the join stops
    // there.
    load({"struct P", "p;", "int z;"});
    EXPECT_EQ(join_block(sim, ""), "struct Pp;");
    EXPECT_EQ(sim.lines.CurrentLine, 1);
}

TEST_F(LineJoining, UnclosedBlockStopsAtLastLine) {
    // An unclosed block joins up to the last line and reports no error.
    load({"struct", "{", "int x;", "int y;"});
    EXPECT_EQ(join_block(sim, ""), "struct{int x;int y;");
    EXPECT_EQ(sim.lines.CurrentLine, 3);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(LineJoining, UntilCharStopsOnTheFirstLineHoldingIt) {
    // One join_until_char case: the lines, the character to wait for, the separator placed between
    // lines, the expected text and the line the join should end on.
    struct Case {
        std::vector<std::string> lines;
        char wanted;
        const char* separator;
        const char* joined;
        int last_line;
    };
    const Case cases[] = {
        {{"int a[] = {1,", "2,", "3};", "x;"}, '}', "", "int a[] = {1,2,3};", 2},
        {{"enum E {", "A, B", "} e;"}, '}', " ", "enum E { A, B } e;", 2},
        {{"class C : public B", "{", "};"}, '{', " ", "class C : public B {", 1},
        {{"f(int a)"}, ')', " ", "f(int a)", 0},
        {{"f(int a,", "int b"}, ')', " ", "f(int a, int b", 1},
    };
    for (const Case& c : cases) {
        load(c.lines);
        // The first line is read through get_line, and join_until_char extends that text in place.
        std::string text = get_line(sim);
        join_until_char(sim, text, c.wanted, c.separator);
        EXPECT_EQ(text, c.joined);
        EXPECT_EQ(sim.lines.CurrentLine, c.last_line) << c.joined;
    }
}

// The joins as first written, searching the whole joined text again after
// each line: what the joins that scan each line once must give.
bool on_last(const Simulator& sim) { return sim.lines.CurrentLine >= sim.lines.line_count() - 1; }

// Reference join: after each appended line it searches the whole text again with find_outside, so
// a run costs time proportional to the square of the text; a position of 0 is treated as no ';'
// found outside.
std::string statement_by_recount(Simulator& sim, std::string text, std::string_view separator) {
    while (find_outside(";", text).position == 0 && !on_last(sim)) {
        next_line(sim);
        text += separator;
        text += get_line(sim);
    }
    return text;
}

std::string braced_by_recount(Simulator& sim, std::string text) {
    bool joined = false;
    // Joining goes on while no '{' has appeared yet or count_braces still reports an open depth,
    // always with one space between lines.
    while ((text.find('{') == std::string::npos || count_braces(text, 0) > 0) && !on_last(sim)) {
        next_line(sim);
        text += " " + get_line(sim);
        joined = true;
    }
    // Literals are pooled only when at least one line was appended; a text that was already
    // complete comes back untouched.
    return joined ? pool_literals(sim, text) : text;
}

// The text a join produced, and the current line it left behind.
struct Joined {
    std::string text;
    int last_line;
};

// A join run on a simulator of its own holding the lines, from the first line.
Joined join_on_new_simulator(const std::vector<std::string>& lines,
                             const std::function<std::string(Simulator&, std::string)>& join) {
    // Each run gets its own host and simulator, so the two joins being compared share no current
    // line, pool or errors.
    HeadlessHost host;
    const auto sim = std::make_unique<Simulator>(host);
    sim->lines.tabs[1].lines = lines;
    sim->lines.tabs[1].visible = true;
    sim->lines.CurrentTab = 1;
    sim->lines.CurrentLine = 0;
    std::string text = join(*sim, get_line(*sim));
    return {std::move(text), sim->lines.CurrentLine};
}

// Each case is joined by the single-scan statement join and by the recount, with both separators,
// and by the braced join and its recount; text and last line must agree. The cases cover quotes,
// escaped quotes, character literals, braces inside comments and strings, a stray '}', and texts
// with no ending at all.
TEST(LineJoiningScansOnce, JoinsEndWhereRecountingTheWholeTextEnds) {
    const std::vector<std::vector<std::string>> cases = {
        {"x = f(1,", "2);", "y;"},
        {"s = \"a;", "b\" + c;", "d;"},
        {"c = ", "';'", "+ 1;"},
        {"a = {1", "2;", "(3);"},
        {"int a = 1 )", "b (;", "c;"},
        {"a[", "1;", "];", "z;"},
        {"s = \"\\\"", "a;\"", ";"},
        {"struct A {", "int a; // {", "char c = '}';", "};", "int z;"},
        {"A {", "s = \"{\";", "}", "x;"},
        {"A { c = '\\", "}", "x'; }", "}", "y;"},
        {"}", "{", "}", ";"},
        {"typedef struct {", "int a;", "} T", ";"},
        {"x = 1", "+ 2", "+ 3"},
        {"{ x;", "y; }", "z;"},
        {"t = \"it's\" {", "'\"' ;", "}", ";"},
    };
    // Adapts join_until_statement_end, which changes the text in place, to the function type that
    // returns the text; the separator views refer to string literals, which outlive the lambdas.
    const auto statement_with = [](std::string_view separator) {
        return [separator](Simulator& sim, std::string text) {
            join_until_statement_end(sim, text, separator);
            return text;
        };
    };
    const auto recount_with = [](std::string_view separator) {
        return [separator](Simulator& sim, std::string text) { return statement_by_recount(sim, text, separator); };
    };
    for (const std::vector<std::string>& lines : cases) {
        const std::string first = lines.front();
        for (const std::string_view separator : {"", " "}) {
            const Joined once = join_on_new_simulator(lines, statement_with(separator));
            const Joined recount = join_on_new_simulator(lines, recount_with(separator));
            EXPECT_EQ(once.text, recount.text) << first;
            EXPECT_EQ(once.last_line, recount.last_line) << first;
        }
        const Joined braced = join_on_new_simulator(lines, join_braced_lines);
        const Joined braced_recount = join_on_new_simulator(lines, braced_by_recount);
        EXPECT_EQ(braced.text, braced_recount.text) << first;
        EXPECT_EQ(braced.last_line, braced_recount.last_line) << first;
    }
}

}  // namespace
}  // namespace pinwright
