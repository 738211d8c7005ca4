// Declarations of variables and arrays: which entries a declaration text
// creates, with which names, values and flags, and what it reports.

#include "declarations/declarations.h"
#include "declarations/preprocessor.h"
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace pinwright;

namespace {

// Short aliases for the qualifier flag bits keep the case tables below narrow. Every flag
// expectation is an OR of these bits and the block level bits.
constexpr std::uint32_t kConst = kFlagConst;
constexpr std::uint32_t kUnsigned = kFlagUnsigned;
constexpr std::uint32_t kStatic = kFlagStatic;
constexpr std::uint32_t kVolatile = kFlagVolatile;
constexpr std::uint32_t kPointer = kFlagPointer;

// The declaration stage receives texts whose literals are already pooled.
bool declare(Simulator& sim, std::string_view text)
{
    // Yields declare_line's answer: true when the text was taken as a declaration or as an
    // accepted word, false when it is left for other handling.
    return declare_line(sim, pool_literals(sim, text));
}

const VariableEntry* lookup(const Simulator& sim, std::string_view name)
{
    // row_search looks through the variable rows by full name, elements like "a[1]" included. A
    // miss gives null, so callers test presence with where() before dereferencing.
    const RowHit hit = row_search(sim, name);
    return hit.found() ? &sim.variables.entry(hit.row, hit.index) : nullptr;
}

std::vector<std::string> messages(const HeadlessHost& host)
{
    std::vector<std::string> texts;
    // Collecting the messages lets a test compare the whole list of reports, in order, at once.
    for (const auto& error : host.errors) texts.push_back(error.message);
    return texts;
}

class DeclarationsTest : public ::testing::Test {
protected:
    HeadlessHost host;
    // Members are built in declaration order, so host already exists when sim is constructed with
    // it.
    Simulator sim{host};

