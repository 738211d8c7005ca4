// The EEPROM: its cells and observers, Intel HEX text, and the EEPROM object
// inside running sketches.

#include "runtime/eeprom.h"

#include "board/board_selection.h"
#include "engine/headless_host.h"
#include "engine/run_control.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "evaluation/evaluator.h"
#include "runtime/eeprom_view.h"
#include "runtime/intel_hex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Fills a run of cells with a pattern. Since 7 * 256 is a multiple of 256, k * 7 alone would
// repeat every 256 cells. Adding k / 256 shifts each block of 256, so a record stored at the wrong
// block still shows up. For example, k = 300 gives 2100 + 1 = 2101, which is 53 as a byte.
std::vector<std::uint8_t> pattern(std::size_t size)
{
    std::vector<std::uint8_t> cells(size);
    for (std::size_t k = 0; k < size; ++k) cells[k] = static_cast<std::uint8_t>(k * 7 + k / 256);
    return cells;
}

// Starts with 1024 cells, all 255. The observer hears (first, count) for each write. The update
// that finds the same value adds nothing to the list, so five changes arrive from six calls.
// set_all and clear both report the whole range as {0, 1024}.
TEST(EepromMemory, StartsErasedAndTellsObserversWhatChanged)
{
    EepromMemory memory;
    std::vector<std::pair<int, int>> changes;
    memory.on_change([&](int first, int count) { changes.emplace_back(first, count); });
    EXPECT_EQ(memory.size(), 1024);
    EXPECT_EQ(memory.read(0), 255);
    EXPECT_EQ(memory.read(1023), 255);

    memory.write(5, 17);
    EXPECT_FALSE(memory.update(5, 17));  // the same value: no write, no change
    EXPECT_TRUE(memory.update(5, 18));
    memory.write_bytes(10, {1, 2, 3});
    EXPECT_EQ(memory.read(11), 2);
    memory.set_all(0);
    EXPECT_EQ(memory.read(700), 0);
    memory.clear();
    EXPECT_EQ(memory.read(5), 255);
    EXPECT_THAT(changes, ElementsAre(std::pair{5, 1}, std::pair{5, 1}, std::pair{10, 3}, std::pair{0, 1024},
                                     std::pair{0, 1024}));

    // Another board's size keeps the shared cells; new cells are erased.
    memory.write(1000, 9);
    // Growing to 4096 keeps cell 1000 as it was and fills the 3072 new cells with 255. Shrinking
    // back keeps the first 1024 cells.
    memory.resize(4096);
    EXPECT_EQ(memory.read(1000), 9);
    EXPECT_EQ(memory.read(4095), 255);
    memory.resize(1024);
    EXPECT_EQ(memory.size(), 1024);
}

