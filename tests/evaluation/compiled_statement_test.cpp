// The compiled statements against the text path: the same statement run on
// two simulators in the same state, one with the compiled statements off,
// must give the same value, registers, variables, errors and run state.

#include "evaluation/compiled_statement.h"

#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/expression_cache.h"
#include "runtime/library_objects.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace pinwright;

namespace {

struct VariableSpec {
    std::string name;
    int row;
    std::uint32_t flags;
    std::vector<double> values;  // edge values of the type
};

// The arrays: four elements each, entries named as a declaration names them.
struct ArraySpec {
    const char* name;
    int row;
    std::uint32_t flags;
    std::vector<double> values;
};

const std::vector<ArraySpec>& array_specs()
{
    static const std::vector<ArraySpec> arrays = {
        {"ia", kIntRow, 0, {0, 1, -1, 32767, -32768, 12}},
        {"ua", kIntRow, kFlagUnsigned, {0, 1, 65535, 32768}},
        {"la", kLongRow, 0, {0, -1, 2147483647, -2147483648.0, 70000}},
        {"fa", kFloatRow, 0, {0.0, -2.25, 1e10, 0.5, -0.0}},
        {"ba", kBooleanRow, 0, {0, 1}},
        {"ya", kByteRow, 0, {0, 255, 128, 7}},
        {"ca", kCharRow, 0, {0, -128, 127, 65}},
    };
    return arrays;
}

constexpr int kElements = 4;

std::vector<VariableSpec> make_specs()
{
    std::vector<VariableSpec> specs = {
        {"a", kIntRow, 0, {0, 1, -1, 7, 32767, -32768, 300, -5}},
        {"b", kIntRow, 0, {0, 2, -1, 3, 32767, -32768, 16, 255}},
        {"n", kLongRow, 0, {0, 1, -1, 100000, 2147483647, -2147483648.0, 65536, 12345678}},
        {"u", kIntRow, kFlagUnsigned, {0, 1, 65535, 40000, 32768, 5}},
        {"ul", kLongRow, kFlagUnsigned, {0, 1, 4294967295.0, 3000000000.0, 70000}},
        {"by", kByteRow, 0, {0, 1, 255, 128, 200, 9}},
        {"ch", kCharRow, 0, {0, 65, -1, 127, -128, 48}},
        {"flag", kBooleanRow, 0, {0, 1}},
        {"f", kFloatRow, 0, {0.0, 1.5, -2.25, 1e10, 3.0, -0.5}},
        {"g", kFloatRow, 0, {0.0, 0.1, 100.0, -7.75, 2.0}},
        // An index, in and out of the arrays' range.
        {"k", kIntRow, 0, {0, 1, 2, 3, 4, -1, 3}},
    };
    for (const ArraySpec& array : array_specs())
        for (int k = 0; k < kElements; ++k)
            specs.push_back({std::string(array.name) + "[" + std::to_string(k) + "]", array.row, array.flags,
                             array.values});
    return specs;
}

const std::vector<VariableSpec>& variable_specs()
{
    static const std::vector<VariableSpec> specs = make_specs();
    return specs;
}

struct Side {
    HeadlessHost host;
    Simulator sim{host};

