// Structures, unions, enumerations, typedefs and the sketch's own classes,
// declared by the scan at reset and used by running sketches.

#include "declarations/class_objects.h"
#include "declarations/compound_types.h"
#include "declarations/variable_table.h"
#include "engine/run_control.h"
#include "engine/sketch_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

using testing::SketchRunner;

// globals is taken by value, so the caller's list is untouched. A setup holding body and an empty
// loop make a complete sketch.
std::vector<std::string> with_setup(std::vector<std::string> globals, const std::vector<std::string>& body)
{
    globals.push_back("void setup() {");
    globals.insert(globals.end(), body.begin(), body.end());
    globals.push_back("}");
    globals.push_back("void loop() {}");
    return globals;
}

// expected pairs a name, which may include member and index paths such as "pts[1].y", with its
// value after setup.
struct ValueCase {
    const char* what;
    std::vector<std::string> globals;
    std::vector<std::string> body;
    std::vector<std::pair<std::string, std::int64_t>> expected;
};

// Wrapping cases: a byte keeps its value mod 256, so 300 is stored as 44 and a uchar at 250 plus
// 10 becomes 4. Writing 70000 to the union leaves 112 in the byte and 4464 (70000 − 65536) in the
// 16-bit int.
TEST(CompoundTypes, DeclarationsGiveTheirMembersAndValues)
{
    // Enumerators count on from the last explicit value: GREEN = 5 makes BLUE 6, LOW_MARK = -2
    // gives MID -1 and TOP 0, and RUNNING = 10 makes DONE 11. Sizes add up without padding: 1 + 2
    // + 4 + 4 + 3 = 14 for S, 28 for two of them, and 4 for a union sized by its long.
    const ValueCase cases[] = {
        {"structure over three lines, plain, initialised and array variables",
         {"struct Point {", "  int x;", "  int y;", "};", "Point p;", "struct Point q = {3, 4};", "Point pts[2];"},
         {"  pts[1].y = q.x + q.y;"},
         {{"p.x", 0}, {"q.x", 3}, {"q.y", 4}, {"pts[0].x", 0}, {"pts[1].y", 7}}},
        {"variables declared with the definition, designated and nested initialisers",
         {"struct Pair { int a, b; } one = {1, 2}, two;", "struct Box { Pair lo; long area; };",
          "Box box = {{5, 6}, 70000};", "Pair d = {.b = 9, .a = 8};"},
         {},
         {{"one.a", 1}, {"one.b", 2}, {"two.b", 0}, {"box.lo.a", 5}, {"box.lo.b", 6}, {"box.area", 70000},
          {"d.a", 8}, {"d.b", 9}}},
        {"array of structures from a brace list, size taken from the list",
         {"struct P { int x; int y; };", "P path[] = {{1, 2}, {3, 4}, {5, 6}};", "int n;"},
         {"  n = sizeof(path) / sizeof(P);"},
         {{"path[2].x", 5}, {"path[1].y", 4}, {"n", 3}}},
        {"anonymous structure with a variable",
         {"struct { int a; byte b; } s;"},
         {"  s.b = 300;"},
         {{"s.a", 0}, {"s.b", 44}}},
        {"enumerators count on after an explicit value",
         {"enum Color {RED, GREEN = 5, BLUE};", "Color c = BLUE;", "enum {LOW_MARK = -2, MID, TOP};", "Color d;"},
         {"  d = GREEN;"},
         {{"RED", 0}, {"GREEN", 5}, {"BLUE", 6}, {"c", 6}, {"d", 5}, {"MID", -1}, {"TOP", 0}}},
        {"an enumeration over several lines and an enum class",
         {"enum State {", "  IDLE,", "  RUNNING = 10,", "  DONE", "};", "enum class Mode : byte { Off, On };",
          "Mode m = Mode::On;", "State s = DONE;", "int k = 0;", "int st;"},
         {"  if (m == Mode::On) k = 1;", "  st = State::RUNNING;"},
         {{"m", 1}, {"s", 11}, {"k", 1}, {"st", 10}, {"IDLE", 0}}},
        {"typedefs of integer types and of structures",
         {"typedef unsigned long ulong;", "ulong big = 3000000000;", "typedef unsigned char uchar;",
          "typedef struct { uchar id; int v; } Sample;", "Sample s = {7, -12};", "uchar small = 250;"},
         {"  small = small + 10;"},
         {{"big", 3000000000LL}, {"s.id", 7}, {"s.v", -12}, {"small", 4}}},
        {"a union write cuts the value to each other member",
         {"union U { long l; byte b; int i; };", "union U u;", "int first;"},
         {"  u.l = 300;", "  first = u.b;", "  u.l = 70000;"},
         {{"first", 44}, {"u.b", 112}, {"u.i", 4464}, {"u.l", 70000}}},
        {"a structure pointer uses its initialiser, reads and writes through ->",
         {"struct Point { int x; int y; };", "struct Point q = {3, 4};", "struct Point *pp = &q;", "int y;"},
         {"  y = pp->y;", "  pp->x = 30;"},
         {{"y", 4}, {"q.x", 30}}},
        {"sizes of structures, unions and their arrays",
         {"struct S { char c; int i; long l; float f; byte b[3]; };", "union V { long l; byte b; };",
          "S arr[2];", "int a, b, c;"},
         {"  a = sizeof(S);", "  b = sizeof(V);", "  c = sizeof(arr);"},
         {{"a", 14}, {"b", 4}, {"c", 28}}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh runner per case keeps one case's declarations out of the next.
        SketchRunner runner;
        runner.load(with_setup(c.globals, c.body));
        runner.run_setup();
        // Checked before the values, so a failing case reports its sketch error first.
        EXPECT_EQ(runner.first_error(), "");
        for (const auto& [name, value] : c.expected) EXPECT_EQ(runner.value(name), value) << name;
    }
}

// sum(b) gives 10 + 20 = 30. grow(a, 5) works on a through the reference, giving {6, 7}. spoil
// changes only its own copy of b. pts[1] copies {6, 7} before a.x is zeroed. c copies b, so
// zeroing b.y afterwards leaves c.y at 20.
TEST(CompoundTypes, WholeStructuresGoToFunctionsAndAssignments)
{
    SketchRunner runner;
    runner.load(with_setup(
        {"struct Point { int x; int y; };", "Point a = {1, 2};", "Point b = {10, 20};", "Point pts[2];",
         "int sum(Point p) { return p.x + p.y; }", "void grow(Point &p, int by) {", "  p.x += by;", "  p.y = p.y + by;",
         "}", "void spoil(Point p) { p.x = -1; }", "int viaPointer(Point *p) { return p->y; }", "int s, t, cy;"},
        {"  s = sum(b);", "  grow(a, 5);", "  spoil(b);", "  pts[1] = a;", "  a.x = 0;", "  t = viaPointer(&b);",
         "  Point c = b;", "  b.y = 0;", "  cy = c.y;"}));
    runner.run_setup();
    ASSERT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.value("s"), 30);
    EXPECT_EQ(runner.value("a.y"), 7);          // by reference: the caller's variable changed
    EXPECT_EQ(runner.value("b.x"), 10);         // by value: the caller's copy stays
    EXPECT_EQ(runner.value("pts[1].x"), 6);     // assigned whole, then a changed on its own
    EXPECT_EQ(runner.value("pts[1].y"), 7);
    EXPECT_EQ(runner.value("a.x"), 0);
    EXPECT_EQ(runner.value("t"), 20);
    EXPECT_EQ(runner.value("cy"), 20);
}