// A run is inside only when address >= 0 and address + count <= size. For example, {1020, 4} ends
// at 1024 and fits, while {1021, 4} reaches 1025 and does not. The addresses 1 << 30 and 1 << 40
// need the full 64-bit arguments to be refused.
TEST(EepromMemory, ContainsOnlyWholeRunsOfCells)
{
    const EepromMemory memory(1024);
    const struct {
        std::int64_t address, count;
        bool inside;
    } cases[] = {
        {0, 1, true},     {1023, 1, true},  {1024, 1, false}, {-1, 1, false},  {1020, 4, true},
        {1021, 4, false}, {0, 1024, true},  {0, 1025, false}, {1 << 30, 1, false},
        {std::int64_t{1} << 40, 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(memory.contains(c.address, c.count), c.inside) << c.address << "+" << c.count;
}

// Decimal shows at least two digits (7 gives "07"). Hex shows two lower-case digits. Char shows
// only 32 through 126, so 7, 127 and 255 all become '.'.
TEST(EepromView, CellsShowInEachViewAndEditsReadBack)
{
    const struct {
        std::uint8_t value;
        const char *decimal, *hex, *character;
    } shown[] = {
        {7, "07", "07", "."}, {65, "65", "41", "A"}, {255, "255", "ff", "."}, {127, "127", "7f", "."},
        {32, "32", "20", " "},
    };
    for (const auto& c : shown) {
        EXPECT_EQ(eeprom_cell_text(c.value, EepromView::Decimal), c.decimal);
        EXPECT_EQ(eeprom_cell_text(c.value, EepromView::Hex), c.hex);
        EXPECT_EQ(eeprom_cell_text(c.value, EepromView::Char), c.character);
    }
    // Typed text is parsed by the current view. Decimal trims spaces and refuses values over 255,
    // hex letters, empty text and negatives. Hex takes either case but refuses 100. Char takes the
    // first character ("Az" gives 'A') and refuses empty text.
    const struct {
        const char* typed;
        EepromView view;
        std::optional<std::uint8_t> value;
    } typed[] = {
        {"255", EepromView::Decimal, 255}, {" 42 ", EepromView::Decimal, 42}, {"256", EepromView::Decimal, {}},
        {"1f", EepromView::Decimal, {}},   {"", EepromView::Decimal, {}},     {"1F", EepromView::Hex, 31},
        {"ff", EepromView::Hex, 255},      {"100", EepromView::Hex, {}},      {"-1", EepromView::Decimal, {}},
        {"Az", EepromView::Char, 'A'},     {" ", EepromView::Char, ' '},      {"", EepromView::Char, {}},
    };
    for (const auto& c : typed) EXPECT_EQ(eeprom_cell_value(c.typed, c.view), c.value) << c.typed;

    // 20 cells make two rows of 16, the last row only 4 wide. In row 1, 'O' and 'K' show as
    // letters, while the 0 and the two erased 255 cells show as '.'.
    EepromMemory memory(20);
    memory.write_bytes(16, {'O', 'K', 0});
    EXPECT_EQ(eeprom_row_count(memory), 2);
    EXPECT_EQ(eeprom_row_chars(memory, 0), "................");
    EXPECT_EQ(eeprom_row_chars(memory, 1), "OK..");
}

// Each record is ':' count, address, type, data, then a checksum. The checksum is 256 minus the
// low byte of the sum of the record's bytes. The first record gives 256 - 0x10 = 0xf0. The second
// sums 04 + 10 + ab + 01 = 0xc0, giving 0x40. Data and checksums are lower case, while the end
// record is upper case.
TEST(IntelHex, WritesSixteenByteRecordsWithChecksumsAndTheEndRecord)
{
    std::vector<std::uint8_t> cells(20, 0);
    cells[16] = 0xAB;
    cells[19] = 0x01;
    EXPECT_EQ(write_intel_hex(cells), ":10000000" + std::string(32, '0') +
                                          "f0\n"
                                          ":04001000ab00000140\n"
                                          ":00000001FF\n");
    // A record whose bytes sum to a multiple of 256 has the checksum 00.
    EXPECT_EQ(write_intel_hex({0xFF}), ":01000000ff00\n:00000001FF\n");
    // 1024 bytes make 64 full records of 1 + 8 + 32 + 2 characters plus a newline, which is 44
    // each. The end record adds 11 characters and a newline.
    EXPECT_EQ(write_intel_hex(std::vector<std::uint8_t>(1024, 255)).size(), 64 * 44 + 12u);
}

// The 70000-cell case reaches addresses past 0xFFFF, beyond what a record's 16-bit address field
// holds by itself.
TEST(IntelHex, ReadsBackWhatItWrote)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{20}, std::size_t{1024}, std::size_t{4096},
                                   std::size_t{70000}}) {
        const std::vector<std::uint8_t> cells = pattern(size);
        EepromMemory memory(static_cast<int>(size));
        std::string problem;
        ASSERT_TRUE(load_intel_hex(memory, write_intel_hex(cells), problem)) << size << ": " << problem;
        EXPECT_EQ(memory.cells(), cells) << size;
    }
}

TEST(IntelHex, ReadsOtherWritersForms)
{
    // Upper-case digits, CR LF, blank lines, a start address record, and
    // nothing read past the end record.
    const HexReadResult hex = read_intel_hex(
        ":0300300002337A1E\r\n"
        "\r\n"
        ":040000050000000AED\r\n"
        ":0100050041B9\r\n"
        ":00000001FF\r\n"
        ":01000000FF00\r\n");
    ASSERT_TRUE(hex.ok()) << hex.error;
    ASSERT_EQ(hex.records.size(), 2u);
    EXPECT_EQ(hex.records[0].address, 0x30);
    EXPECT_THAT(hex.records[0].bytes, ElementsAre(0x02, 0x33, 0x7A));
    EXPECT_EQ(hex.records[1].address, 5);
    EXPECT_EQ(hex.records[1].line, 4);
    // A segment address record moves the records after it.
    const HexReadResult segment = read_intel_hex(":020000020010EC\n:0100000041BE\n");
    ASSERT_TRUE(segment.ok()) << segment.error;
    EXPECT_EQ(segment.records[0].address, 0x100);
}

