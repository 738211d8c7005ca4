#include "runtime/builtin_dispatch.h"

#include "declarations/library_headers.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "runtime/library_objects.h"
#include "runtime/name_tables.h"
#include "source/string_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pinwright {
namespace {

struct Dispatch : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
    std::int64_t result = 12345;

    std::vector<std::string> errors() const
    {
        std::vector<std::string> texts;
        for (const auto& e : host.errors) texts.push_back(e.message);
        return texts;
    }
    void include(std::string_view header) { sim.includes.IncludedLibraries.set(library_header_bit(header)); }
    void include_everything() { sim.includes.IncludedLibraries.set(0xFFFFFFFFu); }
    static std::string unsupported(std::string_view name)
    {
        return "Sketch Error - " + std::string(name) + " is not yet supported";
    }
    static constexpr const char* kBeginFirst = "Sketch Error - please use Serial.begin to initiate the Serial port";
};

TEST_F(Dispatch, LibraryObjectNamesMatchOnlyWholeObjects)
{
    EXPECT_TRUE(dispatch_library_object(sim, "Serial1.print(1)", result));
    EXPECT_TRUE(dispatch_library_object(sim, "Serial.print(1)", result));
    // The bare name is a value, not a call: the serial handler leaves it to later stages.
    EXPECT_FALSE(dispatch_library_object(sim, "Serial", result));
    EXPECT_TRUE(dispatch_library_object(sim, "Serial3 event()", result));
    EXPECT_EQ(errors(), (std::vector<std::string>{kBeginFirst, kBeginFirst, kBeginFirst}));
    host.errors.clear();
    // No object is named by a longer name, nor by a declared object's name before its declaration.
    EXPECT_FALSE(dispatch_library_object(sim, "Serialx.print(1)", result));
    EXPECT_FALSE(dispatch_library_object(sim, "SerialSpeed = 3", result));
    EXPECT_FALSE(dispatch_library_object(sim, "lcd.print(zzzstr[1])", result));
    EXPECT_FALSE(dispatch_library_object(sim, "GSMer.begin()", result));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Dispatch, EverySlotIsReachableByItsName)
{
    include_everything();
    for (int slot = 1; slot <= kLibraryObjectSlots; ++slot) {
        const std::string name = sim.library_objects.slot(slot).name;
        const LibraryObjectHandler handler = LibraryObjectTable[static_cast<std::size_t>(slot - 1)].handler;
        const bool serial = handler == serial_object;
        // Firmata, Keyboard and Mouse begin without a word; the TFT's begin() takes no arguments and answers 1.
        const bool tft = handler == tft_object;
        const bool quiet = tft || handler == firmata_object || handler == keyboard_object || handler == mouse_object;
        const bool bus = handler == wire_object || handler == spi_object;
        const std::string expected = serial                       ? kBeginFirst
                                     : handler == eeprom_object   ? "Unknown EEPROM function: .begin"
                                     : handler == timer_object    ? "Unknown " + name + " function: begin"
                                     : handler == servo_object    ? "Sketch Error - unknown Servo command: .begin()"
                                     : handler == stepper_object  ? "Unknown Stepper command"
                                     : handler == lcd_object      ? "Sketch Error - lcd_obj.begin needs 2 parameters - has 0"
                                     : handler == graphics_object ? "Sketch Error - unknown graphic function: .begin"
                                     : bus ? "Sketch Error - please use " + name + ".begin to initiate the " + name + " port"
                                           : unsupported(name);
        host.errors.clear();
        const char* method = serial ? ".flush()" : bus ? ".read()" : ".begin()";
        EXPECT_TRUE(dispatch_library_object(sim, name + method, result)) << name;
        // The network and card objects answer begin in their own ways (their tests say how).
        if (handler != nullptr && !serial && expected == unsupported(name)) continue;
        EXPECT_EQ(errors(), quiet ? std::vector<std::string>{} : std::vector<std::string>{expected}) << "slot " << slot;
        EXPECT_EQ(result, tft ? 1 : 0);
    }
}

