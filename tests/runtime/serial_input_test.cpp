/*
 * Checks how a serial pane's input box is read. Escapes in the box count and read as one
 * character. read and peek take or keep the front, and the parse, readString, find and readBytes
 * calls consume the box up to where they stop. Most tests begin Serial on pane 0 through the
 * fixture, write box(0) directly, run sketch statements, and then check the returned value, the
 * result registers and what the box still holds. count_input_chars and read_input_char are also
 * called directly.
 */
#include "serial_fixture.h"

#include "evaluation/evaluator.h"
#include "runtime/serial_input.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

struct SerialInputTest : SerialFixture {};

TEST_F(SerialInputTest, AnEscapeCountsAndReadsAsOneCharacter)
{
    begin_serial();
    box(0) = "\\n12";
    // The box holds four characters but three inputs: \n, 1 and 2. peek returns 10 and leaves the
    // text, while read removes the whole escape.
    EXPECT_EQ(run("Serial.available();"), 3);
    EXPECT_EQ(run("Serial.peek();"), 10);
    EXPECT_EQ(box(0), "\\n12");
    EXPECT_EQ(run("Serial.read();"), 10);
    EXPECT_EQ(sim.registers.ResultType, 4);  // an int, as on the board
    EXPECT_EQ(box(0), "12");
    EXPECT_EQ(sim.lights.receive, 2);
}

TEST_F(SerialInputTest, CountInputChars)
{
    struct Case {
        const char* text;
        std::int64_t count;
    };
    const Case cases[] = {{"", 0}, {"abc", 3}, {"\\x41B", 2}, {"\\X4", 1}, {"\\", 1}, {"a\\", 2}, {"\\\\\\t", 2}};
    for (const Case& c : cases) EXPECT_EQ(count_input_chars(c.text), c.count) << c.text;
}

TEST_F(SerialInputTest, ReadInputCharTakesOneTwoOrFourCharacters)
{
    struct Case {
        const char* box;
        std::int64_t value;
        const char* left;
    };
    // A plain character takes one box character, a backslash escape two, and \x with two hex
    // digits four. \r\n yields 13 and leaves the \n escape. An empty box gives 0 at this level,
    // while the statements give -1, and a lone backslash gives 92 and empties the box.
    const Case cases[] = {
        {"", 0, ""},         {"A", 65, ""},      {"\\x41rest", 65, "rest"}, {"\\X7e", 126, ""},
        {"\\tX", 9, "X"},    {"\\", 92, ""},     {"\\\\z", 92, "z"},        {"\\r\\n", 13, "\\n"},
    };
    for (const Case& c : cases) {
        // Two copies are kept, so the peek (false) can be shown to leave its box untouched before
        // the take (true) consumes the other.
        InputBox box = c.box;
        InputBox peeked = c.box;
        EXPECT_EQ(read_input_char(sim, peeked, false), c.value) << c.box;
        EXPECT_EQ(peeked, c.box);
        EXPECT_EQ(read_input_char(sim, box, true), c.value) << c.box;
        EXPECT_EQ(box, c.left) << c.box;
    }
}

TEST_F(SerialInputTest, ReadingAnEmptyBoxGivesMinusOneOrZeroWithoutError)
{
    begin_serial();
    // An empty box is not an error: read and peek give -1, available and parseInt give 0, and the
    // receive light stays unlit.
    for (const char* statement : {"Serial.read();", "Serial.peek();"}) EXPECT_EQ(run(statement), -1) << statement;
    for (const char* statement : {"Serial.available();", "Serial.parseInt();"})
        EXPECT_EQ(run(statement), 0) << statement;
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(sim.lights.receive, 0);
}

