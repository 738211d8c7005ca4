/*
 * Runs sketches with user-defined functions through SketchRunner and checks the globals
 * afterwards. The cases cover returned values, bare calls, recursion and its level limit,
 * parameter scoping, pointer and reference parameters, split headers, reloads, returns from loops,
 * static locals across resets and the call-stack views. The Calls fixture then drives the call
 * machinery directly. Pending calls are recorded per block level in sim.calls.PendingCalls, and
 * call_function enters a body one level above the caller. Once a value is ready, the substitution
 * functions write it into the waiting statement text in place of the call.
 */
#include "engine/call_function.h"
#include "engine/call_stack_view.h"

#include "engine/sketch_runner.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::SketchRunner;

TEST(CallSketch, ReturnedValuesTakeThePlaceOfTheCalls)
{
    SketchRunner run;
    // Each call's value takes the place of its call text in the statement, so r1 = add(2, 3) + 1
    // becomes 5 + 1 = 6. half(5) divides by 2.0 and gives 2.5 rather than a whole 2.
    run.load({"int r1 = 0;", "float r2 = 0;", "String r3 = \"\";", "int r4 = 0;", "int r5 = 0;",
              "int add(int a, int b) {", "  return a + b;", "}",
              "float half(int x) {", "  return x / 2.0;", "}",
              "String greet(String name) {", "  return \"hi \" + name;", "}",
              "int square(int x) { return x * x; }",
              "void setup() {",
              "  r1 = add(2, 3) + 1;",
              "  r2 = half(5);",
              "  r3 = greet(\"bob\");",
              "  r4 = add(square(3), 4) * 2;",
              "  r5 = add(7);",
              "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("r1"), 6);
    EXPECT_DOUBLE_EQ(run.real("r2"), 2.5);
    EXPECT_EQ(run.text("r3"), "hi bob");
    // The inner call goes first: square(3) gives 9, add(9, 4) gives 13, and doubling that gives
    // 26.
    EXPECT_EQ(run.value("r4"), 26);
    EXPECT_EQ(run.value("r5"), 7);  // a missing argument is 0
    // Every level opened by the calls has been closed again, which leaves setup() at level 1.
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1);
}

TEST(CallSketch, BareCallsRunTheBodyAndComeBack)
{
    SketchRunner run;
    // bump() never reaches its early return, because calls stays below 100, so each call adds 2
    // and two calls give 4.
    run.load({"int calls = 0;", "int after = 0;",
              "void bump() {", "  calls++;", "  if (calls > 100) {", "    return;", "  }", "  calls++;", "}",
              "void setup() {", "  bump();", "  bump(); after = calls;", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("calls"), 4);
    // after is read on the same line as the second bump(), so the rest of that line runs only
    // after the body has returned.
    EXPECT_EQ(run.value("after"), 4);
}

TEST(CallSketch, RecursionKeepsEachLevelsParameters)
{
    SketchRunner run;
    run.load({"int fact = 0;", "long fib10 = 0;",
              "int factorial(int n) {", "  if (n <= 1) {", "    return 1;", "  }", "  return n * factorial(n - 1);", "}",
              "long fib(int n) {", "  if (n < 2) return n;", "  return fib(n - 1) + fib(n - 2);", "}",
              "void setup() {", "  fact = factorial(5);", "  fib10 = fib(10);", "}",
              "void loop() {", "}"});
    // fib(10) makes 177 nested calls, each on its own level with its own n. factorial(5)
    // multiplies 1, 2, 3, 4 and 5 on the way back out.
    run.run_setup(50000);
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("fact"), 120);
    EXPECT_EQ(run.value("fib10"), 55);
}

TEST(CallSketch, EndlessRecursionStopsAtTheLevelLimit)
{
    SketchRunner run;
    run.load({"int depth = 0;",
              "void dive(int n) {", "  depth = n;", "  dive(n + 1);", "}",
              "void setup() {", "  dive(1);", "}",
              "void loop() {", "}"});
    run.run_setup(10000);
    EXPECT_EQ(run.first_error(), "Maximum loop level of 1000 reached ");
    // dive(n) runs at level n + 1 beneath setup() at level 1. So dive(999) fills level 1000 and
    // sets depth to 999, and its own call of dive(1000) is refused at the limit.
    EXPECT_EQ(run.value("depth"), 999);
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1000);
}