    bool declare(std::string_view text) { return ::declare(sim, text); }
    const VariableEntry* entry(std::string_view name) const { return lookup(sim, name); }
    RowHit where(std::string_view name) const { return row_search(sim, name); }
    std::int64_t value(std::string_view name) const
    {
        const VariableEntry* e = entry(name);
        // A missing name gives -999999, which no test expects, so an absent variable fails the
        // comparison instead of crashing.
        return e ? e->Value : -999999;
    }
    // A row's EntryCount runs one above its declared entries: one declaration gives 2.
    int count(int row) const { return sim.variables.EntryCount(row) - 1; }
    // Enters a block level as control flow does.
    void enter(int level)
    {
        // The level is set before the counts are saved, so the saved counts belong to the level
        // being entered.
        sim.blocks.BlockLevel = level;
        save_level_counts(sim, level);
    }
    void leave(int level)
    {
        // Restoring the counts first drops the entries declared inside the block, so they stop
        // being found. Only then is the level lowered.
        restore_level_counts(sim, level);
        sim.blocks.BlockLevel = level - 1;
    }
};

struct ScalarCase {
    const char* text;
    const char* name;
    int row;
    std::int64_t value;
    std::uint32_t flags;
};

TEST(DeclareScalar, EachTypeWordFillsItsRowWithValueAndFlags)
{
    // Each row is: text, name, expected row, value, flags. The flags hold only qualifier bits,
    // because every case runs at block level 0. Pointers of any base type go to the String row.
    const ScalarCase cases[] = {
        {"int x;", "x", kIntRow, 0, 0},
        {"int x = 5;", "x", kIntRow, 5, 0},
        {"int x=-7", "x", kIntRow, -7, 0},
        {"boolean b = true;", "b", kBooleanRow, 1, 0},
        {"bool f;", "f", kBooleanRow, 0, 0},
        {"byte b = 200;", "b", kByteRow, 200, 0},
        {"uint8_t u = 7;", "u", kByteRow, 7, 0},
        {"char c = 'A';", "c", kCharRow, 65, 0},
        {"int8_t i = -5;", "i", kCharRow, -5, 0},
        {"short s = -2;", "s", kIntRow, -2, 0},
        {"prog_uint16_t t = 9;", "t", kIntRow, 9, 0},
        {"long l = 100000;", "l", kLongRow, 100000, 0},
        {"uint64_t q;", "q", kLongRow, 0, 0},
        {"dir_t d;", "d", kLongRow, 0, 0},
        {"uint16_t w = 5;", "w", kIntRow, 5, kUnsigned},
        {"uint32_t w = 5;", "w", kLongRow, 5, kUnsigned},
        {"word w;", "w", kIntRow, 0, kUnsigned},
        {"unsigned int u = 7;", "u", kIntRow, 7, kUnsigned},
        {"unsigned long ul;", "ul", kLongRow, 0, kUnsigned},
        {"unsigned char uc = 200;", "uc", kCharRow, 200, kUnsigned},
        {"unsigned n = 3;", "n", kIntRow, 3, kUnsigned},
        {"signed char sc = -1;", "sc", kCharRow, -1, 0},
        {"const int k = 5;", "k", kIntRow, 5, kConst},
        {"int const k = 6;", "k", kIntRow, 6, kConst},
        {"const uint16_t cu = 3;", "cu", kIntRow, 3, kConst | kUnsigned},
        {"const char PROGMEM p = 'x';", "p", kCharRow, 'x', kConst},
        {"PROGMEM int pm = 4;", "pm", kIntRow, 4, 0},
        {"static int s;", "s", kIntRow, 0, kStatic},
        {"volatile int v = 1;", "v", kIntRow, 1, kVolatile},
        {"static volatile unsigned long t;", "t", kLongRow, 0, kStatic | kVolatile | kUnsigned},
        // Pointers are Strings naming what they point at.
        {"int *ip;", "ip", kStringRow, 0, kPointer},
        {"int* ip;", "ip", kStringRow, 0, kPointer},
        {"int * const cp;", "cp", kStringRow, 0, kConst | kPointer},
        {"const long *lp;", "lp", kStringRow, 0, kPointer},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh host and simulator for each case make EntryCount 2 mean exactly the one entry
        // this text declared.
        HeadlessHost host;
        Simulator sim(host);
        EXPECT_TRUE(declare(sim, c.text));
        const RowHit hit = row_search(sim, c.name);
        ASSERT_TRUE(hit.found());
        EXPECT_EQ(hit.row, c.row);
        EXPECT_EQ(sim.variables.EntryCount(c.row), 2) << "exactly one entry";
        const VariableEntry& e = sim.variables.entry(hit.row, hit.index);
        EXPECT_EQ(e.Name(), c.name);
        EXPECT_EQ(e.Value, c.value);
        EXPECT_EQ(e.Flags, c.flags);
        // Qualifier bits are gathered in DeclFlags while the text is read and must move onto the
        // entry, leaving the register at 0 for the next declaration.
        EXPECT_EQ(sim.registers.DeclFlags, 0) << "the entry took the qualifier bits";
        // gtest builds the streamed message only when the check fails, so front() is only called
        // when there is an error to show.
        EXPECT_TRUE(host.errors.empty()) << host.errors.front().message;
    }
}

TEST_F(DeclarationsTest, FloatsStringsAndPointersKeepTheirKindOfValue)
{
    EXPECT_TRUE(declare("float f = 2.5;"));
    EXPECT_TRUE(declare("double d = -0.125;"));
    EXPECT_TRUE(declare("String s = \"hi there\";"));
    EXPECT_TRUE(declare("string e;"));
    EXPECT_TRUE(declare("char *p = \"x\";"));
    // A pointer to a class type also goes to the String row.
    EXPECT_TRUE(declare("HardwareSerial* port;"));

    EXPECT_EQ(where("f").row, kFloatRow);
    EXPECT_DOUBLE_EQ(entry("f")->Float, 2.5);
    EXPECT_DOUBLE_EQ(entry("d")->Float, -0.125);
    EXPECT_EQ(where("s").row, kStringRow);
    EXPECT_EQ(entry("s")->Text, "hi there");
    EXPECT_EQ(where("e").row, kStringRow);
    EXPECT_EQ(entry("e")->Text, "");
    // a char pointer is a String
    EXPECT_EQ(where("p").row, kStringRow);
    EXPECT_EQ(entry("p")->Text, "x");
    EXPECT_EQ(where("port").row, kStringRow);
    // The const and pointer bits of the declaration reach each element of the array, as the check
    // on names[1] shows.
    EXPECT_TRUE(declare("const char* const names[] = {\"ab\", \"c\"};"));
    EXPECT_EQ(where("names[1]").row, kStringRow);
    EXPECT_EQ(entry("names[1]")->Text, "c");
    EXPECT_EQ(entry("names[1]")->Flags, kConst | kPointer);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DeclarationsTest, StringInitialisedWithAnAddressIsAPointer)
{
    declare("int target = 4;");
    // A String initialised with an address is flagged as a pointer, even though the pointer bit is
    // not written in its declaration.
    declare("String ref = &target;");
    ASSERT_EQ(where("ref").row, kStringRow);
    EXPECT_EQ(entry("ref")->Flags & kPointer, kPointer);
}

TEST_F(DeclarationsTest, SeveralDeclaratorsOnOneLine)
{
    EXPECT_TRUE(declare("int a, b = 2, c;"));
    // The three names on one line give three int entries, and only b gets an initial value.
    EXPECT_EQ(count(kIntRow), 3);
    EXPECT_EQ(value("a"), 0);
    EXPECT_EQ(value("b"), 2);
    EXPECT_EQ(value("c"), 0);

    // the qualifiers written in front apply to every declarator
    EXPECT_TRUE(declare("const unsigned long p = 1, q = 2;"));
    EXPECT_EQ(entry("p")->Flags, kConst | kUnsigned);
    EXPECT_EQ(entry("q")->Flags, kConst | kUnsigned);

    // a comma inside brackets or a string separates nothing
    EXPECT_TRUE(declare("String t = \"a,b\", u;"));
    EXPECT_EQ(entry("t")->Text, "a,b");
    EXPECT_EQ(where("u").row, kStringRow);
    EXPECT_TRUE(declare("char *m, *n;"));
    EXPECT_EQ(where("m").row, kStringRow);
    // The asterisk belongs to each declarator, so n is a pointer as well as m.
    EXPECT_EQ(entry("n")->Flags, kPointer);
}

TEST_F(DeclarationsTest, SeveralStatementsOnOneLine)
{
    EXPECT_TRUE(declare("int a = 1; int b = 2; long c = 3;"));
    EXPECT_EQ(value("a"), 1);
    EXPECT_EQ(value("b"), 2);
    EXPECT_EQ(value("c"), 3);
    // a and b are ints and c is a long, so the int row holds two entries.
    EXPECT_EQ(count(kIntRow), 2);

    // a statement after the declaration that is no declaration is left alone
    EXPECT_TRUE(declare("int d, e; x = 5;"));
    // The declaration stops at the semicolon: d and e are added, and the assignment after it
    // declares nothing.
    EXPECT_EQ(count(kIntRow), 4);
    EXPECT_TRUE(where("d").found());
    EXPECT_TRUE(where("e").found());
    EXPECT_FALSE(where("e; x").found());

    // a qualifier re-dispatches the whole rest once
    EXPECT_TRUE(declare("const int f = 1; int g = 2;"));
    EXPECT_EQ(entry("f")->Flags, kConst);
    // The const bit stays with the first statement, so g, declared after it on the same line, gets
    // no flags.
    EXPECT_EQ(entry("g")->Flags, 0u);
    EXPECT_EQ(count(kIntRow), 6);
}

TEST_F(DeclarationsTest, TextsThatAreNoDeclaration)
{
    const char* texts[] = {"void loop() {", "void setup()", "x = 5;", "integer = 3;", "Stringy s;",
                           "constrain(x, 1, 2);", "longest++;", "bytes[2] = 1;"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(declare(text));
    }
    // None of the texts may leave an entry in any row from 1 to kVariableRows.
    for (int row = 1; row <= kVariableRows; ++row) EXPECT_EQ(count(row), 0) << "row " << row;
}

TEST_F(DeclarationsTest, TypeWordUsedAsCastOrConversion)
{
    // A type word followed by a bracketed value is a cast. It returns false and leaves the type's
    // row in CastType, which is reset to 0 before the next check.
    EXPECT_FALSE(declare("int(x)"));
    EXPECT_EQ(sim.registers.CastType, kIntRow);
    sim.registers.CastType = 0;
    EXPECT_FALSE(declare("float (y) * 2"));
    EXPECT_EQ(sim.registers.CastType, 6);
    // with a comma it is a call, not a cast
    EXPECT_FALSE(declare("word(h, l)"));
    // The comma makes this a call, and it sets CastType back to 0 after the float cast left 6.
    EXPECT_EQ(sim.registers.CastType, 0);

    // a type word alone is a value
    declare_scalar(sim, "", kLongRow);
    EXPECT_EQ(sim.registers.CastType, kLongRow);
    EXPECT_EQ(sim.registers.ResultType, kLongRow);
    // A bare asterisk names no variable, so the int row stays empty.
    declare_scalar(sim, " * ", kIntRow);
    EXPECT_EQ(count(kIntRow), 0);
}

TEST_F(DeclarationsTest, WordsAcceptedWithoutDeclaring)
{
    const char* texts[] = {"public:", "private:", "protected:", "inline", "virtual", "extern int e;",
                           "__extension__", "template<class T>", "FORCE_INLINE", "using namespace std;",
                           "operator int()"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(declare(text));
    }
    // The extern line is accepted but does not declare e.
    EXPECT_FALSE(where("e").found());
}

TEST_F(DeclarationsTest, RepeatedGlobalDeclarationKeepsTheVariable)
{
    declare("int x = 1;");
    // Index 1 is the first entry of the row. Changing it directly shows whether the repeated
    // declaration keeps the value or resets it.
    sim.variables.entry(kIntRow, 1).Value = 7;
    declare("int x = 1;");
    EXPECT_EQ(count(kIntRow), 1);
    EXPECT_EQ(value("x"), 7);

    // a const is not declared again at any level
    declare("const int k = 1;");
    enter(1);
    // The const k is known already, so this declaration at level 1 is ignored and k keeps 1.
    declare("const int k = 2;");
    EXPECT_EQ(value("k"), 1);
    EXPECT_EQ(count(kIntRow), 2);
    EXPECT_EQ(sim.registers.DeclFlags, 0) << "the ignored declaration left no bits behind";
    declare("int after;");
    // The block entered earlier has not been left, so the new entry carries level 1 as its flags.
    EXPECT_EQ(entry("after")->Flags, 1u);
}

TEST_F(DeclarationsTest, LocalHidesGlobalUntilItsBlockIsLeft)
{
    declare("int x = 1;");
    enter(1);
    declare("int x = 2;");
    EXPECT_EQ(count(kIntRow), 2);
    EXPECT_EQ(value("x"), 2);
    // An entry declared inside a block gets the block level as its flags. x at level 1 gets 1, and
    // y at level 2 gets 2.
    EXPECT_EQ(entry("x")->Flags, 1u) << "level bits of the block";
    enter(2);
    declare("int y = 3;");
    EXPECT_EQ(entry("y")->Flags, 2u);
    leave(2);
    // Leaving level 2 restores the counts saved on entry, so y is gone.
    EXPECT_FALSE(where("y").found());
    leave(1);
    EXPECT_EQ(value("x"), 1);

    // a local of another type hides the global just the same
    declare("boolean z = true;");
    enter(1);
    declare("int z;");
    EXPECT_EQ(count(kIntRow), 2);
    EXPECT_EQ(where("z").row, kIntRow);
    EXPECT_EQ(value("z"), 0);
    leave(1);
    // Leaving the block drops the int z, and the boolean global is found again.
    EXPECT_EQ(where("z").row, kBooleanRow);
    EXPECT_EQ(value("z"), 1);
}

TEST_F(DeclarationsTest, LevelBitsWrapAtSixteen)
{
    // The level bits wrap at sixteen: level 17 gives 17 mod 16 = 1.
    enter(17);
    declare("int deep;");
    EXPECT_EQ(entry("deep")->Flags, 1u);
}

TEST_F(DeclarationsTest, StaticLocalsAreInitialisedOnceAndScopedLikeLocals)
{
    declare("int m = 100;");
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        enter(1);
        declare("int plain = 0;");
        declare("static int n = 0;");
        declare("static int m = 3;");
        declare("static float f = 1.5;");
        declare("static char tag[3] = {'a', 'b', 0};");
        // A static local carries both the static bit and its block level.
        EXPECT_EQ(entry("n")->Flags, kStatic | 1u);
        if (pass == 0) {
            EXPECT_EQ(value("m"), 3);
            EXPECT_EQ(value("tag[1]"), 'b');
        } else {
            // From the second pass on, each static keeps the value set at the end of the pass
            // before and is not initialised again. A plain local is declared afresh.
            EXPECT_EQ(value("n"), 41) << "kept from the first pass";
            EXPECT_EQ(value("m"), 9);
            EXPECT_DOUBLE_EQ(entry("f")->Float, 2.5);
            EXPECT_EQ(value("tag[1]"), 'z');
        }
        sim.variables.entry(where("n").row, where("n").index).Value = 41;
        sim.variables.entry(where("m").row, where("m").index).Value = 9;
        sim.variables.entry(where("f").row, where("f").index).Float = 2.5;
        sim.variables.entry(where("tag[1]").row, where("tag[1]").index).Value = 'z';
        enter(2);
        declare("int inner = 7;");
        leave(2);
        leave(1);
        // Kept values are out of scope once the block is left, like plain locals, and the global m
        // shows again.
        EXPECT_FALSE(where("n").found()) << "out of its block";
        EXPECT_FALSE(where("plain").found());
        EXPECT_EQ(value("m"), 100) << "the global again";
        // Only the global m stays in the int row after the block is left.
        EXPECT_EQ(count(kIntRow), 1);
    }
    // Forgetting the static locals makes the next static declaration take its initial value again.
    sim.variables.forget_static_locals();
    enter(1);
    declare("static int n = 5;");
    EXPECT_EQ(value("n"), 5) << "a reset initialises it again";
    EXPECT_TRUE(messages(host).empty());
}

