/*
 * Checks the analog inputs against the board: the full-scale value derived from the read
 * resolution, the clamping of announced values into 0..full scale, the refusal of input numbers
 * the selected board does not have, and the label text as a raw number or as volts.
 */
#include "board/analog_inputs.h"
#include "board/board_selection.h"
#include "board_fixture.h"

namespace pinwright {
namespace {

using AnalogInputTest = BoardFixture;

TEST_F(AnalogInputTest, FullScaleFollowsTheReadResolution)
{
    // Each pair is resolution bits and expected full scale, 2^bits - 1: 10 bits give 1023 and 12
    // give 4095. Bits below 1 give 1, and bits above 16 stay at 65535.
    const std::vector<std::pair<int, int>> scales = {{10, 1023}, {12, 4095}, {1, 1}, {16, 65535},
                                                     {0, 1},     {17, 65535}, {-4, 1}};
    for (const auto& [bits, maximum] : scales) {
        sim.board.readResolutionBits = bits;
        EXPECT_EQ(analog_input_maximum(sim.board), maximum) << bits << " bits";
    }
}

TEST_F(AnalogInputTest, OnlyTheBoardsInputsTakeValuesWithinFullScale)
{
    select_board(sim, BoardKind::Uno);
    EXPECT_TRUE(announce_analog_input(sim, 0, 512));
    EXPECT_EQ(analog_input_value(sim, 0), 512);
    // An out-of-range value is still accepted (true) but clamped: 2000 is stored as 1023, and
    // below, -8 is stored as 0.
    EXPECT_TRUE(announce_analog_input(sim, 5, 2000));
    EXPECT_EQ(analog_input_value(sim, 5), 1023);
    EXPECT_TRUE(announce_analog_input(sim, 1, -8));
    EXPECT_EQ(analog_input_value(sim, 1), 0);
    // Inputs past the Uno's 0..5 are refused and read back as 0.
    EXPECT_FALSE(announce_analog_input(sim, 6, 100));
    EXPECT_EQ(analog_input_value(sim, 6), 0);
    EXPECT_FALSE(announce_analog_input(sim, 16, 100));
    EXPECT_FALSE(announce_analog_input(sim, -1, 100));

    // Raising the resolution to 12 bits lifts the clamp to 4095.
    sim.board.readResolutionBits = 12;
    EXPECT_TRUE(announce_analog_input(sim, 5, 5000));
    EXPECT_EQ(analog_input_value(sim, 5), 4095);

    // The Esplora has no analog inputs, so even input 0 is refused.
    select_board(sim, BoardKind::Esplora);
    EXPECT_FALSE(announce_analog_input(sim, 0, 100));
}

TEST_F(AnalogInputTest, ValueLabelsShowNumbersOrVolts)
{
    select_board(sim, BoardKind::Uno);
    announce_analog_input(sim, 0, 1023);
    announce_analog_input(sim, 1, 512);
    EXPECT_EQ(analog_input_text(sim, 0), "1023");
    set_show_volts(sim, true);
    // In volts, full scale 1023 shows 5.00V and 512 shows 2.50V. Input 2 was never announced, so
    // it shows 0.00V.
    EXPECT_EQ(analog_input_text(sim, 0), "5.00V");
    EXPECT_EQ(analog_input_text(sim, 1), "2.50V");
    EXPECT_EQ(analog_input_text(sim, 2), "0.00V");
    set_show_volts(sim, false);
    EXPECT_EQ(analog_input_text(sim, 1), "512");
}

}  // namespace
}  // namespace pinwright
