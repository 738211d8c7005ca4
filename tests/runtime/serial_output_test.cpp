/*
 * Checks what reaches a pane: print and println formatting, how escapes and control bytes change
 * the pane's lines, and how many bytes write reports. Parameterised cases run statements after
 * begin and compare pane 0's lines, where a trailing empty string is the new line that println
 * leaves open. Direct calls cover write_to_port on an unusable pane, open_port_pane's hand-out
 * order, format_print_value and render_escapes. The last test bounds the number of kept lines and
 * the length of one line.
 */
#include "serial_fixture.h"

#include "runtime/serial_output.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct SerialOutputTest : SerialFixture {};

struct OutputCase {
    std::vector<std::string> statements;
    std::vector<std::string> lines;
};

// Lets GoogleTest show a failing case by its statements.
void PrintTo(const OutputCase& c, std::ostream* out)
{
    for (const auto& s : c.statements) *out << s << ' ';
}

struct SerialPrintCases : SerialFixture, ::testing::WithParamInterface<OutputCase> {};

TEST_P(SerialPrintCases, PaneShowsTheExpectedLines)
{
    begin_serial();
    for (const std::string& statement : GetParam().statements) run(statement);
    EXPECT_TRUE(host.errors.empty()) << errors().front();
    EXPECT_THAT(lines(0), ElementsAreArray(GetParam().lines));
}

// println leaves an empty line after its text, so those expected lists end in an empty string.
// Floats get two decimals unless told otherwise.
INSTANTIATE_TEST_SUITE_P(
    Formats, SerialPrintCases,
    ::testing::Values(
        OutputCase{{"Serial.println(10, HEX);"}, {"A", ""}},
        OutputCase{{"Serial.print(3.14159, 3);"}, {"3.142"}},
        OutputCase{{"Serial.print(2.5);"}, {"2.50"}},
        OutputCase{{"Serial.print(255, BIN);"}, {"11111111"}},
        OutputCase{{"Serial.print(8, OCT);"}, {"10"}},
        OutputCase{{"Serial.print(12, DEC);"}, {"12"}},
        OutputCase{{"Serial.print(-12);"}, {"-12"}},
        OutputCase{{"Serial.print('A');"}, {"A"}},
        OutputCase{{"char c = 66;", "Serial.print(c);"}, {"B"}},
        OutputCase{{"float f = 1.5;", "Serial.print(f * 2);"}, {"3.00"}},
        OutputCase{{"String s = \"ab\";", "Serial.print(s);"}, {"ab"}},
        OutputCase{{"Serial.print(\"a\");", "Serial.println(\"b\");", "Serial.print(\"c\");"}, {"ab", "c"}},
        OutputCase{{"int a = 1;", "Serial.print(a == 1);"}, {"1"}},
        OutputCase{{"Serial.println();"}, {"", ""}}));

INSTANTIATE_TEST_SUITE_P(
    Escapes, SerialPrintCases,
    ::testing::Values(
        OutputCase{{"Serial.print(\"a\\tb\");"}, {"a    b"}},
        OutputCase{{"Serial.print(\"x\\ny\");"}, {"x", "y"}},
        OutputCase{{"Serial.print(\"say \\\"hi\\\"\");"}, {"say \"hi\""}},
        OutputCase{{"Serial.print(\"it\\'s\");"}, {"it's"}},
        OutputCase{{"Serial.print(\"ab\\0cd\");"}, {""}},
        OutputCase{{"Serial.print(\"old\");", "Serial.print(\"abc\\rxy\");"}, {"xy"}},
        OutputCase{{"Serial.print(\"a\\bc\");"}, {"", "", "", "c"}},
        OutputCase{{"Serial.print(\"a\\fb\");"}, {"a", "", "", "", "b"}},
        OutputCase{{"Serial.print(\"\\x41Z\");"}, {"AZ"}},
        OutputCase{{"Serial.print(\"ab\\x09c\");"}, {"    c"}},
        OutputCase{{"Serial.print(\"a\\qb\");"}, {"a\\qb"}},
        OutputCase{{"Serial.print(\"end\\\\\\\\x\");"}, {"end\\\\x"}},
        OutputCase{{"Serial.print('\\n');", "Serial.print(1);"}, {"", "1"}}));

INSTANTIATE_TEST_SUITE_P(
    Writes, SerialPrintCases,
    ::testing::Values(
        OutputCase{{"Serial.write(65);"}, {"A"}},
        OutputCase{{"Serial.write('B');"}, {"B"}},
        OutputCase{{"Serial.print(\"abc\");", "Serial.write(13);"}, {""}},
        OutputCase{{"Serial.print(\"a\");", "Serial.write(10);", "Serial.write(66);"}, {"a", "B"}},
        OutputCase{{"Serial.write(9);", "Serial.write(67);"}, {"    C"}},
        OutputCase{{"Serial.write(12);"}, {"", "", "", "", ""}},
        OutputCase{{"Serial.write(5);"}, {""}},
        OutputCase{{"int msg[3] = {72, 105, 33};", "Serial.write(msg, 3);"}, {"Hi!"}}));

