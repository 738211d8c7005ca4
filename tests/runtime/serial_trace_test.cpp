// The bit trace of serial bytes for the logic analyzer.

#include "serial_fixture.h"

#include "runtime/serial_input.h"

#include <fstream>
#include <sstream>

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Adds a trace file in the fixture's folder to the serial fixture.
struct SerialTraceTest : SerialFixture {
    std::string trace_path;

    SerialTraceTest() { trace_path = (folder.path() / "trace.txt").string(); }

    // Both TraceOn and TraceSerial must be set; either one alone writes nothing and advances no
    // simulated time.
    void trace_on()
    {
        sim.trace.chosen_file = trace_path;
        sim.trace.TraceOn = true;
        sim.serial.TraceSerial = true;
    }
    std::string trace_text() const
    {
        // Read in binary so the text comes back byte for byte as written.
        std::ifstream in(trace_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SerialTraceTest, WriteTracesStartEightBitsAndStopAtTheBitTime)
{
    begin_serial();
    trace_on();
    const std::int64_t before = sim.run.SimMicros;
    run("Serial.write(65);");
    const std::string text = trace_text();
    // Byte 65 is 0x41, 0100 0001: bitN shows the value of bit N-1, so bit1 gives 0x1, bit2 0x0 and
    // bit7 0x40.
    EXPECT_THAT(text, HasSubstr(",Serial.write(0x$41) Start "));
    EXPECT_THAT(text, HasSubstr(",Serial.write bit1 0x$1"));
    EXPECT_THAT(text, HasSubstr(",Serial.write bit2 0x$0"));
    EXPECT_THAT(text, HasSubstr(",Serial.write bit7 0x$40"));
    EXPECT_THAT(text, HasSubstr(",Serial.write stop "));
    // 9600 baud: 104 microseconds for each of start, eight bits and stop.
    EXPECT_EQ(sim.run.SimMicros - before, 10 * 104);
    // Pin 1 is left high after the stop bit.
    EXPECT_TRUE(sim.pins.is_high(1));
}

TEST_F(SerialTraceTest, PrintOnSerialTracesEachCharacterAndReadsUsePinZero)
{
    begin_serial();
    trace_on();
    sim.serial.SerialBaud = 0;  // no rate: 104 microseconds a bit
    run("Serial.print(\"ab\");");
    // Two characters of ten bit times at 104 microseconds each: 2 * 10 * 104 = 2080.
    EXPECT_EQ(sim.run.SimMicros, 2 * 10 * 104);
    box(0) = "\\n";
    run("Serial.read();");
    const std::string text = trace_text();
    EXPECT_THAT(text, HasSubstr("Serial.write(0x$61) Start "));
    EXPECT_THAT(text, HasSubstr("Serial.write(0x$62) Start "));
    // The box's escape is read as one newline byte, 0x0a; 0000 1010 has bit 1 set, so bit2 shows
    // 0x2.
    EXPECT_THAT(text, HasSubstr("Serial.read(0x$a) Start "));
    EXPECT_THAT(text, HasSubstr("Serial.read bit2 0x$2"));
}

TEST_F(SerialTraceTest, NothingIsTracedUnlessBothOptionsAreOn)
{
    begin_serial();
    // First pass traces with only the serial option on, the second with only the trace option on.
    for (const bool trace : {false, true}) {
        sim.trace.chosen_file = trace_path;
        sim.trace.TraceOn = trace;
        sim.serial.TraceSerial = !trace;
        run("Serial.write(66);");
    }
    EXPECT_EQ(sim.run.SimMicros, 0);
    EXPECT_THAT(trace_text(), Not(HasSubstr("Serial.")));
}

TEST_F(SerialTraceTest, AnotherKindIsReported)
{
    trace_on();
    trace_serial_byte(sim, "send", "65");
    trace_serial_byte(sim, "read", "");
    // Only one message: "send" is reported with its byte text, while "read" with empty text adds
    // none; neither call advances time.
    EXPECT_THAT(errors(), ElementsAre("Undefined save serial fn: 65"));
    EXPECT_EQ(sim.run.SimMicros, 0);
}

}  // namespace
}  // namespace pinwright
