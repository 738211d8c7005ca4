// Wire and SPI: their panes, the replies read from the input boxes, the pins
// of the board's buses, the seven-segment display and Wire's events.

#include "serial_fixture.h"

#include "board/board_definition.h"
#include "declarations/library_headers.h"
#include "engine/run_control.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "runtime/bus_objects.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// The constructor sets the Wire and SPI header bits, so every test starts with both libraries
// included.
struct BusTest : SerialFixture {
    BusTest()
    {
        sim.includes.IncludedLibraries.set(library_header_bit("<Wire.h>"));
        sim.includes.IncludedLibraries.set(library_header_bit("<SPI.h>"));
    }
    // Panes are reached through the index stored in sim.bus, which the first Wire.begin sets to 0.
    PortPane& wire_pane() { return pane(sim.bus.wire_pane); }
    PortPane& spi_pane() { return pane(sim.bus.spi_pane); }
};

TEST_F(BusTest, WireShowsATransmissionAsDeviceAndDecimalBytes)
{
    // begin with an address puts that address in the pane caption and shows the pane.
    run("Wire.begin(8);");
    ASSERT_EQ(sim.bus.wire_pane, 0);
    EXPECT_EQ(wire_pane().caption, "Wire (address:8)");
    EXPECT_TRUE(wire_pane().shown);
    run("Wire.beginTransmission(4);");
    // write answers the number of bytes queued: one for a number, two for "hi". These appear as 65
    // 104 105, and endTransmission then adds an empty line.
    EXPECT_EQ(run("Wire.write(65);"), 1);
    EXPECT_EQ(run("Wire.write(\"hi\");"), 2);
    run("Wire.endTransmission();");
    EXPECT_THAT(wire_pane().lines, ElementsAre("Device:4 Data:65 104 105 ", ""));
    // A byte goes on the bus, not the whole number.
    run("Wire.beginTransmission(5);");
    // Only the low byte is sent: 300 - 256 = 44.
    run("Wire.write(300);");
    EXPECT_EQ(wire_pane().lines.back(), "Device:5 Data:44 ");
    EXPECT_TRUE(errors().empty());
}

TEST_F(BusTest, AnEmptyInputBoxIsABusWithNothingAttached)
{
    run("Wire.begin();");
    // With nothing typed, no device answers: endTransmission gives 2, requestFrom gives 0, and
    // read and peek give -1.
    wire_pane().input.clear();
    run("Wire.beginTransmission(4);");
    EXPECT_EQ(run("Wire.endTransmission();"), 2);
    EXPECT_EQ(run("Wire.requestFrom(4, 2);"), 0);
    EXPECT_EQ(run("Wire.available();"), 0);
    EXPECT_EQ(run("Wire.read();"), -1);
    EXPECT_EQ(run("Wire.peek();"), -1);
    // What the user types is the device's answer.
    wire_pane().input = "AB";
    run("Wire.beginTransmission(4);");
    EXPECT_EQ(run("Wire.endTransmission();"), 0);
    // Asking for 6 bytes with "AB" typed yields 2, since the count is limited by what was typed.
    // peek leaves a byte waiting and read takes it, so one byte remains.
    EXPECT_EQ(run("Wire.requestFrom(4, 6);"), 2);
    EXPECT_EQ(run("Wire.requestFrom(4, 1);"), 1);
    EXPECT_EQ(run("Wire.peek();"), 'A');
    EXPECT_EQ(run("Wire.read();"), 'A');
    EXPECT_EQ(run("Wire.available();"), 1);
    EXPECT_EQ(run("Wire.read();"), 'B');
    EXPECT_TRUE(errors().empty());
}

TEST_F(BusTest, WireAndSpiAskForTheirHeaderAndTheirBegin)
{
    // With the header bits cleared, each begin answers -1 and names its missing header.
    sim.includes.IncludedLibraries.reset();
    EXPECT_EQ(run("Wire.begin();"), -1);
    EXPECT_EQ(run("SPI.begin();"), -1);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - <Wire.h> library must be included first!",
                                      "Sketch Error - <SPI.h> library must be included first!"));
    host.errors.clear();
    sim.includes.IncludedLibraries.set(library_header_bit("<Wire.h>"));
    sim.includes.IncludedLibraries.set(library_header_bit("<SPI.h>"));
    // Once the headers are present, using a bus before its begin reports. An unknown Wire method
    // is reported with its name, while SPI's message (below) carries none.
    run("Wire.write(1);");
    run("SPI.transfer(0x55);");
    run("Wire.begin();");
    run("Wire.sendByte(1);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - please use Wire.begin to initiate the Wire port",
                                      "Sketch Error - please use SPI.begin to initiate the SPI port",
                                      "Unknown Wire command: .sendByte"));
}