    explicit Side(bool compiled)
    {
        sim.expression_cache.compiled_enabled = compiled;
        for (const VariableSpec& spec : variable_specs()) add_entry(sim, spec.row, spec.name, spec.flags);
    }
    VariableEntry& entry(const std::string& name)
    {
        const RowHit hit = row_search(sim, name);
        return sim.variables.entry(hit.row, hit.index);
    }
    void set(const std::string& name, double value)
    {
        VariableEntry& e = entry(name);
        const bool is_float = row_search(sim, name).row == kFloatRow;
        e.Float = is_float ? value : 0.0;
        e.Value = static_cast<std::int64_t>(value);
    }
    std::int64_t run(const std::string& text, int calls_before)
    {
        host.errors.clear();
        sim.executor.ExecCount = calls_before;
        sim.pool.clear_counts();
        sim.run.Running = true;
        // The registers go on from the statement before, as in a run: both
        // sides left them the same.
        return execute_pooled(sim, text);
    }
};

bool same_double(double x, double y)
{
    return (std::isnan(x) && std::isnan(y)) || std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

std::vector<std::string> messages(const HeadlessHost& host)
{
    std::vector<std::string> out;
    for (const ErrorDialogContent& e : host.errors) out.push_back(e.message);
    return out;
}

// Runs the text on both sides from the same values; every difference is a failure.
void expect_same(Side& text_path, Side& compiled, const std::string& text, const std::vector<double>& values,
                 int calls_before = 0)
{
    const auto& specs = variable_specs();
    for (std::size_t k = 0; k < specs.size(); ++k) {
        // Values not given are taken from the spec's own edge values in turn.
        const double value = k < values.size() ? values[k] : specs[k].values[k % specs[k].values.size()];
        text_path.set(specs[k].name, value);
        compiled.set(specs[k].name, value);
    }
    const std::int64_t expected = text_path.run(text, calls_before);
    const std::int64_t got = compiled.run(text, calls_before);
    const ValueRegisters& want = text_path.sim.registers;
    const ValueRegisters& have = compiled.sim.registers;
    SCOPED_TRACE("statement: " + text);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(have.ResultType, want.ResultType);
    EXPECT_TRUE(same_double(have.FloatResult, want.FloatResult)) << have.FloatResult << " vs " << want.FloatResult;
    EXPECT_EQ(have.ValueFound, want.ValueFound);
    EXPECT_EQ(have.ValueFlags, want.ValueFlags);
    EXPECT_EQ(have.Declined, want.Declined);
    EXPECT_EQ(have.CastType, want.CastType);
    EXPECT_EQ(have.PointerText, want.PointerText);
    EXPECT_EQ(have.TextResult, want.TextResult);
    EXPECT_EQ(have.StringResultFlag, want.StringResultFlag);
    EXPECT_EQ(compiled.sim.executor.StatementAborted, text_path.sim.executor.StatementAborted);
    EXPECT_EQ(compiled.sim.store.LastChangedRow, text_path.sim.store.LastChangedRow);
    EXPECT_EQ(compiled.sim.store.LastChangedIndex, text_path.sim.store.LastChangedIndex);
    EXPECT_EQ(compiled.sim.executor.ExecCount, text_path.sim.executor.ExecCount);
    EXPECT_EQ(messages(compiled.host), messages(text_path.host));
    EXPECT_EQ(compiled.sim.run.Running, text_path.sim.run.Running);
    EXPECT_EQ(compiled.sim.blocks.PositionSet, text_path.sim.blocks.PositionSet);
    for (const VariableSpec& spec : specs) {
        EXPECT_EQ(compiled.entry(spec.name).Value, text_path.entry(spec.name).Value) << spec.name;
        EXPECT_TRUE(same_double(compiled.entry(spec.name).Float, text_path.entry(spec.name).Float)) << spec.name;
    }
    // Every String a test declared, with its text.
    const VariableTable& want_table = text_path.sim.variables;
    const VariableTable& have_table = compiled.sim.variables;
    ASSERT_EQ(have_table.EntryCount(kStringRow), want_table.EntryCount(kStringRow));
    for (int k = 0; k < want_table.EntryCount(kStringRow); ++k) {
        if (!want_table.has_slot(kStringRow, k)) continue;
        const VariableEntry& want_entry = want_table.entry(kStringRow, k);
        const VariableEntry& have_entry = have_table.entry(kStringRow, k);
        EXPECT_EQ(have_entry.Name(), want_entry.Name());
        EXPECT_EQ(have_entry.Text, want_entry.Text) << want_entry.Name();
        EXPECT_EQ(have_entry.Value, want_entry.Value) << want_entry.Name();
    }
}

// Random statements over the variables above, literals of each kind and
// every operator, with and without brackets and spaces.
class StatementMaker {
public:
    explicit StatementMaker(std::uint32_t seed) : random_(seed) {}

    // A statement as the line splitter hands it over, with its ";" or without.
    std::string statement()
    {
        std::string text = bare_statement();
        if (pick(3) == 0) text += pick(2) ? ";" : " ;";
        return text;
    }

private:
    std::mt19937 random_;

    std::string bare_statement()
    {
        static const std::array<const char*, 10> kCompound = {"+=", "-=", "*=", "/=", "%=",
                                                              "&=", "|=", "^=", "<<=", ">>="};
        const std::string target = stored_name();
        switch (pick(8)) {
        case 0:
        case 1: return expression(3);
        case 2:
        case 3: return target + space() + "=" + space() + expression(3);
        case 4: return target + space() + kCompound[pick(kCompound.size())] + space() + expression(2);
        case 5: return target + (pick(2) ? "++" : "--");
        case 6: return std::string(pick(2) ? "++" : "--") + target;
        default: return expression(4);
        }
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::string space() { return pick(3) == 0 ? "" : " "; }

    std::string stored_name()
    {
        const auto& specs = variable_specs();
        if (pick(4) == 0) return element();
        return specs[pick(specs.size())].name;
    }

    // An element with an index read live: a variable, a literal in or out
    // of range, a predefined name.
    std::string element()
    {
        static const std::array<const char*, 9> kIndexes = {"k", "k", "a", "by", "0", "3", "4", "true", "f"};
        const auto& arrays = array_specs();
        return std::string(arrays[pick(arrays.size())].name) + "[" + kIndexes[pick(kIndexes.size())] + "]";
    }

    std::string leaf()
    {
        static const std::array<const char*, 23> kLiterals = {
            "0", "1", "2", "3", "10", "255", "32767", "32768", "65535", "100000", "-1", "0x7F",
            "0xFFFF", "1e3", "2.5", "0.1", "10UL", "70000L", "'A'", "true", "false", "HIGH", "PI"};
        if (pick(5) < 3) return stored_name();
        return kLiterals[pick(kLiterals.size())];
    }

    // A numeric built-in of one argument, negative and not-a-number arguments among them.
    std::string call(int depth)
    {
        static const std::array<const char*, 18> kCalls = {"sqrt", "sqrt", "abs",  "sq",   "sin",   "cos",
                                                           "tan",  "atan", "fabs", "log",  "log10", "exp",
                                                           "cbrt", "floor", "ceil", "trunc", "radians", "degrees"};
        static const std::array<const char*, 3> kPairs = {"min", "max", "pow"};
        const std::string argument = pick(6) == 0 ? "-2.25" : pick(6) == 0 ? "sqrt(-1)" : expression(depth);
        if (pick(4) == 0)
            return std::string(kPairs[pick(kPairs.size())]) + "(" + argument + "," + space() + expression(depth) + ")";
        return std::string(kCalls[pick(kCalls.size())]) + "(" + argument + ")";
    }

    std::string expression(int depth)
    {
        static const std::array<const char*, 18> kBinary = {"+", "-", "*", "/", "%", "&", "|", "^", "<<",
                                                            ">>", "==", "!=", "<", "<=", ">", ">=", "&&", "||"};
        if (depth == 0 || pick(4) == 0) return leaf();
        const std::size_t shape = pick(11);
        if (shape == 0) return "(" + expression(depth - 1) + ")";
        if (shape == 10) return call(depth - 1);
        if (shape == 1) return std::string(pick(3) == 0 ? "!" : pick(2) ? "-" : "~") + leaf();
        const std::string s = space();
        return expression(depth - 1) + s + kBinary[pick(kBinary.size())] + s + expression(depth - 1);
    }
};

TEST(CompiledStatementTest, RandomStatementsMatchTheTextPath)
{
    Side text_path(false);
    Side compiled(true);
    StatementMaker maker(20261213);
    std::mt19937 values_random(7);
    std::array<bool, 6> shapes_compiled{};  // assignment, compound, step, bare expression, element, call
    for (int round = 0; round < 4000; ++round) {
        const std::string text = maker.statement();
        std::vector<double> values;
        for (const VariableSpec& spec : variable_specs())
            values.push_back(spec.values[std::uniform_int_distribution<std::size_t>(0, spec.values.size() - 1)(
                values_random)]);
        // Now and then from fresh registers, so that a kind left behind (a
        // cast named, a define read) does not decide every case after it.
        if (round % 8 == 0)
            for (Side* side : {&text_path, &compiled}) side->sim.registers = ValueRegisters{};
        expect_same(text_path, compiled, text, values);
        if (::testing::Test::HasFailure()) break;  // the first difference tells enough
        if (compile_statement(text)) {
            const bool step = text.find("++") != std::string::npos || text.find("--") != std::string::npos;
            const std::size_t equals = text.find('=');
            const bool compound = equals != std::string::npos && equals > 0 &&
                                  std::string("+-*/%&|^<>").find(text[equals - 1]) != std::string::npos &&
                                  text.find("==") == std::string::npos;
            shapes_compiled[equals != std::string::npos && !compound ? 0 : compound ? 1 : step ? 2 : 3] = true;
            if (text.find('[') != std::string::npos) shapes_compiled[4] = true;
            if (text.find("max(") != std::string::npos || text.find("pow(") != std::string::npos)
                shapes_compiled[5] = true;
        }
    }
    for (bool seen : shapes_compiled) EXPECT_TRUE(seen) << "a statement shape was never compiled";
}

// Fixed rows: the evaluator's own binding (pattern order, last occurrence),
// errors in the middle of a statement, and texts that must take the text path.
TEST(CompiledStatementTest, FixedStatementsMatchTheTextPath)
{
    Side text_path(false);
    Side compiled(true);
    const std::vector<double> values = {7, 3, 100000, 65535, 4294967295.0, 255, 65, 1, 1.5, 0.1};
    const std::vector<std::string> texts = {
        "a - b - 1",                 // a chain read in one loop
        "a * b + n / 3 % 7",
        "a + b * 3 - (a >> 1)",
        "n = n + a * 3 - (a >> 1)",
        "n = n % 100000",
        "n = n % 100000;",
        "a = (b % 0) + 1;",
        "(a + b);",
        "a == b ^ 1",                // ^ splits before ==
        "a << b < 3",
        "a = 32767 + 1",             // a signed overflow report under the operation's text
        "a += 32767",                // ... and under the variable's name
        "a = b / 0",                 // divide by zero, then the store
        "a = b % 0",                 // a remainder by zero: Cannot Evaluate, and the run stops
        "a = (b % 0) + 1",
        "n = (a + b) * 2",           // a leading group with more after it: the text path
        "by++",
        "++by",
        "ch--",
        "f++",
        "a = f * 2",
        "f = a / 2",
        "f += 0.5",
        "u = u + 1",
        "ul = ul * 2",
        "!a && b",
        "a || b / 0",
        "~by",
        "-a",
        "a = -b",
        "flag = a > b",
        "a = 'A' + 1",
        "a = HIGH + 1",              // a predefined name: the text path
        "x = 1",                     // an undeclared name: the text path reports it
        "a = b +",                   // incomplete: the text path reports it
        "ba[k] = false",             // elements: stores and reads through a live index
        "ba[k] = true;",
        "!ba[k]",
        "ia[k] = ia[k] + 1",
        "ia[k] += 32767",            // the overflow report under the element's text
        "ia[k]++",
        "--ya[0]",
        "fa[k] = fa[k] * 2.5",       // a float store into an element takes the text path's own store
        "ia[k] = fa[2]",
        "ca[k] = 'A'",
        "ia[4] = 1",                 // out of range: the text path's messages, in its order
        "n = ia[4] + 1",
        "n = ia[-1]",
        "ia[a] = 1",
        "k = ia[k = 2]",             // an index that assigns: the text path
        "f = sqrt(f)",
        "f = sqrt(-2.25)",           // not a number
        "a = sqrt(a) + 1",
        "n = abs(n) - sq(b)",
        "g = sqrt(fa[k]) / 3",
        "sqrt(g)",
        "f = sin(f) + cos(g)",
        "a = tan(PI / 4) * 100",
        "g = atan(ia[k])",
        "g = fabs(g) + floor(f) - ceil(-2.5)",
        "n = log(0) + exp(1000)",    // infinities
        "f = trunc(fa[k]) * degrees(radians(g))",
        "a = max(a, b) - min(ia[k], 3)",
        "f = min(f, a) + max(by, g)",
        "n = pow(2, 10) + pow(f, 0.5)",
        "k = max(k++, 2)",           // an argument that steps: read twice, as the handler reads it
        "n = max(a, b, 3)",          // three arguments: the text path
        "n = (a, b)",                // a comma outside a call: the text path
        "g = pow(-8, 1.0 / 3)",
        "a = abs(-32768)",
        "flag = HIGH",
        "f = PI * 2",
    };
    for (const std::string& text : texts) expect_same(text_path, compiled, text, values);
    for (const char* text : {"composite[i] = false", "!composite[i]", "composite[j] = true", "sum = sum + sqrt(x) / i",
                             "a[i] += 2", "x = true", "x = pow(a, 2)"})
        EXPECT_TRUE(compile_statement(text)) << text;
    for (const char* text : {"a[i + 1] = 2", "a[i][j] = 2", "x = sqrt(a, b)", "x = pow(a)", "sqrt (x)",
                             "HIGH = 2", "PINB[i] = 1", "x = (a, b)", "a = 1, b = 2"})
        EXPECT_FALSE(compile_statement(text)) << text;
    EXPECT_TRUE(compile_statement("n = n + a * 3 - (a >> 1)"));
    EXPECT_TRUE(compile_statement("a - b - 1"));
    EXPECT_FALSE(compile_statement("a = HIGH + 1"));
    EXPECT_FALSE(compile_statement("delay(5)"));
}

// A statement whose names are not all plain numeric variables now takes the
// text path before any side effect, and the per-step limit of executor calls
// trips where it trips on the text path.
TEST(CompiledStatementTest, LiveTablesAndTheStepLimitDecide)
{
    Side text_path(false);
    Side compiled(true);
    const std::vector<double> values = {1, 2, 3, 4, 5, 6, 7, 1, 1.0, 2.0};
    for (Side* side : {&text_path, &compiled}) {
        VariableEntry& s = side->sim.variables.entry(kStringRow, add_entry(side->sim, kStringRow, "s", 0));
        s.Text = "hi";
    }
    // The step has room for one more executor call, not the two this takes.
    expect_same(text_path, compiled, "n = a + 1", values, 79);
    expect_same(text_path, compiled, "n = a + 1", values, 78);
    // A String joins where a number adds: the same text with s in it.
    expect_same(text_path, compiled, "s = s + a", values);
    expect_same(text_path, compiled, "n = n + 1", values);
    // A statement led by an enumeration's name declares a variable of it.
    for (Side* side : {&text_path, &compiled}) side->sim.declarations.enum_slots["by"] = 1;
    expect_same(text_path, compiled, "by = 3", values);
    expect_same(text_path, compiled, "n = by + 1", values);
    // An element assigned from a name copies whole structures while any exist.
    for (Side* side : {&text_path, &compiled}) add_entry(side->sim, kStructRow, "Point", 0);
    expect_same(text_path, compiled, "ia[k] = a", values);
    // An array of library objects named like the array: the object's element takes the statement.
    for (Side* side : {&text_path, &compiled}) {
        LibraryObjectState& objects = side->sim.library_objects;
        for (int slot = 1; slot <= kLibraryObjectSlots; ++slot)
            if (objects.slot(slot).name.starts_with("servo_object")) {
                claim_library_object(side->sim, slot, "ia[0]");
                break;
            }
    }
    std::vector<double> index_zero = values;
    index_zero.push_back(0);  // k
    expect_same(text_path, compiled, "ia[k] = 90", index_zero);
    // A sketch function named like a built-in is the one the call means.
    expect_same(text_path, compiled, "f = sqrt(g)", values);
    for (Side* side : {&text_path, &compiled}) side->sim.subroutines.add("sqrt", 1, 0, 1);
    expect_same(text_path, compiled, "f = sqrt(g)", values);
    EXPECT_NE(text_path.sim.blocks.BlockLevel, 0) << "the sketch's sqrt was not entered";
    EXPECT_EQ(compiled.sim.blocks.BlockLevel, text_path.sim.blocks.BlockLevel);
    std::string deep = "a";
    for (int k = 0; k < 50; ++k) deep = "(" + deep + " + 1)";
    expect_same(text_path, compiled, "n = " + deep, values);
    EXPECT_FALSE(compile_statement("n = " + deep));
}

// Strings joined with literals, characters, negative numbers and floats,
// stored whole or with +=, compared, and a const String that refuses the
// store: each statement on both paths from the same texts.
class TextStatementMaker {
public:
    explicit TextStatementMaker(std::uint32_t seed) : random_(seed) {}

    std::string statement()
    {
        static const std::array<const char*, 6> kTargets = {"s", "s", "t", "cs", "a", "f"};
        const std::string target = kTargets[pick(kTargets.size())];
        std::string text;
        switch (pick(6)) {
        case 0:
        case 1:
        case 2: text = target + " = " + expression(3); break;
        case 3: text = target + " += " + leaf(); break;
        case 4: text = leaf() + (pick(2) ? " == " : " != ") + leaf(); break;
        default: text = expression(3); break;
        }
        if (pick(3) == 0) text += ";";
        return text;
    }

private:
    std::mt19937 random_;

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::string leaf()
    {
        static const std::array<const char*, 21> kLeaves = {
            "s", "s", "t", "cs", "\"ab\"", "\"\"", "\"x y\"", "'c'", "' '", "a", "b", "n",
            "f", "g", "ch", "-3", "2.5", "-0.125", "ia[k]", "fa[k]", "1e3"};
        return kLeaves[pick(kLeaves.size())];
    }

    std::string expression(int depth)
    {
        if (depth == 0 || pick(3) == 0) return leaf();
        if (pick(6) == 0) return "(" + expression(depth - 1) + ")";
        static const std::array<const char*, 4> kOperators = {" + ", " + ", " + ", " - "};
        return expression(depth - 1) + kOperators[pick(kOperators.size())] + leaf();
    }
};

struct TextSpec {
    const char* name;
    std::uint32_t flags;
    const char* text;
};

constexpr std::array<TextSpec, 4> kTextSpecs = {{
    {"s", 0, "hi"},
    {"t", 0, ""},
    {"cs", kFlagConst, "fixed"},
    {"ps", kFlagPointer, "t"},  // a pointer's String: the text path's own
}};

void declare_texts(Side& side)
{
    for (const TextSpec& spec : kTextSpecs)
        side.sim.variables.entry(kStringRow, add_entry(side.sim, kStringRow, spec.name, spec.flags)).Text = spec.text;
}

void reset_texts(Side& side, std::size_t round)
{
    // Now and then a String grown long, so that joins run on long texts too.
    for (const TextSpec& spec : kTextSpecs) {
        const RowHit hit = row_search(side.sim, spec.name);
        std::string& text = side.sim.variables.entry(hit.row, hit.index).Text;
        if (round % 50 == 0 || text.size() > 2000) text = spec.text;
    }
}

TEST(CompiledStatementTest, StringStatementsMatchTheTextPath)
{
    Side text_path(false);
    Side compiled(true);
    for (Side* side : {&text_path, &compiled}) declare_texts(*side);
    TextStatementMaker maker(1214);
    std::mt19937 values_random(11);
    bool joined = false;
    for (std::size_t round = 0; round < 3000; ++round) {
        const std::string text = maker.statement();
        std::vector<double> values;
        for (const VariableSpec& spec : variable_specs())
            values.push_back(spec.values[std::uniform_int_distribution<std::size_t>(0, spec.values.size() - 1)(
                values_random)]);
        for (Side* side : {&text_path, &compiled}) reset_texts(*side, round);
        if (round % 8 == 0)
            for (Side* side : {&text_path, &compiled}) side->sim.registers = ValueRegisters{};
        expect_same(text_path, compiled, text, values);
        if (::testing::Test::HasFailure()) break;
        joined = joined || (text.starts_with("s = s + ") && compile_statement(pool_literals(compiled.sim, text)));
    }
    EXPECT_TRUE(joined) << "no String join was compiled";

    // Fixed rows: the benchmark's own joins, a pointer's String, pooled
    // slots the step has not filled, and a String stepped.
    const std::vector<double> values = {-7, 3, -100000, 65535, 4294967295.0, 255, 65, 1, -1.5, 0.1};
    // The generated rows can leave the two sides' pools with different slots:
    // both sides start the fixed rows from the same empty pool.
    for (Side* side : {&text_path, &compiled}) side->sim.pool = StringPool{};
    for (const char* text : {"s = \"\"", "s = s + \"ab\"", "s = s + a", "s = s + n", "s = s + f", "s = s + ch",
                             "s = s + 'q'", "t = s + g", "s += f", "s += \"cd\"", "cs = cs + \"x\"", "ps = ps + \"x\"",
                             "s = ps + \"x\"", "s = zzzstr[7]", "s = s + zzzchar[3]", "s++", "a = s", "f = s + 1",
                             "s = a", "s = f", "s = ia[k]", "ia[k] = s", "s == \"hi\"", "s = (s + \"x\")"})
        expect_same(text_path, compiled, text, values);
    EXPECT_TRUE(compile_statement("text = text + zzzstr[0]"));
    EXPECT_TRUE(compile_statement("text = text + i"));
    EXPECT_FALSE(compile_statement("text = zzzstr[x]"));
    EXPECT_FALSE(compile_statement("text = zzzstrx[0] + 1"));
}

}  // namespace
