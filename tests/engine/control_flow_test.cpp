/*
 * Checks the interpreter's flow statements by running small sketches and comparing globals with
 * what a board would compute. The cases cover if and else chains, while, do and for loops (braced,
 * unbraced and on one line), range-based for, break, continue, switch, goto, the scoping of locals
 * and the restart of loop(). Helpers build each sketch around a setup() body, and table-driven
 * cases pack their results into the globals out and n. The ControlFlow fixture then calls single
 * handlers on hand-built tab lines and block records, and pins the sizes and some entries of the
 * builtin name tables and the word dispatch.
 */
#include "engine/control_flow.h"

#include "engine/sketch_runner.h"
#include "runtime/builtin_dispatch.h"
#include "runtime/name_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace pinwright {
namespace {

using testing::SketchRunner;

// Puts the body inside setup(), each line indented two spaces, after the globals and before an
// empty loop(). The body's first line therefore sits at index globals.size() + 1.
std::vector<std::string> with_setup(const std::vector<std::string>& globals, const std::vector<std::string>& body)
{
    std::vector<std::string> lines = globals;
    lines.push_back("void setup() {");
    for (const auto& line : body) lines.push_back("  " + line);
    lines.push_back("}");
    lines.push_back("void loop() {");
    lines.push_back("}");
    return lines;
}

TEST(ControlFlowSketch, IfElseChainsTakeOneBranch)
{
    // Expected a, b, c and d for each x. For x = 5, a is 1 because only x > 1 holds, b is 2 from
    // the else if, c is 2 from an else on its own line after the brace, and d is 4.
    struct Case { int x; int a, b, c, d; };
    const Case cases[] = {{5, 1, 2, 2, 4}, {20, 2, 1, 2, 0}, {0, 0, 3, 2, 0}, {-4, 0, 3, 1, 0}};
    for (const Case& c : cases) {
        SketchRunner run;
        run.load(with_setup({"int a = 0;", "int b = 0;", "int c = 0;", "int d = 0;",
                             "int x = " + std::to_string(c.x) + ";"},
                            {"if (x > 1) a = 1;",
                             "if (x > 10) a = 2;",
                             "if (x > 10) {",
                             "  b = 1;",
                             "} else if (x > 3) {",
                             "  b = 2;",
                             "} else {",
                             "  b = 3;",
                             "}",
                             "if (x < 0) {",
                             "  c = 1;",
                             "}",
                             "else {",
                             "  c = 2;",
                             "}",
                             "if (x == 5) { d = 4; }"}));
        run.run_setup();
        // Each failure is labelled with the case's x.
        EXPECT_EQ(run.first_error(), "") << "x = " << c.x;
        EXPECT_EQ(run.value("a"), c.a) << "x = " << c.x;
        EXPECT_EQ(run.value("b"), c.b) << "x = " << c.x;
        EXPECT_EQ(run.value("c"), c.c) << "x = " << c.x;
        EXPECT_EQ(run.value("d"), c.d) << "x = " << c.x;
        // No branch leaves a level open behind it.
        EXPECT_EQ(run.sim.blocks.BlockLevel, 1) << "x = " << c.x;
    }
}

TEST(ControlFlowSketch, WhileAndDoLoopsRepeatUntilTheirConditionFails)
{
    SketchRunner run;
    run.load(with_setup({"int n = 0;", "int k = 10;", "int w = 0;", "int z = 0;", "int d = 0;", "int e = 0;"},
                        {"while (n < 5) {",
                         "  n++;",
                         "}",
                         "while (k > 0) k = k - 3;",
                         "while (w < 4)",
                         "  w = w + 2;",
                         "int t = 0;",
                         "while (t < 3) { t++; z = z + 2; }",
                         "do {",
                         "  d++;",
                         "} while (d < 3);",
                         "do {",
                         "  e = e + 5;",
                         "}",
                         "while (e < 0);"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("n"), 5);
    // k goes 10, 7, 4, 1, -2 before k > 0 fails. The do body runs once even though e < 0 is false
    // from the start, so e is 5.
    EXPECT_EQ(run.value("k"), -2);
    EXPECT_EQ(run.value("w"), 4);
    EXPECT_EQ(run.value("z"), 6);
    EXPECT_EQ(run.value("d"), 3);
    EXPECT_EQ(run.value("e"), 5);
}

TEST(ControlFlowSketch, ForLoopsBracedUnbracedAndOnOneLine)
{
    SketchRunner run;
    run.load(with_setup({"int s1 = 0;", "int s2 = 0;", "int s3 = 0;", "int s4 = 0;", "int nested = 0;",
                         "int i = 7;", "int seen = 0;"},
                        {"for (int i = 1; i <= 4; i++) {",
                         "  s1 = s1 + i;",
                         "}",
                         "for (int i = 0; i < 3; i++)",
                         "  s2 = s2 + 2;",
                         "for (int i = 0; i < 3; i++) s3++;",
                         "for (int i = 0; i < 3; i++) { s4 = s4 + 1; }",
                         "for (int a = 0; a < 3; a++) {",
                         "  for (int b = 0; b < 4; b++) {",
                         "    nested++;",
                         "  }",
                         "}",
                         "seen = i;"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("s1"), 10);
    // The body on the line after the header runs three times, 3 * 2 = 6.
    EXPECT_EQ(run.value("s2"), 6);
    EXPECT_EQ(run.value("s3"), 3);
    EXPECT_EQ(run.value("s4"), 3);
    // nested runs 4 inner passes for each of 3 outer ones, 12 in all.
    EXPECT_EQ(run.value("nested"), 12);
    EXPECT_EQ(run.value("seen"), 7);  // the loop variables were dropped with their loops
}

// Tens of thousands of nested headers without braces, none taken: passed over
// in one step without growing the stack, and nothing inside runs.
TEST(ControlFlowSketch, DeeplyNestedUnbracedHeadersArePassedOver)
{
    std::vector<std::string> body = {"int x = 0;"};
    // The headers cycle if, for, while by n % 3 and are all false because x is 0, so x = 5 is the
    // body of the innermost one and never runs.
    for (int n = 0; n < 100000; ++n) body.push_back(n % 3 == 2 ? "while (x)" : n % 3 == 1 ? "for (;x;)" : "if (x)");
    body.push_back("x = 5;");
    body.push_back("done = x + 1;");
    SketchRunner run;
    run.load(with_setup({"int done = 0;"}, body));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // done = 0 + 1 shows the nest was left with x still 0 and the line after it reached.
    EXPECT_EQ(run.value("done"), 1);
}

// A layout run in setup() with the globals `out` and `n`, then `tail`; the
// values both hold afterwards are the board's.
struct LayoutCase {
    // The case's label, shown by SCOPED_TRACE on failure.
    const char* layout;
    // Extra globals, placed after out, n and any shared ones.
    std::vector<std::string> globals;
    // The setup() body, run before the shared tail.
    std::vector<std::string> body;
    // The expected out and n after setup() has run.
    std::int64_t out;
    std::int64_t n;
};

// Runs one case in a fresh runner. The globals out and n come first, then the caller's shared
// globals and the case's own, and the shared tail follows the case body.
void expect_layout(const LayoutCase& c, const std::vector<std::string>& extra_globals,
                   const std::vector<std::string>& tail = {})
{
    SCOPED_TRACE(c.layout);
    std::vector<std::string> globals = {"long out = 0;", "int n = 0;"};
    globals.insert(globals.end(), extra_globals.begin(), extra_globals.end());
    globals.insert(globals.end(), c.globals.begin(), c.globals.end());
    std::vector<std::string> body = c.body;
    body.insert(body.end(), tail.begin(), tail.end());
    SketchRunner run;
    run.load(with_setup(globals, body));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("out"), c.out);
    EXPECT_EQ(run.value("n"), c.n);
}

// Everyday layouts, each checked against what the board computes: `out`
// gathers the printed digits as a number, `n` counts.
TEST(ControlFlowSketch, EverydayLayoutsGiveTheBoardsValues)
{
    // For nested unbraced for loops, i * 3 + j gives the digits 0 to 5, so out is 012345, read as
    // 12345, and n = 7 shows the line after the nest runs once. With if, else if and else on v =
    // {1, 5, 2, 7}, the 1 counts n, 5 and 7 become digits and 2 gives 8, so out is 587 and n is 1
    // + 10 = 11.
    const LayoutCase cases[] = {
        {"nested unbraced for loops",
         {},
         {"int i, j;", "for (i = 0; i < 2; i++)", "  for (j = 0; j < 3; j++)", "    out = out * 10 + i * 3 + j;",
          "n = 7;"},
         12345, 7},
        {"three unbraced for loops, the inner one ending at once",
         {},
         {"for (int a = 0; a < 3; a++)", "  for (int b = a + 1; b < 3; b++)", "    for (int c = 0; c < 2; c++)",
          "      n++;", "out = 1;"},
         1, 6},
        {"unbraced for with an if on one line",
         {"int v[4] = {1, 5, 2, 7};"},
         {"for (int i = 0; i < 4; i++)", "  if (v[i] > 3) n++;", "out = 9;"},
         9, 2},
        {"unbraced for with an if whose body is on the next line",
         {"int v[4] = {1, 5, 2, 7};"},
         {"for (int i = 0; i < 4; i++)", "  if (v[i] > 3)", "    out = out * 10 + v[i];", "n = 1;"},
         57, 1},
        {"unbraced for with if, else if and else bodies on their own lines",
         {"int v[4] = {1, 5, 2, 7};"},
         {"for (int i = 0; i < 4; i++)", "  if (v[i] > 3)", "    out = out * 10 + v[i];", "  else if (v[i] == 2)",
          "    out = out * 10 + 8;", "  else", "    n++;", "n = n + 10;"},
         587, 11},
        {"unbraced for with if and else on one line each",
         {"int v[4] = {1, 5, 2, 7};"},
         {"for (int i = 0; i < 4; i++)", "  if (v[i] > 3) out = out * 10 + v[i];", "  else n++;", "n = n + 10;"},
         57, 12},
        {"nested unbraced for inside a braced one",
         {},
         {"for (int r = 1; r <= 3; r++) {", "  for (int c = 1; c <= 3; c++)", "    if (c <= r)", "      n++;",
          "  out = out * 10 + n;", "}"},
         136, 6},
        {"a sketch function in a same-line for body",
         {"int add(int a, int b) {", "  return a + b;", "}"},
         {"for (int i = 1; i < 4; i++) out = add(out, i);", "n = 1;"},
         6, 1},
        {"a one-line function's value in a same-line for body",
         {"int sq2(int x) { return x * x; }"},
         {"for (int i = 1; i < 4; i++) out = out * 10 + sq2(i);", "n = 2;"},
         149, 2},
        {"a sketch function in a same-line while body",
         {"int add(int a, int b) {", "  return a + b;", "}"},
         {"while (n < 3) n = add(n, 1);", "out = n;"},
         3, 3},
        {"switch cases with braced blocks, on their own lines and on one line",
         {},
         {"for (int c = 0; c <= 3; c++) {", "  switch (c) {", "    case 1: {", "      int t = 4;",
          "      out = out * 10 + t;", "      break;", "    }", "    case 2: { int h = 5; out = out * 10 + h; break; }",
          "    default: {", "      n++;", "    }", "  }", "}"},
         45, 2},
        {"a braced block on the line after its case label",
         {},
         {"for (int c = 0; c < 3; c++) {", "  switch (c) {", "    case 1:", "    {", "      out = out * 10 + 7;",
          "    }", "    break;", "    default:", "      n++;", "  }", "}"},
         7, 2},
        {"a one-line function whose if is not taken goes on to its next statement",
         {"int f(int v) { if (v == 0) return 0; return v + 1; }"},
         {"out = f(3);", "n = f(0);"},
         4, 0},
        {"a one-line function returning another function's value",
         {"int f(int v) {", "  return v + 1;", "}", "int g(int v) { return v + f(v); }"},
         {"out = g(3);", "n = g(1);"},
         7, 3},
        {"nested braced for loops on one line, a statement after the inner one",
         {},
         {"for (int r = 0; r < 3; r++) { for (int c = 0; c <= r; c++) { n++; } out = out * 10 + n; }"},
         136, 6},
        {"a sketch function and statements after it in a one-line for body",
         {"int add(int a, int b) { return a + b; }"},
         {"for (int i = 1; i <= 3; i++) { out = add(out, i); n = n * 10 + out; }"},
         6, 136},
        {"a call in the condition of a one-line if body",
         {"bool odd(int v) { return v % 2 == 1; }"},
         {"for (int i = 1; i <= 4; i++) {", "  if (odd(i)) { out = out * 10 + i; n++; }", "}"},
         13, 2},
        {"calls on both sides of a one-line if / else",
         {"int inc(int v) { return v + 1; }", "int dec(int v) {", "  return v - 1;", "}"},
         {"for (int i = 0; i < 4; i++) { if (i % 2 == 0) { out = inc(out); } else { n = dec(n); } }"},
         2, -2},
        {"two calls in a one-line while body, each with its own value",
         {"int next() { n++; return n; }"},
         {"while (out < 100) { out = out * 10 + next(); out = out * 10 + next(); }"},
         1234, 4},
        {"a function without a value called first in a one-line body",
         {"void bump() {", "  out++;", "}"},
         {"for (int i = 0; i < 3; i++) { bump(); n = n * 10 + out; }"},
         3, 123},
        {"a one-line function without a value called first in a one-line body",
         {"void bump() { out++; }"},
         {"int k = 0;", "while (k < 3) { bump(); k++; n = n * 10 + k; }"},
         3, 123},
        {"a braced loop in the middle of a one-line function",
         {"int count(int to) { int k = 0; for (int i = 1; i <= to; i++) { k += i; } return k * 10; }"},
         {"out = count(4);", "n = count(1);"},
         100, 10},
    };
    // In the two-call while case, next() raises n and returns it. The first pass makes out 12 and
    // the second 1234, leaving n at 4, so each call has its own value. These cases pass no shared
    // globals.
    for (const auto& c : cases) expect_layout(c, {});
}

TEST(ControlFlowSketch, BreakAndContinueLeaveOrShortenThePass)
{
    SketchRunner run;
    run.load(with_setup({"int b = 0;", "int c = 0;", "int w = 0;", "int after = 0;"},
                        {"for (int i = 0; i < 10; i++) {",
                         "  if (i == 4) break;",
                         "  b++;",
                         "}",
                         "for (int i = 0; i < 5; i++) {",
                         "  if (i == 2) continue;",
                         "  c++;",
                         "}",
                         "while (1) {",
                         "  w++;",
                         "  if (w >= 3) {",
                         "    break;",
                         "  }",
                         "}",
                         "after = 1;"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("b"), 4);
    // break at i = 4 leaves after four increments, and continue at i = 2 skips one of five passes,
    // so b and c are both 4.
    EXPECT_EQ(run.value("c"), 4);
    EXPECT_EQ(run.value("w"), 3);
    EXPECT_EQ(run.value("after"), 1);
}

// The array a = {1, 2, 3, 4} is read back as the digits of out, two each.
TEST(ControlFlowSketch, RangeForLoopsWalkTheArrayAndWriteReferencesBack)
{
    // In the first case v += 5 writes 6, 7 and 8 into the array, the break coming after 8 was
    // stored, so a is {6, 7, 8, 4} and n counts the two passes before it. In the nested case each
    // x counts the ys up to itself before break: 1 + 2 + 3 + 4 = 10.
    const LayoutCase cases[] = {
        {"a reference written before a break on the header line",
         {},
         {"for (int &v : a) { v += 5; if (v > 7) break; n++; }"},
         6070804, 2},
        {"an auto reference with its body on the next line",
         {},
         {"for (auto &v : a)", "  v = v * v;"},
         1040916, 0},
        {"a reference written before continue",
         {},
         {"for (int &v : a) {", "  v = -v;", "  if (v < -2) continue;", "  n++;", "}"},
         -1020304, 2},
        {"a copy leaves the array alone and ends with the loop",
         {"int v = 50;"},
         {"for (int v : a) v = 0;", "n = v;"},
         1020304, 50},
        {"a return from inside the loop in a called function",
         {"int find(int x) {", "  for (const int v : a)", "    if (v == x) return v * 10;", "  return -1;", "}"},
         {"n = find(3) + find(9);"},
         1020304, 29},
        {"a reference written before a return",
         {"void zap() {", "  for (int &v : a)", "    if (v == 3) { v = 9; return; }", "}"},
         {"zap();"},
         1020904, 0},
        {"nested loops over the same array",
         {},
         {"for (byte x : a) {", "  for (byte y : a) {", "    if (y > x) break;", "    n++;", "  }", "}"},
         1020304, 10},
    };
    // The tail packs a into out at two decimal digits per element. So {1, 2, 3, 4} reads 1020304,
    // and the all-negative array of the third case gives -1020304.
    for (const auto& c : cases)
        expect_layout(c, {"int a[] = {1, 2, 3, 4};"}, {"for (int i = 0; i < 4; i++) out = out * 100 + a[i];"});
}

TEST(ControlFlowSketch, RangeForOverATableOrAScalarIsReported)
{
    // m is a two-dimensional table and k a plain int; both are refused with the same message
    // naming the walked variable.
    for (const char* walked : {"m", "k"}) {
        SCOPED_TRACE(walked);
        SketchRunner run;
        run.load(with_setup({"int m[2][2] = {{1, 2}, {3, 4}};", "int k = 5;"},
                            {std::string("for (auto &r : ") + walked + ") k++;"}));
        run.run_setup();
        EXPECT_EQ(run.first_error(),
                  std::string("Sketch Error - a range-based for loop over this is not supported: ") + walked);
    }
}

TEST(ControlFlowSketch, SwitchFallsThroughToBreakAndFindsDefault)
{
    SketchRunner run;
    run.load(with_setup({"int r = 0;", "int f = 0;", "int other = 0;", "int v = 2;", "int none = 0;"},
                        {"switch (v) {",
                         "  case 1:",
                         "    r = 10;",
                         "    break;",
                         "  case 2:",
                         "    r = 20;",
                         "  case 3:",
                         "    f = 1;",
                         "    break;",
                         "  default:",
                         "    other = 1;",
                         "}",
                         "switch (7) {",
                         "  case 1: r = 99; break;",
                         "  default: other = 5;",
                         "}",
                         "switch (8) {",
                         "  case 1: r = 98;",
                         "}",
                         "none = 1;"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // v = 2 enters at case 2 and falls through into case 3, which sets f, then stops at its break
    // before default. switch (7) matches no case and takes default, while switch (8) has neither
    // and runs nothing.
    EXPECT_EQ(run.value("r"), 20);
    EXPECT_EQ(run.value("f"), 1);
    EXPECT_EQ(run.value("other"), 5);
    EXPECT_EQ(run.value("none"), 1);
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1);
}

TEST(ControlFlowSketch, BodiesOnTheHeaderLineCanBreakAndCall)
{
    SketchRunner run;
    run.load({"int calls = 0;", "int a = 0;", "int b = 0;", "int c = 0;", "int after = 0;",
              "void bump() { calls++; }",
              "void setup() {",
              "  while (a < 10) { a++; if (a == 3) break; }",
              "  for (int i = 0; i < 10; i++) { b++; if (i == 4) break; }",
              "  for (int i = 0; i < 3; i++) bump();",
              "  while (c < 2) { c++; bump(); }",
              "  after = 1;",
              "}", "void loop() {", "}"});
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // a stops at 3 when the break inside the one-line body fires, and b is already 5 when i == 4
    // breaks. calls adds three for passes and two while passes, giving 5.
    EXPECT_EQ(run.value("a"), 3);
    EXPECT_EQ(run.value("b"), 5);
    EXPECT_EQ(run.value("c"), 2);
    EXPECT_EQ(run.value("calls"), 5);
    EXPECT_EQ(run.value("after"), 1);
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1);
}

TEST(ControlFlowSketch, BreakInASwitchLeavesOnlyTheSwitch)
{
    SketchRunner run;
    run.load(with_setup({"int sw = 0;", "int inner = 0;"},
                        {"for (int i = 0; i < 4; i++) {",
                         "  switch (i) {",
                         "    case 1: sw += 10; break;",
                         "    default: sw += 1;",
                         "  }",
                         "}",
                         "for (int i = 0; i < 3; i++) {",
                         "  int j = 0;",
                         "  while (1) {",
                         "    j++;",
                         "    if (j == 2) break;",
                         "  }",
                         "  inner += j;",
                         "}"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // The break in case 1 leaves only the switch, so all four for passes run: 1 + 10 + 1 + 1 = 13.
    // Each while stops at j = 2, giving 3 * 2 = 6.
    EXPECT_EQ(run.value("sw"), 13);
    EXPECT_EQ(run.value("inner"), 6);
}

TEST(ControlFlowSketch, GotoJumpsForwardAndBack)
{
    SketchRunner run;
    run.load(with_setup({"int g = 0;", "int h = 0;", "int count = 0;", "int out_count = 0;", "int later = 0;"},
                        {"g = 1;",
                         "goto skip;",
                         "g = 2;",
                         "skip:",
                         "h = 3;",
                         "again:",
                         "count++;",
                         "if (count < 3) goto again;",
                         "for (int i = 0; i < 5; i++) {",
                         "  if (i == 2) {",
                         "    goto out;",
                         "  }",
                         "  out_count++;",
                         "}",
                         "out:",
                         "for (int i = 0; i < 4; i++) {",
                         "  later++;",
                         "}"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // g = 2 is jumped over, and the backward goto repeats count++ until count is 3. goto out
    // leaves both the if and the for at i = 2, after two increments.
    EXPECT_EQ(run.value("g"), 1);
    EXPECT_EQ(run.value("h"), 3);
    EXPECT_EQ(run.value("count"), 3);
    EXPECT_EQ(run.value("out_count"), 2);
    EXPECT_EQ(run.value("later"), 4);  // the loop left by goto is over
    // The levels of the for and if left by goto are closed, back to setup()'s level 1.
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1);
}

TEST(ControlFlowSketch, LocalsHideGlobalsUntilTheirBlockEnds)
{
    SketchRunner run;
    run.load(with_setup({"int x = 1;", "int inner = 0;", "int outer = 0;", "int loops = 0;"},
                        {"if (x == 1) {",
                         "  int x = 2;",
                         "  inner = x;",
                         "}",
                         "outer = x;",
                         "for (int k = 0; k < 3; k++) {",
                         "  int x = 10 + k;",
                         "  loops = loops + x;",
                         "}"}));
    run.run_setup();
    EXPECT_EQ(run.first_error(), "");
    // An x declared inside the if or the for body hides the global only there. inner sees 2, loops
    // adds 10 + 11 + 12 = 33, and the global x is still 1.
    EXPECT_EQ(run.value("inner"), 2);
    EXPECT_EQ(run.value("outer"), 1);
    EXPECT_EQ(run.value("loops"), 33);
    EXPECT_EQ(run.value("x"), 1);
}

TEST(ControlFlowSketch, LoopRestartsAfterItsClosingBrace)
{
    SketchRunner run;
    run.load({"int passes = 0;", "void setup() {", "}", "void loop() {", "  passes++;", "}"});
    run.run_setup();
    // LoopEntered is raised once setup() has run.
    ASSERT_TRUE(run.sim.blocks.LoopEntered);
    run.run(30);
    EXPECT_EQ(run.first_error(), "");
    EXPECT_EQ(run.value("passes"), 15);  // two steps a pass: the statement and the brace
    EXPECT_EQ(run.sim.blocks.BlockLevel, 1);
}

TEST(ControlFlowSketch, MissingLabelIsReported)
{
    SketchRunner run;
    run.load(with_setup({"int g = 0;"}, {"goto nowhere;", "g = 1;"}));
    run.run_setup();
    // The label name is shown with its colon.
    EXPECT_EQ(run.first_error(), "Unable to find label: nowhere:");
}

// Handlers used on their own, without the executor.
struct ControlFlow : ::testing::Test {
    // Declared before sim, so it is built first and can be passed to it.
    HeadlessHost host;
    Simulator sim{host};

    // The message of the first error the host received, or an empty string if there is none.
    std::string first_error() const { return host.errors.empty() ? std::string() : host.errors.front().message; }
};

TEST_F(ControlFlow, LevelsStopAtTheLimit)
{
    // Starts one step below the limit. The first raise reaches kMaxBlockLevel; the second is
    // refused and leaves the level there, and the message gives the limit as 1000.
    sim.blocks.BlockLevel = kMaxBlockLevel - 1;
    EXPECT_TRUE(raise_level(sim));
    EXPECT_EQ(sim.blocks.BlockLevel, kMaxBlockLevel);
    EXPECT_FALSE(raise_level(sim));
    EXPECT_EQ(sim.blocks.BlockLevel, kMaxBlockLevel);
    EXPECT_EQ(first_error(), "Maximum loop level of 1000 reached ");
}

TEST_F(ControlFlow, SkippingAnUnclosedBlockReportsItsLine)
{
    sim.lines.tabs[1].lines = {"int y;", "if (x) {", "  y = 1;", "  y = 2;"};
    sim.lines.CurrentLine = 1;
    skip_block(sim, "if (x) {", 0, "else");
    EXPECT_EQ(first_error(), "Sketch Error - missing end bracket for Line 2: if (x) {");
}

TEST_F(ControlFlow, SkipStopsOnTheClosingBraceOrEntersTheElse)
{
    sim.lines.tabs[1].lines = {"if (x) {", "  while (y) {", "    y--;", "  }", "} else {", "  z = 1;", "}"};
    sim.lines.CurrentLine = 0;
    sim.blocks.BlockLevel = 1;
    skip_block(sim, "if (x) {", 0, "else");
    EXPECT_EQ(sim.lines.CurrentLine, 4);  // the else block is entered
    EXPECT_EQ(sim.blocks.BlockLevel, 2);
    EXPECT_TRUE(sim.blocks.PositionSet);

    sim.blocks.BlockLevel = 1;
    sim.lines.CurrentLine = 0;
    skip_block(sim, "if (x) {", 0, "\x01");
    EXPECT_EQ(sim.lines.CurrentLine, 6);
    EXPECT_EQ(sim.blocks.BlockLevel, 1);
}

TEST_F(ControlFlow, ElseWithoutIfIsReported)
{
    sim.lines.tabs[1].lines = {"else {"};
    sim.blocks.BlockLevel = 1;
    // No if has been run at this level, so the else has nothing to pair with.
    else_statement(sim, "{");
    EXPECT_EQ(first_error(), "No if found for else!");
}

TEST_F(ControlFlow, StrayClosingBraceIsReported)
{
    sim.lines.tabs[1].lines = {"}"};
    sim.blocks.BlockLevel = 1;
    close_block(sim, "");
    EXPECT_EQ(first_error(), "Sketch Error - } without an open block");
    EXPECT_EQ(sim.lines.CurrentLine, 0);
}

TEST_F(ControlFlow, ContinueGoesToTheNextClosingBrace)
{
    sim.lines.tabs[1].lines = {"while (x) {", "  continue;", "  if (y) {", "    y = 1;", "  }", "}"};
    sim.lines.CurrentLine = 1;
    continue_statement(sim, "");
    EXPECT_EQ(sim.lines.CurrentLine, 4);
    EXPECT_TRUE(sim.blocks.PositionSet);
}

TEST_F(ControlFlow, ResetClearsEveryLevel)
{
    // Fields are changed at scattered levels, so the checks show clear() reaches levels other than
    // the first.
    sim.blocks.BlockKind[7] = kWhileLoop;
    sim.blocks.IfResult[3] = 1;
    sim.blocks.ForActive[2] = true;
    sim.blocks.BlockTab[5] = 4;
    sim.blocks.LoopEntered = true;
    sim.blocks.clear();
    EXPECT_EQ(sim.blocks.BlockKind[7], kPlainBlock);
    EXPECT_EQ(sim.blocks.IfResult[3], -1);
    EXPECT_FALSE(sim.blocks.ForActive[2]);
    // BlockTab goes back to 1 rather than 0.
    EXPECT_EQ(sim.blocks.BlockTab[5], 1);
    EXPECT_FALSE(sim.blocks.LoopEntered);
}

TEST_F(ControlFlow, StatementWordScan)
{
    // The table sizes and end entries are pinned, so adding, removing or reordering words shows up
    // here.
    ASSERT_EQ(StatementWords.size(), 21u);
    EXPECT_EQ(StatementWords[0], "else");
    EXPECT_EQ(StatementWords[20], "detachInterrupt");
    EXPECT_EQ(ValueFunctions.size(), 101u);
    EXPECT_EQ(OtherBuiltins.size(), 61u);
    EXPECT_EQ(ValueFunctions[73], "fmap");
    EXPECT_EQ(OtherBuiltins[60], "_reset");
    std::int64_t result = -1;
    // reserve(20) is taken as a word and sets result to 0, and initialize is matched without
    // brackets.
    EXPECT_TRUE(dispatch_statement_word(sim, "reserve(20)", result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(dispatch_statement_word(sim, "initialize", result));
    // A longer name is not the word.
    EXPECT_FALSE(dispatch_statement_word(sim, "pulseInLong(3, HIGH)", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "do_step()", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "iffy = 2", result));
    // goto declines a text with a bracket.
    EXPECT_FALSE(dispatch_statement_word(sim, "goto(3)", result));
    // None of the texts, matched or not, records an error.
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ControlFlow, UnbracedLoopBodyReturnsToItsHeader)
{
    sim.lines.tabs[1].lines = {"void setup() {", "  while (w < 4)", "    w = w + 2;", "}"};
    sim.blocks.BlockLevel = 1;
    sim.blocks.BlockStartLine[1] = 1;
    sim.blocks.BlockKind[1] = kWhileLoop;
    sim.blocks.BodyBudget[1] = 2;
    sim.lines.CurrentLine = 1;
    // A budget of 2 covers the header's step and the one body line. After the header nothing
    // moves; after the body the budget is 0 and the line goes back to the header at 1.
    count_down_loop_body(sim);  // the header's own step
    EXPECT_FALSE(sim.blocks.PositionSet);
    sim.lines.CurrentLine = 2;
    count_down_loop_body(sim);  // the body's step
    EXPECT_EQ(sim.lines.CurrentLine, 1);
    EXPECT_TRUE(sim.blocks.PositionSet);
    EXPECT_EQ(sim.blocks.BodyBudget[1], 0);
}

// A new simulator's block records skip the full clear: they must start as a
// reset leaves them, whatever a run has put in them.
TEST(ControlFlowSketch, NewBlockRecordsAreWhatAResetLeaves)
{
    SketchRunner run;
    run.load(with_setup({"int n = 0;"}, {"while (n < 3)", "  for (int i = 0; i < 5; i++) {", "    if (i == 2) n++;",
                                          "  }"}));
    run.run(40);
    ASSERT_TRUE(run.host.errors.empty());
    // Each record holds a thousand levels: kept off the stack.
    const auto fresh = std::make_unique<BlockRecords>();
    // A copy of the runner's records after the run, also kept on the heap.
    const auto used = std::make_unique<BlockRecords>(run.sim.blocks);
    // The nested loops left the records changed, so they differ from a new set until clear() puts
    // them back.
    EXPECT_FALSE(*used == *fresh);
    used->clear();
    EXPECT_TRUE(*used == *fresh);
}

}  // namespace
}  // namespace pinwright
