// The serial monitor's display rules, the iWRAP commands and the port settings.

#include "instruments/serial_terminal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pinwright {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> shown(const SerialTerminal& terminal)
{
    // Copies the shown lines into a vector so that the matchers can compare them.
    return {terminal.lines().begin(), terminal.lines().end()};
}

TEST(SerialTerminal, CarriageReturnEndsTheLineAndItsLineFeedIsDropped)
{
    SerialTerminal terminal;
    terminal.receive("abc\r\n");
    // The trailing "" is the new line that the CR started.
    EXPECT_THAT(shown(terminal), ElementsAre("abc", ""));
}

TEST(SerialTerminal, LineEndingChoiceDecidesWhichByteEndsALine)
{
    SerialTerminal terminal;
    terminal.options.ending = LineEnding::NewLine;
    terminal.receive("abc\r");
    // With NewLine only an LF ends a line; the CR neither ends the line nor shows.
    EXPECT_THAT(shown(terminal), ElementsAre("abc"));
    terminal.receive("\n");
    EXPECT_THAT(shown(terminal), ElementsAre("abc", ""));
    terminal.clear();
    terminal.options.ending = LineEnding::Both;
    terminal.receive("a\rb\n");
    // With Both each of CR and LF ends a line on its own.
    EXPECT_THAT(shown(terminal), ElementsAre("a", "b", ""));
}

TEST(SerialTerminal, ClearScreenSequenceEmptiesTheListEvenWhenSplit)
{
    SerialTerminal terminal;
    terminal.receive("one\rtwo\x1b[");
    // The unfinished "\x1b[" is held back, not shown, until the next bytes decide what it is.
    EXPECT_THAT(shown(terminal), ElementsAre("one", "two"));
    terminal.receive("2");
    terminal.receive("Jx");
    // ESC [ 2 J arrived over three receives and still cleared the list; the text after it starts
    // the list again.
    EXPECT_THAT(shown(terminal), ElementsAre("x"));
    // Another sequence is shown, and the text after it is not swallowed.
    terminal.receive("\x1b[1mB");
    EXPECT_THAT(shown(terminal), ElementsAre("x<1b>[1mB"));
}

TEST(SerialTerminal, ControlBytesShowInHexUnlessUnreadable)
{
    SerialTerminal terminal;
    terminal.receive(std::string("a\x07\xff\x7f", 4));
    // Control bytes, 0x7f and 0xff are shown as two lowercase hex digits in angle brackets.
    EXPECT_THAT(shown(terminal), ElementsAre("a<07><ff><7f>"));
    terminal.clear();
    terminal.options.unreadable = true;
    terminal.receive("\x07");
    // With unreadable set, the byte is put into the line as it came.
    EXPECT_THAT(shown(terminal), ElementsAre("\x07"));
}

TEST(SerialTerminal, BackspaceHexViewAndWrap)
{
    SerialTerminal terminal;
    terminal.receive("abd\bc");
    // A backspace removes the character before it.
    EXPECT_THAT(shown(terminal), ElementsAre("abc"));
    terminal.clear();
    terminal.options.hex_view = true;
    terminal.receive("A\r\n");
    // In hex view each byte becomes two hex digits and a space, and CR and LF end no line.
    EXPECT_THAT(shown(terminal), ElementsAre("41 0d 0a "));
    terminal.clear();
    // Resets the options, so hex view is off again before wrapping is tried.
    terminal.options = TerminalOptions{};
    terminal.options.wrap_column = 4;
    terminal.receive("abcdefghij");
    // wrap_column 4 starts a new line after every fourth character.
    EXPECT_THAT(shown(terminal), ElementsAre("abcd", "efgh", "ij"));
}

TEST(SerialTerminal, OldLinesGoPastTheLimit)
{
    SerialTerminal terminal;
    for (std::size_t k = 0; k < kTerminalLines + 10; ++k) terminal.receive("x\r");
    EXPECT_EQ(terminal.lines().size(), kTerminalLines);
    // Ending kTerminalLines + 10 lines leaves kTerminalLines + 11 entries with the empty line in
    // progress, so 11 are dropped.
    EXPECT_EQ(terminal.dropped_lines(), 11u);
}

TEST(SerialTerminal, InquiryAddressesAreCollectedOnce)
{
    SerialTerminal terminal;
    terminal.receive("INQUIRY_PARTIAL 00:07:80:aa:BB:0c 240404\r");
    terminal.receive("INQUIRY 1\r");  // no address: skipped
    terminal.receive("INQUIRY_PARTIAL 00:07:80:aa:BB:0c 240404\r");
    terminal.receive("NAME 00:11:22:33:44:55 x\r");  // no INQUIRY
    // The address is kept once, with its letter case; lines without an address, or not starting
    // with INQUIRY, add none.
    EXPECT_THAT(terminal.addresses(), ElementsAre("00:07:80:aa:BB:0c"));
    // This text yields no address.
    EXPECT_EQ(inquiry_address("INQUIRY: 12:34"), "");
}

