/*
 * Checks each serial object's lifecycle. begin gives a port a pane, a caption, a baud, a library
 * slot and its RX and TX pins, end gives them back, and the cases tried before begin, end and an
 * unknown method included, are refused with the same message. Panes are handed out in order
 * through NextFreePane, at most five, and PortPaneOfSerial records the pane each port holds, with
 * -1 for none. The board decides Serial1 to Serial3: the Uno opens their panes and pins and then
 * reports an error, while the Mega takes them quietly. SoftwareSerial ports need their header bit
 * before begin.
 */
#include "serial_fixture.h"

#include "board/board_selection.h"
#include "evaluation/evaluator.h"
#include "runtime/serial_objects.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct SerialObjectTest : SerialFixture {};

TEST_F(SerialObjectTest, BeginShowsPortOneWithCaptionPinsAndTheInputOption)
{
    EXPECT_FALSE(sim.panes.io_window_shown);
    // On the Uno, begin shows pane 0 and marks it used, captions it with the baud, moves
    // NextFreePane to 1, and sets pins 0 and 1 to System mode, held high and named Serial.RX and
    // Serial.TX.
    run("Serial.begin(9600);");

    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(sim.serial.PortPaneOfSerial[0], 0);
    EXPECT_TRUE(pane(0).shown);
    EXPECT_TRUE(pane(0).PaneUsed);
    EXPECT_EQ(pane(0).caption, "Serial at 9600");
    EXPECT_TRUE(box(0).empty());  // the core starts with no input; the desktop sets its option
    EXPECT_EQ(sim.serial.SerialBaud, 9600);
    EXPECT_EQ(sim.panes.NextFreePane, 1);
    EXPECT_TRUE(sim.panes.io_window_shown);
    EXPECT_EQ(sim.library_objects.slot(4).in_use, 1);
    for (int p : {0, 1}) {
        EXPECT_EQ(pin(p).mode, PinMode::System);
        EXPECT_TRUE(sim.pins.is_high(p));
    }
    EXPECT_EQ(pin(0).caption, "Serial.RX");
    EXPECT_EQ(pin(1).caption, "Serial.TX");
    EXPECT_FALSE(pane(1).shown);
}

TEST_F(SerialObjectTest, BeginKeepsTheWindowClosedWhenAutoOpenIsOff)
{
    // With AutoOpen off the pane is still shown, but the window stays closed.
    sim.panes.AutoOpen = false;
    run("Serial.begin(300);");
    EXPECT_TRUE(pane(0).shown);
    EXPECT_FALSE(sim.panes.io_window_shown);
}

TEST_F(SerialObjectTest, BeginAgainClearsThePaneAndRefillsItsInput)
{
    // begin copies SerialIndata into the box, so a second begin replaces the leftover input and
    // clears the lines, yet keeps pane 0 without taking another.
    sim.serial.SerialIndata = kDefaultSerialIndata;
    run("Serial.begin(9600);");
    run("Serial.println(1);");
    box(0) = "left over";
    run("Serial.begin(115200);");
    EXPECT_THAT(lines(0), IsEmpty());
    EXPECT_EQ(box(0), "Serial1 Input data 12,34,56\\n");
    EXPECT_EQ(pane(0).caption, "Serial at 115200");
    EXPECT_EQ(sim.serial.PortPaneOfSerial[0], 0);
    EXPECT_EQ(sim.panes.NextFreePane, 1);
}

TEST_F(SerialObjectTest, EveryMethodBeforeBeginAsksForBegin)
{
    for (const char* statement : {"Serial.print(1);", "Serial.read();", "Serial.available();", "Serial.end();",
                                  "Serial1.println(2);", "Serial.bogus();"}) {
        host.errors.clear();
        run(statement);
        EXPECT_THAT(errors(), ElementsAre("Sketch Error - please use Serial.begin to initiate the Serial port"))
            << statement;
    }
    for (const PortPane& p : sim.panes.pane) EXPECT_FALSE(p.shown);
}

TEST_F(SerialObjectTest, UnknownMethodNamesTheCall)
{
    begin_serial();
    // Once Serial is begun, an unknown method is reported with the rest of the call text and
    // prints nothing.
    run("Serial.printline(5);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - Undefined Serial command: .printline(5)"));
    EXPECT_THAT(lines(0), IsEmpty());
}