TEST_F(DeclarationsTest, EachFunctionHasItsOwnStaticLocals)
{
    auto pass = [&](int header_line, std::int64_t add) {
        sim.calls.HeaderLine[0] = header_line;
        enter(1);
        declare("static int n = 10;");
        const RowHit hit = where("n");
        sim.variables.entry(hit.row, hit.index).Value += add;
        const std::int64_t now = value("n");
        leave(1);
        return now;
    };
    EXPECT_EQ(pass(4, 1), 11);
    EXPECT_EQ(pass(9, 5), 15);
    EXPECT_EQ(pass(4, 1), 12);
    EXPECT_EQ(pass(9, 5), 20);
}

TEST_F(DeclarationsTest, ReusedSlotStartsEmpty)
{
    enter(1);
    declare("String s = \"old\";");
    declare("float f = 1.5;");
    leave(1);
    enter(1);
    // t and g take the slots left by s and f and must start empty, not with "old" and 1.5.
    declare("String t;");
    declare("float g;");
    EXPECT_EQ(entry("t")->Text, "");
    EXPECT_DOUBLE_EQ(entry("g")->Float, 0.0);
}

TEST_F(DeclarationsTest, DeclarationsInSetupCarryTheLevelAndParametersAreAlwaysNew)
{
    sim.executor.SetupPhase = true;
    enter(1);
    // In the setup phase a declaration still carries its block level.
    declare("int s = 1;");
    EXPECT_EQ(entry("s")->Flags, 1u);
    sim.executor.SetupPhase = false;

    enter(3);
    declare("local int p = 4");
    // A local parameter is always a new entry: s and two p's make three ints, and lookup finds the
    // later p, with 5 and level 3.
    declare("local int p = 5");
    EXPECT_EQ(count(kIntRow), 3);
    EXPECT_EQ(value("p"), 5);
    EXPECT_EQ(entry("p")->Flags, 3u);
}