TEST_F(SerialInputTest, ParsingNumbersSkipsToTheNumberAndLeavesWhatFollows)
{
    struct Case {
        const char* box;
        const char* method;
        std::int64_t value;
        double real;
        const char* left;
    };
    // Parsing skips characters that cannot start a number, reads the number and leaves what
    // follows. --4 gives 0 and drops only the first minus. -3.25 read by parseFloat returns -3 as
    // its integer value and -3.25 in FloatResult. 1.2.3 stops at the second point, and -.5 gives
    // -0.5 even though its integer value is 0.
    const Case cases[] = {
        {"42,7", "parseInt", 42, 42.0, ",7"},
        {"x9", "parseInt", 9, 9.0, ""},
        {"", "parseInt", 0, 0.0, ""},
        {"abc", "parseInt", 0, 0.0, ""},
        {"--4", "parseInt", 0, 0.0, "-4"},
        {"-4\\n", "parseInt", -4, -4.0, "\\n"},
        {"-3.25x9", "parseFloat", -3, -3.25, "x9"},
        {"12;5", "parseFloat", 12, 12.0, ";5"},
        {"abc", "parseFloat", 0, 0.0, ""},
        {"-", "parseFloat", 0, 0.0, ""},
        {"1.2.3", "parseFloat", 1, 1.2, ".3"},
        {"-.5", "parseFloat", 0, -0.5, ""},
    };
    begin_serial();
    for (const Case& c : cases) {
        box(0) = c.box;
        EXPECT_EQ(run(std::string("Serial.") + c.method + "();"), c.value) << c.box;
        // parseFloat and parseInt leave different result types, and only parseFloat's value is
        // checked in FloatResult.
        if (std::string(c.method) == "parseFloat") {
            EXPECT_EQ(sim.registers.ResultType, 6);
            EXPECT_DOUBLE_EQ(sim.registers.FloatResult, c.real) << c.box;
        } else {
            EXPECT_EQ(sim.registers.ResultType, 5);
        }
        EXPECT_EQ(box(0), c.left) << c.box;
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SerialInputTest, ReadStringTakesTheWholeBoxAndUntilSplitsIt)
{
    begin_serial();
    box(0) = "ab , cd";
    // The call itself returns 1, and the text it read is in TextResult.
    EXPECT_EQ(run("Serial.readStringUntil(',');"), 1);
    EXPECT_EQ(sim.registers.ResultType, 7);
    // As the board reads them: the spaces stay, the terminator is taken.
    EXPECT_EQ(sim.registers.TextResult, "ab ");
    EXPECT_EQ(box(0), " cd");

    run("Serial.readStringUntil(';');");
    EXPECT_EQ(sim.registers.TextResult, " cd");
    EXPECT_TRUE(box(0).empty());

    // An escape in the box is one character, the terminator too.
    box(0) = "a\\tb\\nrest";
    run("Serial.readStringUntil('\\n');");
    EXPECT_EQ(sim.registers.TextResult, "a\\tb");
    EXPECT_EQ(box(0), "rest");

    box(0) = "all of it\\n";
    run("String s = Serial.readString();");
    find_var(sim, "s");
    EXPECT_EQ(sim.registers.TextResult, "all of it\\n");
    EXPECT_TRUE(box(0).empty());
}

TEST_F(SerialInputTest, FlushEmptiesTheBox)
{
    begin_serial();
    box(0) = "waiting";
    // flush returns 0 and discards the waiting input.
    EXPECT_EQ(run("Serial.flush();"), 0);
    EXPECT_TRUE(box(0).empty());
}

TEST_F(SerialInputTest, FindStopsAfterTheTarget)
{
    struct Case {
        const char* box;
        const char* statement;
        std::int64_t found;
        const char* left;
    };
    // find consumes through the target, or the whole box when the target is absent. When findUntil
    // meets its terminator first it returns 0 and stops after the terminator, so END is gone and
    // ok is left. The \x41 escape matches as A.
    const Case cases[] = {
        {"xx12yy", "Serial.find(\"12\");", 1, "yy"},
        {"xx12yy", "Serial.find(\"zz\");", 0, ""},
        {"abENDok", "Serial.findUntil(\"ok\", \"END\");", 0, "ok"},
        {"a,ok;b", "Serial.findUntil(\"ok\", \";\");", 1, ";b"},
        {"\\x41B", "Serial.find(\"AB\");", 1, ""},
    };
    begin_serial();
    for (const Case& c : cases) {
        box(0) = c.box;
        EXPECT_EQ(run(c.statement), c.found) << c.statement << " on " << c.box;
        EXPECT_EQ(sim.registers.ResultType, 1);
        EXPECT_EQ(box(0), c.left) << c.statement << " on " << c.box;
    }
}

TEST_F(SerialInputTest, FindReadsAtMostAHundredCharacters)
{
    begin_serial();
    // 150 dots and then hit make 153 characters. find gives up after 100, so hit is never reached
    // and 53 characters remain.
    box(0) = std::string(150, '.') + "hit";
    EXPECT_EQ(run("Serial.find(\"hit\");"), 0);
    EXPECT_EQ(box(0).size(), 53u);
}

TEST_F(SerialInputTest, ReadBytesFillsTheBufferElementByElement)
{
    begin_serial();
    run("char buf[6];");
    box(0) = "abcd";
    EXPECT_EQ(run("Serial.readBytes(buf, 3);"), 3);
    EXPECT_EQ(find_var(sim, "buf[0]"), 'a');
    EXPECT_EQ(find_var(sim, "buf[2]"), 'c');
    EXPECT_EQ(box(0), "d");
    // The input runs out before the length: the count stored, as the board's
    // read ends at its timeout.
    EXPECT_EQ(run("Serial.readBytes(buf, 5);"), 1);
    EXPECT_EQ(find_var(sim, "buf[0]"), 'd');
    EXPECT_EQ(find_var(sim, "buf[1]"), 'b');
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SerialInputTest, ReadBytesUntilStopsAtTheTerminatorAndCountsWhatItStored)
{
    begin_serial();
    run("char buf[10];");
    box(0) = "ab,cd";
    // a and b are stored and the comma is consumed, so the count is 2.
    EXPECT_EQ(run("Serial.readBytesUntil(',', buf, 8);"), 2);
    EXPECT_EQ(find_var(sim, "buf[1]"), 'b');
    EXPECT_EQ(find_var(sim, "buf[2]"), 0);  // the terminator is taken, not stored
    EXPECT_EQ(box(0), "cd");

    // An emptied box ends the reading too.
    EXPECT_EQ(run("Serial.readBytesUntil(',', buf, 8);"), 2);
    EXPECT_EQ(find_var(sim, "buf[0]"), 'c');
    box(0) = "xyz";
    // The length caps the read at 2, leaving z. A negative length reads nothing and returns 0.
    EXPECT_EQ(run("Serial.readBytesUntil(',', buf, 2);"), 2);
    EXPECT_EQ(box(0), "z");
    EXPECT_EQ(run("Serial.readBytesUntil(',', buf, -2);"), 0);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace pinwright
