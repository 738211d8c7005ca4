/*
 * Checks how board names given on the command line and in scripts map to board kinds, and what
 * applying such a name does to a fixture simulator. The first test runs both lookups over one
 * table of names. The others apply names and inspect sim.board and the host's messages.
 */
#include "board/board_keys.h"
#include "board/board_selection.h"
#include "board_fixture.h"

#include <optional>
#include <vector>

namespace pinwright {
namespace {

// One name with the kind each lookup should give, where nullopt means that lookup rejects the
// name.
struct KeyCase {
    const char* key;
    std::optional<BoardKind> command_line;
    std::optional<BoardKind> script;
};

TEST(BoardKeys, CommandLineAndScriptsKnowTheirOwnNames)
{
    // Case is ignored. The screw-terminal shield is spelled differently for each lookup. Papilio,
    // uno32 and yun are known to scripts only. A space or an empty name is rejected by both.
    const std::vector<KeyCase> cases = {
        {"uno", BoardKind::Uno, BoardKind::Uno},
        {"UNO", BoardKind::Uno, BoardKind::Uno},
        {"due", BoardKind::Due, BoardKind::Due},
        {"esplora", BoardKind::Esplora, BoardKind::Esplora},
        {"Leonardo", BoardKind::Leonardo, BoardKind::Leonardo},
        {"lilypad", BoardKind::LilyPad, BoardKind::LilyPad},
        {"mega", BoardKind::Mega, BoardKind::Mega},
        {"mega75", BoardKind::Mega75, BoardKind::Mega75},
        {"nano", BoardKind::Nano, BoardKind::Nano},
        {"lcd", BoardKind::ShieldLcd, BoardKind::ShieldLcd},
        {"LCD8", BoardKind::ShieldLcd8, BoardKind::ShieldLcd8},
        {"ScrewTerminal", BoardKind::ShieldTerminal, std::nullopt},
        {"screw_terminal", std::nullopt, BoardKind::ShieldTerminal},
        {"papilio", std::nullopt, BoardKind::Papilio},
        {"uno32", std::nullopt, BoardKind::Uno32},
        {"yun", std::nullopt, BoardKind::Yun},
        {"other", std::nullopt, std::nullopt},
        {"mega 75", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(command_line_board(c.key), c.command_line) << c.key;
        EXPECT_EQ(script_board(c.key), c.script) << c.key;
    }
}

using BoardKeyTest = BoardFixture;

TEST_F(BoardKeyTest, CommandLineSelectsTheNamedBoard)
{
    apply_command_line_board(sim, "Mega75");
    EXPECT_EQ(sim.board.kind, BoardKind::Mega75);
    EXPECT_EQ(sim.board.maxAllPins, 69);

    // An unknown name leaves a built-in board alone.
    apply_command_line_board(sim, "mine");
    EXPECT_EQ(sim.board.kind, BoardKind::Mega75);
}

TEST_F(BoardKeyTest, CommandLineRereadsTheOtherBoardsDefinition)
{
    // The board's definition comes from Mine.txt beside the picture, as the maxDigitalPin of 20
    // shows.
    const std::string picture = folder.write("Mine.jpg", "not read");
    folder.write("Mine.txt", "maxPin(20,3,24)\n");
    select_other_board(sim, picture);
    EXPECT_EQ(sim.board.maxDigitalPin, 20);

    // With the Other board chosen, a name the command line does not know rereads the edited file,
    // so maxDigitalPin follows it from 20 to 30.
    folder.write("Mine.txt", "maxPin(30,3,34)\n");
    apply_command_line_board(sim, "mine");
    EXPECT_EQ(sim.board.kind, BoardKind::Other);
    EXPECT_EQ(sim.board.maxDigitalPin, 30);
}

TEST_F(BoardKeyTest, ScriptsSelectBoardsOrReadDefinitionFiles)
{
    EXPECT_TRUE(apply_script_board(sim, "Papilio"));
    EXPECT_EQ(sim.board.kind, BoardKind::Papilio);

    // A name ending in .txt, in any case, is read as a definition file from the working folder.
    folder.write("Custom.TXT", "maxPin(13,5,19)\nresetSw(3,4)\n");
    EXPECT_TRUE(apply_script_board(sim, "Custom.TXT"));
    EXPECT_EQ(sim.board.kind, BoardKind::Papilio);  // a file leaves the checked board
    EXPECT_EQ(sim.board.maxDigitalPin, 13);
    EXPECT_EQ(sim.board.layout.reset_switch.at, (Point{3, 4}));

    // A missing file still returns true and reports its name through the host.
    EXPECT_TRUE(apply_script_board(sim, "gone.txt"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Unable to find setup file gone.txt");

    // A name that is neither a script board nor a file returns false.
    EXPECT_FALSE(apply_script_board(sim, "arduino"));
}

}  // namespace
}  // namespace pinwright
