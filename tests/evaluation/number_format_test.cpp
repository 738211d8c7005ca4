// Numbers printed in DEC, HEX, OCT, BIN, binx or with a number of decimals.

#include "evaluation/number_format.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace pinwright {
namespace {

struct IntegerCase {
    int type;
    std::int64_t value;
    const char* base;
    const char* printed;
};

TEST(FormatNumber, PrintsIntegersInEveryBase) {
    const IntegerCase cases[] = {
        {4, 255, "HEX", "FF"}, {4, 255, "BIN", "11111111"}, {4, 255, "OCT", "377"},
        {4, 5, "BIN", "101"}, {4, 5, "binx", "00000101"}, {4, 5, "BINX", "00000101"},
        {4, 0, "BIN", "0"}, {4, 0, "HEX", "0"}, {4, 0, "OCT", "000"}, {4, 8, "OCT", "010"},
        {4, 511, "OCT", "777"}, {4, 512, "OCT", "1000"}, {5, 70000, "OCT", "210560"},
        {4, -1, "HEX", "FFFF"}, {5, -1, "HEX", "FFFFFFFF"}, {3, -1, "HEX", "FFFF"},
        {2, 200, "HEX", "C8"}, {2, 300, "HEX", "2C"}, {4, 4096, "HEX", "1000"},
        {4, 70000, "HEX", "1170"}, {5, 70000, "HEX", "11170"}, {18, 70000, "HEX", "11170"},
        {5, 0x123456789, "HEX", "23456789"}, {4, 65535, "hex", "FFFF"},
        {4, -1, "OCT", "177777"}, {5, -1, "OCT", "37777777777"}, {3, -2, "OCT", "177776"},
        {4, 300, "BIN", "100101100"}, {4, 300, "binx", "0000000100101100"},
        {4, -1, "BIN", "1111111111111111"}, {3, -1, "binx", "1111111111111111"},
        {2, 255, "BIN", "11111111"}, {5, 70000, "binx", "00000000000000010001000101110000"},
        {5, -1, "BIN", "11111111111111111111111111111111"},
        {18, 70000, "BIN", "10001000101110000"}, {18, -1, "BIN", "11111111111111111111111111111111"},
        {4, -42, "DEC", "-42"}, {5, 123456789012, "dec", "123456789012"},
        {4, 17, "something", "17"}, {4, -7, "", "-7"}, {4, 12, " hex ", "C"},
        {4, std::numeric_limits<std::int64_t>::min(), "DEC", "-9223372036854775808"},
    };
    for (const IntegerCase& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        sim.registers.ResultType = c.type;
        EXPECT_EQ(format_number(sim, c.base, c.value), c.printed)
            << c.value << " type " << c.type << " base " << c.base;
    }
}

TEST(FormatNumber, PrintsFloatsWithDecimalsOrInGeneralForm) {
    struct Case { double value; const char* base; const char* printed; };
    const Case cases[] = {
        {3.14159, "2", "3.14"}, {3.14159, "0", "3"}, {-3.14159, "3", "-3.142"},
        {2.675, "1", "2.7"}, {123.456, "2", "123.46"}, {1234.5, "2", "1234.50"},
        {0.001234, "4", "0.0012"}, {12345.678, "2", "1.235E+04"}, {-98765.4, "1", "-9.88E+04"},
        {100.0, "0", "1.0E+02"}, {99.0, "0", "99"}, {1.5, "-1", "2"},
        {3.14159, "HEX", "3.14159"}, {3.14159, "", "3.14159"}, {1e20, "DEC", "1e+20"},
        {0.5, "bin", "0.5"},
    };
    for (const Case& c : cases) {
        for (int type : {6, 8}) {
            HeadlessHost host;
            Simulator sim(host);
            sim.registers.ResultType = type;
            sim.registers.FloatResult = c.value;
            // The integer view is ignored for floats.
            EXPECT_EQ(format_number(sim, c.base, 77), c.printed) << c.value << " base " << c.base;
        }
    }
}

TEST(FormatNumber, FloatsOutsideTheNumbersStayPrintable) {
    HeadlessHost host;
    Simulator sim(host);
    sim.registers.ResultType = 6;
    sim.registers.FloatResult = std::numeric_limits<double>::infinity();
    EXPECT_EQ(format_number(sim, "2", 0), "inf");
    sim.registers.FloatResult = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(format_number(sim, "2", 0), "-inf");
    sim.registers.FloatResult = std::nan("");
    EXPECT_EQ(format_number(sim, "2", 0), "nan");
    sim.registers.FloatResult = 1e308;
    EXPECT_EQ(format_number(sim, "99999999999999999999", 0).substr(0, 4), "1.00");
    sim.registers.FloatResult = 0.1;
    EXPECT_EQ(format_number(sim, "45", 0).size(), 2u + 40u);  // decimals capped at 40
}

}  // namespace
}  // namespace pinwright
