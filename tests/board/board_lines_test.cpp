/*
 * Drives the board definition parser on an Uno-selected simulator and checks which layout
 * positions, pin counts and interrupt pins each command changes. strip_board_comments is also
 * tested on its own for trimming, tab expansion and the block-comment flag it carries from line to
 * line. A malformed line must give exactly one bad-syntax message and leave the checked layout and
 * counts as they were, but a line that fails part way keeps what it stored before the bad
 * argument.
 */
#include "board/board_definition.h"
#include "board/board_selection.h"
#include "board_fixture.h"

#include <string>
#include <vector>

namespace pinwright {
namespace {

struct BoardLineTest : BoardFixture {
    BoardLineTest() { select_board(sim, BoardKind::Uno); }
    BoardLayout& layout() { return sim.board.layout; }
};

TEST_F(BoardLineTest, DigitalPinLinePlacesTheThreeElementsAndAligns)
{
    // The six numbers are the indicator, caption and value positions in pairs, and the trailing
    // letter sets the caption alignment.
    apply_board_line(sim, "digitalPin5(10,20,30,40,50,60,C)");
    EXPECT_EQ(layout().indicator[5], (Point{10, 20}));
    EXPECT_EQ(layout().caption[5], (Point{30, 40}));
    EXPECT_EQ(layout().value[5], (Point{50, 60}));
    EXPECT_EQ(layout().caption_align[5], LabelAlign::Centre);

    // No letter, or one that is not L, R or C, leaves the alignment.
    apply_board_line(sim, "digitalPin5(1,2,3,4,5,6)");
    EXPECT_EQ(layout().caption_align[5], LabelAlign::Centre);
    apply_board_line(sim, "digitalPin5(1,2,3,4,5,6,X)");
    EXPECT_EQ(layout().caption_align[5], LabelAlign::Centre);
    apply_board_line(sim, "digitalPin5(1,2,3,4,5,6,L)");
    EXPECT_EQ(layout().caption_align[5], LabelAlign::Left);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardLineTest, DigitalPinOfAnAnalogPinMovesItsAnalogElements)
{
    // On the Uno pin 14 is analog input 0, so its indicator, label and alignment go to the analog
    // elements, while the value position stays the digital value[14].
    apply_board_line(sim, "digitalPin14(10,20,30,40,50,60,R)");
    EXPECT_EQ(layout().analog_indicator[0], (Point{10, 20}));
    EXPECT_EQ(layout().analog_label[0], (Point{30, 40}));
    EXPECT_EQ(layout().analog_label_align[0], LabelAlign::Right);
    EXPECT_EQ(layout().value[14], (Point{50, 60}));
}

TEST_F(BoardLineTest, AnalogPinLineUsesTheDigitalCountInForce)
{
    // The pin is the analog index plus the digital count in force: the Uno's 14 digital pins put
    // analog 2 at pin 16, whose value position moves too.
    apply_board_line(sim, "analogPin2(10,20,30,40,50,60,R)");
    EXPECT_EQ(layout().analog_indicator[2], (Point{10, 20}));  // pin 16's indicator
    EXPECT_EQ(layout().analog_label[2], (Point{30, 40}));
    EXPECT_EQ(layout().analog_value[2], (Point{50, 60}));
    EXPECT_EQ(layout().value[16], (Point{50, 60}));
    EXPECT_EQ(layout().analog_label_align[2], LabelAlign::Right);

    // With 48 digital pins analog input 0 is pin 48, which has digital elements.
    apply_board_line(sim, "maxPin(47,0,47)");
    sim.pins.bind(0, 0);
    apply_board_line(sim, "analogPin0(1,2,3,4,5,6)");
    EXPECT_EQ(layout().indicator[48], (Point{1, 2}));
    EXPECT_EQ(layout().analog_label[0], (Point{3, 4}));
    EXPECT_EQ(layout().value[48], (Point{5, 6}));
}

TEST_F(BoardLineTest, MaxPinWithTwoArgumentsCountsAllPins)
{
    // Without a third argument the total is digital plus analog plus one: 13 + 5 + 1 = 19.
    apply_board_line(sim, "maxPin(13,5)");
    EXPECT_EQ(sim.board.maxAllPins, 19);
    apply_board_line(sim, "maxPin(53,11,70)");
    EXPECT_EQ(sim.board.maxDigitalPin, 53);
    EXPECT_EQ(sim.board.maxAnalogPin, 11);
    EXPECT_EQ(sim.board.maxAllPins, 70);
    // Labels of 0..53 show, and from the last analog pin (65) up to 69.
    EXPECT_TRUE(sim.pins.pins[53].caption_shown);
    EXPECT_FALSE(sim.pins.pins[54].caption_shown);
    EXPECT_FALSE(sim.pins.pins[64].caption_shown);
    for (int pin = 65; pin <= 69; ++pin) EXPECT_TRUE(sim.pins.pins[pin].caption_shown) << pin;
    EXPECT_TRUE(sim.pins.analog[11].value_shown);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardLineTest, MaxPinBeyondTheDisplayNamesTheFirstMissingPin)
{
    // The display ends at pin 69, so the digital range reports 70 first. The range from the last
    // analog pin, 75 + 1 + 2 = 78, reports 78.
    apply_board_line(sim, "maxPin(75,2,80)");
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], "Missing digital pin at 70");
    EXPECT_EQ(host.messages[1], "Missing digital pin at 78");
    EXPECT_TRUE(sim.pins.pins[69].caption_shown);
    // The rest of the action still ran.
    EXPECT_TRUE(sim.pins.analog[2].value_shown);
    EXPECT_EQ(sim.board.maxAllPins, 80);