TEST(CallSketch, ParametersHideGlobalsAndArraysAreShared)
{
    SketchRunner run;
    run.load({"int x = 1;", "int doubled = 0;", "int data[3] = {1, 2, 3};", "int total = 0;",
              "int twice(int x) {", "  return x * 2;", "}",
              "void fill(int values[], int n) {", "  for (int i = 0; i < n; i++) {", "    values[i] = values[i] * 10;",
              "  }", "}",
              "void setup() {", "  doubled = twice(21);", "  fill(data, 3);",
              "  total = data[0];", "  total = total + data[1];", "  total = total + data[2];", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // The parameter x of twice() hides the global x, which keeps 1. The array data is passed as
    // itself, so fill() turns the caller's elements into 10, 20 and 30, totalling 60.
    EXPECT_EQ(run.value("doubled"), 42);
    EXPECT_EQ(run.value("x"), 1);
    EXPECT_EQ(run.value("total"), 60);
}

TEST(CallSketch, CallsInsideConditionsAreEvaluatedFirst)
{
    SketchRunner run;
    run.load({"int n = 0;", "int hits = 0;",
              "int limit() {", "  return 3;", "}",
              "void setup() {", "  while (n < limit()) {", "    n++;", "  }",
              "  if (limit() == 3) hits = 1;", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // The call in the condition is run again before each test, so n counts 0, 1, 2, 3 and stops
    // when 3 < limit() fails.
    EXPECT_EQ(run.value("n"), 3);
    EXPECT_EQ(run.value("hits"), 1);
}

TEST(CallSketch, PointersReferencesAndTextParameters)
{
    SketchRunner run;
    run.load({"int x = 5;", "int y = 0;", "String msg = \"\";",
              "void inc(int *p) { *p = *p + 1; }",
              "void setTo(int &r, int v) { r = v; }",
              "void show(const char *s) { msg = s; }",
              "void setup() {", "  inc(&x);", "  setTo(y, 9);", "  show(\"hey\");", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // inc() writes through the pointer to x, so 5 becomes 6, and setTo() writes y through the
    // reference. The const char * text is assigned to the String global.
    EXPECT_EQ(run.value("x"), 6);
    EXPECT_EQ(run.value("y"), 9);
    EXPECT_EQ(run.text("msg"), "hey");
}

TEST(CallSketch, HeadersOverTwoLinesAndBodiesBracedBelow)
{
    SketchRunner run;
    // One header is split after a comma and another has its brace on the following line; both must
    // still lead to their bodies.
    run.load({"int sum = 0;", "int lit = 0;",
              "int add(int a,", "        int b) {", "  return a + b;", "}",
              "void light()", "{", "  lit = 1;", "}",
              "void setup() {", "  sum = add(4, 5);", "  light();", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("sum"), 9);
    EXPECT_EQ(run.value("lit"), 1);
}

// Lines and headers met again are not read again, but what their names mean
// is: one simulator loads sketches whose lines read the same while g is
// another function each time (the same header text once on two lines), a
// macro, or a header of another type.
TEST(CallSketch, SameTextsAfterAReloadFollowTheNewSketch)
{
    struct Case {
        std::vector<std::string> definition;
        std::int64_t expected;
    };
    // Each expected total is g(2) followed by g(0) + g(1) + g(2) from the loop; with v * k and k
    // defaulting to 3, that is 6 + 0 + 3 + 6 = 15. The last case repeats the first after the
    // others, so its lines must be taken as defining g again rather than as the macro or the long
    // version.
    const Case cases[] = {
        {{"int g(int v, int k = 3) {", "  return v * k;", "}"}, 6 + 0 + 3 + 6},
        {{"int g(int v,", "      int k = 3) {", "  return v + k;", "}"}, 5 + 3 + 4 + 5},
        {{"#define g(v) ((v) * 10)"}, 20 + 0 + 10 + 20},
        {{"long g(long v) {", "  return v * v;", "}"}, 4 + 0 + 1 + 4},
        {{"int g(int v, int k = 3) {", "  return v * k;", "}"}, 6 + 0 + 3 + 6},
    };
    // One runner serves every case, so each load replaces the previous sketch in the same
    // simulator.
    SketchRunner run;
    for (const Case& c : cases) {
        // Only the definition of g differs; r and the setup() and loop() lines are the same text
        // in every case.
        std::vector<std::string> lines{"int r = 0;"};
        lines.insert(lines.end(), c.definition.begin(), c.definition.end());
        for (const char* line : {"void setup() {", "  r = g(2);", "  for (int i = 0; i < 3; i++) {",
                                 "    r = r + g(i);", "  }", "}", "void loop() {", "}"})
            lines.emplace_back(line);
        run.load(lines);
        run.run_setup();
        // The first definition line names the case a failure belongs to.
        EXPECT_EQ(run.first_error(), "") << c.definition.front();
        EXPECT_EQ(run.value("r"), c.expected) << c.definition.front();
    }
}

TEST(CallSketch, ReturnsFromInsideLoopsAndFromLoopItself)
{
    SketchRunner run;
    run.load({"int f1 = 0;", "int f2 = 0;", "int cd = 0;", "int passes = 0;", "int hits = 0;",
              "int find(int target) {", "  for (int i = 0; i < 10; i++) {", "    if (i == target) return i * 2;",
              "  }", "  return -1;", "}",
              "void countdown() {", "  int k = 0;", "  while (1) {", "    k++;", "    cd++;", "    if (k == 3) return;",
              "  }", "}",
              "void setup() {", "  f1 = find(4);", "  f2 = find(20);", "  countdown();", "  countdown();", "}",
              "void loop() {", "  passes++;", "  if (passes > 3) return;", "  hits++;", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // find(4) returns from inside the for at i = 4 with 8, while find(20) lets the loop run out
    // and reaches return -1.
    EXPECT_EQ(run.value("f1"), 8);
    EXPECT_EQ(run.value("f2"), -1);
    // countdown() leaves its endless while after three passes, and k starts from 0 again on the
    // second call, so cd ends at 3 + 3 = 6.
    EXPECT_EQ(run.value("cd"), 6);
    // From the fourth pass on, loop() returns before hits++ yet still starts over, so passes keeps
    // rising while hits stays at 3.
    run.run(60);
    EXPECT_EQ(run.first_error(), "");
    EXPECT_GT(run.value("passes"), 6);
    EXPECT_EQ(run.value("hits"), 3);
}

TEST(CallSketch, OneLineFunctionsCalledFromNestedBlocks)
{
    SketchRunner run;
    run.load({"int tot = 0;", "int dw = 0;", "int after = 0;",
              "int square(int v) { return v * v; }",
              "int next(int v) { return v + 1; }",
              "void setup() {",
              "  for (int i = 1; i <= 3; i++) {", "    tot += square(i);", "  }",
              "  do {", "    dw = next(dw);", "  } while (next(dw) < 5);",
              "  after = 1;", "}",
              "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // tot is 1 + 4 + 9. The do loop sets dw to 1, 2, 3 and 4, and stops when next(4) = 5 fails the
    // < 5 test on its closing line.
    EXPECT_EQ(run.value("tot"), 14);
    EXPECT_EQ(run.value("dw"), 4);
    EXPECT_EQ(run.value("after"), 1);
}

TEST(CallSketch, ResetsStartStaticLocalsAfresh)
{
    SketchRunner run;
    run.load({"int seen = 0;", "void tick() {", "  static int n = 5;", "  n++;", "  seen = n;", "  n += 0;", "}",
              "void setup() {", "}", "void loop() {", "  tick();", "}"});
    // Steps until tick() is about to run the line, the static in scope.
    auto step_to = [&](int line) {
        // Gives up after 40 steps and returns false, so a stop that is never reached fails the
        // ASSERT.
        for (int n = 0; n < 40; ++n) {
            run.step();
            // Level 2 is tick()'s body beneath loop(). Lines count from 0, so 4 is seen = n; and 5
            // is n += 0;, and stopping at 5 means seen has just been written.
            if (run.sim.blocks.BlockLevel == 2 && run.sim.lines.CurrentLine == line) return true;
        }
        return false;
    };
    // Rounds after the first start from a soft reset, and their first call again gives 6, so the
    // reset put n back to 5. The hard reset closes the last round and is checked only for raising
    // no error.
    for (int reset = 0; reset < 3; ++reset) {
        SCOPED_TRACE(reset);
        run.run_setup();
        ASSERT_TRUE(step_to(5));
        EXPECT_EQ(run.value("seen"), 6) << "initialised at the first call after the reset";
        // seen can reach 8 only if n keeps its value across calls, going 6, 7, 8; a static set
        // back to 5 at each call would always leave 6.
        run.run(14);
        ASSERT_TRUE(step_to(4));
        EXPECT_EQ(run.value("seen"), 8) << "counted on across calls";
        if (reset == 2) hard_reset(run.sim);
        else soft_reset(run.sim);
        EXPECT_EQ(run.first_error(), "");
    }
}

TEST(CallSketch, CallStackShowsEachActiveCall)
{
    SketchRunner run;
    run.load({"int v = 0;", "void inner(int n) {", "  v = n;", "}", "void outer() {", "  inner(5);", "}",
              "void setup() {", "  outer();", "}", "void loop() {", "}"});
    // Steps until inner() has been entered: setup() is level 1, outer() level 2 and inner() level
    // 3.
    for (int n = 0; n < 20 && run.sim.blocks.BlockLevel < 3; ++n) run.step();
    ASSERT_EQ(run.sim.blocks.BlockLevel, 3);
    const auto rows = call_stack_rows(run.sim);
    ASSERT_EQ(rows.size(), 3u);
    // Rows are indexed from level 0, and called shows the argument values. called_from numbers
    // lines from 1, so setup()'s header at index 7 of the tab prints as 8.
    EXPECT_EQ(rows[0].called, "setup( )");
    EXPECT_EQ(rows[0].kind, "subroutine");
    EXPECT_EQ(rows[0].called_from, "8 void setup() {");
    EXPECT_EQ(rows[1].called, "outer( )");
    EXPECT_EQ(rows[1].called_from, "9   outer();");
    EXPECT_EQ(rows[2].level, 2);
    EXPECT_EQ(rows[2].called, "inner( 5)");
    EXPECT_EQ(rows[2].called_from, "6   inner(5);");

    const auto functions = subroutine_rows(run.sim);
    // inner, first in the sketch, is number 1, with one parameter and its header at index 1
    // printed as 0002. loop, last in the sketch, is the fourth row.
    ASSERT_EQ(functions.size(), 4u);
    EXPECT_EQ(functions[0].number, "1");
    EXPECT_EQ(functions[0].name, "inner");
    EXPECT_EQ(functions[0].parameters, "1");
    EXPECT_EQ(functions[0].line, "0002");
    EXPECT_EQ(functions[3].name, "loop");
}

// Pieces of the call machinery on their own.
struct Calls : ::testing::Test {
    // Declared before sim, which is built over it: members are initialised in declaration order.
    HeadlessHost host;
    Simulator sim{host};

    // Appends a call record at the current BlockLevel: records grows to count + 1, and count moves
    // past the new entry. The reference is returned so a test can also fill in a float or text
    // value.
    PendingCall& record(const std::string& call, std::int64_t value, int type)
    {
        auto& pending = sim.calls.PendingCalls[sim.blocks.BlockLevel];
        pending.records.resize(pending.count + 1);
        PendingCall& added = pending.records[pending.count++];
        added.call_text = call;
        added.value = value;
        added.result_type = type;
        return added;
    }
};

TEST_F(Calls, SubstitutionFormatsTheValueByItsType)
{
    sim.blocks.BlockLevel = 1;
    record("f(2)", 7, 4);
    record("g()", 0, 6).float_value = 2.5;
    record("s(x)", 0, 7).text_value = "ab";
    // The record's type decides the form of the value: the whole number 7, the float 2.5, or the
    // text ab in quotes.
    EXPECT_EQ(substitute_call_value(sim, "f(2)", "y = f(2) + 1;", 1), "y = 7 + 1;");
    EXPECT_EQ(substitute_call_value(sim, "g()", "z = g();", 2), "z = 2.5;");
    EXPECT_EQ(substitute_call_value(sim, "s(x)", "t = s(x);", 3), "t = \"ab\";");
    // The tail of a longer name is not the call.
    EXPECT_EQ(substitute_call_value(sim, "f(2)", "y = ff(2) + f(2);", 1), "y = ff(2) + 7;");
    EXPECT_EQ(substitute_call_value(sim, "f(2)", "y = ff(2);", 1), "y = ff(2);");
    // A call text that ends in ; still leaves the statement's own ; after the value.
    EXPECT_EQ(substitute_call_value(sim, "f(2);", "f(2);", 1), "7;");
}

TEST_F(Calls, WaitingStatementIsCompletedWithTheValues)
{
    sim.blocks.BlockLevel = 1;
    record("f(1)", 5, 4);
    record("f(2)", 9, 4).value_ready = true;
    std::string line = "x = f(1) + f(2);";
    // Both calls are written in, including the earlier record, though only the latest was marked
    // ready. That ready flag is cleared once it has been used.
    EXPECT_TRUE(substitute_pending_calls(sim, line));
    EXPECT_EQ(line, "x = 5 + 9;");
    EXPECT_FALSE(sim.calls.PendingCalls[1].latest().value_ready);

    sim.calls.PendingCalls[1].latest().value_ready = true;
    std::string other = "y = 3;";
    // The line holds none of the recorded calls, so substitution reports false and the level's
    // records are dropped, with count back to 0.
    EXPECT_FALSE(substitute_pending_calls(sim, other));
    EXPECT_EQ(sim.calls.PendingCalls[1].count, 0);
}

TEST_F(Calls, UnknownNamesAndAssignmentsAreNotCalls)
{
    // blink is known, so each refusal below comes from the call text or the tab argument, not from
    // a missing function.
    sim.subroutines.add("blink", 0, 0, 1);
    sim.lines.tabs[1].lines = {"void blink() {", "}"};
    EXPECT_FALSE(call_function(sim, "blinky()", -1));
    EXPECT_FALSE(call_function(sim, "x = blink()", -1));
    EXPECT_FALSE(call_function(sim, "blink()", 2));  // only functions of tab 2
    // A refused call raises no level and records nothing.
    EXPECT_EQ(sim.blocks.BlockLevel, 0);
    EXPECT_EQ(sim.calls.PendingCalls[0].count, 0);
}

TEST_F(Calls, EnteringMovesIntoTheBodyOneLevelUp)
{
    sim.subroutines.add("blink", 0, 2, 1);
    sim.lines.tabs[1].lines = {"void setup() {", "  blink();", "void blink()", "{", "  x = 1;", "}"};
    sim.blocks.BlockLevel = 1;
    sim.lines.CurrentLine = 1;
    ASSERT_TRUE(call_function(sim, "blink()", -1));
    EXPECT_EQ(sim.blocks.BlockLevel, 2);
    EXPECT_EQ(sim.blocks.BlockKind[1], kFunctionBody);
    EXPECT_EQ(sim.blocks.BlockStartLine[1], 1);
    EXPECT_TRUE(sim.calls.CallMark[1]);
    EXPECT_EQ(sim.lines.CurrentLine, 3);  // on the body's brace; the step moves past it
    EXPECT_EQ(sim.calls.PendingCalls[1].count, 1);
    EXPECT_EQ(sim.calls.PendingCalls[1].latest().call_text, "blink()");
    EXPECT_EQ(sim.calls.MethodContext[2], "blink( )");
    // A second call by the same statement waits until the first has returned.
    EXPECT_TRUE(call_function(sim, "blink()", -1));
    EXPECT_EQ(sim.blocks.BlockLevel, 2);
}

TEST_F(Calls, StatementsAfterTheBraceOfAOneLineBodyComeFirst)
{
    sim.subroutines.add("sq", 1, 0, 1);
    sim.lines.tabs[1].lines = {"int sq(int v) { return v * v; }", "void setup() {", "  y = sq(3);", "}"};
    sim.blocks.BlockLevel = 1;
    sim.lines.CurrentLine = 2;
    ASSERT_TRUE(call_function(sim, "sq(3)", -1));
    EXPECT_EQ(sim.lines.CurrentLine, 0);
    EXPECT_EQ(sim.splitter.StatementColumn[2], 16);
}

}  // namespace
}  // namespace pinwright
