#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/typed_stores.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace pinwright;

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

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

    int add(int row, const char* name, std::int64_t value, std::uint32_t flags = 0)
    {
        const int index = add_entry(sim, row, name, flags);
        sim.variables.entry(row, index).Value = value;
        return index;
    }
};

TEST_F(CheckLimitsTest, WrapsEachTypeOnceWithItsMessage)
{
    const LimitCase cases[] = {
        {1, 0, "f", 5, 1, "Sketch Error - f is a boolean - Value is 5 which is > limit(2) - set to TRUE"},
        {1, 0, "f", 2, 1, "Sketch Error - f is a boolean - Value is 2 which is > limit(2) - set to TRUE"},
        {1, 0, "f", -3, 0, "Sketch Error - f is a boolean- Value is -3 which is < limit(0) - set to FALSE"},
        {1, 0, "f", 1, 1, ""},
        {1, 0, "f", 0, 0, ""},
        {2, 0, "b", 300, 44, "Sketch Error - b is an unsigned byte - Value is 300 which is > limit(256) - set to 44"},
        {2, 0, "b", 256, 0, "Sketch Error - b is an unsigned byte - Value is 256 which is > limit(256) - set to 0"},
        {2, 0, "b", -1, 255, "Sketch Error - b is an unsigned byte - Value is -1 which is < limit(0)- set to 255"},
        {2, 0, "b", 255, 255, ""},
        {3, 0, "c", 200, -56, "Sketch Error - c is a char - Value is 200 which is >= limit(128)"},
        {3, 0, "c", -129, 127, "Sketch Error - c is a char - Value is -129 which is < limit(-128)"},
        {3, 0, "c", -128, -128, ""},
        {3, 0, "c", 127, 127, ""},
        {3, kFlagUnsigned, "uc", 300, 44,
         "Sketch Error - uc is an unsigned char - Value is 300 which is > limit(256) - set to 44"},
        {4, 0, "i", 40000, 40000 - 65536, "Sketch Error - i is a int - Value is 40000 which is >= limit(32768)"},
        {4, 0, "i", 32768, -32768, "Sketch Error - i is a int - Value is 32768 which is >= limit(32768)"},
        {4, 0, "i", -32769, 32767, "Sketch Error - i is a int - Value is -32769 which is < limit(-32768)"},
        {4, 0, "i", 32767, 32767, ""},
        {4, 0, "i", -32768, -32768, ""},
        // one correction only: far out of range stays out of range
        {4, 0, "i", 100000, 100000 - 65536, "Sketch Error - i is a int - Value is 100000 which is >= limit(32768)"},
        {4, kFlagUnsigned, "u", 70000, 4464,
         "Sketch Error - u is an unsigned int - Value is 70000 which is > limit(65536) - set to 4464"},
        {4, kFlagUnsigned, "u", -1, 65535,
         "Sketch Error - u is an unsigned int - Value is -1 which is < limit(0)- set to 65535"},
        {4, kFlagUnsigned, "u", 65535, 65535, ""},
        {5, 0, "l", 2147483648LL, -2147483648LL,
         "Sketch Error - l is a long - Value is 2147483648 which is >= limit(2147483648)"},
        {5, 0, "l", -2147483649LL, 2147483647LL,
         "Sketch Error - l is a long - Value is -2147483649 which is < limit(-2147483648)"},
        {5, kFlagUnsigned, "ul", 4294967296LL, 0,
         "Sketch Error - ul is an unsigned long - Value is 4294967296 which is > limit(4294967296) - set to 0"},
        {5, kFlagUnsigned, "ul", -1, 4294967295LL,
         "Sketch Error - ul is an unsigned long - Value is -1 which is < limit(0)- set to 4294967295"},
        // extremes of the 64-bit range are corrected without overflow
        {4, 0, "i", kMax, kMax - 65536,
         "Sketch Error - i is a int - Value is 9223372036854775807 which is >= limit(32768)"},
        {4, 0, "i", kMin, kMin + 65536,
         "Sketch Error - i is a int - Value is -9223372036854775808 which is < limit(-32768)"},
        {2, 0, "b", kMin, kMin + 256,
         "Sketch Error - b is an unsigned byte - Value is -9223372036854775808 which is < limit(0)- set to " +
             std::to_string(kMin + 256)},
        {5, kFlagUnsigned, "ul", kMax, kMax % 4294967296LL,
         "Sketch Error - ul is an unsigned long - Value is 9223372036854775807 which is > limit(4294967296) - set to " +
             std::to_string(kMax % 4294967296LL)},
    };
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

TEST_F(CheckLimitsTest, RowsAboveLongAreNotChecked)
{
    for (const int row : {6, 7, 14}) {
        const int index = add(row, "v", 1'000'000'000'000LL);
        check_limits(sim, row, index, 1);
        EXPECT_EQ(sim.variables.entry(row, index).Value, 1'000'000'000'000LL);
    }
    EXPECT_TRUE(host.errors.empty());
}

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

TEST_F(CheckLimitsTest, ConstOutOfRangeIsReportedAndStillWrapped)
{
    const int index = add(2, "k", 300, kFlagConst);
    check_limits(sim, 2, index, 1);
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Cannot change a const variable! k");
    EXPECT_EQ(sim.variables.entry(2, index).Value, 44);
}

TEST_F(CheckLimitsTest, InitialValueOfDeclarationIsStillWrapped)
{
    const int index = add(2, "b", 300);
    check_limits(sim, 2, index, 0);
    EXPECT_EQ(sim.variables.entry(2, index).Value, 44);
    EXPECT_EQ(host.errors.size(), 1u);
}

}  // namespace