TEST_F(DeclarationsTest, ClassPrefixNamesMemberEntries)
{
    // While ClassPrefix is set, each declared name is stored as prefix, a dot, then the name. The
    // prefix is cleared so lookups use the full name.
    sim.declarations.ClassPrefix = "led";
    declare("int pin = 3;");
    declare("const int k = 4;");
    declare("int const j = 5;");
    sim.declarations.ClassPrefix.clear();
    EXPECT_EQ(value("led.pin"), 3);
    EXPECT_EQ(value("led.k"), 4);
    EXPECT_EQ(entry("led.k")->Flags, kConst);
    EXPECT_EQ(value("led.j"), 5);
    EXPECT_FALSE(where("pin").found());
}

// Unsigned types and booleans convert silently, as on the board; an int
// takes the board's wrapped value and reports the overflow.
TEST_F(DeclarationsTest, InitialValuesOutOfRangeAreWrappedWithTheLimitMessage)
{
    declare("unsigned int u = 70000;");
    declare("boolean f = 5;");
    declare("int i = 40000;");
    declare("const int k = 5;");
    // Unsigned wraps silently: 70000 - 65536 = 4464. The boolean 5 becomes 1.
    EXPECT_EQ(value("u"), 4464);
    EXPECT_EQ(entry("u")->Flags, kUnsigned);
    EXPECT_EQ(value("f"), 1);
    // 40000 - 65536 = -25536 for the int. This gives the one message, which names the variable,
    // its type, the value and the limit.
    EXPECT_EQ(value("i"), 40000 - 65536);
    EXPECT_EQ(value("k"), 5);
    EXPECT_EQ(messages(host), (std::vector<std::string>{
        "Sketch Error - i is a int - Value is 40000 which is >= limit(32768)",
    }));
}

