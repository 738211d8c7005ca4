// Bit, character-class and C-string built-ins: values, stores into
// variables and char arrays, and their messages.

#include "runtime/math_fixture.h"

#include "evaluation/operators.h"

namespace pinwright::testing {
namespace {

using TextBuiltins = MathFixture;

// A handler, its argument text starting at the opening parenthesis, and the value expected.
struct Case {
    BuiltinHandler handler;
    const char* text;
    std::int64_t value;
};

TEST_F(TextBuiltins, ByteAndBitValues)
{
    // word(1, 300) is 1 * 256 + 300 = 556, the second argument not cut to a byte; word with one
    // argument gives 0; bit(31) is the sign bit of a 32-bit long and bit(40) is 0; bitSet(1, 4) is
    // 1 | 16 = 17; bitWrite with two arguments gives 0; lowByte with three arguments takes the
    // first.
    const Case cases[] = {
        {builtin_lowByte, "(0x1234)", 0x34},
        {builtin_highByte, "(0x1234)", 0x12},
        {builtin_highByte, "(-1)", 0},
        {builtin_word, "(0x12, 0x34)", 0x1234},
        {builtin_word, "(1, 300)", 556},
        {builtin_word, "(7)", 0},
        {builtin_bitRead, "(5, 2)", 1},
        {builtin_bitRead, "(5, 1)", 0},
        {builtin_bit, "(3)", 8},
        {builtin_bit, "(31)", -2147483648LL},
        {builtin_bit, "(40)", 0},
        {builtin_BV, "(31) ", -2147483648LL},
        {builtin_BV, "(0)", 1},
        {builtin_bitSet, "(1, 4)", 17},
        {builtin_bitWrite, "(9, 3)", 0},
        {builtin_lowByte, "(1, 2, 3)", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.handler, c.text), c.value) << c.text;
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextBuiltins, BitChangesAreStoredBackIntoTheNamedArgument)
{
    make(kIntRow, "x", 0);
    // When the first argument names a variable the new value is also stored into it.
    EXPECT_EQ(call(builtin_bitSet, "(x, 3)"), 8);
    EXPECT_EQ(var("x").Value, 8);
    EXPECT_EQ(call(builtin_bitWrite, "(x, 0, 1)"), 9);
    EXPECT_EQ(var("x").Value, 9);
    // With a value of -1, bit 3 of 9 (1001) ends cleared, giving 1.
    EXPECT_EQ(call(builtin_bitWrite, "(x, 3, -1)"), 1);
    EXPECT_EQ(var("x").Value, 1);
    EXPECT_EQ(call(builtin_bitClear, "(x, 0)"), 0);
    EXPECT_EQ(var("x").Value, 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextBuiltins, BitFunctionsWithTooManyOrNoArgumentsReport)
{
    // Too many arguments or none give 0 and a message carrying the argument text as written.
    EXPECT_EQ(call(builtin_bitSet, "(1, 2, 3, 4)"), 0);
    EXPECT_EQ(call(builtin_bit, "()"), 0);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Sketch Error - unknown bytes and bits  function arguments (1, 2, 3, 4)",
                            "Sketch Error - unknown bytes and bits  function arguments ()",
                        }));
}

TEST_F(TextBuiltins, CharacterClassesFollowTheBoardsRanges)
{
    // Every class test leaves ResultType 4; '_' and ',' count as punctuation but space and 127 do
    // not, isSpace takes 9 to 13 and 32, isWhitespace takes 9 but not 10, 127 is a control
    // character, and isAscii takes only 0 to 127.
    const Case cases[] = {
        {builtin_isAlpha, "('z')", 1},          {builtin_isAlpha, "('5')", 0},
        {builtin_isLowerCase, "('q')", 1},      {builtin_isUpperCase, "('q')", 0},
        {builtin_isUpperCase, "('Q')", 1},      {builtin_isPunct, "(':')", 1},
        {builtin_isPunct, "(' ')", 0},          {builtin_isPunct, "(',')", 1},
        {builtin_isPunct, "('_')", 1},          {builtin_isPunct, "(127)", 0},
        {builtin_isSpace, "(9)", 1},            {builtin_isSpace, "(13)", 1},
        {builtin_isSpace, "(32)", 1},           {builtin_isSpace, "(14)", 0},
        {builtin_isWhitespace, "(10)", 0},      {builtin_isWhitespace, "(9)", 1},
        {builtin_isGraph, "(127)", 0},          {builtin_isGraph, "(126)", 1},
        {builtin_isGraph, "(32)", 0},           {builtin_isPrintable, "(32)", 1},
        {builtin_isPrintable, "(127)", 0},      {builtin_isControl, "(31)", 1},
        {builtin_isControl, "(127)", 1},        {builtin_isAscii, "(-5)", 0},
        {builtin_isAscii, "(127)", 1},          {builtin_isAscii, "(128)", 0},
        {builtin_isDigit, "('0')", 1},          {builtin_isDigit, "('a')", 0},
        {builtin_isAlphaNumeric, "('9')", 1},   {builtin_isAlphaNumeric, "('_')", 0},
        {builtin_isHexadecimalDigit, "('f')", 1}, {builtin_isHexadecimalDigit, "('G')", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.handler, c.text), c.value) << c.text;
        EXPECT_EQ(reg.ResultType, 4) << c.text;
    }
}

