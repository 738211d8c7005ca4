/*
 * Tests the text preparation a step goes through before it runs. strip_comments removes comments
 * and carries an open block comment across lines in sim.InBlockComment. strip_line also removes
 * the shown line-number prefix and expands tabs, and pool_literals swaps string and character
 * literals for zzzstr and zzzchar placeholders kept in sim.pool. The Splitter fixture then drives
 * execute_line, which cuts a line at semicolons into statements, joins unfinished ones across
 * lines through PendingText and keeps its place in StatementColumn for each block level.
 */
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/comment_stripper.h"
#include "source/statement_splitter.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

struct SourcePreparation : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
};

TEST_F(SourcePreparation, StripCommentsLineByLine)
{
    // Each case starts with the block-comment state given and checks the state after.
    struct Case { const char* line; bool in_comment_before; const char* stripped; bool in_comment_after; };
    const Case cases[] = {
        {"x = 5; // set x", false, "x = 5;", false},
        {"s = \"http://host\";", false, "s = \"http://host\";", false},
        {"s = \"a\"; // b", false, "s = \"a\";", false},
        {"// only", false, "", false},
        {"/* c */ y++;", false, "y++;", false},
        {"a /* c */ b", false, "a   b", false},
        {"/* start", false, "", true},
        {"int x; /* start", false, "int x;", true},
        {"inside text", true, "", true},
        {"end */ z = 1;", true, "z = 1;", false},
        {"a */ b /* c", true, "b", true},
        {"a */ b /* c */", true, "b", false},
        {"/* one */ x /* two */", false, "x /* two */", false},
        {"Serial.println(\"/* nor this */\");", false, "Serial.println(\"/* nor this */\");", false},
        {"s = \"a//b\"; // note", false, "s = \"a//b\";", false},
        {"c = '/'; d = '*'; /* x */", false, "c = '/'; d = '*';", false},
        {"p = \"*/\"; q = 1; /* open", false, "p = \"*/\"; q = 1;", true},
        {"   padded   ", false, "padded", false},
        {"// inside a block comment", true, "", true},
        {"y = a * b / c;", false, "y = a * b / c;", false},
        {"y = a * b / c;", true, "", true},
        {"r = a / *p;", false, "r = a / *p;", false},
        {"a = 1; /", false, "a = 1; /", false},
        {"/", true, "", true},
        {"", false, "", false},
    };
    for (const Case& c : cases) {
        // The block-comment flag lives on the simulator, so each case sets it before the call.
        sim.InBlockComment = c.in_comment_before;
        EXPECT_EQ(strip_comments(sim, c.line), c.stripped) << c.line;
        EXPECT_EQ(sim.InBlockComment, c.in_comment_after) << c.line;
    }
}

TEST_F(SourcePreparation, BlockCommentSpansLinesUntilClosed)
{
    const std::vector<std::string> lines = {"a = 1; /* begin", "b = 2;", "c = 3; */ d = 4;", "e = 5;"};
    std::vector<std::string> stripped;
    // The flag carries over from call to call, so the middle line stays inside the comment.
    for (const auto& line : lines) stripped.push_back(strip_comments(sim, line));
    EXPECT_EQ(stripped, (std::vector<std::string>{"a = 1;", "", "d = 4;", "e = 5;"}));
}

TEST_F(SourcePreparation, StripLineRemovesPrefixOnlyForNumberedLinesAndExpandsTabs)
{
    sim.lines.ViewLineNumbers = true;
    // The prefix goes, the tab becomes spaces that are then trimmed, and the comment is stripped.
    EXPECT_EQ(strip_line(sim, "0003 \tx = 1; // c", 3), "x = 1;");
    // At line index 0 the prefix stays even with line numbers shown.
    EXPECT_EQ(strip_line(sim, "0000 y", 0), "0000 y");
    sim.lines.ViewLineNumbers = false;
    // A tab expands to four spaces.
    EXPECT_EQ(strip_line(sim, "a\tb", 3), "a    b");
}

