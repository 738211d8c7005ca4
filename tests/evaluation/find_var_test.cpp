// Reading names: elements, members, pointers, defines, pooled literals,
// indexed Strings and char arrays.

#include "evaluator_fixture.h"

using namespace pinwright;
using pinwright::testing::EvaluatorFixture;

namespace {

using FindVarTest = EvaluatorFixture;

TEST_F(FindVarTest, VariablesOfEachRowGiveTheirValueAndKind)
{
    // The const flag set on the entry comes back in ValueFlags.
    make(kIntRow, "n", 42).Flags = kFlagConst;
    make_float("f", 2.75);
    make_string("s", "text");
    make(kLongRow, "big", 70000);

    EXPECT_EQ(find_var(sim, "n"), 42);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(reg.ValueFound, 1);
    EXPECT_EQ(reg.ValueFlags, static_cast<int>(kFlagConst));

    // A float returns its whole part, and the full value goes to FloatResult.
    EXPECT_EQ(find_var(sim, "f"), 2);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 2.75);

    find_var(sim, "s");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "text");

    // Surrounding spaces and a trailing semicolon are trimmed before the lookup.
    EXPECT_EQ(find_var(sim, "  big; "), 70000);
    EXPECT_EQ(reg.ResultType, 5);

    EXPECT_EQ(find_var(sim, "missing"), 0);
    EXPECT_EQ(reg.ValueFound, 0);
    EXPECT_TRUE(errors().empty());  // find_var itself does not report unknown names
}

// A declaration or assignment text is looked up by its name; the value is -1.
TEST_F(FindVarTest, TextsWithAssignmentsOrSpacesAreLookedUpByTheirName)
{
    make(kIntRow, "x", 5);
    // The value is -1 even though x holds 5, yet ValueFound and ResultType still describe x.
    EXPECT_EQ(find_var(sim, "x = 7"), -1);
    EXPECT_EQ(reg.ValueFound, 1);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(find_var(sim, "x y"), -1);
    EXPECT_EQ(reg.ValueFound, 1);
}

TEST_F(FindVarTest, IndicesAreEvaluatedBeforeTheLookup)
{
    make(kIntRow, "i", 1);
    make(kIntRow, "arr[0]", 10);
    make(kIntRow, "arr[1]", 20);
    make(kIntRow, "arr[2]", 30);
    make(kIntRow, "m[1][2]", 7);
    make(kIntRow, "pt[1].x", 9);

    struct IndexCase {
        const char* name;
        std::int64_t value;
    };
    // The index i+1 picks arr[2], which is 30. arr[0] / 10 is 1, so arr[1] is 20. i == 1 evaluates
    // to 1, which also picks arr[1].
    const IndexCase cases[] = {
        {"arr[i+1]", 30},
        {"arr[arr[0] / 10]", 20},
        {"m[i][i + 1]", 7},
        {"pt[i].x", 9},
        {"arr[ 2 ]", 30},
        {"arr[i == 1]", 20},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The indices are evaluated, so the step count is reset before each lookup.
        new_step();
        EXPECT_EQ(find_var(sim, c.name), c.value);
        EXPECT_EQ(reg.ValueFound, 1);
    }
    new_step();
    // A third index is refused: the name is not found and the message is raised.
    find_var(sim, "m[1][2][3]");
    EXPECT_EQ(reg.ValueFound, 0);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().front(), "3-dim arrays not yet supported!");
}

TEST_F(FindVarTest, PointersAreNamesOfTheirTarget)
{
    make(kIntRow, "n", 42);
    // p holds "&n" and reads as n's value 42. q holds a bare name and reads as text unless
    // prefixed with "*".
    make_string("p", "&n");
    make_string("q", "n");
    make_string("tag", "R&D");

    EXPECT_EQ(find_var(sim, "p"), 42);
    EXPECT_EQ(reg.ResultType, 4);
    // Through "*" any String is read as a pointer.
    EXPECT_EQ(find_var(sim, "*q"), 42);
    EXPECT_EQ(reg.ResultType, 4);
    find_var(sim, "q");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "n");
    // A text with "&" that names no variable stays a text.
    find_var(sim, "tag");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "R&D");
    EXPECT_EQ(reg.ValueFound, 1);
}

TEST_F(FindVarTest, DefinesReadTheirReplacement)
{
    make_define("LED", "13");
    make_define("RATE", "2.5");
    make_define("ALIAS", "LED");
    make_define("SUM", "(2 + 3)");
    make_define("MASK", "0x0F");
    make_define("GAIN", "-1.5e-1f");

    // Replacements such as "(2 + 3)" are evaluated, so the step count is reset first.
    new_step();
    EXPECT_EQ(find_var(sim, "LED"), 13);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(find_var(sim, "RATE"), 2);
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, 2.5);
    // ALIAS resolves through LED to 13. GAIN's exponent and float suffix give -1.5 / 10 = -0.15 as
    // a float.
    EXPECT_EQ(find_var(sim, "ALIAS"), 13);
    EXPECT_EQ(find_var(sim, "SUM"), 5);
    EXPECT_EQ(find_var(sim, "MASK"), 15);
    find_var(sim, "GAIN");
    EXPECT_EQ(reg.ResultType, 6);
    EXPECT_DOUBLE_EQ(reg.FloatResult, -0.15);
    EXPECT_EQ(eval("LED * 2"), 26);
    EXPECT_TRUE(errors().empty());
}

