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
    // As the board's print: no leading zeros, a negative value in HEX, OCT
    // and BIN as its 32-bit two's complement; "binx" keeps its leading zeros.
    const IntegerCase cases[] = {
        {4, 255, "HEX", "FF"}, {4, 255, "BIN", "11111111"}, {4, 255, "OCT", "377"},
        {4, 5, "BIN", "101"}, {4, 5, "binx", "00000101"}, {4, 5, "BINX", "00000101"},
        {4, 0, "BIN", "0"}, {4, 0, "HEX", "0"}, {4, 0, "OCT", "0"}, {4, 8, "OCT", "10"},
        {4, 33, "OCT", "41"}, {4, 511, "OCT", "777"}, {4, 512, "OCT", "1000"}, {5, 70000, "OCT", "210560"},
        {4, -1, "HEX", "FFFFFFFF"}, {5, -1, "HEX", "FFFFFFFF"}, {3, -1, "HEX", "FFFFFFFF"},
        {2, 200, "HEX", "C8"}, {4, 4096, "HEX", "1000"}, {4, -200, "HEX", "FFFFFF38"},
        {5, 70000, "HEX", "11170"}, {18, 70000, "HEX", "11170"},
        {5, 0x123456789, "HEX", "23456789"}, {4, 65535, "hex", "FFFF"}, {18, 4000000000, "HEX", "EE6B2800"},
        {4, -1, "OCT", "37777777777"}, {3, -2, "OCT", "37777777776"},
        {4, 300, "BIN", "100101100"}, {4, 300, "binx", "0000000100101100"},
        {4, -1, "BIN", "11111111111111111111111111111111"}, {3, -1, "binx", "1111111111111111"},
        {2, 255, "BIN", "11111111"}, {5, 70000, "binx", "00000000000000010001000101110000"},
        {18, 70000, "BIN", "10001000101110000"},
        {4, -42, "DEC", "-42"}, {5, 123456789012, "dec", "123456789012"},
        {4, 17, "2 + 8", "17"}, {4, -7, "", "-7"}, {4, 12, " hex ", "C"}, {4, 35, "36", "Z"},
        {4, 8, "3", "22"}, {4, 65, "0", "A"},
        {4, std::numeric_limits<std::int64_t>::min(), "DEC", "-9223372036854775808"},
    };
    for (const IntegerCase& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        sim.registers.ResultType = c.type;
        EXPECT_EQ(format_number(sim, c.base, c.value), c.printed)
            << c.value << " type " << c.type << " base " << c.base;
        EXPECT_TRUE(host.errors.empty()) << c.base;
    }
}

TEST(FormatNumber, PrintsFloatsInFixedNotationWithTheDigitCount) {
    // The board's print: float arithmetic, rounding half away from zero, a
    // base constant read as a digit count.
    struct Case { double value; const char* base; const char* printed; };
    const Case cases[] = {
        {3.14159, "2", "3.14"}, {3.14159, "0", "3"}, {-3.14159, "3", "-3.142"},
        {2.675, "1", "2.7"}, {123.456, "2", "123.46"}, {1234.5, "2", "1234.50"},
        {0.001234, "4", "0.0012"}, {12345.678, "2", "12345.68"}, {-98765.4, "1", "-98765.4"},
        {100.0, "0", "100"}, {99.0, "0", "99"}, {54321.0, "1", "54321.0"}, {123.456, "0", "123"},
        {-2.5, "0", "-3"}, {0.5, "0", "1"}, {-0.004, "2", "-0.00"}, {2.0 / 3.0, "6", "0.666667"},
        {3.14159, "HEX", "3.1415901184082031"}, {3.14159, "DEC", "3.1415901184"}, {3.14159, "", "3.1415901184"},
        {0.5, "bin", "0.50"}, {1e20, "2", "ovf"}, {-5e9, "2", "ovf"}, {4294967040.0, "0", "4294967040"},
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

TEST(FormatNumber, FloatsOutsideTheNumbersPrintAsTheBoardPrintsThem) {
    HeadlessHost host;
    Simulator sim(host);
    sim.registers.ResultType = 6;
    sim.registers.FloatResult = std::numeric_limits<double>::infinity();
    EXPECT_EQ(format_number(sim, "2", 0), "inf");
    sim.registers.FloatResult = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(format_number(sim, "2", 0), "inf");
    sim.registers.FloatResult = std::nan("");
    EXPECT_EQ(format_number(sim, "2", 0), "nan");
    sim.registers.FloatResult = 1e20;
    EXPECT_EQ(format_number(sim, "99999999999999999999", 0), "ovf");
    sim.registers.FloatResult = 1e308;  // beyond the board's float
    EXPECT_EQ(format_number(sim, "2", 0), "inf");
    // The digit count is a byte: -1 asks for 255 digits.
    sim.registers.FloatResult = 1.5;
    const std::string many = format_number(sim, "-1", 0);
    EXPECT_EQ(many.size(), 2u + 255u);
    EXPECT_EQ(many.substr(0, 5), "1.500");
    sim.registers.FloatResult = 0.1;
    EXPECT_EQ(format_number(sim, "45", 0), "0.1" + std::string(44, '0'));
}

TEST(FormatNumber, FloatPrintTextMatchesTheBoardsDefaultOfTwoDigits) {
    EXPECT_EQ(float_print_text(2.5, 2), "2.50");
    EXPECT_EQ(float_print_text(-0.0, 2), "0.00");
    EXPECT_EQ(float_print_text(1.005, 2), "1.00");  // 1.005 is a little less as a float
    EXPECT_EQ(float_print_text(0.125, 2), "0.12");  // the half is added in float, a little short
    EXPECT_EQ(float_print_text(-1.0 / 3.0, 2), "-0.33");
}

}  // namespace
}  // namespace pinwright