TEST_F(SourcePreparation, PoolLiteralsReplacesStringsAndCharacters)
{
    struct Case { const char* text; const char* pooled; std::vector<std::string> strings; std::vector<std::string> chars; };
    // Strings and characters are counted separately, each from 0, so f("x", 'y', "z") gives
    // zzzstr[0], zzzchar[0], zzzstr[1].
    const Case cases[] = {
        {"Serial.println(\"a;b\");", "Serial.println(zzzstr[0]);", {"a;b"}, {}},
        {"c = 'a';", "c = zzzchar[0];", {}, {"a"}},
        {"f(\"x\", 'y', \"z\")", "f(zzzstr[0], zzzchar[0], zzzstr[1])", {"x", "z"}, {"y"}},
        // An escaped quote stays in the literal, for the printer to resolve.
        {"s = \"say \\\"hi\\\"\";", "s = zzzstr[0];", {"say \\\"hi\\\""}, {}},
        {"c = '\\'';", "c = zzzchar[0];", {}, {"\\'"}},
        // A quote of the other kind belongs to the literal it stands in.
        {"f('\"', \"it's\", '\"')", "f(zzzchar[0], zzzstr[0], zzzchar[1])", {"it's"}, {"\"", "\""}},
        {"n = '\\n';", "n = zzzchar[0];", {}, {"\\n"}},
        {"x = 1;", "x = 1;", {}, {}},
        {"s = \"open", "s = zzzstr[0]", {"open"}, {}},
        {"s = \"\";", "s = zzzstr[0];", {""}, {}},
    };
    for (const Case& c : cases) {
        // clear_counts restarts both counters, so each case's placeholders start at index 0.
        sim.pool.clear_counts();
        EXPECT_EQ(pool_literals(sim, c.text), c.pooled) << c.text;
        ASSERT_EQ(sim.pool.StringCount, static_cast<int>(c.strings.size())) << c.text;
        ASSERT_EQ(sim.pool.CharCount, static_cast<int>(c.chars.size())) << c.text;
        // Pooled text is stored as written: escapes keep their backslash, an unterminated string
        // takes the rest of the line, and an empty string still gets a slot.
        for (std::size_t i = 0; i < c.strings.size(); ++i) EXPECT_EQ(sim.pool.strings[i], c.strings[i]);
        for (std::size_t i = 0; i < c.chars.size(); ++i) EXPECT_EQ(sim.pool.chars[i], c.chars[i]);
    }
}

TEST_F(SourcePreparation, PoolingTwiceChangesNothing)
{
    const std::string once = pool_literals(sim, "f(\"a\", 'b');");
    // Placeholders contain no quotes, so a second pass finds no literal.
    EXPECT_EQ(pool_literals(sim, once), once);
}

TEST_F(SourcePreparation, PoolPastItsSlotsReportsInsteadOfOverflowing)
{
    std::string text;
    // With kPoolSlots + 5 literals the count stops at kPoolSlots and the overflow is reported,
    // while the text still holds placeholders up to zzzstr[1000].
    for (int i = 0; i < kPoolSlots + 5; ++i) text += "\"s\" ";
    const std::string pooled = pool_literals(sim, text);
    EXPECT_EQ(sim.pool.StringCount, kPoolSlots);
    ASSERT_FALSE(host.errors.empty());
    EXPECT_EQ(host.errors[0].message, "Sketch Error - more than 1001 string literals in one step");
    EXPECT_NE(pooled.find("zzzstr[1000]"), std::string::npos);
}

// Runs the splitter the way the step does: the raw current line, advancing
// when the line is finished, and records every statement handed on.
struct Splitter : SourcePreparation {
    // Every statement text handed on, in order.
    std::vector<std::string> executed;

    void SetUp() override
    {
        sim.statement_observer = [this](std::string_view text) { executed.emplace_back(text); };
        // With errors disabled the host counts them in skipped_errors instead, which one case
        // checks.
        sim.errors.ErrorsEnabled = false;
    }

    void load(std::vector<std::string> lines)
    {
        sim.lines.tabs[1].lines = std::move(lines);
        sim.lines.CurrentLine = 0;
    }