// a ticks twice with step 1 and then once more through c.tickOther, reaching 3, while c.n gains
// 100. b ticks to 5, then add(1000) gives 5 + 1000 + 5 = 1010. d copies b and ticks alone to 1015.
TEST(CompoundTypes, MethodsWorkOnTheirOwnObject)
{
    SketchRunner runner;
    runner.load(with_setup(
        {"class Counter {", "  int step;", "  int n = 0;", "public:", "  Counter(int s) {", "    step = s;", "  }",
         "  void tick() { bump(); }", "  void bump() {", "    n = n + step;", "  }", "  int value() { return n; }",
         "  void tickOther(Counter &o) { o.tick(); n = n + 100; }", "  void add(int step) { n = n + step + this->step; }",
         "};", "Counter a(1), b(5);", "Counter c(7);", "int av, bv, dv;"},
        {"  a.tick();", "  a.tick();", "  b.tick();", "  c.tickOther(a);", "  b.add(1000);", "  av = a.value();",
         "  bv = b.value();", "  Counter d = b;", "  d.tick();", "  dv = d.value();"}));
    runner.run_setup();
    ASSERT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.value("av"), 3);
    EXPECT_EQ(runner.value("bv"), 1010);  // the parameter hides the member; this->step is the member
    EXPECT_EQ(runner.value("c.n"), 100);
    EXPECT_EQ(runner.value("a.step"), 1);
    EXPECT_EQ(runner.value("b.step"), 5);
    EXPECT_EQ(runner.value("dv"), 1015);  // a copy of b, ticked on its own
    EXPECT_EQ(runner.value("b.n"), 1010);
}

