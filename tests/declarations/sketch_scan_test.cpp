/*
 * Checks that find_sr reads one tab of a sketch and records each function definition in
 * sim.subroutines, with its name, parameter count, header line counted from 0, and tab. It also
 * checks that prototypes, global calls and function bodies are skipped, and that other global
 * lines go to the declaration handling. The fixture puts lines into a tab and scans it, and
 * errors() gathers the messages the headless host received. The cases cover header forms,
 * conditional compilation, rescans that replace a tab's entries and the 1000-function cap, and the
 * last test drives SubroutineTable directly.
 */
#include "declarations/sketch_scan.h"
#include "declarations/subroutine_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

struct SketchScan : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    // Marks the tab visible before scanning. Tab defaults to 1, and repeated calls on the same
    // fixture share one simulator, so the table keeps entries between calls.
    void scan(const std::vector<std::string>& lines, int tab = 1)
    {
        sim.lines.tabs[tab].lines = lines;
        sim.lines.tabs[tab].visible = true;
        find_sr(sim, tab);
    }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> messages;
        for (const auto& error : host.errors) messages.push_back(error.message);
        return messages;
    }
};

TEST_F(SketchScan, SetupAndLoopAreRecordedAndTheirBodiesSkipped)
{
    scan({"// Blink", "", "void setup() {", "  pinMode(13, OUTPUT);", "}", "", "void loop()", "{",
          "  digitalWrite(13, HIGH);", "  if (x) { y(); }", "}"});
    ASSERT_EQ(sim.subroutines.count(), 2);
    const Subroutine& setup = sim.subroutines.entry(0);
    EXPECT_EQ(setup.name, "setup");
    EXPECT_EQ(setup.parameter_count, 0);
    EXPECT_EQ(setup.line, 2);
    EXPECT_EQ(setup.tab, 1);
    const Subroutine& loop = sim.subroutines.entry(1);
    EXPECT_EQ(loop.name, "loop");
    // The header line is recorded, not the brace line below it: "void loop()" is at 6 and "{" at
    // 7.
    EXPECT_EQ(loop.line, 6);
    EXPECT_TRUE(host.errors.empty());  // body lines were not taken for global declarations
    // The scan is expected to leave the simulator's current tab on the scanned tab.
    EXPECT_EQ(sim.lines.CurrentTab, 1);
}

struct HeaderCase {
    std::vector<std::string> lines;
    const char* name;
    int parameters;
};

TEST_F(SketchScan, HeaderFormsGiveNameAndParameterCount)
{
    const HeaderCase cases[] = {
        {{"int add(int a, int b)", "{", "  return a + b;", "}"}, "add", 2},
        {{"static inline void g() {}"}, "g", 0},
        {{"ISR(TIMER1_OVF_vect) {", "}"}, "ISR", 1},
        {{"unsigned long elapsed(void) {", "  return 0;", "}"}, "elapsed", 0},
        {{"byte", "readPin(int p) {", "}"}, "readPin", 1},
        {{"void wide(int a,", "         int b) {", "}"}, "wide", 2},
        {{"Led::Led(int p) {", "}"}, "Led::Led", 1},
        {{"String label(int i) {", "}"}, "label", 1},
        {{"float twice(float x) { return x * 2; }"}, "twice", 1},
        {{"int16_t sample() {", "}"}, "sample", 0},
        {{"long long big(int a, int b, int c) {", "}"}, "big", 3},
        {{"char *name_of(int i) {", "}"}, "name_of", 1},
        {{"double& pick(int i) {", "}"}, "pick", 1},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.lines.front());
        // A fresh host and simulator per case, so each case starts with an empty subroutine table
        // and no errors.
        HeadlessHost case_host;
        Simulator case_sim(case_host);
        case_sim.lines.tabs[1].lines = c.lines;
        find_sr(case_sim, 1);
        ASSERT_EQ(case_sim.subroutines.count(), 1);
        EXPECT_EQ(case_sim.subroutines.entry(0).name, c.name);
        EXPECT_EQ(case_sim.subroutines.entry(0).parameter_count, c.parameters);
        EXPECT_EQ(case_sim.subroutines.entry(0).line, 0);
        // The streamed message is built only when the check fails, that is when errors is
        // non-empty, so front() has an element.
        EXPECT_TRUE(case_host.errors.empty()) << case_host.errors.front().message;
    }
}

TEST_F(SketchScan, PrototypesAndGlobalCallsAreNoEntries)
{
    // Lines ending in ";" and the bare call foo(1, 2) give no entry. Only the definition at index
    // 4 is recorded.
    scan({"void f(int a);", "int g();", "unsigned long h(int a, long b);", "foo(1, 2);", "void f(int a) {", "}"});
    ASSERT_EQ(sim.subroutines.count(), 1);
    EXPECT_EQ(sim.subroutines.entry(0).name, "f");
    EXPECT_EQ(sim.subroutines.entry(0).line, 4);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SketchScan, FunctionWithoutReturnTypeEndsTheScan)
{
    scan({"foo() {", "}", "void later() {", "}"});
    EXPECT_EQ(errors(), std::vector<std::string>{"No prefix for subroutine!"});
    EXPECT_EQ(sim.subroutines.count(), 0);
}

