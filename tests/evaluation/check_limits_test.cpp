/*
 * Each case adds a variable to a row with the given flags, writes a raw 64-bit value into it,
 * calls check_limits, and then reads back the converted value and any Sketch Error messages the
 * host collected. The cases show what each row stands for: row 1 folds to 0 or 1, row 2 is byte,
 * row 3 is char (unsigned char with kFlagUnsigned), row 4 is int, row 5 is long, and rows 6, 7 and
 * 14 are left as they are. The last argument to check_limits is 1 for an assignment and 0 for a
 * declaration's initial value, which decides whether const is reported. The ResultType left in the
 * registers decides whether an unsigned value is wrapped with or without a message.
 */
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/typed_stores.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace pinwright;

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// One row of the table: the variable's row and flags, its name, the raw value stored before the
// check, the value expected after it, and the single message expected (empty when none).
struct LimitCase {
    int row;
    std::uint32_t flags;
    const char* name;
    std::int64_t stored;
    std::int64_t expected;
    std::string message;  // empty: none
};

class CheckLimitsTest : public ::testing::Test {
protected:
    HeadlessHost host;
    Simulator sim{host};

    // The raw value is written into the entry before check_limits runs, so the conversion works on
    // the out-of-range value itself.
    int add(int row, const char* name, std::int64_t value, std::uint32_t flags = 0)
    {
        const int index = add_entry(sim, row, name, flags);
        sim.variables.entry(row, index).Value = value;
        return index;
    }
};

// Worked wrap: 200000 minus 3 × 65536 is 3392, which is the full modular result; subtracting 65536
// once would leave 134464. kMax has all of its low 16 bits set, so it becomes -1, and kMin has
// them all clear, so it becomes 0.
TEST_F(CheckLimitsTest, ConvertsToEachTypeAsTheBoardAndReportsSignedOverflow)
{
    const std::string int_over = "Sketch Error - i is a int - Value is ";
    const LimitCase cases[] = {
        // any non-zero value is true, without a message
        {1, 0, "f", 5, 1, ""},
        {1, 0, "f", 2, 1, ""},
        {1, 0, "f", -3, 1, ""},
        {1, 0, "f", 1, 1, ""},
        {1, 0, "f", 0, 0, ""},
        // unsigned types and char wrap silently, as their conversion is defined
        {2, 0, "b", 300, 44, ""},
        {2, 0, "b", 256, 0, ""},
        {2, 0, "b", -1, 255, ""},
        {2, 0, "b", 255, 255, ""},
        {3, 0, "c", 200, -56, ""},
        {3, 0, "c", -129, 127, ""},
        {3, 0, "c", -128, -128, ""},
        {3, 0, "c", 127, 127, ""},
        {3, kFlagUnsigned, "uc", 300, 44, ""},
        {4, kFlagUnsigned, "u", 70000, 4464, ""},
        {4, kFlagUnsigned, "u", -1, 65535, ""},
        {4, kFlagUnsigned, "u", 65535, 65535, ""},
        {5, kFlagUnsigned, "ul", 4294967296LL, 0, ""},
        {5, kFlagUnsigned, "ul", -1, 4294967295LL, ""},
        // int and long take the board's wrapped value and report the overflow
        {4, 0, "i", 40000, 40000 - 65536, int_over + "40000 which is >= limit(32768)"},
        {4, 0, "i", 32768, -32768, int_over + "32768 which is >= limit(32768)"},
        {4, 0, "i", -32769, 32767, int_over + "-32769 which is < limit(-32768)"},
        {4, 0, "i", 32767, 32767, ""},
        {4, 0, "i", -32768, -32768, ""},
        // wrapped all the way, not corrected once
        {4, 0, "i", 100000, -31072, int_over + "100000 which is >= limit(32768)"},
        {4, 0, "i", 200000, 200000 - 3 * 65536, int_over + "200000 which is >= limit(32768)"},
        {5, 0, "l", 2147483648LL, -2147483648LL,
         "Sketch Error - l is a long - Value is 2147483648 which is >= limit(2147483648)"},
        {5, 0, "l", -2147483649LL, 2147483647LL,
         "Sketch Error - l is a long - Value is -2147483649 which is < limit(-2147483648)"},
        // extremes of the 64-bit range are converted without overflow
        {4, 0, "i", kMax, -1, int_over + "9223372036854775807 which is >= limit(32768)"},
        {4, 0, "i", kMin, 0, int_over + "-9223372036854775808 which is < limit(-32768)"},
        {2, 0, "b", kMin, 0, ""},
        {5, kFlagUnsigned, "ul", kMax, 4294967295LL, ""},
    };
    // The errors are cleared for each case so that the size check counts only this case's message.
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.stored));
        host.errors.clear();
        const int index = add(c.row, c.name, c.stored, c.flags);
        check_limits(sim, c.row, index, 1);
        EXPECT_EQ(sim.variables.entry(c.row, index).Value, c.expected);
        if (c.message.empty()) {
            EXPECT_TRUE(host.errors.empty());
        } else {
            ASSERT_EQ(host.errors.size(), 1u);
            EXPECT_EQ(host.errors[0].message, c.message);
        }
    }
}

