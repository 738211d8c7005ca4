// Plain numeric parameters are bound directly, without the text of their
// declaration: the same sketch run with the direct binding on and off must
// leave every step with the same variables, registers, position and errors.

#include "declarations/variable_table.h"
#include "engine/sketch_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pinwright {
namespace {

using testing::SketchRunner;

// Everything a binding can touch, as one text to compare.
std::string snapshot(const SketchRunner& run)
{
    const Simulator& sim = run.sim;
    std::string out;
    char number[64];
    for (int row = 1; row <= kVariableRows; ++row) {
        for (int index = 1; index < sim.variables.EntryCount(row); ++index) {
            const VariableEntry& entry = sim.variables.entry(row, index);
            std::snprintf(number, sizeof number, " %u %lld %.17g ", static_cast<unsigned>(entry.Flags),
                          static_cast<long long>(entry.Value), entry.Float);
            out += std::to_string(row) + ":" + entry.Name() + number + entry.Text + "\n";
        }
    }
    const ValueRegisters& r = sim.registers;
    std::snprintf(number, sizeof number, "%.17g", r.FloatResult);
    out += "registers " + std::to_string(r.ResultType) + " " + number + " " + r.TextResult + " " +
           std::to_string(r.ValueFound) + " " + std::to_string(r.ValueFlags) + " " + std::to_string(r.DeclFlags) +
           " " + std::to_string(r.Declined) + " " + std::to_string(r.CastType) + " " +
           std::to_string(r.StringResultFlag) + " " + r.PointerText + "\n";
    out += "at " + std::to_string(sim.lines.CurrentLine) + " level " + std::to_string(sim.blocks.BlockLevel) +
           " function level " + std::to_string(sim.variables.function_level()) + " box " +
           sim.calls.FunctionBoxText + "\n";
    for (const auto& error : run.host.errors) out += "error " + error.message + "\n";
    return out;
}

// Runs the sketch on both sides step by step; the first difference fails.
// Without a step count the run ends when loop() is entered.
void expect_same_run(const std::vector<std::string>& sketch, int steps = 0)
{
    // Two simulators are too large for the stack together.
    const auto direct_side = std::make_unique<SketchRunner>();
    const auto declared_side = std::make_unique<SketchRunner>();
    SketchRunner& direct = *direct_side;
    SketchRunner& declared = *declared_side;
    declared.sim.calls.direct_binding_enabled = false;
    direct.load(sketch);
    declared.load(sketch);
    const int limit = steps > 0 ? steps : 400;
    for (int n = 0; n < limit; ++n) {
        direct.step();
        declared.step();
        const std::string want = snapshot(declared);
        ASSERT_EQ(snapshot(direct), want) << "after step " << n + 1;
        if (!declared.host.errors.empty() || (steps == 0 && declared.sim.blocks.LoopEntered)) break;
    }
}

std::vector<std::string> one_call(const std::string& parameter, const std::string& argument)
{
    return {"long probe = 0;", "float fprobe = 0;", "long big = 100000;",
            "void check(" + parameter + ") {", "  probe = v;", "  fprobe = v;", "}",
            "void setup() {", "  check(" + argument + ");", "}",
            "void loop() {", "}"};
}

TEST(ParameterBinding, EveryPlainTypeTakesEveryArgumentAsItsDeclarationDoes)
{
    const std::vector<std::string> parameters = {
        "int v", "unsigned int v", "unsigned v", "const int v", "const unsigned long v", "byte v", "char v",
        "unsigned char v", "int8_t v", "uint8_t v", "uint16_t v", "short v", "word v", "long v",
        "unsigned long v", "uint32_t v", "bool v", "boolean v", "float v", "double v", "int v = 7",
        "long  v", "signed int v", "volatile int v", "int *v", "int &v", "String v"};
    const std::vector<std::string> arguments = {
        "0", "1", "-1", "255", "256", "-129", "32767", "40000", "-40000", "70000", "3000000000",
        "2.75", "-2.75", "'A'", "true", "1e10", "big", "big * 30000", "", "probe - 1"};
    for (const std::string& parameter : parameters) {
        for (const std::string& argument : arguments) {
            SCOPED_TRACE(parameter + " <- " + argument);
            expect_same_run(one_call(parameter, argument));
        }
    }
}

TEST(ParameterBinding, ScopesAndNamesDecideAsTheDeclarationDoes)
{
    const std::vector<std::vector<std::string>> sketches = {
        // Deeper than 16 levels: the level bits of the entries wrap around.
        {"long total = 0;", "int down(int n) {", "  if (n == 0) return 0;", "  return down(n - 1) + n;", "}",
         "void setup() {", "  total = down(40);", "}", "void loop() {", "}"},
        // A global of the parameter's name, of the same type and of another.
        {"int v = 5;", "float w = 1.5;", "int r = 0;", "int twice(int v, long w) {", "  return v * 2 + w;", "}",
         "void setup() {", "  r = twice(21, 3);", "  r = r + v;", "}", "void loop() {", "}"},
        // The caller's local of the same name, and a call made by a declaration.
        {"long r = 0;", "long add(long a, unsigned int b) {", "  long c = a + b;", "  return c;", "}",
         "long outer(long a) {", "  long b = add(a, 2);", "  return add(b, a);", "}",
         "void setup() {", "  long a = 4;", "  r = outer(a);", "}", "void loop() {", "}"},
        // A const parameter stored to, and a char parameter printed as a char.
        {"char seen = 0;", "void keep(const int k, char c) {", "  seen = c;", "  k = 3;", "}",
         "void setup() {", "  keep(1, 66);", "}", "void loop() {", "}"},
        // A method with plain parameters, and a name that is also a define.
        {"#define LIMIT 9", "class Counter {", "public:", "  int count = 0;",
         "  void add(int step, byte LIMIT) { count = count + step + LIMIT; }", "};", "Counter counter;",
         "void setup() {", "  counter.add(3, 4);", "}", "void loop() {", "}"},
        // A type word that is also a define.
        {"#define byte long", "long got = 0;", "void keep(byte b) {", "  got = b;", "}",
         "void setup() {", "  keep(300);", "}", "void loop() {", "}"},
        // Called again and again from loop(): entries come and go per call.
        {"long sum = 0;", "int n = 0;", "int square(int x) { return x * x; }",
         "void loop() {", "  if (n < 30) {", "    sum = sum + square(n);", "    n++;", "  }", "}",
         "void setup() {", "}"},
    };
    for (const auto& sketch : sketches) {
        SCOPED_TRACE(sketch[1]);
        expect_same_run(sketch, 2000);
    }
}

// A header read for one sketch says nothing about the next: after the load,
// the same header text binds as on a simulator that never saw the first.
TEST(ParameterBinding, AHeaderReadBeforeALoadDecidesNothingAfterIt)
{
    const std::vector<std::string> typedef_sketch = {
        "typedef long Level;", "long got = 0;", "long pick(Level v, int w) {", "  return v + w;", "}",
        "void setup() {", "  got = pick(70000, 2);", "}", "void loop() {", "}"};
    const std::vector<std::string> struct_sketch = {
        "struct Level { int a; };", "Level level;", "long got = 0;", "long pick(Level v, int w) {",
        "  return v.a + w;", "}", "void setup() {", "  level.a = 5;", "  got = pick(level, 2);", "}",
        "void loop() {", "}"};
    const auto fresh_side = std::make_unique<SketchRunner>();
    const auto reused_side = std::make_unique<SketchRunner>();
    SketchRunner& fresh = *fresh_side;
    SketchRunner& reused = *reused_side;
    reused.load(typedef_sketch);
    reused.run_setup();
    ASSERT_EQ(reused.first_error(), "");
    ASSERT_EQ(reused.value("got"), 70002);
    // Loading a sketch: the variables of the one before go too.
    for (SketchRunner* side : {&fresh, &reused}) {
        side->sim.lines.tabs[1].lines = struct_sketch;
        hard_reset(side->sim);
    }
    for (int n = 0; n < 200 && !fresh.sim.blocks.LoopEntered; ++n) {
        fresh.step();
        reused.step();
        ASSERT_EQ(snapshot(reused), snapshot(fresh)) << "after step " << n + 1;
    }
    EXPECT_EQ(reused.first_error(), "");
    EXPECT_EQ(reused.value("got"), 7);
}

}  // namespace
}  // namespace pinwright