TEST_F(SerialObjectTest, HardwarePortsOnTheUnoOpenTheirPaneAndThenReport)
{
    struct Case {
        const char* statement;
        int member;
        int rx;
        int tx;
        const char* message;
    };
    const Case cases[] = {
        {"Serial1.begin(9600);", 1, 19, 18, "Sketch Error - The Uno does not have a Serial1 port"},
        {"Serial2.begin(9600);", 2, 17, 16, "Sketch Error - The Uno does not have a Serial2 port"},
        {"Serial3.begin(9600);", 3, 15, 14, "Sketch Error - The Uno does not have a Serial3 port"},
    };
    // With Serial not begun, each port takes the next free pane in turn, 0, 1 and then 2, and its
    // pane and pins are set up before the error about the Uno is raised.
    int expected_pane = 0;
    for (const Case& c : cases) {
        host.errors.clear();
        run(c.statement);
        EXPECT_THAT(errors(), ElementsAre(c.message));
        EXPECT_EQ(sim.serial.PortPaneOfSerial[static_cast<std::size_t>(c.member)], expected_pane);
        EXPECT_TRUE(pane(expected_pane).shown);
        EXPECT_EQ(pin(c.rx).mode, PinMode::System);
        EXPECT_EQ(pin(c.tx).mode, PinMode::System);
        EXPECT_EQ(pin(c.rx).caption, "Serial" + std::to_string(c.member) + ".RX");
        ++expected_pane;
    }
}

TEST_F(SerialObjectTest, HardwarePortsOnTheMegaAreQuietAndWriteToTheirOwnPane)
{
    // On the Mega, Serial takes pane 0 and Serial2 takes pane 1, and each print goes to its own
    // port's pane.
    select_board(sim, BoardKind::Mega);
    run("Serial.begin(9600);");
    run("Serial2.begin(4800);");
    run("Serial2.print(7);");
    run("Serial.print(8);");
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(pane(1).caption, "Serial2 at 4800");
    EXPECT_THAT(lines(1), ElementsAre("7"));
    EXPECT_THAT(lines(0), ElementsAre("8"));
    EXPECT_EQ(sim.library_objects.slot(2).in_use, 1);
}

TEST_F(SerialObjectTest, EndHidesAndFreesThePaneAndBeginGetsItBack)
{
    select_board(sim, BoardKind::Mega);
    run("Serial.begin(9600);");
    run("Serial1.begin(9600);");
    // end frees pane 0: NextFreePane returns to 0 and the pins go back to Undefined with their D
    // captions, while PortPaneOfSerial[0] keeps its 0.
    run("Serial.end();");

    EXPECT_FALSE(pane(0).shown);
    EXPECT_EQ(pane(0).caption, "Serial");
    EXPECT_FALSE(pane(0).PaneUsed);
    EXPECT_EQ(sim.panes.NextFreePane, 0);
    EXPECT_EQ(sim.library_objects.slot(4).in_use, 0);
    EXPECT_EQ(pin(0).mode, PinMode::Undefined);
    EXPECT_EQ(pin(0).caption, "D0");
    EXPECT_EQ(pin(1).caption, "D1");
    EXPECT_EQ(sim.serial.PortPaneOfSerial[0], 0);

    // Output to the hidden pane is refused, not lost silently.
    run("Serial.print(5);");
    EXPECT_THAT(errors(), ElementsAre("Port not opened! for 5"));

    // begin takes pane 0 again because NextFreePane is 0, while Serial1 keeps pane 1.
    run("Serial.begin(9600);");
    EXPECT_EQ(sim.serial.PortPaneOfSerial[0], 0);
    EXPECT_TRUE(pane(0).shown);
    EXPECT_EQ(pane(0).caption, "Serial at 9600");
    EXPECT_EQ(sim.serial.PortPaneOfSerial[1], 1);

    // Taken back, the pane is used again: the next port gets a pane of its own.
    EXPECT_TRUE(pane(0).PaneUsed);
    // Panes 0 and 1 are both used, so Serial2 is given pane 2.
    run("Serial2.begin(4800);");
    EXPECT_EQ(sim.serial.PortPaneOfSerial[2], 2);
    EXPECT_EQ(pane(0).caption, "Serial at 9600");
}

TEST_F(SerialObjectTest, ABaudRateIsEvaluatedAndAnUnknownNameIsReported)
{
    run("const long rate = 19200;");
    run("Serial.begin(rate);");
    EXPECT_EQ(sim.serial.SerialBaud, 19200);
    ASSERT_TRUE(host.errors.empty());
    // An unknown name in the baud argument is reported in an error that names it.
    run("Serial.begin(fast);");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_THAT(errors().front(), HasSubstr("unable to find fast"));
}

TEST_F(SerialObjectTest, AnOperatorAroundTheCallIsLeftToTheOperators)
{
    begin_serial();
    box(0) = "abc";
    // evaluate_argument sees the whole expression, so the comparison is done by the operators
    // after the call gives its value. read still removes a, and available then counts 2, so n is
    // 12.
    EXPECT_EQ(evaluate_argument(sim, "Serial.available() > 2"), 1);
    EXPECT_EQ(evaluate_argument(sim, "Serial.read() == 'a'"), 1);
    EXPECT_EQ(box(0), "bc");
    run("int n = Serial.available() + 10;");
    EXPECT_EQ(find_var(sim, "n"), 12);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SerialObjectTest, TheBareNameReadsWhetherThePortWasBegun)
{
    EXPECT_EQ(evaluate_argument(sim, "Serial"), 0);
    run("Serial.begin(9600);");
    EXPECT_EQ(evaluate_argument(sim, "Serial"), 1);
}

