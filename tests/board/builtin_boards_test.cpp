/*
 * Checks the built-in boards. Selecting each kind must set the pin counts, interrupt pins, write
 * resolution, picture and number of definition lines listed in kBoards, with no messages. Further
 * tests cover captions and analog bindings after selection, sample Uno and LCD positions, the
 * Esplora's board area, a setup file replacing the built-in lines, and analog values surviving a
 * change of board.
 */
#include "board/board_selection.h"
#include "board/builtin_boards.h"
#include "board_fixture.h"

#include <vector>

namespace pinwright {
namespace {

// The line_count field is the number of built-in definition lines, and write_resolution_10 says
// whether selection sets 10-bit writes.
struct BoardCounts {
    BoardKind kind;
    int maxDigitalPin;
    int maxAnalogPin;
    int maxAllPins;
    std::vector<int> interrupt_pins;
    std::size_t line_count;
    bool write_resolution_10;
    const char* picture;
};

// The Due lists every pin from 0 to 30 as an interrupt pin, 31 in all.
std::vector<int> due_interrupt_pins()
{
    std::vector<int> pins;
    for (int pin = 0; pin <= 30; ++pin) pins.push_back(pin);
    return pins;
}

// Most totals are digital plus analog plus one (13 + 5 + 1 = 19, and 6 - 1 + 1 = 6 for the
// Esplora), but the Due gives 70 and the Papilio 47.
const std::vector<BoardCounts> kBoards = {
    {BoardKind::Uno, 13, 5, 19, {2, 3}, 30, true, "uno"},
    {BoardKind::Due, 53, 11, 70, due_interrupt_pins(), 80, false, "due"},
    {BoardKind::Mega, 53, 15, 69, {2, 3, 21, 20, 19, 18}, 80, false, "mega"},
    {BoardKind::Mega75, 53, 15, 69, {2, 3, 21, 20, 19, 18}, 80, true, "mega75"},
    {BoardKind::Nano, 13, 7, 21, {2, 3}, 32, false, "nano"},
    {BoardKind::LilyPad, 13, 5, 19, {2, 3}, 30, true, "lilypad"},
    {BoardKind::Leonardo, 13, 5, 19, {0, 1, 2, 3, 7}, 30, true, "leonardo"},
    {BoardKind::ShieldLcd, 13, 5, 19, {2, 3}, 31, false, "shield_lcd"},
    {BoardKind::ShieldLcd8, 13, 5, 19, {2, 3}, 31, false, "shield_lcd8"},
    {BoardKind::ShieldTerminal, 13, 5, 19, {2, 3}, 30, false, "shield_terminal"},
    {BoardKind::Esplora, 6, -1, 6, {0, 1, 2, 3, 7}, 17, false, "esplora"},
    {BoardKind::Papilio, 47, 0, 47, {2, 3}, 58, false, "papilio"},
    {BoardKind::Uno32, 13, 5, 19, {2, 3}, 30, true, "uno32"},
    {BoardKind::Yun, 13, 5, 19, {2, 3}, 30, true, "yun"},
};

using BuiltinBoardTest = BoardFixture;

TEST_F(BuiltinBoardTest, EveryBoardSetsItsCountsInterruptsAndPicture)
{
    ASSERT_EQ(builtin_boards().size(), kBoards.size());
    for (const BoardCounts& expected : kBoards) {
        SCOPED_TRACE(builtin_board(expected.kind)->caption);
        // Start from a board of another size each time, and from 8-bit writes.
        select_board(sim, expected.kind == BoardKind::Papilio ? BoardKind::Esplora : BoardKind::Papilio);
        sim.board.writeResolutionBits = 8;
        select_board(sim, expected.kind);

        EXPECT_EQ(builtin_board_lines(expected.kind).size(), expected.line_count);
        EXPECT_EQ(sim.board.kind, expected.kind);
        EXPECT_EQ(sim.board.maxDigitalPin, expected.maxDigitalPin);
        EXPECT_EQ(sim.board.maxAnalogPin, expected.maxAnalogPin);
        EXPECT_EQ(sim.board.maxAllPins, expected.maxAllPins);
        // The maxInterrupt value is the last index, one less than the number of pins.
        ASSERT_EQ(sim.board.maxInterrupt + 1, static_cast<int>(expected.interrupt_pins.size()));
        for (std::size_t i = 0; i < expected.interrupt_pins.size(); ++i)
            EXPECT_EQ(sim.board.interruptPins[i], expected.interrupt_pins[i]) << "interrupt " << i;
        EXPECT_EQ(sim.board.writeResolutionBits, expected.write_resolution_10 ? 10 : 8);
        EXPECT_EQ(sim.board.layout.picture.builtin, expected.picture);
        // Every board except the Yun sets entry_checked.
        EXPECT_EQ(sim.board.entry_checked, expected.kind != BoardKind::Yun);
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
        EXPECT_TRUE(host.errors.empty());
    }
}

TEST_F(BuiltinBoardTest, AfterSelectionTheDigitalLabelsShowAndNoIndicator)
{
    for (const BoardCounts& expected : kBoards) {
        SCOPED_TRACE(builtin_board(expected.kind)->caption);
        select_board(sim, expected.kind);
        // Each digital pin gets a shown caption D followed by its number and a hidden indicator.
        // Analog values show only up to maxAnalogPin, so none show on the Esplora.
        for (int pin = 0; pin <= expected.maxDigitalPin; ++pin) {
            EXPECT_TRUE(sim.pins.pins[pin].caption_shown) << pin;
            EXPECT_FALSE(sim.pins.pins[pin].indicator_shown) << pin;
            EXPECT_EQ(sim.pins.pins[pin].caption, "D" + std::to_string(pin));
        }
        for (int k = 0; k < kAnalogInputCount; ++k)
            EXPECT_EQ(sim.pins.analog[k].value_shown, k <= expected.maxAnalogPin) << "input " << k;
    }
}

TEST_F(BuiltinBoardTest, AnalogPinsUseTheAnalogElementsOnUnoMegaAndDueOnly)
{
    select_board(sim, BoardKind::Uno);
    // On the Uno analog input 0 is pin 14 and element 5 maps back to pin 19, while pin 13 has no
    // analog element (-1).
    EXPECT_EQ(sim.pins.analog_element[14], 0);
    EXPECT_EQ(sim.pins.element_pin[5], 19);
    EXPECT_EQ(sim.pins.analog_element[13], -1);

    select_board(sim, BoardKind::Mega);
    EXPECT_EQ(sim.pins.analog_element[54], 0);
    EXPECT_EQ(sim.pins.analog_element[69], 15);

    select_board(sim, BoardKind::Due);
    // The Due's analog inputs end at pin 65 (input 11), so pins 66 to 69 have none and element 12
    // has no pin.
    EXPECT_EQ(sim.pins.analog_element[65], 11);
    EXPECT_EQ(sim.pins.analog_element[66], -1);
    EXPECT_EQ(sim.pins.element_pin[12], -1);
    // The extra pins keep their own elements, placed in the analog column.
    EXPECT_EQ(sim.board.layout.indicator[66], sim.board.layout.analog_indicator[12]);

    select_board(sim, BoardKind::Papilio);
    // The Papilio binds no pin to an analog element.
    for (int pin = 0; pin < kPinCount; ++pin) EXPECT_EQ(sim.pins.analog_element[pin], -1) << pin;
}

TEST_F(BuiltinBoardTest, UnoLinesFollowTheReferenceRows)
{
    select_board(sim, BoardKind::Uno);
    const BoardLayout& layout = sim.board.layout;
    // Pins 0 to 7 step 17 apart ((490 - 371) / 7), and pins 7 and 8 are 26 apart.
    EXPECT_EQ(layout.indicator[0], (Point{367, 490}));
    EXPECT_EQ(layout.indicator[7], (Point{367, 371}));
    EXPECT_EQ(layout.indicator[8], (Point{367, 345}));
    EXPECT_EQ(layout.caption[9], (Point{340, 328}));
    EXPECT_EQ(layout.caption[13], (Point{331, 260}));
    EXPECT_EQ(layout.value[13], (Point{390, 260}));
    EXPECT_EQ(layout.caption_align[13], LabelAlign::Right);
    EXPECT_EQ(layout.analog_indicator[5], (Point{45, 491}));
    EXPECT_EQ(layout.analog_label[5], (Point{71, 491}));
    EXPECT_EQ(layout.analog_value[5], (Point{2, 491}));
    EXPECT_EQ(layout.value[19], (Point{2, 491}));
    EXPECT_EQ(layout.analog_label_align[0], LabelAlign::Left);
    EXPECT_EQ(layout.reset_switch.at, (Point{345, 105}));
    EXPECT_EQ(layout.usb.at, (Point{250, 32}));
    EXPECT_EQ(layout.picture.height, 506);
    EXPECT_TRUE(layout.picture.stretch);
}

TEST_F(BuiltinBoardTest, LcdShieldsEnableTheLcdAndOtherBoardsHideIt)
{
    // The lcd field is a reference into the layout, so after each selection it shows the new
    // board's values.
    select_board(sim, BoardKind::ShieldLcd);
    const LcdPlacement& lcd = sim.board.layout.lcd;
    EXPECT_TRUE(lcd.shown);
    EXPECT_EQ(lcd.at, (Point{126, 80}));
    EXPECT_EQ(lcd.width, 288);
    EXPECT_EQ(lcd.height, 63);
    EXPECT_EQ(lcd.pitch, 3);
    EXPECT_EQ(lcd.blit_colour, 65407u);
    EXPECT_EQ(lcd.off_colour, 12632256u);

    select_board(sim, BoardKind::ShieldLcd8);
    EXPECT_EQ(lcd.at, (Point{150, 90}));
    EXPECT_EQ(lcd.pitch, 4);

    select_board(sim, BoardKind::Uno);
    EXPECT_FALSE(lcd.shown);
}

TEST_F(BuiltinBoardTest, EsploraHasNoAnalogInputsAndWidensTheBoardArea)
{
    // A maxAnalogPin of -1 means no analog inputs. The area widens to 525 and returns to the Uno's
    // 432 on reselection.
    select_board(sim, BoardKind::Esplora);
    EXPECT_EQ(sim.board.maxAnalogPin, -1);
    EXPECT_EQ(sim.board.layout.area_width, 525);
    select_board(sim, BoardKind::Uno);
    EXPECT_EQ(sim.board.layout.area_width, 432);
}

TEST_F(BuiltinBoardTest, ASetupFileInTheDefinitionFolderReplacesTheBuiltInLines)
{
    select_board(sim, BoardKind::Uno);
    // The file uses CRLF line ends and gives the Mega only two interrupt pins.
    folder.write("Mega.txt", "maxPin(53,15,69)\r\nresetSw(11,22)\r\nexternalInterrupts(2,3)\r\n");
    // Lying in the working folder, the file changes nothing.
    ASSERT_EQ(sim.current_folder, folder.path().string());
    select_board(sim, BoardKind::Mega);
    EXPECT_EQ(sim.board.maxInterrupt, 5);
    EXPECT_NE(sim.board.layout.reset_switch.at, (Point{11, 22}));

    select_board(sim, BoardKind::Uno);
    sim.board.DefinitionFolder = folder.path().string();
    // With DefinitionFolder set, the file replaces the built-in lines: maxInterrupt becomes 1 and
    // the reset switch takes the file's (11, 22).
    select_board(sim, BoardKind::Mega);
    EXPECT_EQ(sim.board.kind, BoardKind::Mega);
    EXPECT_EQ(sim.board.maxDigitalPin, 53);
    EXPECT_EQ(sim.board.maxInterrupt, 1);
    EXPECT_EQ(sim.board.layout.reset_switch.at, (Point{11, 22}));
    // The file names no picture: the Uno's stays, as do the Uno's positions of pin 0.
    EXPECT_EQ(sim.board.layout.picture.builtin, "uno");
    EXPECT_EQ(sim.board.layout.indicator[0], (Point{367, 490}));
    // The Mega binds its analog pins before reading the file.
    EXPECT_EQ(sim.pins.analog_element[54], 0);
}

TEST_F(BuiltinBoardTest, ChangingTheBoardKeepsTheAnalogValues)
{
    // The analogInputValue table is not reset when a board is selected.
    sim.pins.analogInputValue[3] = 700;
    select_board(sim, BoardKind::Mega);
    EXPECT_EQ(sim.pins.analogInputValue[3], 700);
}

}  // namespace
}  // namespace pinwright