    std::int64_t step()
    {
        sim.pool.clear_counts();
        // Clearing the pool first restarts the placeholder indices each step; real_line hands over
        // the raw text, comments included, for the splitter to strip.
        const std::int64_t result = execute_line(sim, real_line(sim));
        // A nonzero column means the line still holds statements, so the same line is read again
        // on the next step.
        if (sim.splitter.StatementColumn[sim.blocks.BlockLevel] == 0) ++sim.lines.CurrentLine;
        return result;
    }
};

TEST_F(Splitter, TwoStatementsOnALineTakeTwoSteps)
{
    load({"a = 1; b = 2;", "c = 3;"});
    step();
    // A statement cut at a semicolon loses it.
    EXPECT_EQ(executed, (std::vector<std::string>{"a = 1"}));
    EXPECT_EQ(sim.lines.CurrentLine, 0);
    // Column 7 is where "b = 2;" starts, and 13 is the length of the line.
    EXPECT_EQ(sim.splitter.StatementColumn[0], 7);
    EXPECT_EQ(sim.splitter.StatementEnd[0], 13);
    step();
    EXPECT_EQ(executed.back(), "b = 2");
    EXPECT_EQ(sim.lines.CurrentLine, 1);
    step();
    // A line holding a single statement is handed on whole, semicolon included.
    EXPECT_EQ(executed.back(), "c = 3;");
}

TEST_F(Splitter, StatementOverTwoLinesIsJoined)
{
    load({"foo(1,", "2);"});
    // -1 marks an unfinished statement, held in PendingText.
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(executed.empty());
    EXPECT_EQ(sim.splitter.PendingText, "foo(1,");
    step();
    // The two pieces are joined with a single space.
    EXPECT_EQ(executed, (std::vector<std::string>{"foo(1, 2);"}));
    EXPECT_EQ(sim.splitter.PendingText, "");
}

TEST_F(Splitter, StatementOverSeveralLinesAfterAnotherOnTheFirst)
{
    // The unfinished rest must be carried from its own column, not with the
    // statement already executed, and the step must move on.
    load({"a = 1; foo(1,", "2,", "3);"});
    for (int i = 0; i < 4 && sim.lines.CurrentLine < 3; ++i) step();
    EXPECT_EQ(executed, (std::vector<std::string>{"a = 1", "foo(1, 2, 3)"}));
}

TEST_F(Splitter, LiteralsKeepTheirSemicolonsAndSlashes)
{
    load({"Serial.println(\"a;b\"); x = 1;", "url = \"http://x\"; n = 2; // note"});
    // Literals are pooled before splitting, so the ; inside "a;b" ends no statement and the //
    // inside the URL is no comment.
    step();
    step();
    step();
    step();
    EXPECT_EQ(executed, (std::vector<std::string>{"Serial.println(zzzstr[0])", "x = 1",
                                                  "url = zzzstr[0]", "n = 2"}));
}

TEST_F(Splitter, LabelLineIsNotCarriedOver)
{
    load({"start:", "x = 1;"});
    // A label line also returns -1 but leaves nothing pending.
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(sim.splitter.PendingText, "");
    step();
    EXPECT_EQ(executed, (std::vector<std::string>{"x = 1;"}));
}

TEST_F(Splitter, BracesAloneAreExecutedAsBlockMarks)
{
    load({"{", "  }  // end"});
    step();
    step();
    // The trailing comment is dropped, so each brace goes on alone.
    EXPECT_EQ(executed, (std::vector<std::string>{"{", "}"}));
    EXPECT_EQ(sim.lines.CurrentLine, 2);
}

// A line met again is handed on as it was the first time only where nothing
// else decides: text carried from the line above, a block comment or a
// column inside the line still take their part.
TEST_F(Splitter, LineMetAgainMeetsTheStateOfItsStep)
{
    load({"x + 1;", "y = 2 *", "x + 1;", "/*", "x + 1;", "*/", "x + 1;", "for (i = 0; i < 2; i++) {", "}"});
    // Nine steps, one per line, hand on six texts; the unfinished "y = 2 *" hands on nothing and
    // is joined with the line after it.
    for (int i = 0; i < 9; ++i) step();
    // Inside the comment the line hands on nothing of its own.
    EXPECT_EQ(executed, (std::vector<std::string>{"x + 1;", "y = 2 * x + 1;", "", "x + 1;",
                                                  "for (i = 0; i < 2; i++) {", "}"}));

    // A brace handler placed the column after the "{": the statement starts there.
    load({"{ t = 5;"});
    // At column 0 the whole line goes on; at column 3, just after the brace, only the statement
    // that follows it.
    step();
    load({"{ t = 5;"});
    sim.splitter.StatementColumn[sim.blocks.BlockLevel] = 3;
    step();
    ASSERT_EQ(executed.size(), 8u);
    EXPECT_EQ(executed[6], "{ t = 5;");
    EXPECT_EQ(executed[7], "t = 5");
}

