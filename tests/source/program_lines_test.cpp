/*
 * Checks how the line store reads a tab's text for stepping. is_code_line decides whether the
 * current line counts as a statement, get_line and real_line fetch it with the shown line-number
 * prefix removed, and next_line, find_next_line and select_tab move CurrentLine and CurrentTab.
 * They share sim.lines, sim.InBlockComment and the splitter's statement columns, so each case sets
 * those first. Reading past the last line gives empty text.
 */
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/program_lines.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

struct LineStoreTest : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    // Replaces the tab's lines and marks it visible.
    void lines_of_tab(int tab, std::vector<std::string> lines)
    {
        sim.lines.tabs[tab].lines = std::move(lines);
        sim.lines.tabs[tab].visible = true;
    }
};

TEST_F(LineStoreTest, CodeLineTellsStatementsFromCommentsAndFunctionHeaders)
{
    struct Case { const char* line; bool code; };
    // A header that opens its body is no statement, but a whole one-line function, an int header
    // and a lone closing brace are; blank, whitespace-only and fully commented lines are not.
    const Case cases[] = {
        {"// only a comment", false},
        {"   // indented comment", false},
        {"x = 1; // note", true},
        {"void setup() {", false},
        {"void f() {}", true},
        {"int f() {", true},
        {"", false},
        {"    ", false},
        {"/* block */", false},
        {"}", true},
        {"y = a * b / 2;", true},
    };
    for (const Case& c : cases) {
        lines_of_tab(1, {c.line});
        // Each case resets the line and the block-comment state, so none inherits them from the
        // case before.
        sim.lines.CurrentLine = 0;
        sim.InBlockComment = false;
        EXPECT_EQ(is_code_line(sim), c.code) << c.line;
    }
}

// Lines with no comment marker are judged without the stripper: they must
// still follow an open block comment and the shown line numbers.
TEST_F(LineStoreTest, CodeLineOfMarkerFreeLinesFollowsBlockCommentAndLineNumbers)
{
    lines_of_tab(1, {"  x = 1;", "0007 void f() {", "0008 x++;", "0009 "});
    // An open block comment makes even plain code no statement.
    sim.InBlockComment = true;
    EXPECT_FALSE(is_code_line(sim));
    sim.InBlockComment = false;
    EXPECT_TRUE(is_code_line(sim));
    // With line numbers shown, the "0007 " prefix is skipped before the header and blank checks.
    sim.lines.ViewLineNumbers = true;
    sim.lines.CurrentLine = 1;
    EXPECT_FALSE(is_code_line(sim)) << "a header under its line number";
    sim.lines.CurrentLine = 2;
    EXPECT_TRUE(is_code_line(sim));
    sim.lines.CurrentLine = 3;
    EXPECT_FALSE(is_code_line(sim)) << "a number with nothing after it";
    sim.lines.CurrentLine = 4;
    EXPECT_FALSE(is_code_line(sim)) << "past the end";
}

TEST_F(LineStoreTest, FunctionHeaderClearsStatementColumnOfItsLevel)
{
    lines_of_tab(1, {"void loop() {"});
    sim.blocks.BlockLevel = 3;
    sim.splitter.StatementColumn[3] = 12;
    // Besides answering false, a function header zeroes StatementColumn at the current BlockLevel,
    // 3 here.
    EXPECT_FALSE(is_code_line(sim));
    EXPECT_EQ(sim.splitter.StatementColumn[3], 0);
}

TEST_F(LineStoreTest, LineNumberPrefixIsRemovedWhenShown)
{
    lines_of_tab(1, {"0007 x++;  // count", "0008 "});
    sim.lines.ViewLineNumbers = true;
    // get_line also drops the trailing comment; real_line removes only the prefix.
    EXPECT_EQ(get_line(sim), "x++;");
    EXPECT_EQ(real_line(sim), "x++;  // count");
    sim.lines.CurrentLine = 1;
    EXPECT_EQ(real_line(sim), "");
}

TEST_F(LineStoreTest, ReadingPastTheEndGivesEmptyText)
{
    lines_of_tab(1, {"a();"});
    sim.lines.CurrentLine = 1;
    EXPECT_EQ(get_line(sim), "");
    EXPECT_EQ(real_line(sim), "");
}

TEST_F(LineStoreTest, NextLineStopsOnePastTheEndAndReportsBeyond)
{
    lines_of_tab(1, {"a();", "b();", "c();"});
    sim.lines.CurrentLine = 2;
    next_line(sim);
    EXPECT_EQ(sim.lines.CurrentLine, 3);
    EXPECT_TRUE(host.errors.empty());

    // At one past the end a further call stays put and reports, giving the position and the line
    // count as 3/3.
    next_line(sim);
    EXPECT_EQ(sim.lines.CurrentLine, 3);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Past end of sketch 3/3Lines");
    EXPECT_EQ(host.errors[0].position, "Past End");
}

TEST_F(LineStoreTest, FindNextLineSkipsCommentsAndBlankLines)
{
    lines_of_tab(1, {"a();", "", "// note", "   ", "b();", "c();"});
    sim.lines.CurrentLine = 0;
    find_next_line(sim);
    EXPECT_EQ(sim.lines.CurrentLine, 4);
    EXPECT_EQ(host.selected_line, 4);
}

TEST_F(LineStoreTest, RunningOffATabInsideABlockContinuesAtTopOfLoop)
{
    lines_of_tab(1, {"void loop() {", "  a();", "  b();"});
    lines_of_tab(2, {"int helper() {", "  return 1;"});
    sim.lines.LoopStartLine = 1;
    sim.lines.LoopStartTab = 1;
    select_tab(sim, 2);
    sim.lines.CurrentLine = 1;
    sim.blocks.BlockLevel = 2;
    // Running off the end of tab 2 with BlockLevel 2 continues at LoopStartTab and LoopStartLine.
    find_next_line(sim);
    EXPECT_EQ(sim.lines.CurrentTab, 1);
    EXPECT_EQ(sim.lines.CurrentLine, 1);
}

TEST_F(LineStoreTest, RunningOffATabAtTopLevelStaysPastTheEnd)
{
    lines_of_tab(1, {"a();", "b();"});
    sim.lines.CurrentLine = 1;
    sim.blocks.BlockLevel = 1;
    // At BlockLevel 1 nothing is taken up again, so the line stays at 2, one past the end.
    find_next_line(sim);
    EXPECT_EQ(sim.lines.CurrentLine, 2);
}

TEST_F(LineStoreTest, SelectTabRemembersTheHighestTab)
{
    select_tab(sim, 5);
    select_tab(sim, 3);
    EXPECT_EQ(sim.lines.CurrentTab, 3);
    EXPECT_EQ(sim.lines.HighestTab, 5);
    select_tab(sim, 0);
    // Tabs 0 and 130 are ignored and leave CurrentTab at 3.
    select_tab(sim, 130);
    EXPECT_EQ(sim.lines.CurrentTab, 3);
}

}  // namespace
}  // namespace pinwright