TEST_F(FindVarTest, ADefineThatNamesItselfEndsWithAMessage)
{
    // SELF resolves to itself. The lookup stops with a message instead of looping, and returns 0.
    make_define("SELF", "SELF");
    EXPECT_EQ(eval("SELF"), 0);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().front(), "Sketch Error - defines or pointers nested too deeply at SELF");
}

TEST_F(FindVarTest, PooledLiteralsReadTheirText)
{
    // zzzstr[k] reads slot k of strings and zzzchar[k] reads slot k of chars. Escapes are decoded,
    // so "\\n" gives 10 and "\\0" gives 0.
    sim.pool.strings = {"hi", ""};
    sim.pool.chars = {"a", "\\n", "\\0"};

    EXPECT_EQ(find_var(sim, "zzzstr[0]"), 1);
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_EQ(reg.TextResult, "hi");
    EXPECT_EQ(reg.ValueFound, 1);

    struct CharCase {
        const char* name;
        std::int64_t code;
    };
    const CharCase cases[] = {{"zzzchar[0]", 'a'}, {"zzzchar[1]", 10}, {"zzzchar[2]", 0}};
    for (const CharCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find_var(sim, c.name), c.code);
        EXPECT_EQ(reg.ResultType, 3);
        EXPECT_EQ(reg.ValueFound, 1);
    }
    // Index 7 is past the two pooled strings, so nothing is found.
    find_var(sim, "zzzstr[7]");  // no such slot
    EXPECT_EQ(reg.ValueFound, 0);
}

TEST_F(FindVarTest, StringsIndexedOnceGiveCharacterCodes)
{
    make_string("s", "abc");
    make(kIntRow, "i", 2);
    // An index past the end gives 0, but the name still counts as found.
    EXPECT_EQ(find_var(sim, "s[1]"), 'b');
    EXPECT_EQ(reg.ResultType, 3);
    EXPECT_EQ(find_var(sim, "s[i]"), 'c');
    EXPECT_EQ(find_var(sim, "s[9]"), 0);
    EXPECT_EQ(reg.ValueFound, 1);
}

TEST_F(FindVarTest, CharArraysReadAsText)
{
    // Reading stops at the zero element, so buf reads "Hi" and the 'x' after it is left out. The
    // return value is the code of the first char.
    make(kCharRow, "buf[0]", 'H');
    make(kCharRow, "buf[1]", 'i');
    make(kCharRow, "buf[2]", 0);
    make(kCharRow, "buf[3]", 'x');
    make(kCharRow, "one[0]", 'Z');

    EXPECT_EQ(find_var(sim, "buf"), 'H');
    EXPECT_EQ(reg.TextResult, "Hi");
    EXPECT_EQ(reg.ResultType, 7);
    // A one-element array reads as a char.
    EXPECT_EQ(find_var(sim, "one"), 'Z');
    EXPECT_EQ(reg.TextResult, "Z");
    EXPECT_EQ(reg.ResultType, 3);
}

TEST_F(FindVarTest, ArraysNamedAloneJoinTheirElements)
{
    make(kIntRow, "arr[0]", 1);
    make(kIntRow, "arr[1]", 2);
    make(kIntRow, "arr[2]", 3);
    // The elements are joined with "." into text, and the return value is 0.
    EXPECT_EQ(eval("arr"), 0);
    EXPECT_EQ(reg.TextResult, "1.2.3");
    EXPECT_EQ(reg.ResultType, 7);
    EXPECT_TRUE(errors().empty());
}

TEST_F(FindVarTest, TypeWordsNameTheirType)
{
    // The word "int" stores its code both as the pending CastType and as ResultType.
    EXPECT_EQ(find_var(sim, "int"), 0);
    EXPECT_EQ(reg.CastType, 4);
    EXPECT_EQ(reg.ResultType, 4);
    EXPECT_EQ(reg.ValueFound, 1);
    reg.CastType = 0;
    find_var(sim, "struct");  // a type word, but not one a cast in brackets names
    EXPECT_EQ(reg.CastType, 0);
    EXPECT_EQ(reg.ValueFound, 0);
}

TEST_F(FindVarTest, PredefinedNamesAndConstants)
{
    // HIGH is 1 with ResultType 18. Hex text is read as a constant and sets ValueFlags to 16.
    EXPECT_EQ(find_var(sim, "HIGH"), 1);
    EXPECT_EQ(reg.ResultType, 18);
    // The board's LED pin, on every board offered.
    EXPECT_EQ(find_var(sim, "LED_BUILTIN"), 13);
    sim.board.kind = BoardKind::Mega;
    EXPECT_EQ(find_var(sim, "LED_BUILTIN"), 13);
    sim.board.kind = BoardKind::Uno;
    EXPECT_EQ(find_var(sim, "0x1F"), 31);
    EXPECT_EQ(reg.ValueFlags, 16);
    // Unlike a plain unknown name, a D-prefixed name is reported by find_var itself.
    find_var(sim, "D99");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - unable to find D99"});
}

}  // namespace
