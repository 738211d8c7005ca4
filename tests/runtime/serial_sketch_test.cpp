// Serial objects inside running sketches: output across function calls, the
// input event entered between statements, and the reset of the ports.

#include "board/port_panes.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "runtime/serial_objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture with one headless host and a simulator built on it; the host gathers the errors that the
// helpers below check.
struct SerialSketchTest : ::testing::Test {
    HeadlessHost host;
    // sim takes host in its constructor, so host must be declared first: members are built in
    // declaration order.
    Simulator sim{host};

    void load(const std::vector<std::string>& lines)
    {
        // The sketch goes into tab 1 and reset_all runs on the new text, so settings made before
        // load, such as SerialIndata, are in force during that reset.
        sim.lines.tabs[1].lines = lines;
        reset_all(sim);
    }
    void steps(int count)
    {
        // Stops early once an error is reported, so later expectations see the state at the first
        // failure and not steps taken past it.
        for (int n = 0; n < count && host.errors.empty(); ++n) step_once(sim);
    }
    std::int64_t value(const std::string& name) { return find_var(sim, name); }
    // Panes are indexed from 0; pane(0) is the pane these tests read Serial output and input from.
    PortPane& pane(int k) { return sim.panes.pane[static_cast<std::size_t>(k)]; }
    std::string first_error() const { return host.errors.empty() ? std::string() : host.errors.front().message; }
};

// twice(21) is stepped through as its own call; the expected "42", "done" shows its print comes
// out once, after the return, and before the next statement's text.
TEST_F(SerialSketchTest, PrintOfAFunctionValueAppearsOnceWhenTheFunctionReturns)
{
    load({
        "int twice(int v) {",
        "  return v * 2;",
        "}",
        "void setup() {",
        "  Serial.begin(9600);",
        "  Serial.println(twice(21));",
        "  Serial.print(\"done\");",
        "}",
        "void loop() {",
        "}",
    });
    steps(12);
    EXPECT_EQ(first_error(), "");
    EXPECT_THAT(pane(0).lines, ElementsAre("42", "done"));
}

// Shared sketch: loop() counts its passes in a, serialEvent counts its entries in events and keeps
// the last byte read in last.
const std::vector<std::string> kEventSketch = {
    "int a = 0;",
    "int b = 0;",
    "int events = 0;",
    "char last = 0;",
    "void setup() {",
    "  Serial.begin(9600);",
    "  a = 1;",
    "  b = 2;",
    "}",
    "void loop() {",
    "  a = a + 1;",
    "}",
    "void serialEvent() {",
    "  events = events + 1;",
    "  last = Serial.read();",
    "}",
};

TEST_F(SerialSketchTest, SerialEventRunsOnceAfterEachPassOfLoopWhileInputWaits)
{
    // Input set before load is what Serial.begin later places in the box.
    sim.serial.SerialIndata = "xy";
    load(kEventSketch);
    steps(1);  // Serial.begin: the input box now holds "xy"
    ASSERT_EQ(pane(0).input, "xy");
    // Not during setup(), nor before the first pass of loop() has ended.
    while (value("a") < 2 && host.errors.empty()) step_once(sim);
    EXPECT_EQ(value("b"), 2);
    EXPECT_EQ(value("events"), 0);
    // Kept so that entering the event can be seen as exactly one block level deeper.
    const int level = sim.blocks.BlockLevel;

    steps(1);  // loop()'s closing brace
    steps(1);  // the event is entered before the next pass
    // a is still 2, so the event is entered after the first pass of loop() and before the second.
    EXPECT_EQ(sim.blocks.BlockLevel, level + 1);
    EXPECT_EQ(value("a"), 2);
    steps(3);
    EXPECT_EQ(value("events"), 1);
    // Three steps run the event's two statements, and the first byte of "xy" is read.
    EXPECT_EQ(value("last"), 'x');

    // The second byte brings a second entry; once the box is empty no further entry happens while
    // loop() keeps raising a.
    steps(40);
    EXPECT_EQ(first_error(), "");
    EXPECT_EQ(value("events"), 2);
    EXPECT_EQ(value("last"), 'y');
    EXPECT_TRUE(pane(0).input.empty());
    EXPECT_GT(value("a"), 4);

    // Typing into the box enters the event again.
    pane(0).input = "z";
    // Text written straight into the box counts as waiting input on the next pass of loop().
    steps(10);
    EXPECT_EQ(value("events"), 3);
    EXPECT_EQ(value("last"), 'z');
}

// serialEvent returns int here, so its early return carries a value.
TEST_F(SerialSketchTest, AnEventLeftByReturnStillLetsTheInterruptedLineRun)
{
    sim.serial.SerialIndata = "x";
    load({
        "int a = 0;",
        "int b = 0;",
        "int events = 0;",
        "void setup() {",
        "  Serial.begin(9600);",
        "  a = 1;",
        "  b = 2;",
        "}",
        "void loop() {",
        "}",
        "int serialEvent() {",
        "  char c = Serial.read();",
        "  if (c == 'x') return 5;",  // a value returned: the caller's line must not take it
        "  events = events + 1;",
        "}",
    });
    steps(40);
    EXPECT_EQ(first_error(), "");
    // The byte read is 'x', so the return skips the increment and events stays 0.
    EXPECT_EQ(value("events"), 0);
    EXPECT_EQ(value("a"), 1);
    // a and b keep their setup() values 1 and 2: the returned 5 did not land in any interrupted
    // statement.
    EXPECT_EQ(value("b"), 2);
    // The only byte was read, so the box ends empty.
    EXPECT_TRUE(pane(0).input.empty());
}

