// Predefined names, port registers and defined(...).

#include "evaluation/predefined_names.h"

#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "evaluation/literals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <cstdint>
#include <string>

namespace pinwright {
namespace {

// Switches an already built simulator to the Mega limits. Each test builds its simulator first, so
// the expected small-board values are those of a simulator left as constructed.
void use_mega(Simulator& sim)
{
    sim.board.kind = BoardKind::Mega;
    sim.board.maxDigitalPin = 53;
    sim.board.maxAnalogPin = 15;
    sim.board.maxAllPins = 69;
}

// The port readings below count a pin as high from this colour alone; its mode is left untouched.
void set_high(Simulator& sim, int pin) { sim.pins.pins[pin].colour = 0xFF0000; }
// Only `Output` counts toward a `DDR` reading: the `InputPullup` pin in `DdrReadsThePinModes` adds
// nothing.
void set_output(Simulator& sim, int pin) { sim.pins.pins[pin].mode = PinMode::Output; }

// Each name is checked on both boards. The value must come back as the integer result and also as
// its decimal text, with result type 18 and `ValueFound` set. `TOTAL_PINS` differs per board while
// `TOTAL_PINSX` is 20 on both.
TEST(PredefinedValue, NamesGiveTheirValueAsADefineText) {
    struct Case { const char* name; std::int64_t uno; std::int64_t mega; };
    const Case cases[] = {
        {"HIGH", 1, 1}, {"LOW", 0, 0}, {"true", 1, 1}, {"FALSE", 0, 0},
        {"INPUT_PULLUP", 2, 2}, {"ARDUINO", 100, 100}, {"F_CPU", 16000000, 16000000},
        {"WL_NO_SHIELD", -1, -1}, {"__STDC_VERSION__", 201112, 201112}, {"SIMULATING", 1, 1},
        {"DAC1", 67, 67}, {"TOTAL_PORTS", 3, 6}, {"NUM_ANALOG_INPUTS", 6, 16},
        {"__AVR_ATmega328P__", 1, 0}, {"__AVR_MEGA__", 0, 1}, {"TOTAL_ANALOG_PINS", 6, 8},
        {"TOTAL_PINS", 21, 54}, {"TOTAL_PINSX", 20, 20},
    };
    for (const Case& c : cases) {
        for (bool mega : {false, true}) {
            // A fresh host and simulator for each board keeps the Mega switch from carrying into
            // the next name.
            HeadlessHost host;
            Simulator sim(host);
            if (mega) use_mega(sim);
            const std::int64_t expected = mega ? c.mega : c.uno;
            EXPECT_EQ(predefined_value(sim, c.name), expected) << c.name << " mega " << mega;
            EXPECT_EQ(sim.registers.ResultType, 18) << c.name;
            EXPECT_EQ(sim.registers.TextResult, std::to_string(expected)) << c.name;
            EXPECT_EQ(sim.registers.ValueFound, 1) << c.name;
        }
    }
}

// The float constants are floats, as the board's headers define them: PI
// prints as 3.14 and stores into an int as 3.
TEST(PredefinedValue, FloatConstantsAreFloats) {
    // `whole` is the value cut toward zero, e.g. `RAD_TO_DEG` 57.2957... gives 57 and `DEG_TO_RAD`
    // gives 0.
    struct Case { const char* name; double value; std::int64_t whole; };
    const Case cases[] = {
        {"PI", 3.141592653589793, 3}, {"HALF_PI", 1.5707963267948966, 1}, {"TWO_PI", 6.283185307179586, 6},
        {"DEG_TO_RAD", 0.017453292519943295, 0}, {"RAD_TO_DEG", 57.29577951308232, 57},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        // The return value is the whole part, while the full value goes to `FloatResult` with
        // result type 6.
        EXPECT_EQ(predefined_value(sim, c.name), c.whole) << c.name;
        EXPECT_DOUBLE_EQ(sim.registers.FloatResult, c.value) << c.name;
        EXPECT_EQ(sim.registers.ResultType, 6) << c.name;
    }
    HeadlessHost host;
    Simulator sim(host);
    // For `NAN` and `INFINITY` only the float register and type are checked, not the returned
    // integer.
    predefined_value(sim, "NAN");
    EXPECT_TRUE(std::isnan(sim.registers.FloatResult));
    EXPECT_EQ(sim.registers.ResultType, 6);
    predefined_value(sim, "INFINITY");
    EXPECT_EQ(sim.registers.FloatResult, std::numeric_limits<double>::infinity());
}

// `NULL` returns 0 like other names, but it leaves the text empty rather than "0", and it clears
// what was there before.
TEST(PredefinedValue, NullEmptiesTheText) {
    HeadlessHost host;
    Simulator sim(host);
    sim.registers.TextResult = "old";
    EXPECT_EQ(predefined_value(sim, "NULL"), 0);
    EXPECT_EQ(sim.registers.TextResult, "");
    EXPECT_EQ(sim.registers.ValueFound, 1);
}

// Lookup is case sensitive ("High" is unknown), and the bare register prefixes and a lone
// "defined" are not names. Both starting values of `ValueFound` are tried, so an unknown name must
// neither set nor clear it, and `ResultType` must stay at 4.
TEST(PredefinedValue, UnknownNamesLeaveValueFoundAlone) {
    for (const char* name : {"High", "led", "PI2", "", "PIN", "DDR", "PORT", "defined"}) {
        for (int before : {0, 1}) {
            HeadlessHost host;
            Simulator sim(host);
            sim.registers.ValueFound = before;
            sim.registers.ResultType = 4;
            EXPECT_EQ(predefined_value(sim, name), 0) << name;
            EXPECT_EQ(sim.registers.ValueFound, before) << name;
            EXPECT_EQ(sim.registers.ResultType, 4) << name;
        }
    }
}

// On the small board, pins 8 and 13 are bits 0 and 5 of port B, giving 1 + 32 = 33. `PORTB` reads
// the same levels as `PINB`.
TEST(PortRegisters, SmallBoardsMapPortsDBandC) {
    HeadlessHost host;
    Simulator sim(host);
    set_high(sim, 8);
    set_high(sim, 13);
    EXPECT_EQ(predefined_value(sim, "PINB"), 33);
    EXPECT_EQ(sim.registers.ResultType, 2);
    EXPECT_EQ(sim.registers.TextResult, "33");
    EXPECT_EQ(sim.registers.ValueFound, 1);
    EXPECT_EQ(sim.registers.Declined, 0);
    EXPECT_EQ(predefined_value(sim, "PORTB"), 33);

    set_high(sim, 0);
    set_high(sim, 7);
    // Pins 0 and 7 are bits 0 and 7 of port D: 1 + 128 = 129.
    EXPECT_EQ(predefined_value(sim, "PIND"), 129);
    // Ports count on from their first pin up to pin 19, so pins 14 and 15
    // are bits 6 and 7 of port B as well as bits 0 and 1 of port C.
    set_high(sim, 14);
    set_high(sim, 19);
    // Pin 14 is bit 0 and pin 19 is bit 5 of port C: 1 + 32. Pin 14 is also bit 6 of port B, so
    // `PINB` grows from 33 to 97.
    EXPECT_EQ(predefined_value(sim, "PINC"), 1 + 32);
    EXPECT_EQ(predefined_value(sim, "PINB"), 33 + 64);
    EXPECT_EQ(predefined_value(sim, "PORT C"), 33);  // the letter follows blanks
}

TEST(PortRegisters, DdrReadsThePinModes) {
    HeadlessHost host;
    Simulator sim(host);
    set_output(sim, 2);
    set_output(sim, 3);
    set_high(sim, 4);
    sim.pins.pins[5].mode = PinMode::InputPullup;
    // Pins 2 and 3 are output, giving 4 + 8. Pin 4 is only high and pin 5 is a pullup, and neither
    // is counted; port B has no outputs.
    EXPECT_EQ(predefined_value(sim, "DDRD"), 4 + 8);
    EXPECT_EQ(sim.registers.ResultType, 2);
    EXPECT_EQ(predefined_value(sim, "DDRB"), 0);
}

// Mega pins do not run in port order. Pin 53 is B0 and pin 13 is B7 (1 + 128). Pins 0, 2 and 3 are
// E0, E4 and E5 (1 + 16 + 32 = 49).
TEST(PortRegisters, MegaPortsFollowThePinTable) {
    HeadlessHost host;
    Simulator sim(host);
    use_mega(sim);
    set_high(sim, 53);  // B0
    set_high(sim, 13);  // B7
    EXPECT_EQ(predefined_value(sim, "PINB"), 1 + 128);

    set_high(sim, 0);  // E0
    set_high(sim, 2);  // E4
    set_high(sim, 3);  // E5
    EXPECT_EQ(predefined_value(sim, "PINE"), 1 + 16 + 32);

    for (int pin = 42; pin <= 49; ++pin) set_output(sim, pin);
    // All eight bits set means pins 42..49 cover each bit of port L once.
    EXPECT_EQ(predefined_value(sim, "DDRL"), 255);
    set_output(sim, 15);
    EXPECT_EQ(predefined_value(sim, "DDRJ"), 1);
    set_high(sim, 38);
    // Pin 38 gives 128, which is bit 7 of port D on the Mega.
    EXPECT_EQ(predefined_value(sim, "PORTD"), 128);
}

// Letters a board lacks, a lower-case letter, an underscore tail and a digit all return -1, set
// `Declined` and keep `ValueFound` at 0. Port E exists on the Mega but not the small board.
TEST(PortRegisters, UnknownPortLettersDecline) {
    struct Case { const char* name; bool mega; };
    const Case cases[] = {
        {"PINA", false}, {"PORTE", false}, {"DDRL", false},
        {"PINI", true}, {"PINM", true}, {"PORTb", true}, {"PIN_LED", true}, {"DDR7", true},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        if (c.mega) use_mega(sim);
        sim.registers.ValueFound = 0;
        EXPECT_EQ(predefined_value(sim, c.name), -1) << c.name;
        EXPECT_EQ(sim.registers.Declined, 1) << c.name;
        EXPECT_EQ(sim.registers.ValueFound, 0) << c.name;
    }
}

// One simulator is checked before and after `use_mega`. Here the name is matched in any case, and
// blanks and parentheses around it are ignored. `defined(ARDUINO)` gives 105, while
// `predefined_value` of `ARDUINO` gives 100.
TEST(DefinedValue, KnowsTheBoardMacros) {
    struct Case { const char* text; int uno; int mega; };
    const Case cases[] = {
        {"ARDUINO", 105, 105}, {"(ARDUINO)", 105, 105}, {"arduino", 105, 105},
        {"ARDUINO_AVR_UNO", 105, 105}, {"__AVR__", 1, 1}, {" ( __AVR__ ) ", 1, 1},
        {"__AVR_ATmega168__", 0, 0}, {"NUM_ANALOG_INPUTS", 6, 16},
        {"__AVR_ATmega328P__", 1, 0}, {"MY_OWN_DEFINE", 0, 0}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        EXPECT_EQ(defined_value(sim, c.text), c.uno) << c.text;
        use_mega(sim);
        EXPECT_EQ(defined_value(sim, c.text), c.mega) << c.text;
    }
}

// Both the parenthesised form and "defined NAME" are handed to `defined_value`, and the result is
// reported like a predefined name.
TEST(DefinedValue, ReachedThroughPredefinedValue) {
    struct Case { const char* name; std::int64_t value; };
    const Case cases[] = {
        {"defined(ARDUINO)", 105}, {"defined ARDUINO", 105}, {"defined(__AVR__)", 1},
        {"defined(UNKNOWN)", 0}, {"defined( NUM_ANALOG_INPUTS )", 6},
    };
    for (const Case& c : cases) {
        HeadlessHost host;
        Simulator sim(host);
        EXPECT_EQ(predefined_value(sim, c.name), c.value) << c.name;
        EXPECT_EQ(sim.registers.ResultType, 18) << c.name;
        EXPECT_EQ(sim.registers.TextResult, std::to_string(c.value)) << c.name;
        EXPECT_EQ(sim.registers.ValueFound, 1) << c.name;
    }
}

// A "##" prefix tests whether a variable entry of that name exists. The assertion makes sure the
// entry was really added before its presence is checked.
TEST(DefinedValue, DoubleHashLooksUpAVariable) {
    HeadlessHost host;
    Simulator sim(host);
    ASSERT_GT(add_entry(sim, kIntRow, "counter", 0), 0);
    EXPECT_EQ(defined_value(sim, "(##counter)"), 1);
    EXPECT_EQ(defined_value(sim, "(##missing)"), 0);
    EXPECT_EQ(predefined_value(sim, "defined(##counter)"), 1);
    EXPECT_EQ(sim.registers.ResultType, 18);
}

}  // namespace
}  // namespace pinwright