TEST_F(TextBuiltins, StringComparisonsAndTokens)
{
    // strcmp gives -1, 0 or 1 and leaves no text result.
    EXPECT_EQ(call(builtin_strcmp, "(\"a\", \"b\")"), -1);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_TRUE(reg.TextResult.empty());
    EXPECT_EQ(call(builtin_strcmp, "(\"b\", \"a\")"), 1);
    EXPECT_EQ(call(builtin_strcmp, "(\"ab\", \"ab\")"), 0);
    // strncmp compares only the first n characters: two are equal, the third has 'c' before 'x'.
    EXPECT_EQ(call(builtin_strncmp, "(\"abcd\", \"abxy\", 2)"), 0);
    EXPECT_EQ(call(builtin_strncmp, "(\"abcd\", \"abxy\", 3)"), -1);

    // strtok leaves value 0, ResultType 7 and the first token as text: "a".
    EXPECT_EQ(call(builtin_strtok, "(\"a, b,c\", \",\")"), 0);
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "a");
    // Delimiters are tried in their own order, not by where they stand.
    call(builtin_strtok, "(\"x-y;z\", \";-\")");
    // ";" is tried first and stands at index 3, so the token is "x-y" even though "-" comes
    // earlier; with no delimiter found the whole text is the token.
    EXPECT_EQ(reg.TextResult, "x-y");
    call(builtin_strtok, "(\"whole\", \",\")");
    EXPECT_EQ(reg.TextResult, "whole");
}

TEST_F(TextBuiltins, StrlenCountsTheBytesOfTheText)
{
    EXPECT_EQ(call(builtin_strlen, "(\"  ab \")"), 5);  // spaces count, as on the board
    EXPECT_EQ(call(builtin_strlen, "(\"a\\tb\")"), 3);  // an escape is one byte
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_TRUE(reg.TextResult.empty());
    // A String counts its text; after strcpy into six elements the count stops at the zero, 3.
    make_string("s", "hello");
    EXPECT_EQ(call(builtin_strlen, "(s)"), 5);
    EXPECT_EQ(call(builtin_strlen, "(\"\")"), 0);
    make_char_array("buf", 6);
    call(builtin_strcpy, "(buf, \"abc\")");
    EXPECT_EQ(call(builtin_strlen, "(buf)"), 3);
}

TEST_F(TextBuiltins, SizeofUsesTheBoardsTypeSizes)
{
    // Five long elements of 4 bytes: sizeof(a) is 20.
    for (int k = 0; k < 5; ++k) make(kLongRow, "a[" + std::to_string(k) + "]", 0);
    make(kIntRow, "n", 0);
    // The board's sizes: int 2, double 4 like float, char* 1, and the volatile qualifier does not
    // change long's 4.
    const Case cases[] = {
        {builtin_sizeof, "(int)", 2},       {builtin_sizeof, "(float)", 4},
        {builtin_sizeof, "(double)", 4},    {builtin_sizeof, "(bool)", 1},
        {builtin_sizeof, "(boolean)", 1},   {builtin_sizeof, "(unsigned)", 2},
        {builtin_sizeof, "(uint16_t)", 2},  {builtin_sizeof, "(uint8_t)", 1},
        {builtin_sizeof, "(char*)", 1},     {builtin_sizeof, "(volatile long)", 4},
        {builtin_sizeof, "(a)", 20},        {builtin_sizeof, "(a[0])", 4},
        {builtin_sizeof, "(n)", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.handler, c.text), c.value) << c.text;
        EXPECT_EQ(reg.ResultType, 4) << c.text;
    }
    EXPECT_TRUE(errors().empty());
    // Two arguments are refused with a message naming the count.
    call(builtin_sizeof, "(a, n)");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - sizeof needs 1 parameter - has 2"});
}

