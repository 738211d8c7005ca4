/*
 * Holds one fixed table row for each built-in board kind, fourteen in all, with Other having none.
 * Lookups scan the table by kind. The EEPROM size and the bus pins are chosen per kind by separate
 * switches rather than stored in the rows.
 */
#include "board/builtin_boards.h"

#include "runtime/eeprom.h"

#include <array>

namespace pinwright {

namespace {

using K = BoardKind;

// Fields follow BuiltinBoard's order. Uno32 and Yun have no save name or picture line, and Yun
// alone has no settings name.
constexpr std::array<BuiltinBoard, 14> kBoards = {{
    {K::Uno, "Uno", "Uno", "Uno.txt", 13, "Uno", true, true, "Uno.txt", "Uno",
     "Picture(Uno,350,506) // pix,width,height"},
    {K::Due, "Due", "Due", "Due.txt", 53, "", false, false, "Due.txt", "Due",
     "Picture(Due,350,720) // pix,width,height"},
    {K::Mega, "Mega", "Mega", "Mega.txt", 53, "", false, false, "Mega.txt", "Mega",
     "Picture(Mega,350,720) // pix,width,height"},
    {K::Mega75, "Mega (x75%)", "Mega 75%", "Mega75.txt", 53, "", true, false, "Mega75.txt", "Mega75",
     "Picture(Mega75,263,540) // pix,width,height"},
    {K::Nano, "Nano", "Nano", "Nano.txt", 13, "Nano.jpg", false, false, "Nano.txt", "Nano",
     "Picture(Nano,350,467) // pix,width,height"},
    {K::LilyPad, "LilyPad", "LilyPad", "LilyPad.txt", 13, "LilyPad.jpg", true, false, "LilyPad.txt",
     "LilyPad", "Picture(LilyPad,350,336) // pix,width,height"},
    {K::Leonardo, "Leonardo", "Leonardo", "Leonardo.txt", 13, "Leonardo.jpg", true, false,
     "Leonardo.txt", "Leonardo", "Picture(Leonardo,350,506) // pix,width,height"},
    {K::ShieldLcd, "LCD", "LCD", "Shield_LCD.txt", 13, "", false, true, "Shield_lcd.txt", "LCD",
     "Picture(Shield_LCD) // pix,width,height"},
    {K::ShieldLcd8, "LCD 8x2", "LCD 8x2", "Shield_LCD8.txt", 13, "", false, true, "Shield_lcd.txt",
     "LCD8", "Picture(Shield_LCD8) // pix,width,height"},
    {K::ShieldTerminal, "Screw Terminal", "Screw Terminal", "Shield_Terminal.txt", 13, "", false, true,
     "Screw_terminal.txt", "Screw", "Picture(Shield_Terminal) // pix,width,height"},
    {K::Esplora, "Esplora", "Esplora", "Esplora.txt", 13, "", false, true, "Esplora1.txt", "Esplora",
     "Picture(Esplora,525,223) // pix,width,height"},
    {K::Papilio, "Papilio", "Papilio", "Papilio.txt", 47, "Papilio", false, true, "Papilio.txt",
     "Papilio", "Picture(Papilio,600,600) // pix,width,height"},
    {K::Uno32, "Uno32", "Uno32", "Uno32.txt", 13, "Uno32", true, true, "", "Uno32", ""},
    {K::Yun, "Yun", "Yun", "Yun.txt", 13, "", true, true, "", "", ""},
}};

}  // namespace

std::span<const BuiltinBoard> builtin_boards() { return kBoards; }

const BuiltinBoard* builtin_board(BoardKind kind)
{
    for (const BuiltinBoard& board : kBoards)
        if (board.kind == kind) return &board;
    // Only Other reaches this, since every other kind has a row.
    return nullptr;
}

int board_eeprom_size(BoardKind kind)
{
    constexpr int kMegaEepromSize = 4096;
    // Both Megas get 4096 bytes; every other kind gets the runtime's default size.
    return kind == BoardKind::Mega || kind == BoardKind::Mega75 ? kMegaEepromSize : kDefaultEepromSize;
}

BusPins board_bus_pins(BoardKind kind)
{
    // The values follow BusPins' field order: SDA, SCL, MOSI, MISO, SCK and SS.
    constexpr BusPins kMegaBus{20, 21, 51, 50, 52, 53};
    switch (kind) {
    case K::Mega:
    case K::Mega75:
        return kMegaBus;
    case K::Due:
        // A -1 marks a bus with no numbered header pin.
        return {20, 21, -1, -1, -1, -1};
    case K::Leonardo:
    case K::Yun:
        return {2, 3, -1, -1, -1, -1};
    case K::Esplora:
        // The Esplora exposes neither bus on a numbered pin.
        return {-1, -1, -1, -1, -1, -1};
    default:
        // The struct's defaults are the Uno's pins: 18, 19, 11, 12, 13 and 10.
        return {};
    }
}

}  // namespace pinwright
