/*
 * Checks that picture sizes are read from PNG, GIF, BMP and JPEG headers, that picture names pick
 * built-in pictures, and that choosing an "other" board sets its pin counts. Those counts come
 * either from the picture's height or from a definition file beside the picture. The helper
 * functions build minimal header bytes in memory. Each test writes them into the fixture's
 * temporary folder and passes the resulting path to the code under test. Menu selection goes
 * through the fixture's host, whose file_to_pick is what the file dialog returns. An empty value
 * counts as a cancelled pick.
 */
#include "board/board_picture.h"
#include "board/board_selection.h"
#include "board/picture_size.h"
#include "board_fixture.h"

#include <string>

namespace pinwright {
namespace {

// Emits the low `bytes` bytes of value, most significant first, and drops any higher bits;
// big_endian(13, 4) gives 00 00 00 0D.
std::string big_endian(unsigned value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Same bytes, least significant first; little_endian(300, 2) gives 2C 01.
std::string little_endian(unsigned value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Builds the PNG signature, the IHDR length 13 and type, then width and height as 4-byte
// big-endian values. The five zero bytes complete the 13 IHDR data bytes.
std::string png_header(unsigned width, unsigned height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + big_endian(13, 4) + "IHDR" + big_endian(width, 4) +
           big_endian(height, 4) + std::string(5, '\0');
}

// Builds the GIF89a signature, then screen width and height as 16-bit little-endian values,
// followed by three zero bytes.
std::string gif_header(unsigned width, unsigned height)
{
    return "GIF89a" + little_endian(width, 2) + little_endian(height, 2) + std::string(3, '\0');
}

// The 16 zero bytes after "BM" put the width at offset 18 and the height at offset 22, both 32-bit
// little-endian. A negative height is written as its two's-complement pattern, so -456 becomes 38
// FE FF FF.
std::string bmp_header(unsigned width, int height)
{
    return "BM" + std::string(16, '\0') + little_endian(width, 4) +
           little_endian(static_cast<unsigned>(height), 4) + std::string(8, '\0');
}

// The application segment length 16 counts its own two length bytes plus the 14 filler bytes. The
// frame stores height before width, so a reader that swapped them would fail the 800×601 case.
std::string jpeg_header(unsigned width, unsigned height)
{
    // Start of image, an application segment of 16 bytes, then a baseline frame.
    return std::string("\xFF\xD8\xFF\xE0", 4) + big_endian(16, 2) + std::string(14, 'j') +
           std::string("\xFF\xC0", 2) + big_endian(17, 2) + std::string(1, '\x08') +
           big_endian(height, 2) + big_endian(width, 2) + std::string(12, '\0');
}

using OtherBoardTest = BoardFixture;

// Each row pairs a header with the size the reader must report. The BMP row expects the negative
// stored height back as a positive 456.
TEST_F(OtherBoardTest, PictureSizesComeFromTheFileHeaders)
{
    const struct {
        const char* name;
        std::string content;
        int width;
        int height;
    } files[] = {
        {"a.png", png_header(640, 480), 640, 480},
        {"a.gif", gif_header(300, 200), 300, 200},
        {"a.bmp", bmp_header(123, -456), 123, 456},
        {"a.jpg", jpeg_header(800, 601), 800, 601},
    };
    for (const auto& file : files) {
        // folder.write returns the path of the written file, which goes straight to
        // picture_file_size.
        const auto size = picture_file_size(folder.write(file.name, file.content));
        // Stops before size-> is dereferenced on an empty optional.
        ASSERT_TRUE(size.has_value()) << file.name;
        EXPECT_EQ(size->width, file.width) << file.name;
        EXPECT_EQ(size->height, file.height) << file.name;
    }
    // A file with no known header and a path that does not exist both give an empty optional
    // rather than a size.
    EXPECT_FALSE(picture_file_size(folder.write("a.txt", "plain text")).has_value());
    EXPECT_FALSE(picture_file_size((folder.path() / "missing.png").string()).has_value());
}

// Each name must select the built-in whose key appears inside it, ignoring case, even when the key
// sits in a directory part of a path. Where keys overlap, the longer one wins: "Uno32" gives
// uno32, not uno, and "Shield_LCD8" gives shield_lcd8.
TEST_F(OtherBoardTest, BuiltInPicturesAreFoundInsideNames)
{
    const struct {
        const char* name;
        const char* key;
    } names[] = {
        {"Uno", "uno"},           {"MEGA75", "mega75"},        {"Mega.jpg", "mega"},
        {"Shield_LCD8", "shield_lcd8"}, {"shield_lcd", "shield_lcd"}, {"/home/nanotech/board.png", "nano"},
        {"Uno32", "uno32"},       {"Esplora.jpg", "esplora"},
    };
    // Every call works on the same sim, so each one starts from the picture the previous name
    // left.
    for (const auto& n : names) {
        set_board_picture(sim, n.name);
        EXPECT_EQ(sim.board.layout.picture.builtin, n.key) << n.name;
    }
    // Checked after the loop, so this is the natural width of the last built-in chosen, esplora.
    EXPECT_EQ(sim.board.layout.picture.natural_width, 525);

    // "uno" must be the whole name; a missing file leaves the picture.
    set_board_picture(sim, "uno.jpg");
    // esplora is the table's last entry, so an unchanged key shows that "uno.jpg" matched nothing.
    EXPECT_EQ(sim.board.layout.picture.builtin, "esplora");

    // A real picture file clears the built-in key, stores the path and takes its natural height
    // from the header.
    const std::string file = folder.write("board.png", png_header(400, 300));
    set_board_picture(sim, file);
    EXPECT_EQ(sim.board.layout.picture.builtin, "");
    EXPECT_EQ(sim.board.layout.picture.path, file);
    EXPECT_EQ(sim.board.layout.picture.natural_height, 300);
}

// No MyBoard-style .txt sits beside tall.png, so the counts come from the height alone. 600 pixels
// gives 54 digital pins (0–53), 16 analog pins and highest overall index 69.
TEST_F(OtherBoardTest, ATallPictureWithoutDefinitionGivesA54PinBoard)
{
    const std::string picture = folder.write("tall.png", png_header(350, 600));
    select_board(sim, BoardKind::Uno);
    // Set to 8 beforehand so the expected 10 shows that select_other_board overwrites the old
    // value.
    sim.board.writeResolutionBits = 8;
    select_other_board(sim, picture);

    EXPECT_EQ(sim.board.kind, BoardKind::Other);
    EXPECT_TRUE(sim.board.entry_checked);
    EXPECT_EQ(sim.board.OtherPicturePath, picture);
    EXPECT_EQ(sim.board.maxDigitalPin, 53);
    EXPECT_EQ(sim.board.maxAnalogPin, 15);
    EXPECT_EQ(sim.board.maxAllPins, 69);
    EXPECT_EQ(sim.board.maxInterrupt, 5);
    EXPECT_EQ(sim.board.writeResolutionBits, 10);
    EXPECT_EQ(sim.board.layout.reset_switch.at, (Point{205, 550}));
    EXPECT_EQ(sim.board.layout.picture.path, picture);
    // Captions are shown up to the last digital pin and hidden from 54 on. Pin 54 maps to analog
    // element 0, that is, A0.
    EXPECT_TRUE(sim.pins.pins[53].caption_shown);
    EXPECT_FALSE(sim.pins.pins[54].caption_shown);
    for (int k = 0; k < kAnalogInputCount; ++k) EXPECT_TRUE(sim.pins.analog[k].value_shown) << k;
    EXPECT_EQ(sim.pins.analog_element[54], 0);
}

// A 550-high picture gives the 14-pin counts even though a Mega was selected before. With the test
// above, this places the height threshold between 550 and 600.
TEST_F(OtherBoardTest, AShortPictureGivesA14PinBoard)
{
    const std::string picture = folder.write("short.gif", gif_header(350, 550));
    select_board(sim, BoardKind::Mega);
    select_other_board(sim, picture);
    EXPECT_EQ(sim.board.maxDigitalPin, 13);
    EXPECT_EQ(sim.board.maxAnalogPin, 5);
    EXPECT_EQ(sim.board.maxAllPins, 19);
    EXPECT_EQ(sim.board.maxInterrupt, 2);
    EXPECT_TRUE(sim.pins.pins[13].caption_shown);
    EXPECT_FALSE(sim.pins.pins[14].caption_shown);
    EXPECT_EQ(sim.pins.analog_element[14], 0);
}

TEST_F(OtherBoardTest, ADefinitionBesideThePictureIsReadInstead)
{
    // The name is cut at its first dot and ".txt" is appended, keeping the directory:
    // "My.Board.v2.jpg" becomes "My.txt".
    EXPECT_EQ(other_setup_file("/pics/My.Board.v2.jpg"), "/pics/My.txt");
    EXPECT_EQ(other_setup_file("MyBoard.jpg"), "MyBoard.txt");

    const std::string picture = folder.write("MyBoard.jpg", jpeg_header(350, 900));
    // The 900-high picture alone would give the 54-pin layout, so maxDigitalPin 9 proves the text
    // file was used. Its single external interrupt shows up as pin 4 in interruptPins[0] with
    // maxInterrupt 0.
    folder.write("MyBoard.txt", "maxPin(9,2,12)\nexternalInterrupts(4)\n");
    select_other_board(sim, picture);
    EXPECT_EQ(sim.board.maxDigitalPin, 9);
    EXPECT_EQ(sim.board.maxInterrupt, 0);
    EXPECT_EQ(sim.board.interruptPins[0], 4);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OtherBoardTest, TheOtherMenuEntryAsksForThePicture)
{
    const std::string picture = folder.write("pick.png", png_header(350, 700));
    host.file_to_pick = picture;
    // The host returns the picked 700-high PNG, which yields the 54-pin board.
    choose_other_board(sim);
    EXPECT_EQ(sim.board.kind, BoardKind::Other);
    EXPECT_EQ(sim.board.maxDigitalPin, 53);

    // Cancelling keeps the board.
    select_board(sim, BoardKind::Nano);
    host.file_to_pick.clear();
    // An empty pick leaves the previously selected Nano in place.
    choose_other_board(sim);
    EXPECT_EQ(sim.board.kind, BoardKind::Nano);
}

// Starting from ShieldLcd with a pin value shown, clear_board must uncheck the entry, hide the LCD
// and hide every caption and value across all kPinCount pins and every analog input.
TEST_F(OtherBoardTest, ClearBoardHidesEverything)
{
    select_board(sim, BoardKind::ShieldLcd);
    sim.pins.pins[3].value_shown = true;
    clear_board(sim);
    EXPECT_FALSE(sim.board.entry_checked);
    EXPECT_FALSE(sim.board.layout.lcd.shown);
    for (int pin = 0; pin < kPinCount; ++pin) {
        EXPECT_FALSE(sim.pins.pins[pin].caption_shown) << pin;
        EXPECT_FALSE(sim.pins.pins[pin].value_shown) << pin;
    }
    for (int k = 0; k < kAnalogInputCount; ++k) EXPECT_FALSE(sim.pins.analog[k].value_shown) << k;
}

}  // namespace
}  // namespace pinwright