TEST_F(TextBuiltins, SizeofOfAStructureVariableCountsItsMembers)
{
    make(kIntRow, "p.x", 0);
    make(kLongRow, "p.y", 0);
    // For a structure the value is the count of its members, 2, not their bytes.
    EXPECT_EQ(call(builtin_sizeof, "(p)"), 2);
}

TEST_F(TextBuiltins, StrcpyWritesTheTerminatingZero)
{
    make_char_array("buf", 4);
    // buf[2] is set to 'z' so the terminating zero written over it can be seen.
    sim.variables.entry(kCharRow, row_search(sim, "buf[2]").index).Value = 'z';
    EXPECT_EQ(call(builtin_strcpy, "(buf, \"ab\")"), -1);
    EXPECT_EQ(chars_of("buf", 3), std::string("ab\0", 3));  // "Hi" over "Arduino" prints Hi

    make_string("s", "");
    call(builtin_strcpy, "(s, \"text\")");
    EXPECT_EQ(var("s").Text, "text");
    EXPECT_TRUE(errors().empty());

    // "toolong" has 7 characters: only 4 fit, with no zero, and a message follows.
    call(builtin_strcpy, "(buf, \"toolong\")");
    EXPECT_EQ(chars_of("buf", 4), "tool");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - strcpy text of 7 characters does not fit in buf[4]"});
    // memset returns -1 and fills all four elements with zero.
    EXPECT_EQ(call(builtin_memset, "(buf, 0, 4)"), -1);
    EXPECT_EQ(chars_of("buf", 4), std::string(4, '\0'));
}

TEST_F(TextBuiltins, MemoryFunctionsStayInsideTheirArrays)
{
    make_char_array("buf", 4);
    make_char_array("wide", 6);
    make_string("s", "text");
    // A count past the array fills only its 6 elements and reports; memcpy of 6 into 4 likewise
    // copies 4.
    call(builtin_memset, "(wide, 'x', 9)");
    EXPECT_EQ(chars_of("wide", 6), "xxxxxx");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - memset of 9 bytes runs past the end of wide[6]"});
    host.errors.clear();
    call(builtin_memcpy, "(buf, wide, 6)");
    EXPECT_EQ(chars_of("buf", 4), "xxxx");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - memcpy of 6 bytes runs past the end of buf[4]"});
    host.errors.clear();
    // memset on a String and memmove from an undeclared name are refused with messages, and s
    // keeps its text.
    call(builtin_memset, "(s, 0, 2)");
    call(builtin_memmove, "(buf, nothing, 2)");
    EXPECT_EQ(errors(), (std::vector<std::string>{"Sketch Error - memset works on arrays only: s",
                                                  "Sketch Error - memmove works on arrays only: nothing"}));
    EXPECT_EQ(var("s").Text, "text");
}

TEST_F(TextBuiltins, StrcatAndStrncpyWorkOnCStrings)
{
    make_char_array("buf", 8);
    call(builtin_strcpy, "(buf, \"ab\")");
    // strcat writes from the first zero: "ab" then "cd" gives "abcd" and a zero.
    EXPECT_EQ(call(builtin_strcat, "(buf, \"cd\")"), -1);
    EXPECT_EQ(chars_of("buf", 5), std::string("abcd\0", 5));
    // "abcd" plus "efghi" is 9 characters; 8 fit, with no zero, and a message follows.
    call(builtin_strcat, "(buf, \"efghi\")");
    EXPECT_EQ(chars_of("buf", 8), "abcdefgh");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - strcat text of 9 characters does not fit in buf[8]"});

    make_char_array("part", 6);
    // Five 'z' and a zero, so the bytes strncpy leaves alone stay visible.
    call(builtin_strcpy, "(part, \"zzzzz\")");
    // A longer source: exactly n characters and no terminating zero.
    call(builtin_strncpy, "(part, \"abcdef\", 3)");
    EXPECT_EQ(chars_of("part", 5), "abczz");
    // A shorter one is padded with zeros up to n.
    call(builtin_strncpy, "(part, \"x\", 4)");
    EXPECT_EQ(chars_of("part", 5), std::string("x\0\0\0z", 5));
    // Without the count strncpy throws EvaluationFailure instead of giving a message.
    EXPECT_THROW(call(builtin_strncpy, "(part, \"x\")"), EvaluationFailure);

    make_string("s", "left");
    call(builtin_strcat, "(s, \"right\")");
    EXPECT_EQ(var("s").Text, "leftright");
}

