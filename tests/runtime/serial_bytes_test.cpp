// The bytes a serial object sends, as the board sends them: one event per
// byte, println ending in CR LF, escapes resolved, numbers in print's forms.

#include "serial_fixture.h"

#include "engine/run_control.h"
#include "engine/sketch_runner.h"
#include "evaluation/evaluator.h"
#include "evaluation/expression_cache.h"

namespace pinwright {
namespace {

using ::testing::ElementsAre;

// Collects every byte the simulator reports: the port number of each byte goes to members in
// order, and only bytes from port 0, Serial, are appended to sent, so output of Serial1 and beyond
// shows only in members.
struct SentBytes : SerialFixture {
    std::string sent;            // Serial's bytes
    std::vector<int> members;    // the member of every byte, in order

    SentBytes()
    {
        // The handler is registered in the constructor so it is in place before any statement a
        // test runs.
        sim.on_serial_byte([this](int member, unsigned char byte) {
            members.push_back(member);
            if (member == 0) sent += static_cast<char>(byte);
        });
    }
};

struct BytesCase {
    std::vector<std::string> statements;
    std::string bytes;
};

// GoogleTest calls this overload to print a failing case's parameter, so a failure names the
// statements run instead of raw bytes.
void PrintTo(const BytesCase& c, std::ostream* out)
{
    for (const auto& s : c.statements) *out << s << ' ';
}

struct SerialBytesCases : SentBytes, ::testing::WithParamInterface<BytesCase> {};

TEST_P(SerialBytesCases, SendsWhatTheBoardSends)
{
    begin_serial();
    for (const std::string& statement : GetParam().statements) run(statement);
    // The message reads the first error only when the assertion fails, and then the list is not
    // empty.
    ASSERT_TRUE(host.errors.empty()) << errors().front();
    EXPECT_EQ(sent, GetParam().bytes);
}

// Negatives in HEX, OCT and BIN appear as their 32-bit two's complement, so -1 gives eight F's or
// thirty-two ones and -200 gives FFFFFF38. 33 in OCT is 41, a base held in a variable is
// evaluated, and base 0 sends 65 as the byte A.
INSTANTIATE_TEST_SUITE_P(
    Bases, SerialBytesCases,
    ::testing::Values(
        BytesCase{{"Serial.print(33, OCT);", "Serial.print(8, OCT);", "Serial.print(0, OCT);"}, "41100"},
        BytesCase{{"Serial.println(-1, HEX);"}, "FFFFFFFF\r\n"},
        BytesCase{{"int v = -200;", "Serial.print(v, HEX);", "Serial.print(' ');", "Serial.print(v, OCT);"},
                  "FFFFFF38 37777777470"},
        BytesCase{{"Serial.print(-1, BIN);"}, "11111111111111111111111111111111"},
        BytesCase{{"Serial.print(255, HEX);", "Serial.print(5, BIN);"}, "FF101"},
        BytesCase{{"byte b = 165;", "Serial.print(b);", "Serial.print(b, HEX);"}, "165A5"},
        BytesCase{{"Serial.print(42, DEC);", "Serial.print(-42, DEC);"}, "42-42"},
        BytesCase{{"unsigned long t = 4000000000;", "Serial.print(t);", "Serial.print(t, HEX);"},
                  "4000000000EE6B2800"},
        BytesCase{{"int base = 16;", "Serial.print(255, base);"}, "FF"},
        BytesCase{{"Serial.print(65, 0);"}, "A"}));

INSTANTIATE_TEST_SUITE_P(
    Floats, SerialBytesCases,
    ::testing::Values(
        BytesCase{{"Serial.print(54321.0, 1);"}, "54321.0"},
        BytesCase{{"Serial.print(123.456, 0);"}, "123"},
        BytesCase{{"Serial.print(-2.5, 0);", "Serial.print(' ');", "Serial.print(0.5, 0);"}, "-3 1"},
        BytesCase{{"Serial.print(2.5);"}, "2.50"},
        BytesCase{{"float f = 3.14159;", "Serial.print(f, 3);"}, "3.142"},
        BytesCase{{"Serial.print(-0.004);"}, "-0.00"},
        BytesCase{{"Serial.print(5000000000.0);", "Serial.print(-5000000000.0);"}, "ovfovf"},
        BytesCase{{"Serial.print(2.0 / 3.0, 6);"}, "0.666667"},
        BytesCase{{"Serial.print(0.000123, 5);"}, "0.00012"}));

INSTANTIATE_TEST_SUITE_P(
    TextsAndWrites, SerialBytesCases,
    ::testing::Values(
        BytesCase{{"Serial.println(\"a\\tb\");"}, "a\tb\r\n"},
        BytesCase{{"Serial.print(\"x\\ny\");"}, "x\ny"},
        BytesCase{{"Serial.print(\"say \\\"hi\\\"\");"}, "say \"hi\""},
        BytesCase{{"Serial.print(\"C:\\\\temp\");"}, "C:\\temp"},
        BytesCase{{"Serial.print(\"\\x41\\101!\");"}, "AA!"},
        BytesCase{{"Serial.print(\"ab\\0cd\");"}, "ab"},
        BytesCase{{"Serial.print('\\t');", "Serial.print('A');"}, "\tA"},
        BytesCase{{"char c = 'Z';", "Serial.print(c);"}, "Z"},
        BytesCase{{"Serial.println();"}, "\r\n"},
        BytesCase{{"Serial.write(\"OK\");"}, "OK"},
        BytesCase{{"Serial.write(65);", "Serial.write('B');", "Serial.write(10);"}, "AB\n"},
        BytesCase{{"byte data[3] = {72, 105, 33};", "Serial.write(data, 3);"}, "Hi!"},
        BytesCase{{"String s = \"xyz\";", "Serial.write(s);"}, "xyz"},
        BytesCase{{"Serial.print(\"pizzzza\");", "Serial.println(\"zzz\");"}, "pizzzzazzz\r\n"},
        BytesCase{{"String s = \"x\\ty\";", "Serial.println(s);", "Serial.print(s + 1);"}, "x\ty\r\nx\ty1"}));

TEST_F(SentBytes, WriteOfATextGivesItsLength)
{
    begin_serial();
    // write of a text returns its byte count after escapes, so a\tb, four characters of sketch
    // text, counts 3.
    EXPECT_EQ(run("Serial.write(\"abc\");"), 3);
    EXPECT_EQ(run("Serial.write(\"a\\tb\");"), 3);
    EXPECT_EQ(sent, "abca\tb");
}

TEST_F(SentBytes, EachPortRaisesItsOwnMember)
{
    // On the Mega, Serial1 is real: its println("b") raises three bytes, b, CR and LF, each tagged
    // 1, while sent keeps only Serial's a.
    select_board(sim, BoardKind::Mega);
    begin_serial();
    run("Serial1.begin(9600);");
    run("Serial.print(\"a\");");
    run("Serial1.println(\"b\");");
    EXPECT_THAT(members, ElementsAre(0, 1, 1, 1));
    EXPECT_EQ(sent, "a");
}

// A call's text is taken apart once; the object, whether its port is begun
// and what the argument names are read at every call.
TEST_F(SentBytes, ACallMetAgainActsOnItsOwnObjectAndWhatItsNameHoldsNow)
{
    select_board(sim, BoardKind::Mega);
    begin_serial();
    run("int v = 7;");
    // Trace: Serial's 7 is member 0. The first Serial1.print raises the begin error and no byte,
    // and the second gives member 1. println(12) then adds 1, 2, CR and LF as four member 0 bytes,
    // so sent is 712 followed by CR LF.
    run("Serial.print(v);");
    run("Serial1.print(v);");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(errors().front(), "Sketch Error - please use Serial.begin to initiate the Serial port");
    run("Serial1.begin(9600);");
    run("Serial1.print(v);");
    run("v = 12;");
    run("Serial.println(v);");
    EXPECT_THAT(members, ElementsAre(0, 1, 0, 0, 0, 0));
    EXPECT_EQ(sent, "712\r\n");
    EXPECT_THAT(lines(0), ElementsAre("712", ""));
    EXPECT_GT(sim.expression_cache.serial_calls.size(), 0u);
    // reset_all empties the cache of parsed serial calls, so a new run starts without the last
    // run's entries.
    reset_all(sim);
    EXPECT_EQ(sim.expression_cache.serial_calls.size(), 0u);
}

// The same statement text in functions whose parameter v is an int, a String
// and a float prints each as its type prints.
TEST(SerialCallMemo, TheSameTextPrintsEachScopesName)
{
    // The runner loads a whole sketch, so v is a function parameter and not a global. show_number
    // runs twice to check that the same call text still prints an int after the String and float
    // calls.
    pinwright::testing::SketchRunner runner;
    std::string sent;
    runner.sim.on_serial_byte([&](int, unsigned char byte) { sent += static_cast<char>(byte); });
    runner.load({
        "void show_number(int v) { Serial.print(v); }",
        "void show_text(String v) { Serial.print(v); }",
        "void show_real(float v) { Serial.print(v); }",
        "void setup() {",
        "  Serial.begin(9600);",
        "  show_number(7);",
        "  show_text(\"ab\");",
        "  show_real(1.5);",
        "  show_number(-3);",
        "}",
        "void loop() {}",
    });
    runner.run_setup();
    EXPECT_EQ(runner.first_error(), "");
    // The bytes are 7, ab, 1.50 with the float default of two decimals, and then -3.
    EXPECT_EQ(sent, "7ab1.50-3");
}

TEST_F(SentBytes, APaneStillShowsItsLinesAndATabAsSpaces)
{
    begin_serial();
    run("Serial.println(\"a\\tb\");");
    run("Serial.print(7);");
    // In the pane a tab shows as four spaces and CR LF starts a new line, while the bytes keep
    // both the tab and the CR LF.
    EXPECT_THAT(lines(0), ElementsAre("a    b", "7"));
    EXPECT_EQ(sent, "a\tb\r\n7");
}

TEST_F(SentBytes, ABaudRateIsEvaluated)
{
    // The baud argument goes through #define expansion and evaluation, so BAUD gives 4800.
    run("#define BAUD 4800");
    run("Serial.begin(BAUD);");
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(sim.serial.SerialBaud, 4800);
    run("Serial.print(1);");
    EXPECT_EQ(sent, "1");
}

struct ReadCases : SentBytes {};

TEST_F(ReadCases, ReadAndPeekGiveAnIntAndMinusOneWhenNothingWaits)
{
    begin_serial();
    // With nothing waiting, read and peek give -1, and the result type is the same as for a read
    // that finds input.
    EXPECT_EQ(run("Serial.read();"), -1);
    EXPECT_EQ(sim.registers.ResultType, 4);
    EXPECT_EQ(run("Serial.peek();"), -1);
    // The box holds A and the two-character escape \n. peek leaves both in place, so the next read
    // takes A again.
    box(0) = "A\\n";
    EXPECT_EQ(run("Serial.peek();"), 65);
    EXPECT_EQ(sim.registers.ResultType, 4);
    // read returns an int, so println prints 65 and not A. The next read takes the \n escape as
    // 10, which c == 10 confirms by printing 1. The box is then empty, so none gets -1.
    run("Serial.println(Serial.read());");
    run("char c = Serial.read();");
    run("Serial.print(c == 10);");
    run("int none = Serial.read();");
    EXPECT_EQ(find_var(sim, "none"), -1);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(sent, "65\r\n1");
}

}  // namespace
}  // namespace pinwright