struct ArrayCase {
    const char* text;
    std::vector<std::pair<const char*, std::int64_t>> elements;
    const char* absent;  // the first element that must not exist
    int row;
};

TEST(DeclareArray, ElementsAndTheirValues)
{
    // A size of 0 or an empty size takes its length from the list: z[0] with two values gets two.
    // A short text is cut without its terminator, an initialiser may follow without "=", and "int
    // c[]" declares nothing.
    const ArrayCase cases[] = {
        {"int a[3];", {{"a[0]", 0}, {"a[1]", 0}, {"a[2]", 0}}, "a[3]", kIntRow},
        {"int arr[] = {1, 2, 3};", {{"arr[0]", 1}, {"arr[1]", 2}, {"arr[2]", 3}}, "arr[3]", kIntRow},
        {"int s[4] = {1, 2};", {{"s[0]", 1}, {"s[1]", 2}, {"s[2]", 0}, {"s[3]", 0}}, "s[4]", kIntRow},
        {"int z[0] = {5, 6};", {{"z[0]", 5}, {"z[1]", 6}}, "z[2]", kIntRow},
        {"long big[2] = {100000, -3};", {{"big[0]", 100000}, {"big[1]", -3}}, "big[2]", kLongRow},
        {"int m[2][2] = {{1,2},{3,4}};", {{"m[0][0]", 1}, {"m[0][1]", 2}, {"m[1][0]", 3}, {"m[1][1]", 4}},
         "m[2][0]", kIntRow},
        {"int f[2][2] = {1, 2, 3, 4};", {{"f[0][0]", 1}, {"f[0][1]", 2}, {"f[1][0]", 3}, {"f[1][1]", 4}},
         "f[2][0]", kIntRow},
        {"int p[2][3] = {{1}, {4, 5}};",
         {{"p[0][0]", 1}, {"p[0][1]", 0}, {"p[0][2]", 0}, {"p[1][0]", 4}, {"p[1][1]", 5}, {"p[1][2]", 0}},
         "p[2][0]", kIntRow},
        {"int g[][2] = {{1,2},{3,4},{5,6}};", {{"g[0][0]", 1}, {"g[0][1]", 2}, {"g[1][0]", 3}, {"g[1][1]", 4}, {"g[2][0]", 5}, {"g[2][1]", 6}},
         "g[3][0]", kIntRow},
        {"int h[][2] = {1, 2, 3};", {{"h[0][0]", 1}, {"h[0][1]", 2}, {"h[1][0]", 3}, {"h[1][1]", 0}},
         "h[2][0]", kIntRow},
        {"byte e[2][2];", {{"e[0][0]", 0}, {"e[0][1]", 0}, {"e[1][0]", 0}, {"e[1][1]", 0}}, "e[2][0]", kByteRow},
        // A text fills its array as on the board: the terminating zero, or zeros to the declared size.
        {"char s[] = \"abc\";", {{"s[0]", 97}, {"s[1]", 98}, {"s[2]", 99}, {"s[3]", 0}}, "s[4]", kCharRow},
        {"char t[10] = \"hi\";",
         {{"t[0]", 'h'}, {"t[1]", 'i'}, {"t[2]", 0}, {"t[3]", 0}, {"t[4]", 0}, {"t[5]", 0}, {"t[6]", 0},
          {"t[7]", 0}, {"t[8]", 0}, {"t[9]", 0}},
         "t[10]", kCharRow},
        {"char u[2] = \"abc\";", {{"u[0]", 'a'}, {"u[1]", 'b'}}, "u[2]", kCharRow},
        {"char v[] = {'x', 'y'};", {{"v[0]", 'x'}, {"v[1]", 'y'}}, "v[2]", kCharRow},
        {"int w[2], x[1];", {{"w[0]", 0}, {"w[1]", 0}, {"x[0]", 0}}, "x[1]", kIntRow},
        {"int a[2] = {7, 8}, n = 4;", {{"a[0]", 7}, {"a[1]", 8}, {"n", 4}}, "a[2]", kIntRow},
        {"int n = 4, a[1];", {{"n", 4}, {"a[0]", 0}}, "a[1]", kIntRow},
        {"int q[3] {4, 5, 6};", {{"q[0]", 4}, {"q[1]", 5}, {"q[2]", 6}}, "q[3]", kIntRow},
        {"int c[];", {}, "c[0]", kIntRow},
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.text);
        HeadlessHost host;
        Simulator sim(host);
        EXPECT_TRUE(declare(sim, c.text));
        for (const auto& [name, value] : c.elements) {
            SCOPED_TRACE(name);
            const RowHit hit = row_search(sim, name);
            ASSERT_TRUE(hit.found());
            EXPECT_EQ(hit.row, c.row);
            EXPECT_EQ(sim.variables.entry(hit.row, hit.index).Value, value);
        }
        // The first index past the end must not exist, and the row count must equal the listed
        // elements.
        EXPECT_FALSE(row_search(sim, c.absent).found());
        EXPECT_EQ(sim.variables.EntryCount(c.row) - 1, static_cast<int>(c.elements.size())) << "no extra entries";
        // After a case both ArrayDeclaring and DeclFlags must be back at 0, so the next
        // declaration starts clean.
        EXPECT_EQ(sim.declarations.ArrayDeclaring, 0);
        EXPECT_EQ(sim.registers.DeclFlags, 0);
        EXPECT_TRUE(host.errors.empty()) << host.errors.front().message;
    }
}