// Methods written inside the class body are found as "Class.method" with their parameter counts.
// One defined outside keeps its "Led::on" name. Objects are recorded in declaration order. The
// static count starts at 3, and two calls to on() raise it to 5.
TEST(CompoundTypes, ClassBodiesRecordTheirMethodsAndObjects)
{
    SketchRunner runner;
    runner.load(with_setup(
        {"class Led {", "    int pin;", "  public:", "    Led(int p) : pin(p) {}", "    int get() { return pin; }",
         "    void on();", "    static int count;", "};", "int Led::count = 3;", "void Led::on() {", "  count++;", "}",
         "Led a(4), b(9);", "struct Later;", "int after = 5;", "int total;"},
        {"  a.on();", "  b.on();", "  total = Led::count;"}));
    runner.run_setup();
    ASSERT_EQ(runner.first_error(), "");
    const SubroutineTable& functions = runner.sim.subroutines;
    ASSERT_GE(functions.find("Led.Led"), 0);
    EXPECT_EQ(functions.entry(functions.find("Led.Led")).parameter_count, 1);
    ASSERT_GE(functions.find("Led.get"), 0);
    EXPECT_EQ(functions.entry(functions.find("Led.get")).parameter_count, 0);
    EXPECT_GE(functions.find("Led::on"), 0);  // defined outside the class
    ASSERT_EQ(runner.sim.declarations.ObjectTable.size(), 2u);
    EXPECT_EQ(runner.sim.declarations.ObjectTable[0].name, "a");
    EXPECT_EQ(runner.sim.declarations.ObjectTable[1].name, "b");
    EXPECT_EQ(runner.value("a.pin"), 4);
    EXPECT_EQ(runner.value("b.pin"), 9);
    EXPECT_EQ(runner.value("total"), 5);
    // A forward declaration records no type and takes no following line.
    EXPECT_EQ(struct_type_slot(runner.sim, "Later"), 0);
    EXPECT_EQ(runner.value("after"), 5);
}

// Each Led(n) in the brace list runs as that element's constructor. Elements of an array without
// an initialiser have pin 0.
TEST(CompoundTypes, ArraysOfObjectsRunEachElementsConstructor)
{
    SketchRunner runner;
    runner.load(with_setup({"class Led {", "public:", "  int pin;", "  Led(int p) { pin = p; }", "};",
                            "Led leds[3] = {Led(3), Led(5), Led(6)};", "Led spare[2];", "int second;",
                            "Led x(8), y;"},
                           {"  second = leds[1].pin;", "  y.pin = 9;"}));
    runner.run_setup();
    ASSERT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.value("leds[0].pin"), 3);
    EXPECT_EQ(runner.value("second"), 5);
    EXPECT_EQ(runner.value("leds[2].pin"), 6);
    EXPECT_EQ(runner.value("spare[1].pin"), 0);
    // A list declares one object per name.
    EXPECT_EQ(runner.value("x.pin"), 8);
    EXPECT_EQ(runner.value("y.pin"), 9);
    // The whole text "x, y" belongs to no object, so it gives -1.
    EXPECT_EQ(class_of_object(runner.sim, "x, y"), -1);
}

// The classes C0 to C110 are one more than fits. The table stops full and the error names the
// first class left out.
TEST(CompoundTypes, ClassAndObjectCapacitiesReportInsteadOfOverflowing)
{
    std::vector<std::string> lines;
    for (int k = 0; k <= kMaxClasses; ++k) lines.push_back("class C" + std::to_string(k) + " { int v; };");
    SketchRunner classes;
    classes.load(with_setup(lines, {}));
    EXPECT_EQ(classes.sim.declarations.ClassTable.size(), static_cast<std::size_t>(kMaxClasses));
    EXPECT_EQ(classes.first_error(), "Sketch Error - more than 110 classes: C110");

    lines = {"class Box {", "public:", "  int v = 2;", "  Box() { v = 3; }", "};"};
    // Objects b1 to b111 are one more than fits. The member initialiser sets v to 2 at
    // declaration, while each constructor is only queued.
    for (int k = 1; k <= kMaxObjects + 1; ++k) lines.push_back("Box b" + std::to_string(k) + ";");
    SketchRunner objects;
    objects.load(with_setup(lines, {}));
    EXPECT_EQ(objects.first_error(), "Too many objects instantiated 110");
    EXPECT_EQ(objects.sim.declarations.ObjectTable.size(), static_cast<std::size_t>(kMaxObjects));
    EXPECT_EQ(objects.sim.declarations.ConstructorQueue.size(), static_cast<std::size_t>(kMaxObjects));
    EXPECT_EQ(objects.value("b110.v"), 2);  // the last object that fits has its members
    objects.host.errors.clear();
    // With the load errors cleared, run_setup runs the queued constructors, so every stored
    // object, b110 included, reaches v = 3.
    objects.run_setup();
    EXPECT_EQ(objects.first_error(), "");
    EXPECT_EQ(objects.value("b1.v"), 3);
    EXPECT_EQ(objects.value("b110.v"), 3);
}