TEST_F(SerialSketchTest, ARequestHandlerEmptiesTheBoxAndRunsOnce)
{
    load({
        "int requests = 0;",
        "void setup() {",
        "  Serial.begin(9600);",
        "}",
        "void loop() {",
        "}",
        "void requestData() {",
        "  requests = requests + 1;",
        "}",
    });
    // One step runs Serial.begin, which empties the box before the test writes to it.
    steps(1);
    sim.input_event.EventName = "requestData";
    sim.input_event.Kind = InputEventKind::WireRequest;
    // For the WireRequest kind any text in the box triggers the handler; one space is enough, and
    // the box is emptied on entry even though requestData reads nothing.
    pane(0).input = " ";
    steps(1);
    EXPECT_TRUE(pane(0).input.empty());
    // EventBusy is 1 while the handler runs and returns to 0 once it has left.
    EXPECT_EQ(sim.input_event.EventBusy, 1);
    steps(10);
    EXPECT_EQ(first_error(), "");
    EXPECT_EQ(value("requests"), 1);
    EXPECT_EQ(sim.input_event.EventBusy, 0);
}

TEST_F(SerialSketchTest, NoEventWithoutTheRoutineOrWithoutInput)
{
    sim.serial.SerialIndata = kDefaultSerialIndata;  // input waits from begin on
    load({
        "int a = 0;",
        "void setup() {",
        "  Serial.begin(9600);",
        "}",
        "void loop() {",
        "  a = a + 1;",
        "}",
    });
    steps(10);
    EXPECT_EQ(first_error(), "");
    // With no serialEvent in the sketch the default text stays unread in the box and EventBusy
    // stays 0.
    EXPECT_EQ(pane(0).input, "Serial1 Input data 12,34,56\\n");
    EXPECT_EQ(sim.input_event.EventBusy, 0);

    sim.serial.SerialIndata.clear();
    load(kEventSketch);
    // SerialIndata is empty, so once Serial.begin clears this text nothing waits and serialEvent
    // is never entered while loop() runs on.
    pane(0).input = "waiting";  // the box keeps its text, but Serial.begin empties it
    steps(40);
    EXPECT_EQ(first_error(), "");
    EXPECT_GT(value("a"), 3);
    EXPECT_EQ(value("events"), 0);
}

TEST_F(SerialSketchTest, AnEventStaysBusyWhileFunctionsItCallsReturn)
{
    // receiveEvent calls helper twice; the returns from helper must not end the event, so it is
    // entered once and stays busy until its own end.
    load({
        "int entered = 0;",
        "int helped = 0;",
        "void setup() {",
        "  Serial.begin(9600);",
        "}",
        "void loop() {",
        "}",
        "void helper() {",
        "  helped++;",
        "}",
        "void receiveEvent() {",
        "  entered++;",
        "  helper();",
        "  helper();",
        "  Serial.read();",
        "}",
    });
    steps(1);
    // Only the routine's name is set here; the kind keeps the value left by load.
    sim.input_event.EventName = "receiveEvent";
    pane(0).input = "x";
    // The byte is read at the end of the event, so no second entry follows.
    steps(30);
    EXPECT_EQ(first_error(), "");
    EXPECT_EQ(value("entered"), 1);
    EXPECT_EQ(value("helped"), 2);
    EXPECT_EQ(sim.input_event.EventBusy, 0);
}

TEST_F(SerialSketchTest, ResetForgetsThePortsAndWatchesTheFirstPaneAgain)
{
    sim.includes.IncludedLibraries.set(0x40);
    load({
        "SoftwareSerial link(10, 11);",
        "void setup() {",
        "  Serial.begin(9600);",
        "  link.begin(4800);",
        "  link.print(1);",
        "}",
        "void loop() {",
        "}",
    });
    EXPECT_EQ(sim.serial.SoftwareSerialCount, 1);
    steps(6);
    EXPECT_EQ(first_error(), "");
    // After link.print, serial member 4 is tied to pane 1, the second pane.
    ASSERT_EQ(sim.serial.PortPaneOfSerial[4], 1);
    sim.input_event.EventName = "receiveEvent";
    // Event fields get non-default values so the reset can be seen clearing them.
    sim.input_event.EventPane = sim.input_event.EventInput = 3;

    // soft_reset unties every serial member, hides, frees and empties every pane, renames each
    // PortN from 1, and clears the event's name, pane and input.
    soft_reset(sim);
    for (int member = 0; member < kSerialMembers; ++member)
        EXPECT_EQ(sim.serial.PortPaneOfSerial[static_cast<std::size_t>(member)], -1);
    EXPECT_EQ(sim.panes.NextFreePane, 0);
    for (int k = 0; k < kPortPanes; ++k) {
        EXPECT_FALSE(pane(k).shown);
        EXPECT_FALSE(pane(k).PaneUsed);
        EXPECT_THAT(pane(k).lines, IsEmpty());
        EXPECT_EQ(pane(k).caption, "Port" + std::to_string(k + 1));
    }
    EXPECT_EQ(sim.input_event.EventName, "");
    EXPECT_EQ(sim.input_event.EventPane, 0);
    EXPECT_EQ(sim.input_event.EventInput, 0);
    // The scan declared the software port again.
    EXPECT_EQ(sim.serial.SoftwareSerialCount, 1);
    EXPECT_EQ(sim.library_objects.slot(9).name, "link");
}

}  // namespace
}  // namespace pinwright
