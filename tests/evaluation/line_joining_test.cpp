// Joining statements and blocks continued over several sketch lines.

#include "evaluation/text_scanners.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

class LineJoining : public ::testing::Test {
protected:
    void load(std::vector<std::string> lines, int current = 0) {
        sim.lines.tabs[1].lines = std::move(lines);
        sim.lines.tabs[1].visible = true;
        sim.lines.CurrentTab = 1;
        sim.lines.CurrentLine = current;
    }

    HeadlessHost host;
    Simulator sim{host};
};

TEST_F(LineJoining, StatementGathersLinesUntilTopLevelSemicolon) {
    load({"int a = 1,", "  b = 2,", "c;", "x++;"});
    EXPECT_EQ(join_statement(sim, "int a = 1,"), "int a = 1,b = 2,c;");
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
    load({"int a, // first", "b; // second"});
    EXPECT_EQ(join_statement(sim, "int a,"), "int a,b;");
}

TEST_F(LineJoining, BlockGathersUntilBracesBalance) {
    load({"struct", "", "{", "  int x;", "  int y;", "} p;", "int z;"});
    EXPECT_EQ(join_block(sim, ""), "struct{int x;int y;} p;");
    EXPECT_EQ(sim.lines.CurrentLine, 5);
}

TEST_F(LineJoining, BlockWithNestedBraces) {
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
    load({"struct P", "p;", "int z;"});
    EXPECT_EQ(join_block(sim, ""), "struct Pp;");
    EXPECT_EQ(sim.lines.CurrentLine, 1);
}

TEST_F(LineJoining, UnclosedBlockStopsAtLastLine) {
    load({"struct", "{", "int x;", "int y;"});
    EXPECT_EQ(join_block(sim, ""), "struct{int x;int y;");
    EXPECT_EQ(sim.lines.CurrentLine, 3);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace pinwright