// Any bad line leaves no records at all. The error names the first bad line, counting blank lines.
// The checksum message gives the found value first, then the expected one (01 + 01 + 41 = 0x43, so
// 256 - 0x43 = 0xbd).
TEST(IntelHex, AMalformedLineIsNamedAndNothingIsRead)
{
    const std::string good = ":0100000041BE\n";
    const struct {
        std::string text;
        int line;
        std::string error;
    } cases[] = {
        {good + ":0100010041BE\n", 2, "bad checksum be (should be bd)"},
        {good + "\n0100010041BD\n", 3, "a record starts with ':'"},
        {":0100000041B\n", 1, "an odd number of hex digits"},
        {good + good + ":01000G0041BE\n", 3, "not a hex digit: 'G'"},
        {":02000000410BC\n", 1, "an odd number of hex digits"},
        {":0200000041BD\n", 1, "the byte count says 2 data bytes, the record holds 1"},
        {":0000\n", 1, "too short for a record"},
        {":00000006FA\n", 1, "unknown record type 06"},
    };
    // A record needs at least 5 bytes: count, two address bytes, type and checksum. So ":0000" is
    // too short, and ":0200000041BD" holds 6 bytes, leaving 1 data byte against a count of 2.
    for (const auto& c : cases) {
        const HexReadResult hex = read_intel_hex(c.text);
        EXPECT_EQ(hex.error_line, c.line) << c.text;
        EXPECT_EQ(hex.error, c.error) << c.text;
        EXPECT_TRUE(hex.records.empty()) << c.text;
    }
}

// Every record is checked before any cell is written. The second record starts at 0x3F8 = 1016 and
// holds 16 bytes, reaching 1032, past 1024. Because of that, the valid byte at 0 is not stored
// either. The problem text is prefixed with the line number, which counts the blank line.
TEST(IntelHex, LoadingIsAllOrNothing)
{
    EepromMemory memory(1024);
    std::string problem;
    // The first record fits, the second lies past the last cell: neither is stored.
    EXPECT_FALSE(load_intel_hex(memory, ":0100000041BE\n\n:1003F800" + std::string(32, '0') + "F5\n", problem));
    EXPECT_EQ(problem, "line 3: the record at address 1016 lies outside the EEPROM's 1024 bytes");
    EXPECT_EQ(memory.read(0), 255);
    EXPECT_FALSE(load_intel_hex(memory, ":0100000041BE\n:01000100\n", problem));
    EXPECT_EQ(problem, "line 2: too short for a record");
    EXPECT_EQ(memory.read(0), 255);
    EXPECT_TRUE(load_intel_hex(memory, ":0100000041BE\n", problem));
    EXPECT_EQ(memory.read(0), 0x41);
}

// Fixture that wraps a body in a sketch headed by the EEPROM include line, then hard-resets and
// steps it.
struct EepromSketch : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    // Globals, then setup() with the body, run to its end.
    void run(const std::vector<std::string>& globals, const std::vector<std::string>& body)
    {
        std::vector<std::string>& lines = sim.lines.tabs[1].lines;
        lines = {"#include <EEPROM.h>"};
        lines.insert(lines.end(), globals.begin(), globals.end());
        lines.push_back("void setup() {");
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("}");
        lines.push_back("void loop() {");
        lines.push_back("}");
        hard_reset(sim);
        // The step budget grows with the body, for example 10 lines give 60 steps. The loop also
        // stops at the first error, so later statements after a refused one never run.
        const int steps = static_cast<int>(body.size()) * 4 + 20;
        for (int n = 0; n < steps && host.errors.empty(); ++n) step_once(sim);
    }
    std::int64_t value(const std::string& name) { return find_var(sim, name); }
    // find_var is called only for its effect. The float value is then read from the FloatResult
    // register.
    double real(const std::string& name)
    {
        find_var(sim, name);
        return sim.registers.FloatResult;
    }
    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto& e : host.errors) texts.push_back(e.message);
        return texts;
    }
};

// Values are cut to one byte: write(10, 300) stores 44, write(11, -1) stores 255, and update(12,
// 2.9) stores 2, so c = 257. put(0, 1000) writes the int's two bytes little-endian, 0xE8 = 232
// then 0x03.
TEST_F(EepromSketch, CellsHoldBytes)
{
    run({"int a, b, c, d, e, n;"}, {
                                       "a = EEPROM.read(7);",
                                       "EEPROM.write(10, 300);",
                                       "b = EEPROM.read(10);",
                                       "EEPROM.write(11, -1);",
                                       "EEPROM.update(12, 2.9);",
                                       "c = EEPROM.read(11) + EEPROM.read(12);",
                                       "n = EEPROM.length();",
                                       "EEPROM.put(0, 1000);",
                                       "d = EEPROM.read(0);",
                                       "e = EEPROM.read(1);",
                                   });
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(value("a"), 255);  // erased
    EXPECT_EQ(value("b"), 44);
    EXPECT_EQ(value("c"), 257);
    EXPECT_EQ(value("n"), 1024);
    EXPECT_EQ(value("d"), 232);
    EXPECT_EQ(value("e"), 3);
}