TEST_F(TextBuiltins, SprintfFormatsAsTheBoardsLibrary)
{
    make_char_array("buf", 8);
    make(kIntRow, "n", -7);
    // sprintf returns the length written, 3 for "7:5", and adds the zero after it.
    EXPECT_EQ(call(builtin_sprintf, "(buf, \"%d:%d\", 7, 5)"), 3);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(chars_of("buf", 4), std::string("7:5\0", 4));

    struct Row {
        const char* call;
        const char* text;
    };
    // Each row is written into the String s and compared with the text expected.
    const Row rows[] = {
        {"(s, \"%c\", 65)", "A"},
        {"(s, \"<%c|%04x|%-3d>\", 66, 255, -1)", "<B|00ff|-1 >"},
        {"(s, \"100%%\")", "100%"},
        {"(s, \"%d-%d-%d %s\", 2024, 3, 9, \"ok\")", "2024-3-9 ok"},
        {"(s, \"%u %x %X %o\", n, n, 48879, 8)", "65529 fff9 BEEF 10"},
        {"(s, \"%ld %lu %lX\", -70000, 3000000000, 3000000000)", "-70000 3000000000 B2D05E00"},
        {"(s, \"%i|%+d|%5d|%-5d|%05d\", 12, 3, -7, 4, 42)", "12|+3|   -7|4    |00042"},
        {"(s, \"[%8s][%-4s][%.2s]\", \"r\", \"l\", \"cut\")", "[       r][l   ][cu]"},
        {"(s, \"%d\", 40000)", "-25536"},  // an int is 16 bits
        {"(s, \"T=%f %5.1f|\", 21.5, 2.0)", "T=?     ?|"},
    };
    make_string("s", "");
    for (const Row& row : rows) {
        call(builtin_sprintf, row.call);
        EXPECT_EQ(var("s").Text, row.text) << row.call;
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextBuiltins, SnprintfWritesAtMostItsSize)
{
    make_char_array("buf", 8);
    // The whole text's length comes back; an int is 16 bits: -7616.
    EXPECT_EQ(call(builtin_snprintf, "(buf, 4, \"%d\", 123456)"), 5);
    EXPECT_EQ(chars_of("buf", 4), std::string("-76\0", 4));
}

TEST_F(TextBuiltins, SprintfIntoAShortBufferKeepsWhatFitsAndReports)
{
    make_char_array("buf", 2);
    make(kIntRow, "after", 77);
    // "123-4" has 5 characters: buf of 2 keeps "12", after keeps 77, and a message follows.
    call(builtin_sprintf, "(buf, \"%d-%d\", 123, 4)");
    EXPECT_EQ(chars_of("buf", 2), "12");
    EXPECT_EQ(var("after").Value, 77);
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - sprintf text of 5 characters does not fit in buf[2]"});
}

TEST_F(TextBuiltins, SprintfConversionsThatDoNotSuitTheirArgumentFail)
{
    make_string("s", "");
    // A number for %s, too few arguments and a width of 99999 each throw EvaluationFailure.
    EXPECT_THROW(call(builtin_sprintf, "(s, \"%s %s\", 1, 2)"), EvaluationFailure);
    EXPECT_THROW(call(builtin_sprintf, "(s, \"%d %d %d\", 1, 2)"), EvaluationFailure);
    EXPECT_THROW(call(builtin_sprintf, "(s, \"%99999d\", 1, 2)"), EvaluationFailure);
}

TEST_F(TextBuiltins, DtostrfFormatsAndFillsTheBuffer)
{
    make_float("v", 3.14159);
    make_char_array("buf", 8);
    // dtostrf returns 0 with ResultType 7: width 6 and 2 decimals give "  3.14", copied into buf
    // with a zero.
    EXPECT_EQ(call(builtin_dtostrf, "(v, 6, 2, buf)"), 0);
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "  3.14");
    EXPECT_EQ(chars_of("buf", 7), std::string("  3.14\0", 7));
    // Reused, the shorter text ends at its zero.
    call(builtin_dtostrf, "(-2.5, 1, 0, buf)");
    EXPECT_EQ(reg.TextResult, "-3");  // half away from zero, as the board
    EXPECT_EQ(chars_of("buf", 3), std::string("-3\0", 3));
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextBuiltins, DtostrfShowsTheFloatsFirstEightDigits)
{
    struct Row {
        const char* call;
        const char* text;
    };
    // A float keeps about eight significant digits, so 3.14159265 shows as 3.14159270; -0.004
    // keeps its minus, a negative width pads on the right, and 9.995 gives 9.99.
    const Row rows[] = {
        {"(123456.789, 12, 4, buf)", " 123456.7900"}, {"(3.14159265, 10, 8, buf)", "3.14159270"},
        {"(-0.004, 6, 2, buf)", " -0.00"},            {"(2.5, 3, 0, buf)", "  3"},
        {"(9.995, -7, 2, buf)", "9.99   "},           {"(0.000123, 1, 5, buf)", "0.00012"},
    };
    make_char_array("buf", 16);
    for (const Row& row : rows) {
        call(builtin_dtostrf, row.call);
        EXPECT_EQ(reg.TextResult, row.text) << row.call;
    }
}