TEST_F(Dispatch, DeclaredObjectsLiveUntilTheReset)
{
    claim_library_object(sim, 11, "lcd");
    claim_library_object(sim, 29, "arm");
    sim.library_objects.slot(4).in_use = 1;
    bool found = false;
    EXPECT_EQ(library_object_in_use(sim, "lcd", found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(library_object_in_use(sim, "Serial2", found), 0);
    EXPECT_TRUE(found);
    EXPECT_TRUE(dispatch_library_object(sim, "arm.write(90)", result));
    EXPECT_TRUE(errors().empty());
    // Slot 29 is the second servo; 90 degrees is a 1472 us pulse.
    EXPECT_EQ(sim.motors.servos[1].pulse_us, 1472);

    reset_library_objects(sim);
    EXPECT_EQ(library_object_in_use(sim, "lcd", found), 0);
    EXPECT_FALSE(found);
    EXPECT_FALSE(dispatch_library_object(sim, "lcd.print(1)", result));
    const struct { int slot; const char* name; } resets[] = {
        {4, "Serial"},          {11, "lcd_obj"},       {21, "File_Obxj"},          {25, "File_Obj5x"},
        {28, "servo_objectx"},  {29, "servo_object2x"}, {42, "servo_object15x"}, {43, "Graphicsx"},
        {44, "GSM_obj"},        {56, "WifiClient_obj"}, {57, "Timer1"},          {60, "TFT_obj"},
    };
    for (const auto& r : resets) {
        EXPECT_EQ(sim.library_objects.slot(r.slot).name, r.name);
        EXPECT_EQ(sim.library_objects.slot(r.slot).in_use, 0) << r.name;
    }
    // Before any reset the placeholders still have their starting names.
    HeadlessHost other_host;
    Simulator fresh(other_host);
    EXPECT_EQ(fresh.library_objects.slot(21).name, "File_Obj");
    EXPECT_EQ(fresh.library_objects.slot(28).name, "servo_object");
    EXPECT_EQ(fresh.library_objects.slot(60).name, "TFT");
}

TEST_F(Dispatch, LibrariesMustBeIncludedFirst)
{
    claim_library_object(sim, 9, "mySerial");
    claim_library_object(sim, 14, "Udp");
    const struct {
        const char* statement;
        const char* header;
        const char* message;
        std::int64_t result;
    } cases[] = {
        {"EEPROM.erase()", "<EEPROM.h>", "Sketch Error - <EEPROM.h> library must be included first!", 0},
        {"Ethernet.begin(mac)", "<Ethernet.h>", "Sketch Error - <Ethernet.h> library must be included first!", 0},
        {"Udp.begin(8888)", "<EthernetUdp.h>", "Sketch Error - <Ethernet.h> library must be included first!", -1},
        {"Firmata.begin(57600)", "<Firmata.h>", "<Firmata.h> library must be included first!", 0},
        {"FreqCounter::f_freq", "<FreqCounter.h>", "Sketch Error - <FreqCounter.h> library must be included first!", -1},
        {"mySerial.read()", "<SoftwareSerial.h>",
         "Sketch Error - <SoftwareSerial.h> library must be include first!", 0},
        {"SPI.transfer(1)", "<SPI.h>", "Sketch Error - <SPI.h> library must be included first!", -1},
        {"hour()", "<time.h>", "Sketch Error - <time.h> library must be included first!", -1},
        {"setSyncProvider(getTime)", "<Time.h>", "Sketch Error - <time.h> library must be included first!", -1},
        {"adjustTime(60)", "<Time.h>", "Sketch Error - <time.h> library must be included first!", -1},
        {"Timer1.initialize(1000)", "<TimerOne.h>", "Sketch Error - <TimerOne.h> library must be included first!", 0},
        {"Timer2.stop()", "<TimerTwo.h>", "Sketch Error - <TimerTwo.h> library must be included first!", 0},
        {"Timer3.start()", "<TimerThree.h>", "Sketch Error - <TimerThree.h> library must be included first!", 0},
        {"Wire.read()", "<Wire.h>", "Sketch Error - <Wire.h> library must be included first!", -1},
    };
    for (const auto& c : cases) {
        const auto scan = [&](std::string_view s) {
            return dispatch_library_object(sim, s, result) || dispatch_value_function(sim, s, result) ||
                   dispatch_other_builtin(sim, s, result);
        };
        sim.includes.IncludedLibraries.reset();
        host.errors.clear();
        EXPECT_TRUE(scan(c.statement)) << c.statement;
        EXPECT_EQ(errors(), std::vector<std::string>{c.message}) << c.statement;
        EXPECT_EQ(result, c.result) << c.statement;
        // With its header the library goes on to its own handler.
        include(c.header);
        host.errors.clear();
        EXPECT_TRUE(scan(c.statement)) << c.statement;
        for (const std::string& message : errors()) EXPECT_NE(message, c.message) << c.statement;
    }
    // The second software port, LiquidCrystal and Servo need no header here.
    sim.includes.IncludedLibraries.reset();
    claim_library_object(sim, 10, "btSerial");
    host.errors.clear();
    EXPECT_TRUE(dispatch_library_object(sim, "btSerial.begin(9600)", result));
    EXPECT_TRUE(host.errors.empty());
    // Pane 0 went to Serial with Firmata.begin and pane 1 to the UDP port begun above with its header.
    EXPECT_EQ(sim.serial.PortPaneOfSerial[5], 2);
}

TEST_F(Dispatch, StatementWordsEndWhereANameEnds)
{
    EXPECT_TRUE(dispatch_statement_word(sim, "reserve;", result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(dispatch_statement_word(sim, "initialize (x)", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "pulseInLong(3, HIGH)", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "reserved = 3", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "strlength(s)", result));
    EXPECT_FALSE(dispatch_statement_word(sim, "interruptsOn()", result));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Dispatch, ValueFunctionsSkipLongerNames)
{
    include_everything();
    const struct { const char* statement; std::int64_t value; } cases[] = {
        {"setTime(0)", 0},
        {"hour()", 0},
        {"hourFormat12()", 12},
        {"isAM ()", 1},
        {"now()", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(dispatch_value_function(sim, c.statement, result)) << c.statement;
        EXPECT_EQ(result, c.value) << c.statement;
    }
    EXPECT_TRUE(host.errors.empty());
    // String and toInt have their handlers.
    EXPECT_TRUE(dispatch_value_function(sim, "String(42)", result));
    EXPECT_EQ(sim.registers.TextResult, "42");
    EXPECT_TRUE(dispatch_value_function(sim, "toInt(42)", result));
    EXPECT_EQ(result, 42);
    // Not a call: the text must end with ")". A longer name that is no entry matches none.
    EXPECT_FALSE(dispatch_value_function(sim, "now() + 1", result));
    EXPECT_FALSE(dispatch_value_function(sim, "hours(3)", result));
    EXPECT_FALSE(dispatch_value_function(sim, "nowOrNever()", result));
    EXPECT_FALSE(dispatch_value_function(sim, "delay_ms(5)", result));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Dispatch, OtherBuiltinsStopAtTheFirstNameWithoutACall)
{
    const struct { const char* statement; std::int64_t value; } taken[] = {
        {"_SFR_IO8(0x25)", 1}, {"_SFR_MEM8 (0x80)", 1}, {"nop()", 0},          {"asm(\"nop\")", 0},
        {"NOP()", 0},          {"__attribute__((packed))", -1}, {"*(p)", -1},
    };
    for (const auto& t : taken) {
        result = 99;
        EXPECT_TRUE(dispatch_other_builtin(sim, t.statement, result)) << t.statement;
        EXPECT_EQ(result, t.value) << t.statement;
    }
    EXPECT_FALSE(dispatch_other_builtin(sim, "*p = 5", result));
    EXPECT_FALSE(dispatch_other_builtin(sim, "atan2x(1)", result));
    EXPECT_FALSE(dispatch_other_builtin(sim, "NOPE(1)", result));
    EXPECT_FALSE(dispatch_other_builtin(sim, "Foo(3)", result));
    // "F" comes first, but FORCE_INLINE is a longer name: the scan goes on to it.
    // A name followed by anything but a call ends the scan: "atan2 = 3" never reaches atan.
    EXPECT_NE(dispatch_other_builtin(sim, "FORCE_INLINE()", result), nullptr);
    EXPECT_FALSE(dispatch_other_builtin(sim, "atan2 = 3", result));
    EXPECT_TRUE(host.errors.empty());
    // FreqCounter:: needs no bracket after it.
    include("<FreqCounter.h>");
    sim.interrupts.shift_in_text = "250";
    EXPECT_TRUE(dispatch_other_builtin(sim, "FreqCounter::f_freq", result));
    EXPECT_EQ(result, 250);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Dispatch, EveryEntryWithoutAHandlerSaysSo)
{
    include_everything();
    const auto check = [&](const auto& table, auto scan, const char* suffix) {
        for (const BuiltinEntry& entry : table) {
            if (entry.handler != nullptr) continue;
            host.errors.clear();
            result = 99;
            const std::string statement = std::string(entry.name) + suffix;
            EXPECT_TRUE(scan(sim, statement, result)) << statement;
            EXPECT_EQ(errors(), std::vector<std::string>{unsupported(entry.name)}) << statement;
            EXPECT_EQ(result, 0);
        }
    };
    check(StatementWords, dispatch_statement_word, "(1)");
    check(ValueFunctions, dispatch_value_function, "(1)");
    check(OtherBuiltins, dispatch_other_builtin, "(1)");
}

// Each handler of the name tables is reached by a call of its own name: no
// earlier entry takes the call first, and the handler keeps a plain call.
// Words (control flow, "*", the backslash) head statements of other shapes and have
// tests of their own.
TEST_F(Dispatch, EveryHandlerIsReachedByACallOfItsName)
{
    include_everything();
    const auto check = [&](const auto& table, auto scan) {
        for (const BuiltinEntry& entry : table) {
            if (entry.handler == nullptr || entry.form != EntryForm::Call) continue;
            const std::string statement = std::string(entry.name) + "(1)";
            try {
                EXPECT_EQ(scan(sim, statement, result), &entry) << statement;
            } catch (const std::exception& failure) {
                // A handler may refuse its arguments by a failure naming itself; the
                // program-memory forms (strcpy_P) share their function's handler and name.
                std::string_view name = entry.name;
                if (name.ends_with("_P")) name.remove_suffix(2);
                EXPECT_NE(std::string(failure.what()).find(name), std::string::npos) << statement;
            }
        }
    };
    check(StatementWords, dispatch_statement_word);
    check(ValueFunctions, dispatch_value_function);
    check(OtherBuiltins, dispatch_other_builtin);
}

// "atoi(t) * 2": a call whose bracket closes before the text ends is an
// operand, left to the operators; a word's statement is not.
TEST_F(Dispatch, CallsFollowedByMoreTextAreLeftToTheOperators)
{
    const struct { const char* statement; decltype(&dispatch_value_function) scan; } operands[] = {
        {"strlen(s) + 1", dispatch_statement_word},
        {"pulseIn(7, HIGH) / 58", dispatch_statement_word},
        {"map(v, 0, 1023, 0, 255) + (1)", dispatch_value_function},
        {"random(10) + random(5)", dispatch_value_function},
        {"atoi(t) * 2", dispatch_other_builtin},
        {"fabs(x) + 1", dispatch_other_builtin},
        {"round(x)*(2)", dispatch_other_builtin},
    };
    for (const auto& o : operands) {
        EXPECT_EQ(o.scan(sim, o.statement, result), nullptr) << o.statement;
        EXPECT_EQ(sim.registers.Declined, 1) << o.statement;
    }
    EXPECT_TRUE(host.errors.empty());
    // A trailing ";" still leaves a plain call; "*(p) = 5" is a word's statement.
    EXPECT_NE(dispatch_other_builtin(sim, "nop();", result), nullptr);
    EXPECT_NE(dispatch_other_builtin(sim, "*(p) = 5", result), nullptr);
}

TEST_F(Dispatch, ScansClearDeclinedAndLeaveItWhenEveryHandlerDeclines)
{
    sim.registers.Declined = 1;
    EXPECT_TRUE(dispatch_other_builtin(sim, "nop()", result));
    EXPECT_EQ(sim.registers.Declined, 0);
    // A call inside a larger expression is declined, and no later entry takes it.
    EXPECT_FALSE(dispatch_value_function(sim, "sqrt(4) + sqrt(9)", result));
    EXPECT_EQ(sim.registers.Declined, 1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Dispatch, ExecutorReachesTheTables)
{
    execute_pooled(sim, "Serial.println(\"a;b\");");
    execute_pooled(sim, "EEPROM.write(0, 1);");
    EXPECT_EQ(errors(), (std::vector<std::string>{kBeginFirst,
                                                  "Sketch Error - <EEPROM.h> library must be included first!"}));
}

TEST_F(Dispatch, ContinuedTextJoinsLinesUntilNoBackslash)
{
    sim.lines.tabs[1].lines = {"\\(abc\\", "def \\  ", "ghi", "jkl"};
    sim.lines.CurrentLine = 0;
    EXPECT_TRUE(dispatch_other_builtin(sim, "\\(abc\\", result));
    EXPECT_EQ(sim.registers.ResultType, 7);
    EXPECT_EQ(sim.registers.TextResult, "(abcdef ghi");
    EXPECT_EQ(sim.lines.CurrentLine, 2);
}

TEST_F(Dispatch, TypoHintForLibraryObjects)
{
    const struct { const char* statement; const char* hint; } cases[] = {
        {"serial.begin(9600)", "Typo?: try Serial.begin(9600)"},
        {"SERIAL1.Print(X)", "Typo?: try Serial1.print(x)"},
        {"wire.beginTransmission(8)", "Typo?: try Wire.begintransmission(8)"},
    };
    for (const auto& c : cases) {
        host.errors.clear();
        EXPECT_TRUE(typo_hint_library_object(sim, c.statement)) << c.statement;
        EXPECT_EQ(errors(), std::vector<std::string>{c.hint});
    }
    host.errors.clear();
    EXPECT_FALSE(typo_hint_library_object(sim, "Serial.begin(9600)"));
    EXPECT_FALSE(typo_hint_library_object(sim, "mySerial.begin(9600)"));
    EXPECT_FALSE(typo_hint_library_object(sim, "x = y + 1"));
    claim_library_object(sim, 11, "lcd");
    EXPECT_FALSE(typo_hint_library_object(sim, "lcd.print(1)"));
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(typo_hint_library_object(sim, "LCD.print(1)"));
    EXPECT_EQ(errors(), std::vector<std::string>{"Typo?: try lcd.print(1)"});
}

TEST_F(Dispatch, TypoHintForBuiltinNames)
{
    const struct { const char* statement; const char* hint; } cases[] = {
        {"DigitalWrite(13, HIGH)", "Typo?: try digitalWrite(..)"},
        {"digitalwrite(13, HIGH)", "Typo?: try digitalWrite(..)"},
        {"DelayMicroseconds(5)", "Typo?: try delayMicroseconds(..)"},
        {"While(x < 3)", "Typo?: try while(..)"},
        {"ATOI(s)", "Typo?: try atoi(..)"},
        // The first occurrence, inside a longer name, is passed over.
        {"x = myDelay(1) + DELAY(2)", "Typo?: try delay(..)"},
    };
    for (const auto& c : cases) {
        host.errors.clear();
        EXPECT_TRUE(typo_hint_builtin(sim, c.statement)) << c.statement;
        EXPECT_EQ(errors(), std::vector<std::string>{c.hint});
    }
    host.errors.clear();
    EXPECT_FALSE(typo_hint_builtin(sim, "digitalWrite(13, HIGH)"));
    EXPECT_FALSE(typo_hint_builtin(sim, "Delay + 1"));
    EXPECT_FALSE(typo_hint_builtin(sim, "myDelay = 3"));
    // Only a whole name followed by "(" is a call: at the text's end, inside
    // a longer name ("onoff(" ends in "f(") or without "(" it is none.
    EXPECT_FALSE(typo_hint_builtin(sim, "x = DELAY"));
    EXPECT_FALSE(typo_hint_builtin(sim, "onoff(1)"));
    EXPECT_FALSE(typo_hint_builtin(sim, "myAtoi(s) + PinModes"));
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
}  // namespace pinwright
