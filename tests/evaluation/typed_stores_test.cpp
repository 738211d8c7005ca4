/*
 * Tests how a value is stored into a named variable entry and adjusted to the entry's row (byte,
 * int, long, char, float, string, define) and to the kind of result left in sim.registers. Each
 * test builds a Simulator over a HeadlessHost and adds entries through the fixture. It sets
 * ResultType, FloatResult and TextResult as an evaluation would, then calls store_reference,
 * store_float, store_string, assign_operator or execute_pooled. It then checks the entry's Value,
 * Float or Text, the host's errors and status[1], and LastChangedRow/LastChangedIndex. The
 * registers must be set before the store, because the store reads the value's kind from them.
 */
#include "board/pin_levels.h"
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/trace_log.h"
#include "evaluation/board_types.h"
#include "evaluation/typed_stores.h"
#include "source/string_pool.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

using namespace pinwright;

namespace {

class TypedStoresTest : public ::testing::Test {
protected:
    HeadlessHost host;
    // Members are built in declaration order, so host exists before sim takes it.
    Simulator sim{host};

    // Writes Value straight into the entry after add_entry, bypassing every store check, so a
    // const or out-of-range starting value raises no error; returns the entry's index within its
    // row.
    int add(int row, const char* name, std::int64_t value = 0, std::uint32_t flags = 0)
    {
        const int index = add_entry(sim, row, name, flags);
        sim.variables.entry(row, index).Value = value;
        return index;
    }
    VariableEntry& at(int row, int index) { return sim.variables.entry(row, index); }
    // Also clears TextResult, so text left by an earlier case cannot become the source of the next
    // integer store.
    void integer_kind(int type = kIntRow)
    {
        sim.registers.ResultType = type;
        sim.registers.TextResult.clear();
    }
    std::string error_text(std::size_t k = 0) const
    {
        return k < host.errors.size() ? host.errors[k].message : std::string("<none>");
    }
};

TEST_F(TypedStoresTest, IntegerStoreWrapsTracesAndMarksTheEntry)
{
    const int other = add(kIntRow, "other");
    const int b = add(kByteRow, "b");
    integer_kind();
    // A byte keeps 300 - 256 = 44, while the status line shows the value as given, 300.
    store_reference(sim, "b", 300);

    // an unsigned type wraps silently, as on the board
    EXPECT_EQ(at(kByteRow, b).Value, 44);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(host.status[1], "b => 300");
    EXPECT_EQ(sim.store.LastChangedRow, kByteRow);
    EXPECT_EQ(sim.store.LastChangedIndex, b);
    // the value is mirrored for a later float read
    EXPECT_DOUBLE_EQ(sim.registers.FloatResult, 300.0);

    // an int takes the board's wrapped value and reports the overflow
    store_reference(sim, "other", 40000);
    // A 16-bit int keeps 40000 - 65536 = -25536, and the overflow is reported against the given
    // 40000.
    EXPECT_EQ(at(kIntRow, other).Value, -25536);
    EXPECT_EQ(error_text(), "Sketch Error - other is a int - Value is 40000 which is >= limit(32768)");
}

TEST_F(TypedStoresTest, NegativeIntoByteAndUnsignedInt)
{
    const int b = add(kByteRow, "b");
    const int u = add(kIntRow, "u", 0, kFlagUnsigned);
    integer_kind();
    store_reference(sim, "b", -1);
    store_reference(sim, "u", 70000);
    // Both wrap modulo their width: -1 + 256 = 255 for the byte, and 70000 - 65536 = 4464 for the
    // unsigned int.
    EXPECT_EQ(at(kByteRow, b).Value, 255);
    EXPECT_EQ(at(kIntRow, u).Value, 4464);
}

TEST_F(TypedStoresTest, UnchangedValueIsNeitherStoredNorCheckedButTraced)
{
    const int c = add(kIntRow, "c", 3, kFlagConst);
    integer_kind();
    // A store of the value already held passes the const check yet is still traced.
    store_reference(sim, "c", 3);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(host.status[1], "c => 3");

    store_reference(sim, "c", 4);
    EXPECT_EQ(at(kIntRow, c).Value, 4);
    EXPECT_EQ(error_text(), "Sketch Error - Cannot change a const variable! c");

    // an out-of-range value that is already stored raises no second message
    const int i = add(kIntRow, "i", 40000);
    host.errors.clear();
    store_reference(sim, "i", 40000);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(at(kIntRow, i).Value, 40000);
}

TEST_F(TypedStoresTest, AValueOfAnUnsignedTypeKeepsItsBitsInAnInt)
{
    const int x = add(kIntRow, "x");
    // With an unsigned result kind, 65530 keeps its 16 bits in an int, 65530 - 65536 = -6, and no
    // overflow error is raised.
    integer_kind(kUnsignedIntType);
    store_reference(sim, "x", 65530);
    EXPECT_EQ(at(kIntRow, x).Value, -6);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TypedStoresTest, ValueIsAdjustedByTheKindThatProducedIt)
{
    const int x = add(kLongRow, "x");
    struct Case {
        int type;
        double float_result;
        const char* text;
        std::int64_t given;
        std::int64_t stored;
    };
    // Float results truncate toward zero. A define text that is a plain integer, blanks allowed,
    // replaces the given value; any other text keeps it.
    const Case cases[] = {
        {kFloatRow, 2.9, "", 7, 2},
        {kFloatRow, -2.9, "", 7, -2},
        {kFloatRow, 1e300, "", 7, -1},  // saturated, then wrapped to 32 bits
        {kDefineRow, 0, "42", 7, 42},
        {kDefineRow, 0, " -5 ", 7, -5},
        {kDefineRow, 0, "_SFR_MEM16(0x84)", 7, 7},
        {kDefineRow, 0, "(3+4)", 9, 9},  // an expression text keeps the value it evaluated to
        {kIntRow, 0, "", 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset before each case so every case starts from the same value, independent of the one
        // before.
        at(kLongRow, x).Value = 0;
        sim.registers.ResultType = c.type;
        sim.registers.FloatResult = c.float_result;
        sim.registers.TextResult = c.text;
        store_reference(sim, "x", c.given);
        EXPECT_EQ(at(kLongRow, x).Value, c.stored);
    }
}

TEST_F(TypedStoresTest, FloatStoreKeepsIntegerViewAndProtectsConst)
{
    // Starts with integer Value 17 to show that a float store writes only Float and leaves Value
    // alone.
    const int f = add(kFloatRow, "f", 17);
    store_float(sim, "f", 2.5);
    EXPECT_DOUBLE_EQ(at(kFloatRow, f).Float, 2.5);
    EXPECT_EQ(at(kFloatRow, f).Value, 17);
    EXPECT_EQ(host.status[1], "f => 2.5");
    EXPECT_EQ(sim.store.LastChangedRow, kFloatRow);
    EXPECT_EQ(sim.store.LastChangedIndex, f);

    const int k = add(kFloatRow, "k", 0, kFlagConst);
    at(kFloatRow, k).Float = 1.0;
    // Unlike the const int above, a const float keeps its old value (1.0).
    store_float(sim, "k", 9.0);
    EXPECT_DOUBLE_EQ(at(kFloatRow, k).Float, 1.0);
    EXPECT_EQ(error_text(), "Sketch Error - Cannot change a const float! k");
}

// The status text of an integer store: the value signed, at the limits of each row.
TEST_F(TypedStoresTest, IntegerStoreStatusWritesTheValue)
{
    struct Case {
        int row;
        const char* name;
        std::int64_t value;
        const char* status;
    };
    const Case cases[] = {{kIntRow, "i", -32768, "i => -32768"},
                          {kLongRow, "lo", -2147483648LL, "lo => -2147483648"},
                          {kLongRow, "hi", 2147483647, "hi => 2147483647"},
                          {kByteRow, "b", 0, "b => 0"},
                          {kCharRow, "c", -128, "c => -128"}};
    for (const Case& c : cases) {
        // Each entry starts at 1, so every case value differs from it and is really stored, moving
        // LastChanged to the new entry.
        const int index = add(c.row, c.name, 1);
        sim.registers.ResultType = 4;
        store_reference(sim, c.name, c.value);
        EXPECT_EQ(host.status[1], c.status);
        EXPECT_EQ(sim.store.LastChangedRow, c.row);
        EXPECT_EQ(sim.store.LastChangedIndex, index);
    }
}

// The status text of a float store writes the value as printf's %g does,
// the edge values of a double among them.
TEST_F(TypedStoresTest, FloatStoreStatusWritesTheValueAsPercentG)
{
    add(kFloatRow, "f");
    const double values[] = {0.0, -0.0, 2.5, 0.1, -7.75, 123456.0, 1234567.0, 1e10, 1.0000999, 1e-5, 1.5e-300,
                             4.9e-324, 1.7976931348623157e308, 99999.95, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        store_float(sim, "f", x);
        char expected[64];
        // The expected text comes from snprintf with the same double, so zero signs, infinities
        // and NaNs must format exactly as the C library's %g does.
        std::snprintf(expected, sizeof expected, "f => %g", x);
        EXPECT_EQ(host.status[1], expected) << x;
    }
}

TEST_F(TypedStoresTest, FloatIntoIntegerTruncatesTowardZero)
{
    const int x = add(kIntRow, "x");
    const struct {
        double x;
        std::int64_t stored;
    } cases[] = {{2.5, 2}, {3.5, 3}, {2.7, 2}, {2.2, 2}, {0.5, 0}, {1.5, 1}, {9.99, 9},
                 {-2.5, -2}, {-3.5, -3}, {-2.7, -2}, {-0.5, 0}, {-7.8, -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        at(kIntRow, x).Value = 99;
        sim.registers.ResultType = kFloatRow;  // as after evaluating a float literal
        sim.registers.FloatResult = c.x;
        store_float(sim, "x", c.x);
        EXPECT_EQ(at(kIntRow, x).Value, c.stored);
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TypedStoresTest, FloatThroughDefineAndUnknownTarget)
{
    const int g = add(kFloatRow, "g");
    const int d = add(kDefineRow, "SPEED");
    // The define's replacement names g, so the store follows it and lands in g's Float.
    at(kDefineRow, d).Replacement = "g";
    store_float(sim, "SPEED", 4.25);
    EXPECT_DOUBLE_EQ(at(kFloatRow, g).Float, 4.25);

    // a define that names itself ends instead of looping
    const int loop = add(kDefineRow, "LOOP");
    at(kDefineRow, loop).Replacement = "LOOP";
    store_float(sim, "LOOP", 1.0);
    EXPECT_EQ(error_text(), "Sketch Error - undefined variable: LOOP");

    host.errors.clear();
    store_float(sim, "nowhere", 1.0);
    EXPECT_EQ(error_text(), "Sketch Error - undefined variable: nowhere");
}

TEST_F(TypedStoresTest, StringStoreIntoStringDefineAndChar)
{
    const int s = add(kStringRow, "s");
    store_string(sim, "s", "hello");
    EXPECT_EQ(at(kStringRow, s).Text, "hello");
    EXPECT_EQ(host.status[1], "s => hello");
    EXPECT_EQ(sim.store.LastChangedRow, kStringRow);
    EXPECT_EQ(sim.store.LastChangedIndex, s);

    const int d = add(kDefineRow, "GREETING");
    store_string(sim, "GREETING", "hi");
    EXPECT_EQ(at(kDefineRow, d).Replacement, "hi");

    const int c = add(kCharRow, "c");
    // A char takes the first character's code, 'A' = 65; an empty string gives 32, the code of a
    // space.
    store_string(sim, "c", "AB");
    EXPECT_EQ(at(kCharRow, c).Value, 65);
    EXPECT_EQ(sim.store.LastChangedRow, kCharRow);
    store_string(sim, "c", "");
    EXPECT_EQ(at(kCharRow, c).Value, 32);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TypedStoresTest, StringTextFromPoolOrQuotes)
{
    const int s = add(kStringRow, "s");
    sim.pool.strings = {"first", "second"};
    // A "zzzstr[n]" text indexes the string pool, here pool[1] = "second"; a quoted text loses its
    // quotes, and a lone quote gives "".
    store_string(sim, "s", "zzzstr[1]");
    EXPECT_EQ(at(kStringRow, s).Text, "second");
    store_string(sim, "s", "\"quoted\"");
    EXPECT_EQ(at(kStringRow, s).Text, "quoted");
    store_string(sim, "s", "\"");
    EXPECT_EQ(at(kStringRow, s).Text, "");
}

TEST_F(TypedStoresTest, StringStoreRefusedForConstAndUnknown)
{
    const int s = add(kStringRow, "s", 0, kFlagConst);
    at(kStringRow, s).Text = "keep";
    store_string(sim, "s", "new");
    EXPECT_EQ(at(kStringRow, s).Text, "keep");
    EXPECT_EQ(error_text(), "Sketch Error - Cannot change a const string! s");

    store_string(sim, "missing", "x");
    // The const refusal above left the first message, so this one is at index 1.
    EXPECT_EQ(error_text(1), "Sketch Error - Undeclared string: missing");
}

TEST_F(TypedStoresTest, StoreReferenceHandsFloatAndStringEntriesToTheirStores)
{
    const int f = add(kFloatRow, "f");
    sim.registers.ResultType = kFloatRow;
    sim.registers.FloatResult = 1.25;
    // The given integer 1 is ignored: the float or string store takes FloatResult or TextResult
    // instead.
    store_reference(sim, "f", 1);
    EXPECT_DOUBLE_EQ(at(kFloatRow, f).Float, 1.25);

    const int s = add(kStringRow, "s");
    sim.registers.ResultType = kStringRow;
    sim.registers.TextResult = "text";
    store_reference(sim, "s", 1);
    EXPECT_EQ(at(kStringRow, s).Text, "text");
}

TEST_F(TypedStoresTest, TraceRecordContinuesTheLineWithPinDigits)
{
    pinwright::testing::TempFolder folder;
    sim.StartFolder = folder.path().string();
    add(kIntRow, "x");
    integer_kind();

    // No file may appear in the folder while TraceOn is false.
    store_reference(sim, "x", 1);  // tracing is off: no file
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    sim.trace.TraceOn = true;
    // Pin levels set before the stores appear as the leading digits of each record.
    sim.pins.pins[13].recorded_level = 1;
    sim.pins.pins[0].recorded_level = 1;
    store_reference(sim, "x", 5);
    // The float store into int x traces "x => 6". The two records join on one line with no
    // separator, as the expected file text shows.
    store_float(sim, "x", 6.0);

    const std::time_t now = std::time(nullptr);
    std::tm today{};
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 to rebuild today's trace
    // file name.
    localtime_r(&now, &today);
    const std::string name = trace_file_name(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    EXPECT_EQ(folder.read(name), "10020,x => 510020,x => 6");
}

TEST_F(TypedStoresTest, AssignmentDeclinesComparisonsAndOtherTexts)
{
    add(kIntRow, "a", 1);
    add(kIntRow, "b", 2);
    // Each text must be declined: comparisons, a bare name, a quoted left side, or a ";" ahead of
    // the "=".
    for (const char* text : {"a == b", "a <= b", "a >= b", "a != b", "a", "\"k\" = 3", "'k' = 3", "a; b = 1"}) {
        SCOPED_TRACE(text);
        // Reset each pass so every text's own decline is what gets checked.
        sim.registers.Declined = 0;
        EXPECT_EQ(assign_operator(sim, text), -1);
        EXPECT_EQ(sim.registers.Declined, 1);
    }
    // b, the second int entry, keeps 2, so no declined text stored anything.
    EXPECT_EQ(sim.variables.entry(kIntRow, 2).Value, 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TypedStoresTest, AssignmentStoresByTheKindOfTheResult)
{
    const int b = add(kByteRow, "b");
    const int u = add(kIntRow, "u", 0, kFlagUnsigned);
    const int x = add(kIntRow, "x");
    const int f = add(kFloatRow, "f");
    const int s = add(kStringRow, "s");
    sim.pool.strings = {"text"};

    // Returns the value given, 300, while the byte keeps the wrapped 44.
    EXPECT_EQ(assign_operator(sim, "b = 300;"), 300);
    EXPECT_EQ(sim.registers.Declined, 0);
    EXPECT_EQ(at(kByteRow, b).Value, 44);
    EXPECT_TRUE(host.errors.empty());

    // A leading type declaration still stores into u, wrapped to 4464.
    assign_operator(sim, "unsigned int u = 70000");
    EXPECT_EQ(at(kIntRow, u).Value, 4464);

    // Float and string assignments return -1 even though they do store.
    EXPECT_EQ(assign_operator(sim, "f = 2.5"), -1);
    EXPECT_DOUBLE_EQ(at(kFloatRow, f).Float, 2.5);

    assign_operator(sim, "x = 2.5");
    EXPECT_EQ(at(kIntRow, x).Value, 2);
    assign_operator(sim, "x = 3.5");
    EXPECT_EQ(at(kIntRow, x).Value, 3);
    // Only the first "=" assigns, so x takes the comparison's value, 0, since a (1) differs from b
    // (2).
    assign_operator(sim, "x = a == b");  // a comparison after the "=" is the value
    EXPECT_EQ(sim.registers.Declined, 0);
    EXPECT_EQ(at(kIntRow, x).Value, 0);

    EXPECT_EQ(assign_operator(sim, "s = zzzstr[0]"), -1);
    EXPECT_EQ(at(kStringRow, s).Text, "text");
}

TEST_F(TypedStoresTest, StatementsStoreThroughTheExecutor)
{
    const int b = add(kByteRow, "b");
    const int c0 = add(kCharRow, "s[0]");
    const int c1 = add(kCharRow, "s[1]");
    const int c2 = add(kCharRow, "s[2]", 7);
    add(kCharRow, "s[3]");

    execute_pooled(sim, "b = 300");
    EXPECT_EQ(at(kByteRow, b).Value, 44);

    // A string literal fills the char entries s[0], s[1] with codes 97 and 98; s[2] keeps 7.
    execute_pooled(sim, "s = \"ab\"");
    EXPECT_EQ(at(kCharRow, c0).Value, 97);
    EXPECT_EQ(at(kCharRow, c1).Value, 98);
    EXPECT_EQ(at(kCharRow, c2).Value, 7);  // no terminating zero
    EXPECT_TRUE(host.errors.empty());
}

TEST(TraceLog, FileNameAndLineStartingRecords)
{
    // Month and day are zero-padded to two digits.
    EXPECT_EQ(trace_file_name(2024, 3, 7), "Trace 2024-03-07.txt");

    pinwright::testing::TempFolder folder;
    HeadlessHost host;
    Simulator sim(host);
    sim.StartFolder = folder.path().string();
    sim.trace.TraceOn = true;
    sim.lines.CurrentLine = 12;
    // CurrentLine 12 and the microsecond argument both appear in the record.
    write_trace(sim, "digitalWrite(13, HIGH);", 1, 3000);
    write_trace(sim, "blink.ino Sketch Loaded", 2, 0);

    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string name = trace_file_name(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    // Each write_trace record begins with a newline and holds the time with "us", the current
    // line, the pin digits and the text, separated by commas.
    EXPECT_EQ(folder.read(name), "\n3000us,12, 00000,digitalWrite(13, HIGH);\n0us,12, 00000,blink.ino Sketch Loaded\n");
}

}  // namespace
