/*
 * Checks the board definition text files. Every built-in board must survive a write and a read,
 * and the Uno's lines are matched byte for byte. It also covers the CRLF line endings and the
 * picture and interrupt lines. Messages and errors must name the file and line, a missing or
 * unwritable file must report itself, and the names offered for saved settings are pinned down.
 */
#include "board/board_files.h"
#include "board/board_selection.h"
#include "board/builtin_boards.h"
#include "board_fixture.h"

#include <string>
#include <vector>

namespace pinwright {
namespace {

using BoardFileTest = BoardFixture;

// What a definition file restores: counts, interrupts and every written position.
void expect_same_layout(const Simulator& expected_sim, const Simulator& sim)
{
    const BoardState& e = expected_sim.board;
    const BoardState& a = sim.board;
    EXPECT_EQ(a.maxDigitalPin, e.maxDigitalPin);
    EXPECT_EQ(a.maxAnalogPin, e.maxAnalogPin);
    EXPECT_EQ(a.maxAllPins, e.maxAllPins);
    // An assert here stops the helper before the loop reads interrupt pins against a different
    // count.
    ASSERT_EQ(a.maxInterrupt, e.maxInterrupt);
    for (int i = 0; i <= e.maxInterrupt; ++i) EXPECT_EQ(a.interruptPins[i], e.interruptPins[i]);
    // Pointers to members walk each placed image of the layout, comparing only its position.
    for (auto image : {&BoardLayout::reset_switch, &BoardLayout::finger, &BoardLayout::on_led,
                       &BoardLayout::tx_led, &BoardLayout::rx_led, &BoardLayout::d13_led,
                       &BoardLayout::crystal, &BoardLayout::step_image, &BoardLayout::usb,
                       &BoardLayout::usb_plug, &BoardLayout::usb_cable})
        EXPECT_EQ((a.layout.*image).at, (e.layout.*image).at);
    for (int pin = 0; pin <= e.maxDigitalPin; ++pin) {
        EXPECT_EQ(pin_indicator_point(a.layout, sim.pins, pin), pin_indicator_point(e.layout, expected_sim.pins, pin)) << pin;
        EXPECT_EQ(pin_caption_point(a.layout, sim.pins, pin), pin_caption_point(e.layout, expected_sim.pins, pin)) << pin;
        EXPECT_EQ(pin_caption_align(a.layout, sim.pins, pin), pin_caption_align(e.layout, expected_sim.pins, pin)) << pin;
        EXPECT_EQ(a.layout.value[pin], e.layout.value[pin]) << pin;
    }
    for (int k = 0; k <= e.maxAnalogPin; ++k) {
        // Analog inputs are numbered after the digital pins. On the Uno, with maxDigitalPin 13,
        // analog input 0 is pin 14.
        const int pin = e.maxDigitalPin + 1 + k;
        EXPECT_EQ(pin_indicator_point(a.layout, sim.pins, pin), pin_indicator_point(e.layout, expected_sim.pins, pin)) << k;
        EXPECT_EQ(a.layout.analog_label[k], e.layout.analog_label[k]) << k;
        EXPECT_EQ(a.layout.analog_label_align[k], e.layout.analog_label_align[k]) << k;
        EXPECT_EQ(a.layout.analog_value[k], e.layout.analog_value[k]) << k;
        EXPECT_EQ(a.layout.value[pin], e.layout.value[pin]) << k;
    }
}

TEST_F(BoardFileTest, EveryBuiltInBoardSurvivesWritingAndReading)
{
    for (const BuiltinBoard& board : builtin_boards()) {
        SCOPED_TRACE(board.caption);
        // A separate host and simulator write the file, so any message in `host` can only come
        // from loading it.
        HeadlessHost original_host;
        Simulator original(original_host);
        // Sharing the folder makes the relative path resolve to the same file for both simulators.
        original.current_folder = sim.current_folder;
        select_board(original, board.kind);
        const std::string path = "saved.txt";
        ASSERT_TRUE(write_board_definition(original, path));

        // Same board binding, scrambled layout and counts; then the file.
        select_board(sim, board.kind);
        // The layout and counts are wiped so that the equality below proves the file restored
        // them.
        sim.board.layout = BoardLayout{};
        sim.board.maxDigitalPin = 0;
        sim.board.maxAnalogPin = 0;
        sim.board.maxAllPins = 0;
        sim.board.maxInterrupt = 0;
        load_setup_file(sim, path);
        // The streamed text is only built when the check fails, so front() is read only when
        // messages exist.
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
        expect_same_layout(original, sim);
        // Only boards with a picture line restore a built-in picture name.
        if (!board.picture_line.empty()) {
            EXPECT_EQ(sim.board.layout.picture.builtin, original.board.layout.picture.builtin);
        }
    }
}

TEST_F(BoardFileTest, TheUnoIsWrittenLineByLine)
{
    select_board(sim, BoardKind::Uno);
    const BoardDefinition lines = current_board_definition(sim);
    // There are 31 lines: the header at 0, the 11 expected lines at 1..11, digitalPin0..13 at
    // 11..24 and analogPin0..5 at 25..30. The inconsistent spacing before "//" is part of the
    // expected text.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_TRUE(lines[0].starts_with("// Saved by Pinwright V")) << lines[0];
    const std::vector<std::string> expected = {
        "Picture(Uno,350,506) // pix,width,height",
        "resetSw(345,105) // Reset Switch x,y",
        "onLed(273,454) // power led x,y",
        "txLed(276,256)// transmit led x,y",
        "rxLed(260,256)// receive led x,y",
        "d13Led(309,256)// d13 led x,y",
        "crystal(192,160)// crystal x,y",
        "usb(250,32) // usb x,y",
        "maxPin(13,5,19)// maxDigitalPin,maxAnalogPin,maxAllPins",
        "externalInterrupts(2,3) // External Interrupts int0pin int1pin ...",
        "digitalPin0(367,490,340,490,390,490,R) // pin x,y pin label x,y analogValue x,y",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i]);
    EXPECT_EQ(lines[24], "digitalPin13(367,260,331,260,390,260,R) // pin x,y pin label x,y analogValue x,y");
    EXPECT_EQ(lines[25], "analogPin0(45,406,71,406,2,406,L) // analog label x,y pin x,y analogValue x,y");
}

TEST_F(BoardFileTest, FilesEndLinesWithCarriageReturnAndLineFeed)
{
    select_board(sim, BoardKind::Esplora);
    // The ".txt" is appended to the bare name "Esplora1".
    save_hardware_settings(sim, "Esplora1");
    const std::string text = folder.read("Esplora1.txt");
    // The search needs CRLF on both sides, so the line must be neither the first nor the last. The
    // Esplora's maxAnalogPin of -1 means no analog inputs.
    EXPECT_NE(text.find("\r\nmaxPin(6,-1,6)// maxDigitalPin,maxAnalogPin,maxAllPins\r\n"), std::string::npos);
    // No analog inputs: no analogPin line.
    EXPECT_EQ(text.find("analogPin"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n"));
}

TEST_F(BoardFileTest, PictureLineNamesTheUnderlayForBoardsWithoutOne)
{
    // The underlay path must be set before the board is selected, since the Uno32 has no picture
    // of its own and its picture line names this path.
    sim.board.OtherPicturePath = "/boards/mine.png";
    select_board(sim, BoardKind::Uno32);
    EXPECT_EQ(current_board_definition(sim)[1], "Picture(/boards/mine.png) // Arduino underlay");
    select_board(sim, BoardKind::ShieldLcd8);
    // A board with its own picture names it, here without a width and height.
    EXPECT_EQ(current_board_definition(sim)[1], "Picture(Shield_LCD8) // pix,width,height");
}

TEST_F(BoardFileTest, TheLcdIsWrittenButNotRestored)
{
    select_board(sim, BoardKind::ShieldLcd);
    const BoardDefinition lines = current_board_definition(sim);
    // The LCD line sits at index 11 on this shield.
    EXPECT_EQ(lines[11],
              "LCD_Enabled(126,80,288,63,3,3,65407,0,12632256)// x,y,w,h,pixel w, p-p,blit_color,"
              "oncolor,offcolor width=6*lcdx*p-p height=10*lcdy*p-p");
    ASSERT_TRUE(write_board_definition(sim, "lcd.txt"));

    select_board(sim, BoardKind::Uno);
    // Reading the LCD line back raises no message, yet the LCD stays hidden while the shield's
    // picture is taken over.
    load_setup_file(sim, "lcd.txt");
    EXPECT_FALSE(sim.board.layout.lcd.shown);
    EXPECT_EQ(sim.board.layout.picture.builtin, "shield_lcd");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardFileTest, InterruptLineHandlesManyAndNone)
{
    select_board(sim, BoardKind::Due);
    EXPECT_EQ(current_board_definition(sim)[10].substr(0, 28), "externalInterrupts(0,1,2,3,4");
    sim.board.maxInterrupt = -1;
    // With maxInterrupt at -1 the parentheses are written empty.
    EXPECT_EQ(current_board_definition(sim)[10], "externalInterrupts() // External Interrupts int0pin int1pin ...");
}

TEST_F(BoardFileTest, AMissingFileIsAMessageAndReadsNothing)
{
    select_board(sim, BoardKind::Uno);
    sim.pins.pins[3].indicator_shown = true;
    load_setup_file(sim, "nothing here.txt");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Unable to find setup file nothing here.txt");
    EXPECT_TRUE(host.errors.empty());
    // Even a missing file resets pin display: the indicator set on pin 3 above is gone, while the
    // Uno's pin count stays.
    EXPECT_FALSE(sim.pins.pins[3].indicator_shown);
    EXPECT_FALSE(sim.pins.pins[3].caption_shown);
    EXPECT_EQ(sim.board.maxDigitalPin, 13);
}

TEST_F(BoardFileTest, ProblemsInAFileNameTheFileAndLine)
{
    folder.write("broken.txt", "resetSw(7,8)\r\nmaxPin(2147483647,1)\r\nPicture(Uno,1/0)\r\n");
    load_setup_file(sim, "broken.txt");
    const std::string file = "Board file " + sim.resolve_path("broken.txt");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], file + ", line 2: maxPin(2147483647,1)\nSketch Error - bad syntax for maxPin(2147483647,1)");
    EXPECT_EQ(sim.board.definition_errors, 1);
    EXPECT_EQ(sim.board.maxDigitalPin, 13);
    // An expression that fails is the file's error, not the sketch's.
    ASSERT_EQ(host.errors.size(), 1u);
    // The error position has the form "Board file <resolved path>, line N: <line text>".
    EXPECT_EQ(host.errors[0].position, file + ", line 3: Picture(Uno,1/0)");
    EXPECT_EQ(sim.board.layout.reset_switch.at, (Point{7, 8}));
    // Once read, errors are the sketch's again.
    EXPECT_TRUE(board_file_position(sim).empty());
}

TEST_F(BoardFileTest, LoadingAFileKeepsTheCheckedBoard)
{
    select_board(sim, BoardKind::Nano);
    folder.write("big.txt", "maxPin(53,15,69)\nexternalInterrupts(2,3,21)\n");
    // The file's larger counts are read, but the board kind and its checked entry stay Nano. Three
    // interrupt pins give maxInterrupt 2, the index of the last one.
    load_setup_file(sim, "big.txt");
    EXPECT_EQ(sim.board.kind, BoardKind::Nano);
    EXPECT_TRUE(sim.board.entry_checked);
    EXPECT_EQ(sim.board.maxAllPins, 69);
    EXPECT_EQ(sim.board.maxInterrupt, 2);
}

TEST_F(BoardFileTest, TxtIsAppendedUnlessTheExtensionIsExactlyTxt)
{
    // Only an exact lowercase ".txt" ending is kept. ".TXT" gets another ".txt", and a dot in a
    // folder name does not count.
    EXPECT_EQ(with_txt_extension("board"), "board.txt");
    EXPECT_EQ(with_txt_extension("board.txt"), "board.txt");
    EXPECT_EQ(with_txt_extension("board.TXT"), "board.TXT.txt");
    EXPECT_EQ(with_txt_extension("board.txt.bak"), "board.txt.bak.txt");
    EXPECT_EQ(with_txt_extension("my.boards/board"), "my.boards/board.txt");
}

TEST_F(BoardFileTest, LoadHardwareSettingsReadsThePickedFile)
{
    select_board(sim, BoardKind::Uno);
    folder.write("custom.txt", "resetSw(7,8)\n");
    // The host returns the name without an extension, so the file read is custom.txt.
    host.file_to_pick = "custom";
    pick_hardware_settings(sim);
    EXPECT_EQ(sim.board.layout.reset_switch.at, (Point{7, 8}));
    EXPECT_TRUE(host.messages.empty());

    // A cancelled dialog reads nothing.
    host.file_to_pick.clear();
    // An empty pick stands for a cancelled dialog: nothing is read and no message is shown.
    pick_hardware_settings(sim);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BoardFileTest, TheSaveDialogProposesANameByTheCheckedBoard)
{
    // Both LCD shields propose the same name, and the Uno32 and the Yun propose none.
    const std::vector<std::pair<BoardKind, std::string>> proposals = {
        {BoardKind::Uno, "Uno.txt"},        {BoardKind::Due, "Due.txt"},
        {BoardKind::Papilio, "Papilio.txt"}, {BoardKind::Esplora, "Esplora1.txt"},
        {BoardKind::Leonardo, "Leonardo.txt"}, {BoardKind::LilyPad, "LilyPad.txt"},
        {BoardKind::Mega, "Mega.txt"},      {BoardKind::Mega75, "Mega75.txt"},
        {BoardKind::Nano, "Nano.txt"},      {BoardKind::ShieldLcd, "Shield_lcd.txt"},
        {BoardKind::ShieldLcd8, "Shield_lcd.txt"}, {BoardKind::ShieldTerminal, "Screw_terminal.txt"},
        {BoardKind::Uno32, ""},             {BoardKind::Yun, ""},
    };
    for (const auto& [kind, name] : proposals) {
        select_board(sim, kind);
        EXPECT_EQ(proposed_settings_name(sim), name);
    }
}

TEST_F(BoardFileTest, ASaveThatCannotWriteSaysSo)
{
    select_board(sim, BoardKind::Uno);
    save_hardware_settings(sim, "no such folder/board.txt");
    ASSERT_EQ(host.messages.size(), 1u);
    // The message repeats the path exactly as given, without resolving it.
    EXPECT_EQ(host.messages[0], "Unable to save setup file no such folder/board.txt");
}

}  // namespace
}  // namespace pinwright
