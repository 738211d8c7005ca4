#include "board/pin_levels.h"
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/references.h"
#include "evaluation/typed_stores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pinwright;

namespace {

class ReferencesTest : public ::testing::Test {
protected:
    HeadlessHost host;
    // `host` is declared first, so it is built before `sim` takes it.
    Simulator sim{host};

    int add(int row, const char* name, std::int64_t value = 0, std::uint32_t flags = 0)
    {
        // The entry starts with value 0 from `add_entry`, and the value is written afterwards, so
        // the default argument keeps it at 0.
        const int index = add_entry(sim, row, name, flags);
        sim.variables.entry(row, index).Value = value;
        return index;
    }
    int add_pointer(const char* name, const char* target)
    {
        // A pointer is a string-row entry flagged `kFlagPointer` whose text names its target, with
        // or without a leading '&'.
        const int index = add(kStringRow, name, 0, kFlagPointer);
        sim.variables.entry(kStringRow, index).Text = target;
        return index;
    }
    std::int64_t value(int row, int index) { return sim.variables.entry(row, index).Value; }
    void store(std::string_view reference, std::int64_t v)
    {
        // These resets keep an earlier store's result kind or text from changing how `v` is
        // written.
        sim.registers.ResultType = kIntRow;
        sim.registers.TextResult.clear();
        store_reference(sim, reference, v);
    }
    std::string error_text(std::size_t k = 0) const
    {
        return k < host.errors.size() ? host.errors[k].message : std::string("<none>");
    }
    void make_mega()
    {
        sim.board.kind = BoardKind::Mega;
        sim.board.maxDigitalPin = 53;
        sim.board.maxAnalogPin = 15;
        sim.board.maxAllPins = 69;
    }
};

TEST_F(ReferencesTest, DirectionRegisterSetsModesWithPortCaptions)
{
    // Writing 255 to `DDRD` makes pins 0..7 outputs, shows their indicators and captions them
    // PD0..PD7.
    store("DDRD", 255);
    for (int pin = 0; pin <= 7; ++pin) {
        SCOPED_TRACE(pin);
        EXPECT_EQ(sim.pins.pins[pin].mode, PinMode::Output);
        EXPECT_TRUE(sim.pins.pins[pin].indicator_shown);
        EXPECT_EQ(sim.pins.pins[pin].caption, "PD" + std::to_string(pin));
    }
    // 0x0F sets bits 0..3 to output and bits 4..7 to input. Pin 8 is not in port D and stays
    // `Undefined`.
    store("DDRD", 0x0F);
    EXPECT_EQ(sim.pins.pins[3].mode, PinMode::Output);
    EXPECT_EQ(sim.pins.pins[4].mode, PinMode::Input);
    EXPECT_EQ(sim.pins.pins[8].mode, PinMode::Undefined);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, PortRegisterWritesLevelsOfShownPins)
{
    store("DDRB", 255);
    // `DDRB` first shows pins 8..13. 32 is bit 5, so only pin 13 goes high, red, with recorded
    // level 1.
    store("PORTB", 32);
    EXPECT_TRUE(sim.pins.is_high(13));
    EXPECT_EQ(sim.pins.pins[13].colour, kPinRed);
    EXPECT_EQ(sim.pins.pins[13].recorded_level, 1);
    for (int pin = 8; pin <= 12; ++pin) EXPECT_FALSE(sim.pins.is_high(pin)) << pin;

    store("PORTB", 0);
    EXPECT_FALSE(sim.pins.is_high(13));
    EXPECT_EQ(sim.pins.pins[13].recorded_level, 0);

    // hidden pins of a small board are passed over silently
    store("PORTD", 255);
    // Pins 0..7 were never shown, so they stay low, and on the small board no message is written.
    for (int pin = 0; pin <= 7; ++pin) EXPECT_FALSE(sim.pins.is_high(pin)) << pin;
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, PortRegistersOfTheMegaFollowItsPinTable)
{
    make_mega();
    store("DDRE", 255);
    // Mega port E bits 0, 1, 3, 4 and 5 are pins 0, 1, 5, 2 and 3. Bit 3 lands on pin 5, hence its
    // caption PE3, and pin 4 is not in port E.
    for (const int pin : {0, 1, 5, 2, 3}) EXPECT_EQ(sim.pins.pins[pin].mode, PinMode::Output) << pin;
    EXPECT_EQ(sim.pins.pins[5].caption, "PE3");
    EXPECT_EQ(sim.pins.pins[4].mode, PinMode::Undefined);

    // 8 is bit 3, which is pin 5.
    store("PORTE", 8);
    EXPECT_TRUE(sim.pins.is_high(5));
    EXPECT_FALSE(sim.pins.is_high(0));
    EXPECT_TRUE(host.messages.empty());

    store("PORTA", 1);  // pins 22..29 are not shown
    const std::vector<std::string> expected = {"Undefined pin 22", "Undefined pin 23", "Undefined pin 24",
                                               "Undefined pin 25", "Undefined pin 26", "Undefined pin 27",
                                               "Undefined pin 28", "Undefined pin 29"};
    // The Mega names every unshown pin of the port, in pin order, although the value 1 sets only
    // bit 0, and none of those pins changes level.
    EXPECT_EQ(host.messages, expected);
    EXPECT_FALSE(sim.pins.is_high(22));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, RegisterLikeNamesThatAreNotRegisters)
{
    // Names that start like a register but lack a valid port letter are ordinary variables.
    const int port = add(kIntRow, "PORT");
    const int number = add(kIntRow, "PORTNUM");
    store("PORT", 80);
    store("PORTNUM", 8080);
    EXPECT_EQ(value(kIntRow, port), 80);
    EXPECT_EQ(value(kIntRow, number), 8080);

    store("TCCR1A", 0);  // timer registers are ignored without a message
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, StoresSearchOnlyTheVariableRows)
{
    const int x = add(kIntRow, "x");
    // A struct-row entry of the same name is not a store target, so the integer `x` gets the
    // value.
    add(kStructRow, "x");
    store("x", 9);
    EXPECT_EQ(value(kIntRow, x), 9);

    add(kStructRow, "Point");
    store("Point", 1);
    // A name found only in the struct row is reported as an undefined variable.
    EXPECT_EQ(error_text(), "Sketch Error - undefined variable: Point");
}

TEST_F(ReferencesTest, NamesAreComparedUpToTheirColon)
{
    // An entry written "flags:3" is found by the name "flags".
    const int flags = add(kIntRow, "flags:3");
    store("flags", 5);
    EXPECT_EQ(value(kIntRow, flags), 5);
}

TEST_F(ReferencesTest, StoreThroughPointerDropsTheAmpersand)
{
    const int n = add(kIntRow, "n");
    // The pointer's target "&n" is followed with its '&' dropped.
    add_pointer("q", "&n");
    store("*q", 4);
    EXPECT_EQ(value(kIntRow, n), 4);

    add_pointer("r", "n");
    // 300 is stored into the int `n` without error.
    store("*r", 300);  // the pointed-to entry is range checked as any store
    EXPECT_EQ(value(kIntRow, n), 300);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, ArrowStoreWritesTheMemberOfThePointedVariable)
{
    const int x = add(kIntRow, "pt.x");
    add_pointer("p", "pt");
    // "p->x" becomes the member "pt.x" of the variable `p` names.
    store("p->x", 3);
    EXPECT_EQ(value(kIntRow, x), 3);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, UnknownTargetsAreReported)
{
    store("ghost", 1);
    store("*ghost", 1);
    // A plain unknown name and a dereferenced unknown name give different errors, recorded in call
    // order.
    EXPECT_EQ(error_text(0), "Sketch Error - undefined variable: ghost");
    EXPECT_EQ(error_text(1), "Sketch Error - Pointers not yet supported ghost");
}

TEST_F(ReferencesTest, PointerChainThatLoopsEndsWithAMessage)
{
    add_pointer("p", "*p");
    // A pointer naming "*p" loops back on itself. The depth limit stops it with a message, and the
    // depth counter is back at 0 afterwards.
    store("*p", 1);
    EXPECT_EQ(error_text(), "Sketch Error - store nested too deeply at *p");
    EXPECT_EQ(sim.store.depth, 0);
}

TEST_F(ReferencesTest, CharArrayNamedAloneTakesTheCharactersOfTheText)
{
    const int c0 = add(kCharRow, "s[0]");
    const int c1 = add(kCharRow, "s[1]");
    const int c2 = add(kCharRow, "s[2]", 120);
    sim.registers.ResultType = kIntRow;
    sim.registers.TextResult = "ab";
    // With the name of the array alone, the text fills elements by position: 'a' gives 97, 'b'
    // gives 98. `s[2]` lies past the text and keeps 120.
    store_reference(sim, "s", 0);
    EXPECT_EQ(value(kCharRow, c0), 97);
    EXPECT_EQ(value(kCharRow, c1), 98);
    EXPECT_EQ(value(kCharRow, c2), 120);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, ElementIndicesAreEvaluated)
{
    add(kIntRow, "i", 2);
    const int a2 = add(kIntRow, "a[2]");
    const int m = add(kIntRow, "m[1][2]");
    const int px = add(kIntRow, "p[3].x");
    // Indices are evaluated with the variable `i` = 2: `a[i]` gives `a[2]`, `m[1][i]` gives
    // `m[1][2]` and `p[i+1].x` gives `p[3].x`.
    store("a[i]", 5);
    store("m[1][i]", 7);
    store("p[i+1].x", 8);
    EXPECT_EQ(value(kIntRow, a2), 5);
    EXPECT_EQ(value(kIntRow, m), 7);
    EXPECT_EQ(value(kIntRow, px), 8);
    // `element_name` trims surrounding blanks and returns text with an unclosed bracket unchanged.
    EXPECT_EQ(element_name(sim, " a[i] "), "a[2]");
    EXPECT_EQ(element_name(sim, "a[i"), "a[i");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, ElementIndexEvaluationDoesNotDisturbTheStoredKind)
{
    add(kIntRow, "i", 1);
    const int f1 = add(kFloatRow, "f[1]");
    sim.registers.ResultType = kFloatRow;
    sim.registers.FloatResult = 6.5;
    // Evaluating the index `i` must not overwrite the float kind or value set above, so `f[1]`
    // gets 6.5, not 6.
    store_reference(sim, "f[i]", 6);
    EXPECT_DOUBLE_EQ(sim.variables.entry(kFloatRow, f1).Float, 6.5);
}

TEST_F(ReferencesTest, ArrowReadFollowsTheNewestPointer)
{
    add(kIntRow, "pt.x", 3);
    add(kIntRow, "other.x", 11);
    add_pointer("p", "other");
    add_pointer("p", "pt");
    // Two pointers are named `p`; the one added last, aiming at `pt`, wins, giving 3 rather than
    // 11.
    EXPECT_EQ(arrow_read(sim, "p->x"), 3);

    add_pointer("amp", "&pt");
    EXPECT_EQ(arrow_read(sim, "amp->x"), 3);

    // An unknown pointer gives -1 without adding an error.
    EXPECT_EQ(arrow_read(sim, "nobody->x"), -1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(ReferencesTest, DefineStandsForTheVariableItNames)
{
    const int led = add(kIntRow, "ledState");
    const int d = add(kDefineRow, "LED");
    // A define whose replacement names a variable makes stores to the define go to that variable.
    sim.variables.entry(kDefineRow, d).Replacement = "ledState";
    store("LED", 1);
    EXPECT_EQ(value(kIntRow, led), 1);
}

}  // namespace

TEST_F(ReferencesTest, DereferencedArrayElements)
{
    // `dereferenced_element` rewrites "*a" and "*(a ± expr)" into an element name of a
    // one-dimensional array that has an `a[0]` entry. `m` counts as two-dimensional despite its
    // `m[0]` entry, and subtraction becomes a negated index such as "a[-(1)]".
    const int first = add(kIntRow, "a[0]", 5);
    const int second = add(kIntRow, "a[1]", 6);
    add(kIntRow, "m[0][0]", 1);
    add(kIntRow, "m[0]", 1);  // a row name of the grid is no array of its own
    add(kIntRow, "n", 3);
    // Each case pairs a text with the element it should name, and an empty name means the text is
    // not accepted as a dereferenced element.
    const struct {
        const char* text;
        const char* element;
    } cases[] = {
        {"*a", "a[0]"},
        {" * a ", "a[0]"},
        {"*(a + 1)", "a[1]"},
        {"*(a+n*2)", "a[n*2]"},
        {"*(a - 1)", "a[-(1)]"},
        {"*(a)", "a[0]"},
        {"*n", ""},            // a plain variable
        {"*m", ""},            // two dimensions
        {"*(a * 2)", ""},
        {"*(a + 1) + 2", ""},  // only the leading group is the place
        {"*(a +)", ""},
        {"*(b + 1)", ""},      // no such array
        {"*(1 + a)", ""},
        {"a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dereferenced_element(sim, c.text), c.element);
    }
    // Stores through both forms reach the rewritten elements `a[1]` and `a[0]`.
    store("*(a + 1)", 60);
    EXPECT_EQ(value(kIntRow, second), 60);
    store("*a", 50);
    EXPECT_EQ(value(kIntRow, first), 50);
}