// Each put writes exactly sizeof the type, low byte first. Both float and double take 4 bytes
// here: 3.25 is 0x40500000, stored as 00 00 50 40. The cell after the value must stay 255.
TEST_F(EepromSketch, PutAndGetCopyEachTypesBytesLittleEndian)
{
    const struct {
        const char* type;
        const char* stored;
        std::vector<int> bytes;
        double read_back;
    } cases[] = {
        {"int", "-300", {0xD4, 0xFE}, -300},
        {"long", "123456789", {0x15, 0xCD, 0x5B, 0x07}, 123456789},
        {"unsigned long", "4000000000UL", {0x00, 0x28, 0x6B, 0xEE}, 4000000000.0},
        {"unsigned int", "65535", {0xFF, 0xFF}, 65535},
        {"float", "3.25", {0x00, 0x00, 0x50, 0x40}, 3.25},
        {"double", "-0.5", {0x00, 0x00, 0x00, 0xBF}, -0.5},
        {"char", "'A'", {0x41}, 65},
        {"byte", "200", {0xC8}, 200},
        {"bool", "true", {0x01}, 1},
        {"int8_t", "-2", {0xFE}, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Errors are cleared because run stops stepping while any error remains from an earlier
        // case. The cells are erased so the 255 past each value is meaningful.
        host.errors.clear();
        sim.eeprom.clear();
        const std::string type = c.type;
        run({type + " v = " + c.stored + ";", type + " w;"}, {"EEPROM.put(4, v);", "EEPROM.get(4, w);"});
        EXPECT_THAT(errors(), ElementsAre());
        std::vector<int> cells;
        for (std::size_t k = 0; k < c.bytes.size() + 1; ++k) cells.push_back(sim.eeprom.read(4 + static_cast<int>(k)));
        std::vector<int> expected = c.bytes;
        expected.push_back(255);  // nothing written past the value
        EXPECT_EQ(cells, expected);
        const double got = type == "float" || type == "double" ? real("w") : static_cast<double>(value("w"));
        EXPECT_EQ(got, c.read_back);
    }
}

TEST_F(EepromSketch, PutEvaluatesItsValueOnceAndArraysGoWhole)
{
    // n++ is evaluated once, so n becomes 6 and the cells hold 5. The long at 2..5 leaves cell 1
    // at 0, so r = 5 + 0 * 256. The char array is copied whole, 6 bytes: 'a', 'b', 'c' and three
    // zeros, with cell 16 still erased.
    run({"int n = 5;", "long big, again;", "char name[6] = \"abc\";", "char copy[6];", "int r;"},
        {
            "EEPROM.put(0, n++);",
            "EEPROM.put(2, 70000L * 2);",
            "again = EEPROM.get(2, big) + 1;",
            "EEPROM.put(10, name);",
            "EEPROM.get(10, copy);",
            "r = EEPROM.read(0) + EEPROM.read(1) * 256;",
        });
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(value("n"), 6);
    EXPECT_EQ(value("r"), 5);
    EXPECT_EQ(value("big"), 140000);
    EXPECT_EQ(value("again"), 140001);  // get's value is the variable it filled
    std::vector<int> cells;
    for (int k = 10; k < 17; ++k) cells.push_back(sim.eeprom.read(k));
    EXPECT_THAT(cells, ElementsAre('a', 'b', 'c', 0, 0, 0, 255));
    EXPECT_EQ(value("copy[2]"), 'c');
}

// EEPROM[n] acts as a byte for compound operators too: 7 + 5 = 12, then ++ gives 13, and y = 14.
// For cell 4, 250 + 10 = 260 wraps to 4, which the if then sees.
TEST_F(EepromSketch, IndexedCellsReadAndWrite)
{
    run({"int x, y, z;"}, {
                              "EEPROM[3] = 7;",
                              "x = EEPROM[3];",
                              "EEPROM[3] += 5;",
                              "EEPROM[3]++;",
                              "y = EEPROM[3] + 1;",
                              "EEPROM[4] = 250;",
                              "EEPROM[4] += 10;",
                              "if (EEPROM[4] == 4) z = 1;",
                          });
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(value("x"), 7);
    EXPECT_EQ(value("y"), 14);
    EXPECT_EQ(sim.eeprom.read(4), 4);
    EXPECT_EQ(value("z"), 1);
}

// The observer counts stored changes. update(0, 255) on an erased cell and the repeated update(0,
// 1) write nothing. write always stores, even the same value, which makes two writes in all.
TEST_F(EepromSketch, UpdateWritesOnlyADifferentValue)
{
    int writes = 0;
    sim.eeprom.on_change([&](int, int) { ++writes; });
    run({}, {"EEPROM.update(0, 255);", "EEPROM.update(0, 1);", "EEPROM.update(0, 1);", "EEPROM.write(0, 1);"});
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(writes, 2);
}

// Addresses run 0..length - 1. put and get check the whole span of the type: a 4-byte long at 1022
// and a 2-byte int at 1023 both overrun. The final checks show that no partial bytes were written.
// The unknown-function message carries no "Sketch Error" prefix.
TEST_F(EepromSketch, AddressesOutsideTheCellsAreReported)
{
    const struct {
        const char* statement;
        const char* error;
    } cases[] = {
        {"x = EEPROM.read(1024);", "Sketch Error - EEPROM address 1024 is outside 0..1023"},
        {"EEPROM.write(-1, 5);", "Sketch Error - EEPROM address -1 is outside 0..1023"},
        {"EEPROM[2000] = 1;", "Sketch Error - EEPROM address 2000 is outside 0..1023"},
        {"EEPROM.put(1022, 5L);", "Sketch Error - EEPROM address 1022: 4 bytes do not fit in 0..1023"},
        {"EEPROM.get(1023, x);", "Sketch Error - EEPROM address 1023: 2 bytes do not fit in 0..1023"},
        {"EEPROM.erase();", "Unknown EEPROM function: .erase"},
        {"EEPROM.write(3);", "Sketch Error - EEPROM.write needs 2 parameters - has 1"},
        {"EEPROM.put(0, text);", "Sketch Error - EEPROM.put cannot copy the bytes of text"},
    };
    for (const auto& c : cases) {
        host.errors.clear();
        run({"int x = 9;", "String text = \"hi\";"}, {c.statement});
        EXPECT_THAT(errors(), ElementsAre(c.error)) << c.statement;
        // A refused get must leave its variable at the value it had.
        if (std::string_view(c.statement).starts_with("EEPROM.get")) {
            EXPECT_EQ(value("x"), 9);
        }
    }
    EXPECT_EQ(sim.eeprom.read(1023), 255);
    EXPECT_EQ(sim.eeprom.read(1022), 255);
}

TEST_F(EepromSketch, TheMegaHasFourKilobytes)
{
    // Selecting the Mega resizes the cells to 4096, and selecting the Uno again brings them back
    // to 1024.
    select_board(sim, BoardKind::Mega);
    run({"unsigned int n;"}, {"n = EEPROM.length();", "EEPROM.write(4095, 1);"});
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(value("n"), 4096);
    EXPECT_EQ(sim.eeprom.read(4095), 1);
    select_board(sim, BoardKind::Uno);
    EXPECT_EQ(sim.eeprom.size(), 1024);
}

TEST_F(EepromSketch, CellsOutliveResetsButNotTheSimulator)
{
    // The cell starts at 41, so the first run stores 42. Neither soft_reset nor hard_reset erases
    // the cells, so the second run reads 42 and stores 43. Only a new Simulator starts erased.
    sim.eeprom.write(0, 41);
    run({"int boots;"}, {"boots = EEPROM.read(0) + 1;", "EEPROM.write(0, boots);"});
    soft_reset(sim);
    hard_reset(sim);
    run({"int boots;"}, {"boots = EEPROM.read(0) + 1;", "EEPROM.write(0, boots);"});
    EXPECT_THAT(errors(), ElementsAre());
    EXPECT_EQ(value("boots"), 43);
    HeadlessHost other_host;
    const Simulator fresh(other_host);
    EXPECT_EQ(fresh.eeprom.read(0), 255);
}

TEST_F(EepromSketch, WithoutTheHeaderNothingIsWritten)
{
    // Built by hand to leave out the include. Stepping here does not stop at errors, so both
    // statements report and neither cell is written.
    sim.lines.tabs[1].lines = {"void setup() {", "EEPROM.write(0, 1);", "EEPROM[1] = 2;", "}", "void loop() {", "}"};
    reset_all(sim);
    for (int n = 0; n < 10; ++n) step_once(sim);
    const char* const include_first = "Sketch Error - <EEPROM.h> library must be included first!";
    EXPECT_THAT(errors(), ElementsAre(include_first, include_first));
    EXPECT_EQ(sim.eeprom.read(0), 255);
    EXPECT_EQ(sim.eeprom.read(1), 255);
}

}  // namespace
}  // namespace pinwright