TEST_F(BusTest, SpiTransferShowsTheByteAndRepliesWithTheNextInputCharacter)
{
    run("SPI.begin();");
    EXPECT_EQ(spi_pane().caption, "SPI");
    // The typed "Z" is the reply to the first transfer. The second finds nothing left and answers
    // 0, and 0x1AA is shown by its low byte, 170.
    spi_pane().input = "Z";
    EXPECT_EQ(run("SPI.transfer(0x55);"), 'Z');
    EXPECT_EQ(run("SPI.transfer(0x1AA);"), 0);
    EXPECT_THAT(spi_pane().lines, ElementsAre("85 170 "));
    // The board's SPI.begin leaves the chip select high.
    EXPECT_TRUE(sim.pins.is_high(10));
    // SPI.begin claims the bus pins as system pins and captions them.
    EXPECT_EQ(pin(11).mode, PinMode::System);
    EXPECT_EQ(pin(13).caption, "SCK");
    run("SPI.frobnicate();");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Unknown SPI command"));
}

TEST_F(BusTest, BusesUseThePinsOfTheSelectedBoard)
{
    // The Leonardo's -1 entries mark a board without SPI pins to check, so the loop skips their
    // captions.
    const struct {
        BoardKind board;
        int sda, scl, mosi, miso, sck;
    } cases[] = {
        {BoardKind::Uno, 18, 19, 11, 12, 13},
        {BoardKind::Nano, 18, 19, 11, 12, 13},
        {BoardKind::Mega, 20, 21, 51, 50, 52},
        {BoardKind::Leonardo, 2, 3, -1, -1, -1},
    };
    for (const auto& c : cases) {
        select_board(sim, c.board);
        // Each board starts from reset_all over a minimal sketch, and the header bits are set
        // again after the reset.
        sim.lines.tabs[1].lines = {"void setup() {", "}", "void loop() {", "}"};
        reset_all(sim);
        sim.includes.IncludedLibraries.set(library_header_bit("<Wire.h>"));
        sim.includes.IncludedLibraries.set(library_header_bit("<SPI.h>"));
        run("Wire.begin();");
        run("SPI.begin();");
        // The trace is set after the runs, so any failure below names the board's number.
        SCOPED_TRACE(static_cast<int>(c.board));
        EXPECT_EQ(pin(c.sda).caption, "SDA");
        EXPECT_EQ(pin(c.scl).caption, "SCL");
        EXPECT_EQ(pin(c.sda).mode, PinMode::System);
        // Wire.begin leaves SDA high.
        EXPECT_TRUE(sim.pins.is_high(c.sda));
        if (c.mosi >= 0) {
            EXPECT_EQ(pin(c.mosi).caption, "MOSI");
            EXPECT_EQ(pin(c.miso).caption, "MISO");
            EXPECT_EQ(pin(c.sck).caption, "SCK");
        }
        // A Mega's pins 18 and 19 are its Serial1, not the I2C bus.
        if (c.board == BoardKind::Mega) {
            EXPECT_NE(pin(18).mode, PinMode::System);
        }
    }
}

TEST_F(BusTest, TracedBytesGoOutOnTheBoardsBusPins)
{
    select_board(sim, BoardKind::Mega);
    // Tracing writes to a file in the fixture's folder. TraceWire and TraceSPI add the bit-by-bit
    // records that advance SimMicros and move the bus pins.
    sim.trace.chosen_file = (folder.path() / "trace.txt").string();
    sim.trace.TraceOn = true;
    sim.bus.TraceWire = true;
    sim.bus.TraceSPI = true;
    run("Wire.begin();");
    const std::int64_t before = sim.run.SimMicros;
    run("Wire.write(0x81);");
    // Three records of one microsecond per bit.
    EXPECT_EQ(sim.run.SimMicros - before, 24);
    EXPECT_TRUE(sim.pins.is_high(20));   // SDA ends on the last bit, 1
    EXPECT_FALSE(sim.pins.is_high(21));  // SCL ends low
    run("SPI.begin();");
    run("SPI.transfer(0xFE);");
    EXPECT_FALSE(sim.pins.is_high(51));  // MOSI ends on the last bit, 0
    EXPECT_FALSE(sim.pins.is_high(52));
    // On the Mega, tracing leaves pin 18, a Serial1 pin, untouched and without an indicator.
    EXPECT_EQ(pin(18).mode, PinMode::Undefined);
    EXPECT_FALSE(sim.pins.pins[18].indicator_shown);
    // The trace holds the statement, the Wire records per bit, and the SPI byte written in its own
    // "0x$" form.
    const std::string trace = folder.read("trace.txt");
    EXPECT_NE(trace.find("Wire.write(0x81) //- Wire.write"), std::string::npos);
    EXPECT_NE(trace.find("Wire.write bit8 0x1"), std::string::npos);
    EXPECT_NE(trace.find("SPI.txfer(0x$fe)"), std::string::npos);
    EXPECT_NE(trace.find("SPI.txfer CLK8 low"), std::string::npos);
}