TEST_F(Splitter, CommentedOutLinesExecuteNothing)
{
    load({"/* x = 1;", "y = 2; */", "z = 3;"});
    step();
    step();
    step();
    EXPECT_EQ(executed.back(), "z = 3;");
    // No text from inside the comment is ever handed on.
    for (const auto& text : executed) EXPECT_EQ(text.find('x'), std::string::npos) << text;
}

TEST_F(Splitter, StatementsAroundBlockCommentsRunInOrder)
{
    load({"a = 1; /* c */ b = 2;", "x = 1; y = 2; /* start", "z = 3; */ w = 4; v = 5;"});
    for (int i = 0; i < 8 && sim.lines.CurrentLine < 3; ++i) step();
    // Statements before an opening mark and after a closing mark run in line order, even when the
    // comment spans two lines.
    EXPECT_EQ(executed, (std::vector<std::string>{"a = 1", "b = 2", "x = 1", "y = 2", "w = 4", "v = 5"}));
}

TEST_F(Splitter, WhileInAPendingLineIsRememberedForDoWhile)
{
    load({"x = 0", "} while (x < 3"});
    sim.lines.CurrentLine = 1;
    step();
    // The line of a while met in pending text is stored for its block level in DoWhileLine.
    EXPECT_EQ(sim.splitter.DoWhileLine[0], 1);
}

TEST_F(Splitter, PendingTextIsSavedPerBlockLevel)
{
    load({"foo(1,", "2);"});
    sim.blocks.BlockLevel = 2;
    step();
    step();
    // Pending text at BlockLevel 2 is saved in SavedPending[2].
    EXPECT_EQ(sim.splitter.SavedPending[2], "foo(1,");
}

TEST_F(Splitter, VeryLongLinesAreHandled)
{
    std::string line;
    for (int i = 0; i < 500; ++i) line += "x = " + std::to_string(i) + "; ";
    load({line});
    // One statement per step, so the line advances only after the 500th.
    for (int i = 0; i < 500 && sim.lines.CurrentLine == 0; ++i) step();
    EXPECT_EQ(sim.lines.CurrentLine, 1);
    ASSERT_EQ(executed.size(), 500u);
    EXPECT_EQ(executed.back(), "x = 499");
}

TEST_F(Splitter, AStatementEndingInsideABracketIsAnErrorThatSwallowsNothing)
{
    load({"foo((1,", "2);", "x = 1;"});
    // "foo((1," and "2);" join into a statement whose bracket never closes; it is counted as an
    // error, hands on nothing and empties PendingText, so x = 1 still runs next.
    for (int i = 0; i < 5 && sim.lines.CurrentLine < 3; ++i) step();
    EXPECT_EQ(sim.lines.CurrentLine, 3);
    EXPECT_GE(host.skipped_errors, 1);
    EXPECT_EQ(executed, (std::vector<std::string>{"x = 1;"}));
    EXPECT_TRUE(sim.splitter.PendingText.empty());
}

TEST_F(Splitter, ResetClearsTheSplitterState)
{
    sim.splitter.PendingText = "x";
    sim.splitter.StatementColumn[4] = 9;
    sim.splitter.DoWhileLine[4] = 2;
    // clear sets the pending text to empty, the columns to 0 and the do-while lines to -1.
    sim.splitter.clear();
    EXPECT_EQ(sim.splitter.PendingText, "");
    EXPECT_EQ(sim.splitter.StatementColumn[4], 0);
    EXPECT_EQ(sim.splitter.DoWhileLine[4], -1);
}

}  // namespace
}  // namespace pinwright