TEST_F(DeclarationsTest, ArraysOfFloatsAndStrings)
{
    declare("float fa[] = {1.5, 2};");
    declare("String w[] = {\"x\", \"yz\"};");
    declare("char names[3][8] = {\"ab\", \"cd\"};");
    EXPECT_DOUBLE_EQ(entry("fa[0]")->Float, 1.5);
    EXPECT_DOUBLE_EQ(entry("fa[1]")->Float, 2.0);
    EXPECT_EQ(entry("w[0]")->Text, "x");
    EXPECT_EQ(entry("w[1]")->Text, "yz");
    // rows of text become a String array
    EXPECT_EQ(where("names[0]").row, kStringRow);
    EXPECT_EQ(entry("names[0]")->Text, "ab");
    EXPECT_EQ(entry("names[1]")->Text, "cd");
    EXPECT_EQ(entry("names[2]")->Text, "");
    EXPECT_FALSE(where("names[0][0]").found());
    EXPECT_EQ(sim.registers.StringResultFlag, 1);
}

TEST_F(DeclarationsTest, ArrayQualifiersAndLevelsReachEveryElement)
{
    declare("const int c[2] = {1, 2};");
    declare("static byte b[2];");
    // -1 in an unsigned int wraps silently to -1 + 65536 = 65535. The 1U literal adds no bit to
    // the next declaration.
    declare("unsigned int u[2] = {1U, -1};");
    EXPECT_EQ(entry("c[0]")->Flags, kConst);
    EXPECT_EQ(entry("c[1]")->Flags, kConst);
    EXPECT_EQ(entry("b[1]")->Flags, kStatic);
    EXPECT_EQ(entry("u[1]")->Flags, kUnsigned);
    EXPECT_EQ(value("u[1]"), 65535);
    EXPECT_TRUE(messages(host).empty());
    EXPECT_EQ(sim.registers.DeclFlags, 0);
    declare("int plain;");
    EXPECT_EQ(entry("plain")->Flags, 0u) << "an unsigned literal left no bit behind";
    enter(2);
    declare("int loc[2] = {5, 6};");
    declare("int blank[2];");
    // Each element carries the block level, and all elements go when the block is left.
    EXPECT_EQ(entry("loc[1]")->Flags, 2u);
    EXPECT_EQ(entry("blank[1]")->Flags, 2u);
    leave(2);
    EXPECT_FALSE(where("loc[0]").found());
    EXPECT_FALSE(where("blank[0]").found());
}