TEST_F(BusTest, SevenSegmentDigitsLightOnlyWhereTheBoardDefinitionEnablesThem)
{
    // Without a seven-segment layout, transfers leave every digit at 0.
    run("SPI.begin();");
    run("SPI.transfer(1);");
    run("SPI.transfer(6);");
    EXPECT_EQ(sim.bus.seven_segment.segments[0], 0);
    // The LCD shield shows its LCD, which is no seven-segment display.
    select_board(sim, BoardKind::ShieldLcd);
    ASSERT_TRUE(sim.board.layout.lcd.shown);
    run("SPI.transfer(1);");
    run("SPI.transfer(6);");
    EXPECT_EQ(sim.bus.seven_segment.segments[0], 0);

    // The five-value line shows the display and takes 65280 as its on colour. Transfers then come
    // in pairs: a digit mask, then the segments. Mask 0x81 sets bits 0 and 7, so digits 0 and 7
    // get 0x3F, and mask 2 gives digit 1 the value 0x80.
    apply_board_line(sim, "SimulateLED(10,400,680,150,65280)");
    ASSERT_TRUE(sim.board.layout.seven_segment.shown);
    EXPECT_EQ(sim.board.layout.seven_segment.on_colour, 65280u);
    run("SPI.transfer(1);");
    run("SPI.transfer(6);");
    run("SPI.transfer(0x81);");  // digits 1 and 8 at once
    run("SPI.transfer(0x3F);");
    EXPECT_THAT(sim.bus.seven_segment.segments, ElementsAre(0x3F, 0, 0, 0, 0, 0, 0, 0x3F));
    run("SPI.transfer(2);");
    run("SPI.transfer(0x80);");
    EXPECT_EQ(sim.bus.seven_segment.segments[1], 0x80);
    // A line with only three values is not applied; it adds one host message.
    apply_board_line(sim, "SimulateLED(1,2,3)");
    EXPECT_EQ(host.messages.size(), 1u);
    // Selecting the Uno hides the display again.
    select_board(sim, BoardKind::Uno);
    EXPECT_FALSE(sim.board.layout.seven_segment.shown);
}

TEST_F(BusTest, ADefinitionFileMovesTheBusPins)
{
    // -1 marks a bus pin the board lacks. The line with 99 is refused with one message, and the
    // earlier pins stay. With no SPI pins, SPI.begin reports nothing.
    apply_board_line(sim, "busPins(2,3,-1,-1,-1,-1)");
    EXPECT_EQ(sim.board.bus, (BusPins{2, 3, -1, -1, -1, -1}));
    apply_board_line(sim, "busPins(2,3,99,1,1,1)");
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(sim.board.bus, (BusPins{2, 3, -1, -1, -1, -1}));
    run("SPI.begin();");
    EXPECT_TRUE(errors().empty());
}

// load puts a sketch in tab 1, resets, and includes Wire. steps stops at the first error so that
// the failure message shows it.
struct WireEventTest : BusTest {
    void load(const std::vector<std::string>& lines)
    {
        sim.lines.tabs[1].lines = lines;
        reset_all(sim);
        sim.includes.IncludedLibraries.set(library_header_bit("<Wire.h>"));
    }
    void steps(int count)
    {
        for (int n = 0; n < count && host.errors.empty(); ++n) step_once(sim);
    }
};

TEST_F(WireEventTest, ARequestHandlerOfAnyNameRunsOnce)
{
    // The request handler is registered under an arbitrary name. Within 60 steps it runs exactly
    // once, and its write answers the request as the pane's last line, "7 ", leaving the input
    // empty.
    load({
        "int calls = 0;",
        "void answer() {",
        "  calls++;",
        "  Wire.write(7);",
        "}",
        "void setup() {",
        "  Wire.begin(8);",
        "  Wire.onRequest(answer);",
        "}",
        "void loop() {",
        "}",
    });
    steps(60);
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(find_var(sim, "calls"), 1);
    EXPECT_EQ(sim.input_event.Kind, InputEventKind::WireRequest);
    EXPECT_TRUE(wire_pane().input.empty());
    EXPECT_EQ(wire_pane().lines.back(), "7 ");
}

TEST_F(WireEventTest, AReceiveHandlerGetsTheCountOfWaitingBytes)
{
    load({
        "int got = -1;",
        "int sum = 0;",
        "void receiveEvent(int howMany) {",
        "  got = howMany;",
        "  while (Wire.available() > 0) {",
        "    sum += Wire.read();",
        "  }",
        "}",
        "void setup() {",
        "  Serial.begin(9600);",
        "  Wire.onReceive(receiveEvent);",
        "  Wire.begin(8);",
        "}",
        "void loop() {",
        "}",
    });
    // WireIndata supplies two waiting bytes before stepping. The handler, registered before
    // Wire.begin, receives 2 and sums 65 + 66.
    sim.bus.WireIndata = "AB";
    steps(80);
    EXPECT_TRUE(errors().empty()) << errors().front();
    EXPECT_EQ(find_var(sim, "got"), 2);
    EXPECT_EQ(find_var(sim, "sum"), 'A' + 'B');
    // The event records the Wire pane as its input.
    EXPECT_EQ(sim.input_event.EventInput, sim.bus.wire_pane);
}

}  // namespace
}  // namespace pinwright