TEST(SerialTerminal, EchoShowsWhatWasSentPrintably)
{
    SerialTerminal terminal;
    terminal.echo("AT\r");
    // An echoed CR is shown as <0d> and ends no line.
    EXPECT_THAT(shown(terminal), ElementsAre("AT<0d>"));
    terminal.add_line("TX=>x");
    // add_line appends a whole line and starts a new empty one after it.
    EXPECT_THAT(shown(terminal), ElementsAre("AT<0d>", "TX=>x", ""));
}

TEST(LineEnding, SendAddsExactlyTheChosenBytes)
{
    // Each choice adds exactly these bytes and no others.
    EXPECT_EQ(line_ending_bytes(LineEnding::None), "");
    EXPECT_EQ(line_ending_bytes(LineEnding::NewLine), "\n");
    EXPECT_EQ(line_ending_bytes(LineEnding::CarriageReturn), "\r");
    EXPECT_EQ(line_ending_bytes(LineEnding::Both), "\r\n");
    EXPECT_STREQ(line_ending_caption(LineEnding::None), "No line ending");
    EXPECT_STREQ(line_ending_caption(LineEnding::Both), "Both NL & CR");
}

TEST(IwrapFrames, ListOnTheControlChannel)
{
    const auto frame = iwrap_frame(kIwrapControlChannel, "LIST");
    ASSERT_TRUE(frame);
    // A frame is 0xBF, the channel, 0x00, a one-byte length, the text and one more byte, which
    // differs between the two channels.
    EXPECT_EQ(*frame, std::string("\xBF\xFF\x00\x04LIST\x00", 9));
    EXPECT_EQ(*iwrap_frame(2, "x"), std::string("\xBF\x02\x00\x01x\xFD", 6));
    // The echo starts with "TX=>" and shows the frame's bytes in angle brackets around the
    // readable text.
    EXPECT_EQ(iwrap_frame_echo(255, "LIST"), "TX=><0xbf><ff><0x00><04>LIST<00>");
}

TEST(IwrapFrames, TextLongerThanTheLengthByteIsRefused)
{
    EXPECT_TRUE(iwrap_frame(0, std::string(255, 'a')));
    // The length must fit its single byte, so 255 is the longest text accepted.
    EXPECT_FALSE(iwrap_frame(0, std::string(256, 'a')));
    EXPECT_EQ(iwrap_frame_refusal(256), "iWRAP frame of 256 bytes is longer than 255 and was not sent");
    // A command is sent between a leading CR and a trailing CR LF.
    EXPECT_EQ(iwrap_command("SET"), "\rSET\r\n");
}

TEST(SerialPortSettings, ValuesReadBackAreChecked)
{
    SerialPortSettings saved;
    saved.baud = 12345;
    saved.data_bits = 6;
    saved.stop_bits = 3;
    // The baud 12345, 6 data bits, 3 stop bits, parity index 7 and ending index 9 are all refused,
    // and each is replaced by a default.
    const SerialPortSettings checked = checked_settings(saved, 7, 9);
    EXPECT_EQ(checked.baud, 9600);
    EXPECT_EQ(checked.data_bits, 8);
    EXPECT_EQ(checked.stop_bits, 1);
    EXPECT_EQ(checked.parity, Parity::None);
    EXPECT_EQ(checked.ending, LineEnding::CarriageReturn);
    saved.baud = 115200;
    saved.data_bits = 7;
    saved.stop_bits = 2;
    // Valid values are kept: parity index 2 gives Even and ending index 0 gives None.
    const SerialPortSettings kept = checked_settings(saved, 2, 0);
    EXPECT_EQ(kept.baud, 115200);
    EXPECT_EQ(kept.parity, Parity::Even);
    EXPECT_EQ(kept.ending, LineEnding::None);
}

TEST(SerialPortSettings, Captions)
{
    SerialPortSettings settings;
    settings.port = "/dev/ttyUSB0";
    settings.baud = 300;
    settings.parity = Parity::Odd;
    // The baud is padded to four digits, and the frame shape is written as data bits, parity and
    // stop bits.
    EXPECT_EQ(online_caption(settings), "/dev/ttyUSB0 0300 8-Odd-1- Online");
    EXPECT_EQ(offline_caption("/dev/ttyACM0"), "/dev/ttyACM0 - OffLine");
}

}  // namespace
}  // namespace pinwright