    host.messages.clear();
    // Analog input 16 is the first missing one, and inputs 0..15 are still shown.
    apply_board_line(sim, "maxPin(13,20)");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Missing analog pin at 16");
    EXPECT_TRUE(sim.pins.analog[15].value_shown);
}

TEST_F(BoardLineTest, ExternalInterruptsSetsPinsAndCount)
{
    apply_board_line(sim, "externalInterrupts(2,3)");
    EXPECT_EQ(sim.board.maxInterrupt, 1);
    EXPECT_EQ(sim.board.interruptPins[0], 2);
    EXPECT_EQ(sim.board.interruptPins[1], 3);

    // The pins are expressions.
    apply_board_line(sim, "externalInterrupts(1+1, 3*7, 20)");
    EXPECT_EQ(sim.board.maxInterrupt, 2);
    EXPECT_EQ(sim.board.interruptPins[1], 21);

    apply_board_line(sim, "externalInterrupts()");
    EXPECT_EQ(sim.board.maxInterrupt, -1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardLineTest, PictureKeepsHeightAndStretchWhenNotGiven)
{
    layout().picture.height = 123;
    layout().picture.stretch = false;
    layout().picture.width = 999;
    // The picture name is stored lowercase. The width becomes 350 while the omitted height and
    // stretch keep their earlier values.
    apply_board_line(sim, "Picture(Shield_LCD)");
    EXPECT_EQ(layout().picture.builtin, "shield_lcd");
    EXPECT_EQ(layout().picture.width, 350);
    EXPECT_EQ(layout().picture.height, 123);
    EXPECT_FALSE(layout().picture.stretch);

    // A width of 300+300 = 600 and a given height turn stretch on, and the board area takes the
    // picture width.
    apply_board_line(sim, "Picture(Papilio,300+300,600)");
    EXPECT_EQ(layout().picture.width, 600);
    EXPECT_EQ(layout().picture.height, 600);
    EXPECT_TRUE(layout().picture.stretch);
    EXPECT_EQ(layout().area_width, 600);
}

TEST_F(BoardLineTest, PictureLeavesACollapsedBoardAreaCollapsed)
{
    layout().area_width = 0;
    apply_board_line(sim, "Picture(Papilio,600,600)");
    EXPECT_EQ(layout().area_width, 0);
}

TEST_F(BoardLineTest, ImagesMoveWithTheirCompanions)
{
    apply_board_line(sim, "resetSw(1,2)");
    EXPECT_EQ(layout().finger.at, (Point{1, 2}));
    apply_board_line(sim, "crystal(3,4)");
    EXPECT_EQ(layout().step_image.at, (Point{3, 4}));
    apply_board_line(sim, "usb(250,32)");
    // The plug goes 14 right and 12 up of the point, giving (264, 20), and the cable 39 up at the
    // same x, giving (250, -7).
    EXPECT_EQ(layout().usb_plug.at, (Point{264, 20}));
    EXPECT_EQ(layout().usb_cable.at, (Point{250, -7}));
    apply_board_line(sim, "onLed(-100,-100)");
    EXPECT_EQ(layout().on_led.at, (Point{-100, -100}));
}

TEST_F(BoardLineTest, CommentsTabsAndUnknownCommandsAreSkipped)
{
    apply_board_line(sim, "\tonLed(5,6) // power led x,y");
    EXPECT_EQ(layout().on_led.at, (Point{5, 6}));
    apply_board_line(sim, "/* old */ txLed(7,8)");
    EXPECT_EQ(layout().tx_led.at, (Point{7, 8}));
    apply_board_line(sim, "// rxLed(1,1)");
    apply_board_line(sim, "");
    // LCD_Enabled and unknown commands are ignored without a message, so rxLed keeps its Uno
    // position (260, 256).
    apply_board_line(sim, "LCD_Enabled(1,2,3,4,5,6,7,8,9)");
    apply_board_line(sim, "somethingElse(1,2)");
    EXPECT_EQ(layout().rx_led.at, (Point{260, 256}));
    EXPECT_FALSE(layout().lcd.shown);
    EXPECT_TRUE(host.messages.empty());

    // A block comment spans the lines of a definition.
    apply_board_definition(sim, {"/* start", "rxLed(1,1)", "end */ rxLed(2,2)"});
    EXPECT_EQ(layout().rx_led.at, (Point{2, 2}));
}

TEST(BoardComments, LinesComeOutWithoutCommentsAndTheBlockStateCarries)
{
    const struct {
        const char* line;
        bool in_block_before;
        const char* kept;
        bool in_block_after;
    } cases[] = {
        {"  txLed(1,2)  ", false, "txLed(1,2)", false},
        {"txLed(1,2) // note", false, "txLed(1,2)", false},
        {"label(\"a//b\") ", false, "label(\"a//b\")", false},
        {"rxLed(1,1) /* start", false, "rxLed(1,1)", true},
        {"inside", true, "", true},
        {"end */ rxLed(2,2)", true, "rxLed(2,2)", false},
        {"a /* b */ c", false, "a   c", false},
        {"x */ y /* z", true, "y", true},
        {"x */ y /* z */", true, "y", false},
        {"\ta\t// c", false, "a", false},
        {"a\tb", false, "a    b", false},
        {"// whole */", true, "", false},
        {"x // y */ z", true, "z", false},
    };
    for (const auto& c : cases) {
        bool in_block = c.in_block_before;
        EXPECT_EQ(strip_board_comments(c.line, in_block), c.kept) << c.line;
        EXPECT_EQ(in_block, c.in_block_after) << c.line;
    }
}

TEST_F(BoardLineTest, BoardCommentsDoNotTouchTheSketchCommentState)
{
    sim.InBlockComment = false;
    apply_board_definition(sim, {"/* never closed"});
    EXPECT_FALSE(sim.InBlockComment);
}

struct MalformedLine {
    const char* line;
    const char* shown;  // the line as the message gives it
};

// Pin numbers past the display or below zero, analog 16, non-integers, a leading plus, missing
// arguments, overflowing or negative counts, empty interrupts and bad LCD arguments all count as
// bad syntax.
const std::vector<MalformedLine> kMalformed = {
    {"digitalPinX(1,2,3,4,5,6,L)", "digitalPinX(1,2,3,4,5,6,L)"},
    {"digitalPin(1,2,3,4,5,6,L)", "digitalPin(1,2,3,4,5,6,L)"},
    {"digitalPin70(1,2,3,4,5,6,L)", "digitalPin70(1,2,3,4,5,6,L)"},
    {"digitalPin-1(1,2,3,4,5,6,L)", "digitalPin-1(1,2,3,4,5,6,L)"},
    {"digitalPin4(1)", "digitalPin4(1)"},
    {"analogPin16(1,2,3,4,5,6,L)", "analogPin16(1,2,3,4,5,6,L)"},
    {"analogPinA(1,2,3,4,5,6,L)", "analogPinA(1,2,3,4,5,6,L)"},
    {"resetSw(1)", "resetSw(1)"},
    {"onLed(x,2) // power led", "onLed(x,2)"},
    {"\ttxLed(1,\t2y)", "txLed(1,    2y)"},
    {"rxLed(1.5,2)", "rxLed(1.5,2)"},
    {"d13Led(+1,2)", "d13Led(+1,2)"},
    {"crystal()", "crystal()"},
    {"usb", "usb"},
    {"maxPin(13)", "maxPin(13)"},
    {"maxPin(a,5,19)", "maxPin(a,5,19)"},
    {"maxPin(13,5,z)", "maxPin(13,5,z)"},
    {"maxPin(99999999999,5)", "maxPin(99999999999,5)"},
    {"maxPin(2147483647,1)", "maxPin(2147483647,1)"},
    {"maxPin(-1,5)", "maxPin(-1,5)"},
    {"maxPin(13,-2)", "maxPin(13,-2)"},
    {"maxPin(13,5,-1)", "maxPin(13,5,-1)"},
    {"externalInterrupts(,3)", "externalInterrupts(,3)"},
    {"SimulateLCD(1,2,3)", "SimulateLCD(1,2,3)"},
    {"SimulateLCD(1,2,3,4,5,6,7,8,red)", "SimulateLCD(1,2,3,4,5,6,7,8,red)"},
};

TEST_F(BoardLineTest, EveryMalformedLineShowsBadSyntaxAndChangesNothing)
{
    for (const MalformedLine& bad : kMalformed) {
        SCOPED_TRACE(bad.line);
        // Reselecting for each case keeps one bad line from leaking into the next.
        select_board(sim, BoardKind::Uno);
        host.messages.clear();
        const BoardLayout before = layout();
        const int digital = sim.board.maxDigitalPin;
        const int all = sim.board.maxAllPins;
        const int interrupts = sim.board.maxInterrupt;

        apply_board_line(sim, bad.line);

        ASSERT_EQ(host.messages.size(), 1u);
        // Bad syntax goes to messages only, never to the host's error list.
        EXPECT_EQ(host.messages[0], std::string("Sketch Error - bad syntax for ") + bad.shown);
        EXPECT_TRUE(host.errors.empty());
        EXPECT_EQ(layout().indicator, before.indicator);
        EXPECT_EQ(layout().caption, before.caption);
        EXPECT_EQ(layout().analog_indicator, before.analog_indicator);
        EXPECT_EQ(layout().reset_switch.at, before.reset_switch.at);
        EXPECT_EQ(layout().on_led.at, before.on_led.at);
        EXPECT_EQ(layout().tx_led.at, before.tx_led.at);
        EXPECT_EQ(layout().rx_led.at, before.rx_led.at);
        EXPECT_EQ(layout().d13_led.at, before.d13_led.at);
        EXPECT_EQ(layout().crystal.at, before.crystal.at);
        EXPECT_EQ(layout().usb.at, before.usb.at);
        EXPECT_EQ(layout().lcd.shown, before.lcd.shown);
        EXPECT_EQ(sim.board.maxDigitalPin, digital);
        EXPECT_EQ(sim.board.maxAllPins, all);
        EXPECT_EQ(sim.board.maxInterrupt, interrupts);
    }
}

TEST_F(BoardLineTest, AFailedLineKeepsWhatItDidBeforeTheBadNumber)
{
    // The indicator pair was stored before x failed, so it moves, while the caption and its
    // alignment keep their Uno values.
    apply_board_line(sim, "digitalPin3(1,2,x,4,5,6,L)");
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(layout().indicator[3], (Point{1, 2}));
    EXPECT_EQ(layout().caption[3], (Point{340, 439}));
    EXPECT_EQ(layout().caption_align[3], LabelAlign::Right);

    host.messages.clear();
    // This sets two pins and maxInterrupt 1.
    apply_board_line(sim, "externalInterrupts(7,8,)");  // the empty last one is dropped
    EXPECT_TRUE(host.messages.empty());
    // The empty middle argument fails after 9 is written to slot 0, and the count stays at 1 from
    // the line before.
    apply_board_line(sim, "externalInterrupts(9,,5)");
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(sim.board.interruptPins[0], 9);
    EXPECT_EQ(sim.board.maxInterrupt, 1);
}

TEST_F(BoardLineTest, MoreInterruptsThanTheTableHoldsIsBadSyntax)
{
    std::string line = "externalInterrupts(";
    // This builds kMaxInterruptPins + 1 arguments, one more than the table holds, and the count
    // stays at the Uno's 1.
    for (int i = 0; i <= kMaxInterruptPins; ++i) line += (i ? ",1" : "1");
    apply_board_line(sim, line + ")");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(sim.board.maxInterrupt, 1);
}

}  // namespace
}  // namespace pinwright