TEST_F(SketchScan, BodyWithoutClosingBraceIsReported)
{
    // The unclosed body is reported with its header line (1, counting from 0) and the header text.
    // The function is still recorded.
    scan({"int x;", "void loop() {", "  x++;", "  if (x) {", "  }"});
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - missing end bracket for Line 1: void loop() {"});
    EXPECT_EQ(sim.subroutines.count(), 1);
}

TEST_F(SketchScan, GlobalLinesGoToTheDispatcher)
{
    scan({"#define LED 13", "int count;", "unsigned int total;", "void setup() {", "}", "count = 5;",
          "#pragma once"});
    EXPECT_TRUE(sim.variables.find_in_row(kDefineRow, "LED").found());
    EXPECT_EQ(row_search(sim, "count").row, kIntRow);
    const RowHit total = row_search(sim, "total");
    ASSERT_EQ(total.row, kIntRow);
    EXPECT_TRUE(sim.variables.entry(total.row, total.index).Flags & kFlagUnsigned);
    EXPECT_EQ(errors(), (std::vector<std::string>{"Sketch Error - Unknown declaration  count = 5;",
                                                  "Sketch Error - Unknown declaration  #pragma once"}));
}

TEST_F(SketchScan, ConditionalsDecideWhichFunctionsExist)
{
    scan({"#ifdef DEBUG", "void trace() {", "}", "#endif", "#if 0", "void a() {}", "#else", "void b() {}",
          "#endif", "void setup() {", "}"});
    ASSERT_EQ(sim.subroutines.count(), 2);
    EXPECT_EQ(sim.subroutines.entry(0).name, "b");
    EXPECT_EQ(sim.subroutines.entry(0).line, 7);
    EXPECT_EQ(sim.subroutines.entry(1).name, "setup");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SketchScan, RescanningATabReplacesItsFunctions)
{
    // Tab 2 is scanned first, then tab 1 twice. The expected count of 3 and the indices show that
    // a rescan drops only that tab's earlier entries and appends the new ones after the kept ones.
    scan({"void other() {", "}"}, 2);
    scan({"void setup() {", "}", "void loop() {", "}"});
    scan({"void setup() {", "}", "void loop() {", "}"});
    ASSERT_EQ(sim.subroutines.count(), 3);
    EXPECT_EQ(sim.subroutines.entry(0).name, "other");
    EXPECT_EQ(sim.subroutines.entry(0).tab, 2);
    EXPECT_EQ(sim.subroutines.find("setup"), 1);
    EXPECT_EQ(sim.subroutines.find("loop"), 2);
}

TEST_F(SketchScan, TableStopsAtOneThousandFunctions)
{
    std::vector<std::string> lines;
    // 1002 definitions: the first 1000 (f0 to f999) fill the table, and the scan reports f1000 and
    // stops there.
    for (int i = 0; i < 1002; ++i) lines.push_back("void f" + std::to_string(i) + "() {}");
    scan(lines);
    EXPECT_EQ(sim.subroutines.count(), kMaxSubroutines);
    EXPECT_EQ(sim.subroutines.entry(999).name, "f999");
    EXPECT_EQ(sim.subroutines.find("f1000"), -1);
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - more than 1000 functions, the scan stops at f1000"});
}

TEST(SubroutineTableLookup, NamesFindTheirEntriesInTableOrder)
{
    // Going by the values checked later, the third argument of add is the line and the fourth the
    // tab.
    SubroutineTable table;
    table.add("f", 1, 3, 1);
    table.add("g", 0, 5, 1);
    table.add("f", 0, 9, 2);
    EXPECT_EQ(table.numbers_named("f"), (std::vector<int>{0, 2}));
    EXPECT_EQ(table.find("g"), 1);
    EXPECT_EQ(table.find("h"), -1);
    EXPECT_TRUE(table.numbers_named("h").empty());

    // Both tab-1 entries go away and the tab-2 entry moves to index 0, so numbers_named now gives
    // {0}.
    table.remove_tab(1);
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.entry(0).line, 9);
    EXPECT_EQ(table.numbers_named("f"), std::vector<int>{0});
    EXPECT_EQ(table.find("g"), -1);
    EXPECT_EQ(table.entry(5).name, "");  // outside the table: a blank entry

    // With one entry left, 999 more adds reach kMaxSubroutines. Each add returns an index of at
    // least 0, and once the table is full add returns -1 and stores nothing.
    for (int i = 1; i < kMaxSubroutines; ++i) EXPECT_GE(table.add("x" + std::to_string(i), 0, i, 1), 0);
    EXPECT_TRUE(table.full());
    EXPECT_EQ(table.add("late", 0, 0, 1), -1);
    EXPECT_EQ(table.find("late"), -1);

    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.find("f"), -1);
}

}  // namespace
}  // namespace pinwright