TEST_F(SerialOutputTest, WriteReturnsHowManyItWrote)
{
    begin_serial();
    run("int msg[3] = {72, 105, 33};");
    // write returns the bytes written: two array elements, one byte, then three string characters.
    // None of them is a new line, so the pane keeps a single line.
    EXPECT_EQ(run("Serial.write(msg, 2);"), 2);
    EXPECT_EQ(run("Serial.write(65);"), 1);
    run("String s = \"xyz\";");
    EXPECT_EQ(run("Serial.write(s);"), 3);
    EXPECT_EQ(sim.registers.ResultType, 4);
    EXPECT_EQ(lines(0).size(), 1u);
}

TEST_F(SerialOutputTest, OutputLightsTheTransmitLedAndSelectsTheLastLine)
{
    begin_serial();
    EXPECT_EQ(sim.lights.transmit, 0);
    run("Serial.println(1);");
    EXPECT_EQ(sim.lights.transmit, 2);
    EXPECT_EQ(pane(0).selected_line, 1);
}

TEST_F(SerialOutputTest, WriteToAHiddenOrMissingPaneIsReported)
{
    // A pane not shown, a negative index and an index past the open panes are each reported
    // together with the text, and nothing is written or lit.
    write_to_port(sim, "hello", 0, PortWriteMode::Print);
    write_to_port(sim, "x", -1, PortWriteMode::Write);
    write_to_port(sim, "y", 5, PortWriteMode::Println);
    EXPECT_THAT(errors(), ElementsAre("Port not opened! for hello", "Port not opened! for x", "Port not opened! for y"));
    EXPECT_THAT(lines(0), IsEmpty());
    EXPECT_EQ(sim.lights.transmit, 0);
}

TEST_F(SerialOutputTest, OpenPortPaneHandsOutPanesInTurnUntilFiveAreUsed)
{
    // An index of 0 or more is returned as given and is not shown. -1 asks for the next free pane,
    // which is shown and marked used, until five are taken.
    EXPECT_EQ(open_port_pane(sim, 3), 3);
    EXPECT_FALSE(pane(3).shown);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(open_port_pane(sim, -1), k);
        EXPECT_TRUE(pane(k).shown);
        EXPECT_TRUE(pane(k).PaneUsed);
    }
    EXPECT_EQ(open_port_pane(sim, -1), -1);
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - only allowed 5 open ports!"));
}

TEST_F(SerialOutputTest, FormatPrintValueOfTextsWithoutAPane)
{
    struct Case {
        const char* argument;
        const char* shown;
    };
    // A comma inside quotes does not split the argument, so q,x stays one text. A second argument
    // is a digit count for a float, so 2.0 with 4 gives 2.0000, or a base for an integer, and 1
    // leaves 65 in decimal.
    const Case cases[] = {
        {"", ""},          {"7 * 6", "42"},     {"1.0 / 4", "0.25"}, {"2.0, 4", "2.0000"},
        {"200, HEX", "C8"}, {"5, BIN", "101"}, {"65, 1", "65"},      {"\"q,x\"", "q,x"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_print_value(sim, c.argument), c.shown) << c.argument;
}

TEST_F(SerialOutputTest, RenderEscapesReturnsTextWithoutBackslashAsItCame)
{
    // Pane -1 renders without a pane, and a trailing backslash with nothing after it is kept.
    EXPECT_EQ(render_escapes(sim, -1, "plain text"), "plain text");
    EXPECT_EQ(render_escapes(sim, -1, "a\\tb\\"), "a    b\\");
}

}  // namespace
TEST_F(SerialOutputTest, APaneKeepsItsLastLinesEachCutAtTheLengthLimit)
{
    begin_serial();
    run("int n = 0;");
    // Twice the capacity plus five forces lines to be dropped, and each println leaves a new empty
    // line open.
    const std::size_t printed = kPaneLineCapacity * 2 + 5;
    // Each statement stands for a step of its own.
    const auto step = [&](const std::string& statement) {
        sim.executor.ExecCount = 0;
        run(statement);
    };
    for (std::size_t k = 0; k < printed; ++k) step("Serial.println(n++);");
    ASSERT_TRUE(host.errors.empty()) << errors().front();
    // Bounded, and what is kept is the newest output, counted from the top.
    EXPECT_LE(lines(0).size(), kPaneLineCapacity + 1);
    // Each line is either kept or counted as dropped, so the sum is the printed lines plus the
    // open one. Line k holds k, so the first kept line equals the dropped count, and the last
    // number sits just above the open line.
    EXPECT_EQ(pane(0).dropped_lines + lines(0).size(), printed + 1);
    EXPECT_EQ(lines(0)[lines(0).size() - 2], std::to_string(printed - 1));
    EXPECT_EQ(lines(0).front(), std::to_string(pane(0).dropped_lines));
    EXPECT_EQ(pane(0).selected_line, static_cast<int>(lines(0).size()) - 1);

    // A line that never ends stops growing; the next line starts afresh.
    run("String s = \"0123456789\";");
    // Ten characters per print, repeated about 50 times beyond the limit's worth, push the line
    // past kPaneLineLength.
    for (std::size_t k = 0; k < kPaneLineLength / 10 + 50; ++k) step("Serial.print(s);");
    EXPECT_EQ(lines(0).back().size(), kPaneLineLength);
    run("Serial.println(\"!\");");
    run("Serial.print(\"next\");");
    EXPECT_EQ(lines(0).back(), "next");

    // Clearing forgets the lines let go.
    clear_pane(sim, 0);
    EXPECT_EQ(pane(0).dropped_lines, 0u);
}

}  // namespace pinwright