struct SoftwareSerialTest : SerialFixture {};

TEST_F(SoftwareSerialTest, DeclarationConfiguresBothPinsAndNamesSlotNine)
{
    // Declaring sets both pins to Output, records the name in slot 9 and counts the software port.
    run("SoftwareSerial mySerial(10, 11);");
    EXPECT_EQ(pin(10).mode, PinMode::Output);
    EXPECT_EQ(pin(11).mode, PinMode::Output);
    EXPECT_EQ(sim.library_objects.slot(9).name, "mySerial");
    EXPECT_EQ(sim.library_objects.slot(9).in_use, 1);
    EXPECT_EQ(sim.serial.SoftwareSerialCount, 1);

    run("SoftwareSerial gps = SoftwareSerial(4, 5);");
    EXPECT_EQ(sim.library_objects.slot(10).name, "gps");
    // A third declaration names slot 10 as well, replacing gps there, while the count reaches 3.
    run("SoftwareSerial third(6, 7);");
    EXPECT_EQ(sim.library_objects.slot(10).name, "third");
    EXPECT_EQ(sim.serial.SoftwareSerialCount, 3);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SoftwareSerialTest, FirstPortNeedsItsHeader)
{
    run("SoftwareSerial mySerial(10, 11);");
    // Without the header bit in IncludedLibraries, begin is refused, so the first software port's
    // entry, index 4, stays -1 and no pane is shown.
    run("mySerial.begin(4800);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - <SoftwareSerial.h> library must be include first!"));
    EXPECT_EQ(sim.serial.PortPaneOfSerial[4], -1);
    EXPECT_FALSE(pane(0).shown);
}

TEST_F(SoftwareSerialTest, WithTheHeaderBothPortsGetPanesUnderTheirNames)
{
    // With the header, mySerial takes pane 0 and other takes pane 1, each under its own name.
    // mySerial's end hides pane 0 and restores its plain caption, so NextFreePane stays 2.
    sim.includes.IncludedLibraries.set(kSoftwareSerialHeaderBit);
    run("SoftwareSerial mySerial(10, 11);");
    run("SoftwareSerial other(8, 9);");
    run("mySerial.begin(4800);");
    run("other.begin(19200);");
    run("other.println(3);");
    run("mySerial.end();");

    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(pane(0).caption, "Serial");
    EXPECT_FALSE(pane(0).shown);
    // Ending a software port only hides its pane.
    EXPECT_TRUE(pane(0).PaneUsed);
    EXPECT_EQ(sim.library_objects.slot(9).in_use, 1);
    EXPECT_EQ(pane(1).caption, "other at 19200");
    EXPECT_THAT(lines(1), ElementsAre("3", ""));
    EXPECT_EQ(sim.panes.NextFreePane, 2);
}

TEST_F(SoftwareSerialTest, ASixthPortFindsNoPane)
{
    select_board(sim, BoardKind::Mega);
    sim.includes.IncludedLibraries.set(kSoftwareSerialHeaderBit);
    run("SoftwareSerial one(10, 11);");
    run("SoftwareSerial two(12, 13);");
    // On the Mega, four hardware ports and one software port fill the five panes.
    for (const char* object : {"Serial", "Serial1", "Serial2", "Serial3", "one"}) run(std::string(object) + ".begin(9600);");
    ASSERT_TRUE(host.errors.empty());
    EXPECT_EQ(sim.panes.NextFreePane, 5);

    // The sixth begin finds no pane: it reports the limit and leaves two's entry at -1. A later
    // call on two asks for begin, and one's pane is left as it was.
    run("two.begin(9600);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - only allowed 5 open ports!"));
    EXPECT_EQ(sim.serial.PortPaneOfSerial[5], -1);
    host.errors.clear();
    run("two.print(1);");
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - please use Serial.begin to initiate the Serial port"));
    EXPECT_EQ(pane(4).caption, "one at 9600");
}

struct SerialOptionTest : SerialFixture {};

TEST_F(SerialOptionTest, InputOptionTakesEscapedCommasAndFillsSerialsBox)
{
    // The option turns each escaped comma into a plain comma and keeps other escapes as written.
    // While Serial is not begun, it only stores the text and fills no box.
    set_serial_input_option(sim, "1\\,2\\,3\\n");
    EXPECT_EQ(sim.serial.SerialIndata, "1,2,3\\n");
    EXPECT_FALSE(pane(0).shown);
    EXPECT_TRUE(box(0).empty());

    run("Serial.begin(9600);");
    EXPECT_EQ(box(0), "1,2,3\\n");
    // Once Serial is begun, setting the option writes the box directly.
    set_serial_input_option(sim, "go");
    EXPECT_EQ(box(0), "go");
}

}  // namespace
}  // namespace pinwright
