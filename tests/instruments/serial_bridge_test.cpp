// Bytes from a real port into the sketch's Serial.

#include "instruments/serial_terminal.h"

#include "runtime/serial_fixture.h"

namespace pinwright {
namespace {

struct SerialBridge : SerialFixture {
    // Each read as a statement of its own step.
    std::int64_t read()
    {
        sim.executor.ExecCount = 0;
        return run("Serial.read();");
    }
};

TEST_F(SerialBridge, ByteReachesSerialReadAsItCame)
{
    begin_serial();
    ASSERT_TRUE(feed_serial_input(sim, "x"));
    EXPECT_EQ(run("Serial.available();"), 1);
    EXPECT_EQ(run("Serial.read();"), 120);
}

TEST_F(SerialBridge, EveryByteValueSurvivesTheInputBox)
{
    begin_serial();
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    ASSERT_TRUE(feed_serial_input(sim, all.substr(0, 100)));
    ASSERT_TRUE(feed_serial_input(sim, all.substr(100)));  // a second read appends
    EXPECT_EQ(run("Serial.available();"), 256);
    for (int b = 0; b < 256; ++b) ASSERT_EQ(read(), b) << "byte " << b;
    EXPECT_EQ(run("Serial.available();"), 0);
}

TEST_F(SerialBridge, BeforeBeginTheBytesAreLost)
{
    EXPECT_FALSE(feed_serial_input(sim, "x"));
}

}  // namespace
}  // namespace pinwright