TEST_F(CheckLimitsTest, AValueFromAnUnsignedTypeKeepsItsBitsWithoutAMessage)
{
    // int x = 0xFFFF; is -1 on the board: the literal is an unsigned int.
    sim.registers.ResultType = kUnsignedIntType;
    const int index = add(4, "x", 65535);
    check_limits(sim, 4, index, 1);
    EXPECT_EQ(sim.variables.entry(4, index).Value, -1);
    EXPECT_TRUE(host.errors.empty());

    // With a signed source type, the same 65535 still wraps to -1, but this time the overflow is
    // reported.
    sim.registers.ResultType = kLongType;
    const int signed_index = add(4, "y", 65535);
    check_limits(sim, 4, signed_index, 1);
    EXPECT_EQ(sim.variables.entry(4, signed_index).Value, -1);
    EXPECT_EQ(host.errors.size(), 1u);
}

// A trillion is far past any 32-bit range, so an unchanged value shows these rows skip the
// conversion entirely.
TEST_F(CheckLimitsTest, RowsAboveLongAreNotChecked)
{
    for (const int row : {6, 7, 14}) {
        const int index = add(row, "v", 1'000'000'000'000LL);
        check_limits(sim, row, index, 1);
        EXPECT_EQ(sim.variables.entry(row, index).Value, 1'000'000'000'000LL);
    }
    EXPECT_TRUE(host.errors.empty());
}

// With 0, the declaration's own initial value is accepted. With 1, the store is refused with a
// message, and the old value 4 stays.
TEST_F(CheckLimitsTest, ConstIsReportedOnAssignmentOnlyAndKeepsTheStoredValue)
{
    const int index = add(4, "c", 4, kFlagConst);
    check_limits(sim, 4, index, 0);
    EXPECT_TRUE(host.errors.empty());

    check_limits(sim, 4, index, 1);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Cannot change a const variable! c");
    EXPECT_EQ(sim.variables.entry(4, index).Value, 4);
}

// The const message comes first, and the overflow is then still reported and wrapped: 40000 −
// 65536 gives -25536.
TEST_F(CheckLimitsTest, ConstOutOfRangeIsReportedAndStillWrapped)
{
    const int index = add(4, "k", 40000, kFlagConst);
    check_limits(sim, 4, index, 1);
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Cannot change a const variable! k");
    EXPECT_EQ(sim.variables.entry(4, index).Value, -25536);
}

// Without const, a declaration's initial value is wrapped and reported just as an assignment is.
TEST_F(CheckLimitsTest, InitialValueOfDeclarationIsStillWrapped)
{
    const int index = add(4, "i", 40000);
    check_limits(sim, 4, index, 0);
    EXPECT_EQ(sim.variables.entry(4, index).Value, -25536);
    EXPECT_EQ(host.errors.size(), 1u);
}

}  // namespace