TEST_F(TextBuiltins, LtoaWritesDecimalOrUpperCaseHexadecimal)
{
    make_char_array("buf", 4);
    // ltoa returns 0; any base other than 10 gives upper-case hexadecimal, so 10 in base 2 is "A".
    EXPECT_EQ(call(builtin_ltoa, "(-1, buf, 10)"), 0);
    EXPECT_EQ(chars_of("buf", 2), "-1");
    call(builtin_ltoa, "(10, buf, 2)");
    EXPECT_EQ(chars_of("buf", 1), "A");
    call(builtin_ltoa, "(255, buf, 16)");
    EXPECT_EQ(chars_of("buf", 2), "FF");
    EXPECT_TRUE(errors().empty());
    // -1 in hexadecimal is 16 characters: 4 fit, a message follows, and two arguments give a
    // second message.
    call(builtin_ltoa, "(-1, buf, 16)");
    EXPECT_EQ(chars_of("buf", 4), "FFFF");
    call(builtin_ltoa, "(1, buf)");
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Sketch Error - ltoa text of 16 characters does not fit in buf[4]",
                            "ltoa requires 3 arguments!",
                        }));
}

TEST_F(TextBuiltins, AtoiAndAtofConvertTexts)
{
    // atoi gives ResultType 4; 4294967297 is 2^32 + 1 and comes back as 1; a char variable gives
    // its code, and no arguments give 0.
    EXPECT_EQ(call(builtin_atoi, "(\"  42\")"), 42);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(call(builtin_atoi, "(\"-7\")"), -7);
    EXPECT_EQ(call(builtin_atoi, "(\"4294967297\")"), 1);
    make(kCharRow, "c", 'A');
    EXPECT_EQ(call(builtin_atoi, "(c)"), 'A');
    EXPECT_EQ(call(builtin_atoi, "()"), 0);
    // As the C library reads: digits up to the first other character, an int of 16 bits.
    EXPECT_EQ(call(builtin_atoi, "(\"x1\")"), 0);
    EXPECT_EQ(call(builtin_atoi, "(\" -12abc\")"), -12);
    EXPECT_EQ(call(builtin_atoi, "(\"40000\")"), -25536);
    // atol keeps 32 bits and gives ResultType 5.
    EXPECT_EQ(call(builtin_atol, "(\"1234567\")"), 1234567);
    EXPECT_EQ(reg.ResultType, 5);

    // atof takes the number that starts the text, as the board's library does.
    EXPECT_EQ(call(builtin_atof, "(\"12.5abc\")"), 12);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 12.5);
    call(builtin_atof, "(\"on\")");
    EXPECT_DOUBLE_EQ(reg.FloatResult, 0.0);
    call(builtin_atof, "(\" -1.5e2x\")");
    EXPECT_DOUBLE_EQ(reg.FloatResult, -150.0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextBuiltins, DefinedDeclinesWhenMoreTextFollows)
{
    // Declined is 1 when text follows the closing parenthesis and 0 when the call is the whole
    // text.
    call(builtin_defined, "(ARDUINO) && defined(X)");
    EXPECT_EQ(reg.Declined, 1);
    call(builtin_defined, "(ARDUINO)");
    EXPECT_EQ(reg.Declined, 0);
}

TEST_F(TextBuiltins, FGivesItsArgumentUnchanged)
{
    // With no argument F gives 0; a text comes back as TextResult and a number as the value.
    EXPECT_EQ(call(builtin_F, "()"), 0);
    call(builtin_F, "(\"hi\")");
    EXPECT_EQ(reg.TextResult, "hi");
    EXPECT_EQ(call(builtin_F, "(12)"), 12);
}

}  // namespace
}  // namespace pinwright::testing