TEST_F(DeclarationsTest, ArrayElementValuesAreRangeChecked)
{
    declare("byte b[2] = {300, 1};");
    // A byte wraps silently: 300 - 256 = 44.
    EXPECT_EQ(value("b[0]"), 44);
    EXPECT_TRUE(messages(host).empty());
    declare("int w[2] = {1, 40000};");
    // An int wraps 40000 to -25536 and reports it under the element's name.
    EXPECT_EQ(value("w[1]"), -25536);
    EXPECT_EQ(messages(host), (std::vector<std::string>{
        "Sketch Error - w[1] is a int - Value is 40000 which is >= limit(32768)"}));
}

TEST_F(DeclarationsTest, ArraySizesFromDefinedConstants)
{
    EXPECT_TRUE(dispatch_line(sim, "#define N 4"));
    EXPECT_TRUE(dispatch_line(sim, "#define ROWS 2"));
    declare("int d[N];");
    // N gives 4 elements, and ROWS by N - 1 gives 2 by 3 = 6, so the row holds 10 entries.
    declare("int m[ROWS][N - 1] = {{1, 2, 3}, {4, 5, 6}};");
    EXPECT_EQ(count(kIntRow), 4 + 6);
    EXPECT_TRUE(where("d[3]").found());
    EXPECT_FALSE(where("d[4]").found());
    EXPECT_EQ(value("m[1][2]"), 6);
}

TEST_F(DeclarationsTest, BraceListOverSeveralLines)
{
    // The declaration reads the rest of the brace list from the following lines of tab 1, starting
    // at CurrentLine 0. It leaves "int after;" unread.
    sim.lines.tabs[1].lines = {"int a[4] = {1, 2,", "  3,", "  4};", "int after;"};
    sim.lines.CurrentLine = 0;
    EXPECT_TRUE(declare(sim.lines.tabs[1].lines[0]));
    EXPECT_EQ(value("a[0]"), 1);
    EXPECT_EQ(value("a[3]"), 4);
    EXPECT_EQ(sim.lines.CurrentLine, 2) << "left on the line that closed the list";
    EXPECT_FALSE(where("after").found());
}

TEST_F(DeclarationsTest, RepeatedArrayDeclarationAtLevelZeroKeepsItsElements)
{
    declare("int r[2];");
    // Index 2 is r[1], because r[0] took index 1.
    sim.variables.entry(kIntRow, 2).Value = 5;
    declare("int r[2];");
    EXPECT_EQ(count(kIntRow), 2);
    EXPECT_EQ(value("r[1]"), 5);
}