TEST(CompoundTypes, AStructureHoldingItselfIsRefusedOnce)
{
    // The first sketch holds itself directly, through a member and a member array. The second
    // holds itself through another structure. Each must be reported as containing itself, with
    // fewer than six errors in all, even though later declarations still use the refused type.
    const std::vector<std::vector<std::string>> sketches = {
        {"struct Node {", "  int value;", "  Node next, spare[2];", "  Node *link;", "};", "Node head;",
         "Node list[3] = {{1}, {2}, {3}};"},
        {"struct A;", "struct B { int n; A a; };", "struct A { B b; int m; };", "A one;"},
    };
    for (const auto& globals : sketches) {
        SketchRunner runner;
        runner.load(with_setup(globals, {}));
        ASSERT_FALSE(runner.host.errors.empty());
        EXPECT_TRUE(runner.first_error().starts_with("Sketch Error - structure contains itself: "))
            << runner.first_error();
        EXPECT_LT(runner.host.errors.size(), 6u);
    }
    // Holding a pointer to its own kind is how lists are made.
    SketchRunner list;
    // A pointer to its own kind is allowed, and the nullptr initialiser is accepted.
    list.load(with_setup({"struct Node { int v; Node *next; };", "Node a = {1, nullptr};", "Node b;"},
                         {"  b.v = a.v + 1;"}));
    list.run_setup();
    EXPECT_EQ(list.first_error(), "");
    EXPECT_EQ(list.value("b.v"), 2);
}

// Found by fuzzing: both once took memory without end or overflowed.
TEST(CompoundTypes, HugeMemberArraysAndEnumerationValuesStayBounded)
{
    SketchRunner grid;
    // Two 4000×4000 grids would give 32 million leaves. The list is cut at kMaxRowEntries and
    // starts with the first cell of a.
    grid.load(with_setup({"struct Grid { int cells[4000][4000]; int n; };", "struct Outer { Grid a, b; };"}, {}));
    const std::vector<std::string> leaves = member_leaves(grid.sim, "Outer");
    EXPECT_EQ(leaves.size(), static_cast<std::size_t>(kMaxRowEntries));
    EXPECT_EQ(leaves.front(), ".a.cells[0][0]");

    SketchRunner small;
    small.load(with_setup({"struct Pair { int v[2][2]; int n; };"}, {}));
    // Leaves run row by row through each array, then through the remaining members in order.
    EXPECT_EQ(member_leaves(small.sim, "Pair"),
              (std::vector<std::string>{".v[0][0]", ".v[0][1]", ".v[1][0]", ".v[1][1]", ".n"}));

    SketchRunner last;
    // The int64 maximum is accepted. Counting one past it for NEXT is reported instead of
    // wrapping.
    last.load(with_setup({"enum Top { BIG = 9223372036854775807 };", "enum Over { MAX = 9223372036854775807, NEXT };"},
                         {}));
    EXPECT_EQ(last.value("BIG"), 9223372036854775807);
    EXPECT_EQ(last.first_error(), "Sketch Error - enumerator value too large: NEXT");
}

TEST(CompoundTypes, ResetsDoNotGrowTheTypeLists)
{
    SketchRunner runner;
    runner.load(with_setup({"typedef unsigned long ulong;", "enum Color {RED, GREEN};", "ulong t = 5;",
                            "class K {", "public:", "  int v;", "  K() { v = 1; }", "};", "K k;"},
                           {}));
    // Each hard_reset and reset_all pair rescans the declarations. The type and object lists must
    // still hold one entry each, not four, and the constructor and typedef variable must still
    // work.
    for (int reset = 0; reset < 3; ++reset) {
        hard_reset(runner.sim);
        reset_all(runner.sim);
    }
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    EXPECT_EQ(runner.sim.declarations.TypedefNames.size(), 1u);
    EXPECT_EQ(runner.sim.declarations.EnumTypes.size(), 1u);
    EXPECT_EQ(runner.sim.declarations.ObjectTable.size(), 1u);
    EXPECT_EQ(runner.value("k.v"), 1);
    EXPECT_EQ(runner.value("t"), 5);
}

}  // namespace
}  // namespace pinwright