TEST_F(DeclarationsTest, ArrayThatDoesNotFitIsReportedAndNotDeclared)
{
    ASSERT_TRUE(sim.variables.set_EntryCount(kIntRow, kMaxRowEntries - 1));  // two slots left
    declare("int a[5];");
    // None of these arrays fits in the two free slots, and each is reported under the name and
    // sizes it was written with.
    declare("int m[200][200];");
    declare("int huge[3000000000][3000000000];");
    declare("int s[] = {1, 2, 3};");
    EXPECT_EQ(sim.variables.EntryCount(kIntRow), kMaxRowEntries - 1);
    // Two elements fill exactly the two free slots. The row is then full, so "one" is refused.
    declare("int pair[2] = {1, 2};");
    EXPECT_EQ(value("pair[1]"), 2);
    declare("int one;");
    // A full row has EntryCount kMaxRowEntries + 1, with the count one above its entries.
    EXPECT_EQ(sim.variables.EntryCount(kIntRow), kMaxRowEntries + 1);
    EXPECT_FALSE(where("one").found());
    EXPECT_EQ(messages(host), (std::vector<std::string>{
        "Sketch Error - more than 15000 int variables, cannot declare a[5]",
        "Sketch Error - more than 15000 int variables, cannot declare m[200][200]",
        "Sketch Error - more than 15000 int variables, cannot declare huge[3000000000][3000000000]",
        "Sketch Error - more than 15000 int variables, cannot declare s[3]",
        "Sketch Error - more than 15000 int variables, cannot declare one",
    }));
    // A refused array does not leave ArrayDeclaring set.
    EXPECT_EQ(sim.declarations.ArrayDeclaring, 0);
}

TEST_F(DeclarationsTest, ArrayFillingTheWholeRowFits)
{
    // An array of exactly kMaxRowEntries elements, 15000, fills the row without error.
    declare("long all[15000];");
    EXPECT_EQ(sim.variables.EntryCount(kLongRow), kMaxRowEntries + 1);
    EXPECT_TRUE(where("all[14999]").found());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(DeclarationsTest, LongCharTextFillsTheRowNoFurther)
{
    // EntryCount kMaxRowEntries - 2 leaves three slots. "abcd" with its terminator needs five, so
    // the whole array is refused and reported as s[5].
    ASSERT_TRUE(sim.variables.set_EntryCount(kCharRow, kMaxRowEntries - 2));
    declare("char s[] = \"abcd\";");
    EXPECT_EQ(sim.variables.EntryCount(kCharRow), kMaxRowEntries - 2);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - more than 15000 char variables, cannot declare s[5]");
}

TEST_F(DeclarationsTest, MembersOfStructureArrayElements)
{
    // declare_member_element is given the element's full name directly. Texts with quotes must
    // have their literals pooled first.
    declare_member_element(sim, "int p[0].x = 5");
    declare_member_element(sim, pool_literals(sim, "char p[0].name = \"Bo\""));
    declare_member_element(sim, pool_literals(sim, "char p[0].c = 'q'"));
    declare_member_element(sim, "float p[1].f = 1.5");
    declare_member_element(sim, "const unsigned int p[1].u = 70000");
    declare_member_element(sim, "int p[1].v[3] = 1, 2");

    EXPECT_EQ(value("p[0].x"), 5);
    // A char member set to a text becomes a String, while a char set to one character stays a
    // char.
    EXPECT_EQ(where("p[0].name").row, kStringRow);
    EXPECT_EQ(entry("p[0].name")->Text, "Bo");
    EXPECT_EQ(where("p[0].c").row, kCharRow);
    EXPECT_EQ(value("p[0].c"), 'q');
    EXPECT_DOUBLE_EQ(entry("p[1].f")->Float, 1.5);
    // 70000 wraps to 4464 with no message, because the member is unsigned, and it keeps both the
    // const and the unsigned bit.
    EXPECT_EQ(value("p[1].u"), 4464);
    EXPECT_EQ(entry("p[1].u")->Flags, kConst | kUnsigned);
    // The array member v[3] gets 1 and 2, and the remaining element starts at 0.
    EXPECT_EQ(value("p[1].v[0]"), 1);
    EXPECT_EQ(value("p[1].v[1]"), 2);
    EXPECT_EQ(value("p[1].v[2]"), 0);
    EXPECT_FALSE(where("p[1].v[3]").found());
    EXPECT_TRUE(messages(host).empty());
}

TEST_F(DeclarationsTest, ElementOfAStructureArrayIsDeclaredByItsFullName)
{
    // A declaration through declare with a structure element name makes one int entry under that
    // full name.
    declare("int q[1].x = 3;");
    EXPECT_EQ(value("q[1].x"), 3);
    EXPECT_EQ(count(kIntRow), 1);
}

}  // namespace
