/*
 * Tests the preprocessor stage of line dispatch. A #define stores its name and replacement in the
 * define row, repeats are compared and #undef renames the entry. Conditionals are checked by
 * scanning tab 1 with find_sr, as a reset does. Long lines are joined across continuations, and
 * defines are put into declaration texts with limits on both nesting depth and line length. The
 * Includes fixture adds a temp folder and tests how #include handles library headers, standard
 * headers, the option switches, a .cpp next to its header and library folders.
 */
#include "declarations/include_loader.h"
#include "declarations/preprocessor.h"
#include "declarations/sketch_scan.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::TempFolder;

struct Preprocessor : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};

    // Puts the lines into tab 1 and scans them as the reset does.
    void scan(const std::vector<std::string>& lines)
    {
        sim.lines.tabs[1].lines = lines;
        // find_sr walks tab 1 and dispatches each line, so conditionals, defines and includes are
        // handled in sketch order.
        find_sr(sim, 1);
    }

    // Looks only in the define row, so any variable that happens to share a name is not counted as
    // a define.
    bool defined(const std::string& name) const { return sim.variables.find_in_row(kDefineRow, name).found(); }

    const VariableEntry& define(const std::string& name) const
    {
        // The hit is not checked, so callers use this only on names they know are defined.
        const RowHit hit = sim.variables.find_in_row(kDefineRow, name);
        return sim.variables.entry(kDefineRow, hit.index);
    }

    std::vector<std::string> errors() const
    {
        std::vector<std::string> messages;
        for (const auto& error : host.errors) messages.push_back(error.message);
        return messages;
    }
};

TEST_F(Preprocessor, DefineStoresNameAndReplacement)
{
    struct Case {
        const char* directive;
        const char* name;
        const char* replacement;
    };
    // An outer pair of brackets around the whole replacement is dropped, as in "(5)" becoming "5",
    // while "(1)+(2)" keeps its brackets because they do not enclose the whole text. Padding
    // spaces are trimmed, quotes stay, and a bare name gets an empty replacement.
    const Case cases[] = {
        {"#define LED 13", "LED", "13"},
        {"#define MAX(a, b) ((a)>(b)?(a):(b))", "MAX(a, b)", "(a)>(b)?(a):(b)"},
        {"#define FIVE (5)", "FIVE", "5"},
        {"#define PAIR (1, 2)", "PAIR", "1"},
        {"#define SUM (1)+(2)", "SUM", "(1)+(2)"},
        {"#define DEBUG", "DEBUG", ""},
        {"#define   SPACED    42  ", "SPACED", "42"},
        {"#define GREETING \"hi there\"", "GREETING", "\"hi there\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directive);
        EXPECT_TRUE(dispatch_line(sim, c.directive));
        ASSERT_TRUE(defined(c.name));
        EXPECT_EQ(define(c.name).Name(), c.name);
        EXPECT_EQ(define(c.name).Replacement, c.replacement);
    }
    // The entry count runs one above the number of stored defines, so eight cases give nine.
    EXPECT_EQ(sim.variables.EntryCount(kDefineRow), 1 + static_cast<int>(std::size(cases)));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Preprocessor, RepeatedDefinesPassWhenEqualAndAreReportedOtherwise)
{
    // 13, 0xd and (13) all count as the same value, so none of these repeats is reported. The pin
    // name and the float are exempt from the comparison altogether.
    dispatch_line(sim, "#define LED 13");
    dispatch_line(sim, "#define LED 13");
    dispatch_line(sim, "#define LED 0xd");
    dispatch_line(sim, "#define LED (13)");
    dispatch_line(sim, "#define LED_PIN 3");
    dispatch_line(sim, "#define LED_PIN 4");  // pin, port and register names may change
    dispatch_line(sim, "#define RATIO 2.5");
    dispatch_line(sim, "#define RATIO 3.5");  // floats are not compared
    EXPECT_TRUE(host.errors.empty());

    // Only a repeat whose value really differs is reported. It stores nothing new, so the row
    // still holds LED, LED_PIN and RATIO: three entries, plus one, make 4.
    dispatch_line(sim, "#define LED 12");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - repeat non-identical #define LED was 13=>12"});
    EXPECT_EQ(define("LED").Replacement, "13");  // a repeat stores nothing
    EXPECT_EQ(sim.variables.EntryCount(kDefineRow), 4);
}

TEST_F(Preprocessor, RepeatedMacroWithAnotherBodyIsReportedWithItsText)
{
    dispatch_line(sim, "#define SQ(x) ((x)*(x))");
    dispatch_line(sim, "#define SQ(x) ((x)*(x))");
    EXPECT_TRUE(host.errors.empty());
    dispatch_line(sim, "#define SQ(x) x*x");
    // The message quotes both bodies without their outer brackets, as they were stored.
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - repeat non-identical #define SQ(x) was (x)*(x)=>x*x"});
}

TEST_F(Preprocessor, UndefRenamesSoTheNameIsNoLongerFound)
{
    dispatch_line(sim, "#define LED 13");
    dispatch_line(sim, "#define LEDS 4");
    // The entry is renamed in place, so index 1 keeps it as "#undef LED". LEDS is untouched
    // because the name must match whole.
    dispatch_line(sim, "#undef LED");
    EXPECT_FALSE(defined("LED"));
    EXPECT_TRUE(defined("LEDS"));
    EXPECT_EQ(sim.variables.entry(kDefineRow, 1).Name(), "#undef LED");
    EXPECT_FALSE(row_search(sim, "LED").found());

    // Once renamed, the old entry no longer matches, so this is a fresh define and no repeat error
    // is raised.
    dispatch_line(sim, "#define LED 7");  // a new definition, not a repeat
    EXPECT_EQ(define("LED").Replacement, "7");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Preprocessor, FunctionLikeMacrosAreListedInTableOrder)
{
    dispatch_line(sim, "#define SQ(x) ((x)*(x))");
    dispatch_line(sim, "#define LED 13");
    dispatch_line(sim, "#define ADD(a, b) a + b");
    dispatch_line(sim, "#define LOG(...) print(__VA_ARGS__)");
    dispatch_line(sim, "#define GONE(q) q");
    dispatch_line(sim, "#undef GONE(q)");

    // GONE is left out because its entry now carries the "#undef" name. The plain LED define is
    // skipped, but it still takes a place in the row.
    const auto macros = function_like_macros(sim);
    ASSERT_EQ(macros.size(), 3u);
    EXPECT_EQ(macros[0].name, "SQ");
    EXPECT_EQ(macros[0].signature, "SQ(x)");
    EXPECT_EQ(macros[0].parameters, std::vector<std::string>{"x"});
    EXPECT_EQ(macros[0].body, "(x)*(x)");
    EXPECT_EQ(macros[1].name, "ADD");
    EXPECT_EQ(macros[1].parameters, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(macros[1].body, "a + b");
    EXPECT_EQ(macros[2].parameters, std::vector<std::string>{"..."});
    // The index is the position in the define row: SQ at 1, LED at 2, ADD at 3.
    EXPECT_EQ(macros[0].index, 1);
    EXPECT_EQ(macros[1].index, 3);

    // Clearing the variables also empties the define row, so the list becomes empty until a new
    // macro is defined.
    clear_all_variables(sim);
    EXPECT_TRUE(function_like_macros(sim).empty());
    dispatch_line(sim, "#define TWICE(v) 2*v");
    ASSERT_EQ(function_like_macros(sim).size(), 1u);
    EXPECT_EQ(function_like_macros(sim)[0].name, "TWICE");
}

// Each sketch defines the names its taken branches reach; the others must stay undefined.
struct ConditionalCase {
    const char* title;
    std::vector<std::string> lines;
    std::vector<std::string> reached;
    std::vector<std::string> skipped;
};

TEST_F(Preprocessor, ConditionalsTakeExactlyOneBranch)
{
    const ConditionalCase cases[] = {
        {"ifdef of a define", {"#define A 1", "#ifdef A", "#define YES 1", "#else", "#define NO 1", "#endif"},
         {"YES"}, {"NO"}},
        {"ifdef of an unknown name", {"#ifdef A", "#define NO 1", "#else", "#define YES 1", "#endif"},
         {"YES"}, {"NO"}},
        {"ifndef", {"#ifndef GUARD_H", "#define GUARD_H", "#define BODY 1", "#endif"}, {"GUARD_H", "BODY"}, {}},
        {"ifndef of a define", {"#define G 1", "#ifndef G", "#define NO 1", "#endif", "#define AFTER 1"},
         {"AFTER"}, {"NO"}},
        {"if 0 with nested blocks skipped whole",
         {"#define A 1", "#if 0", "#ifdef A", "#define NO1 1", "#else", "#define NO2 1", "#endif",
          "#if 1", "#define NO3 1", "#endif", "#else", "#define YES 1", "#endif", "#define AFTER 1"},
         {"YES", "AFTER"}, {"NO1", "NO2", "NO3"}},
        {"nested taken branches",
         {"#if 1", "#if 0", "#define NO1 1", "#else", "#define YES1 1", "#endif", "#define YES2 1", "#else",
          "#define NO2 1", "#endif"},
         {"YES1", "YES2"}, {"NO1", "NO2"}},
        {"elif chain, second true",
         {"#define V 2", "#if 0", "#define NO1 1", "#elif 1", "#define YES 1", "#elif 1", "#define NO2 1", "#else",
          "#define NO3 1", "#endif"},
         {"YES"}, {"NO1", "NO2", "NO3"}},
        {"elif chain, none true",
         {"#if 0", "#define NO1 1", "#elif 0", "#define NO2 1", "#else", "#define YES 1", "#endif"},
         {"YES"}, {"NO1", "NO2"}},
        {"first branch taken skips the elif", {"#if 1", "#define YES 1", "#elif 1", "#define NO 1", "#endif"},
         {"YES"}, {"NO"}},
        {"defined() answers for predefined names only",
         {"#define MYDEF 1", "#if defined(MYDEF)", "#define NO 1", "#endif", "#if defined(ARDUINO)",
          "#define YES 1", "#endif"},
         {"YES"}, {"NO"}},
        {"ifdef of a predefined name", {"#ifdef HIGH", "#define YES 1", "#endif"}, {"YES"}, {}},
        {"directives in comments do not count",
         {"#if 0", "// #endif", "/* #else */", "#define NO 1", "#endif", "#define YES 1"}, {"YES"}, {"NO"}},
    };
    // A fresh simulator for each case keeps the defines of one sketch out of the next. After a
    // full scan every conditional must be closed, so CondLevel is back at 0.
    for (const ConditionalCase& c : cases) {
        SCOPED_TRACE(c.title);
        HeadlessHost case_host;
        Simulator case_sim(case_host);
        case_sim.lines.tabs[1].lines = c.lines;
        find_sr(case_sim, 1);
        for (const auto& name : c.reached) EXPECT_TRUE(case_sim.variables.find_in_row(kDefineRow, name).found()) << name;
        for (const auto& name : c.skipped) EXPECT_FALSE(case_sim.variables.find_in_row(kDefineRow, name).found()) << name;
        EXPECT_EQ(case_sim.preprocessor.CondLevel, 0);
        EXPECT_TRUE(case_host.errors.empty()) << case_host.errors.front().message;
    }
}

TEST_F(Preprocessor, IfEvaluatesExpressions)
{
    // The #if expressions read sketch defines such as LEVEL as well as predefined names such as
    // ARDUINO.
    scan({"#define LEVEL 3", "#if LEVEL > 2", "#define HIGH_LEVEL 1", "#endif", "#if ARDUINO >= 100",
          "#define MODERN 1", "#endif", "#if LEVEL == 4", "#define FOUR 1", "#endif"});
    EXPECT_TRUE(defined("HIGH_LEVEL"));
    EXPECT_TRUE(defined("MODERN"));
    EXPECT_FALSE(defined("FOUR"));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Preprocessor, ConditionalWithoutEndifIsReported)
{
    // Without an #endif the skip reaches the end of the tab and reports the opening directive,
    // after two spaces. Nothing in the skipped part is defined.
    scan({"#if 0", "#define NO 1", "int never;"});
    EXPECT_EQ(errors(), std::vector<std::string>{"Error in finding endif  #if 0"});
    EXPECT_FALSE(defined("NO"));
}

TEST_F(Preprocessor, SkipStopsOnElseOfItsOwnLevelForTheReader)
{
    sim.lines.tabs[1].lines = {"#ifdef NOTHING", "a", "#if 1", "#else", "#endif", "#else", "b", "#endif"};
    sim.lines.CurrentLine = 0;
    // The skip passes over the nested #if/#else/#endif and stops on the #else of its own level, at
    // index 5. ReprocessLine tells the reader to handle that line again, and CondLevel stays 1
    // because the #ifdef is still open.
    dispatch_line(sim, "#ifdef NOTHING");
    EXPECT_EQ(sim.lines.CurrentLine, 5);  // the #else of the same level
    EXPECT_EQ(sim.preprocessor.ReprocessLine, 1);
    EXPECT_EQ(sim.preprocessor.CondLevel, 1);
}

TEST_F(Preprocessor, ContinuationLinesAreJoined)
{
    // Each trailing backslash is removed and the next line is appended. The continued lines are
    // used up, so NEXT is read as a separate define.
    scan({"#define LONG_SUM 1 + \\", "2 + \\", "3", "#define NEXT 4"});
    EXPECT_EQ(define("LONG_SUM").Replacement, "1 + 2 + 3");
    EXPECT_EQ(define("NEXT").Replacement, "4");
    EXPECT_TRUE(host.errors.empty());  // the continued lines are not read again as declarations
}

TEST_F(Preprocessor, ContinuationStopsAfterFiftyLines)
{
    std::vector<std::string> lines = {"#define MANY x\\"};
    for (int i = 0; i < 60; ++i) lines.push_back("y\\");
    sim.lines.tabs[1].lines = lines;
    const std::string joined = join_continuation(sim, lines[0]);
    EXPECT_EQ(joined, "#define MANY x" + std::string(49, 'y') + "y\\");
    EXPECT_EQ(sim.lines.CurrentLine, 50);
}

TEST_F(Preprocessor, WarningAndErrorReportTheirMessage)
{
    dispatch_line(sim, "#warning \"Check the wiring\"");
    dispatch_line(sim, "#error \"Board not supported\"");
    // The quotes are removed from both texts. The warning text keeps a trailing space and the
    // error text does not.
    EXPECT_EQ(errors(), (std::vector<std::string>{"Warning: Check the wiring ", "Error: Board not supported"}));
}

TEST_F(Preprocessor, UnknownDirectiveGoesOnAsText)
{
    // An unknown directive returns false, so the caller goes on with the line as ordinary text.
    EXPECT_FALSE(dispatch_line(sim, "#pragma once"));
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Preprocessor, DefineIsPutInWhenTheTextIsNoDeclaration)
{
    dispatch_line(sim, "#define COUNTER_TYPE int");
    // The define is put into the text, and the line is dispatched again as "int counter;".
    EXPECT_TRUE(dispatch_line(sim, "COUNTER_TYPE counter;"));
    const RowHit hit = row_search(sim, "counter");
    EXPECT_EQ(hit.row, kIntRow);
}

TEST_F(Preprocessor, SelfReferringDefinesEndWithoutLooping)
{
    dispatch_line(sim, "#define SAME SAME");
    // A name that stands for itself ends with no declaration and no error.
    EXPECT_FALSE(dispatch_line(sim, "SAME thing;"));
    EXPECT_TRUE(host.errors.empty());

    dispatch_line(sim, "#define PING PONG");
    dispatch_line(sim, "#define PONG PING");
    // Two defines that refer to each other hit the 64-deep limit and raise one error. The depth
    // counter is unwound back to 0, so later lines start fresh.
    EXPECT_FALSE(dispatch_line(sim, "PING value;"));
    ASSERT_EQ(host.errors.size(), 1u);
    // rfind with position 0 only checks that the message starts with this text, whatever chain
    // follows.
    EXPECT_EQ(host.errors[0].message.rfind("Sketch Error - #define replacements nested more than 64 deep: ", 0), 0u);
    EXPECT_EQ(sim.preprocessor.dispatch_depth, 0);
}

TEST_F(Preprocessor, DefinesArePutInAsWholeWordsOnly)
{
    dispatch_line(sim, "#define TYPE int");
    // Only the whole word TYPE is replaced, so TYPEcount stays as written and no "intcount"
    // appears.
    EXPECT_TRUE(dispatch_line(sim, "TYPE TYPEcount = 3;"));
    EXPECT_EQ(row_search(sim, "TYPEcount").row, kIntRow);
    EXPECT_FALSE(row_search(sim, "intcount").found());
    EXPECT_TRUE(host.errors.empty());
}

// A replacement holding its own name doubles the line each round: the line
// capacity ends it long before memory does.
TEST_F(Preprocessor, DefinesThatGrowTheLineEndAtItsCapacity)
{
    dispatch_line(sim, "#define TWICE TWICE+TWICE");
    EXPECT_FALSE(dispatch_line(sim, "TWICE value;"));
    ASSERT_FALSE(host.errors.empty());
    EXPECT_EQ(host.errors[0].message, "Sketch Error - line longer than 131072 characters");
    // The depth counter is back at 0 even when dispatch ends on the length error.
    EXPECT_EQ(sim.preprocessor.dispatch_depth, 0);
}

TEST_F(Preprocessor, AnEnumerationLeftOpenLoadsInBoundedMemory)
{
    // The open list swallows the next lines: "S" then stands for a text that
    // holds "S" three times, and "nextState" must not be taken for it.
    load_sketch_text(sim, "/nonexistent/Open/Open.ino",
                     "enum LightState { GO, S ;\nstruct Settings {\nreturn STOP;\n}\nenter(nextState(state));\n");
    ASSERT_FALSE(host.errors.empty());
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Unknown declaration  enter(nextState(state));");
}

// Inherits the scan and define helpers and adds an empty temp folder as the current folder for
// quoted includes.
struct Includes : Preprocessor {
    TempFolder folder;
    void SetUp() override { sim.current_folder = folder.path().string(); }

    int visible_tabs() const
    {
        int count = 0;
        for (int tab = 2; tab <= kMaxTabs; ++tab) count += sim.lines.tabs[tab].visible;
        return count;
    }
};

TEST_F(Includes, LibraryHeadersSetTheirBitWithoutAFile)
{
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"#include <Servo.h>", 32}, {"#include <Wire.h>", 1024}, {"#include <Time.h>", 2048},
        {"#include <time.h>", 2048}, {"#include <TimerThree.h>", 262144}, {"#include <Graphics.h>", 16384},
    };
    for (const auto& [directive, bit] : cases) {
        SCOPED_TRACE(directive);
        // Clearing the library bits before each case lets the value be compared with one header's
        // bit alone.
        sim.includes.IncludedLibraries.reset();
        EXPECT_TRUE(dispatch_line(sim, directive));
        // Time.h and time.h set the same bit. No file is loaded and no user is asked for any of
        // these headers.
        EXPECT_EQ(sim.includes.IncludedLibraries.value(), bit);
    }
    EXPECT_EQ(visible_tabs(), 0);
    EXPECT_TRUE(host.file_requests.empty());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Includes, StandardHeadersAreIgnored)
{
    // Both angle and quoted forms of these names are accepted without a tab, a file request or a
    // library bit.
    for (const char* directive : {"#include <math.h>", "#include <Arduino.h>", "#include \"Arduino.h\"",
                                  "#include \"HardwareSerial.h\"", "#include <sys/_types.h>"})
        EXPECT_TRUE(dispatch_line(sim, directive)) << directive;
    EXPECT_EQ(visible_tabs(), 0);
    EXPECT_TRUE(host.file_requests.empty());
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(sim.includes.IncludedLibraries.value(), 0u);
}

TEST_F(Includes, OptionsTurnTheShortcutsOff)
{
    // With LibraryCode on, Servo.h sets no bit and is searched for as a file. When it is not
    // found, the user is asked for it with the brackets kept in the name.
    sim.includes.LibraryCode = true;
    dispatch_line(sim, "#include <Servo.h>");
    EXPECT_EQ(sim.includes.IncludedLibraries.value(), 0u);
    ASSERT_EQ(host.file_requests.size(), 1u);  // looked for as a file, then asked for
    EXPECT_EQ(host.file_requests[0], "Cannot find #include file <Servo.h>. Please select the file manually.");

    // StandardIncludes makes math.h a file to look for, which adds a second request.
    sim.includes.StandardIncludes = true;
    dispatch_line(sim, "#include <math.h>");
    EXPECT_EQ(host.file_requests.size(), 2u);

    // NoIncludeFiles stops even the quoted include from being looked for, so the number of
    // requests stays at two.
    sim.includes.NoIncludeFiles = true;
    dispatch_line(sim, "#include \"nowhere.h\"");
    EXPECT_EQ(host.file_requests.size(), 2u);
}

TEST_F(Includes, IncludedFileIsLoadedAndScanned)
{
    folder.write("helpers.h", "#define SPEED 9600\nint helper(int a, int b) {\n  return a + b;\n}\n");
    // The header goes into tab 2 and is scanned there before the sketch's own lines go on, so its
    // define and function are both known.
    scan({"#include \"helpers.h\"", "void setup() {", "}"});
    ASSERT_EQ(sim.lines.tabs[2].caption, "helpers.h");
    EXPECT_TRUE(defined("SPEED"));
    ASSERT_EQ(sim.subroutines.count(), 2);
    EXPECT_EQ(sim.subroutines.entry(0).name, "helper");
    EXPECT_EQ(sim.subroutines.entry(0).tab, 2);
    // The line is counted from zero, so 1 is the "int helper" line. helper is listed before setup
    // because its tab was scanned first.
    EXPECT_EQ(sim.subroutines.entry(0).line, 1);
    EXPECT_EQ(sim.subroutines.entry(1).name, "setup");
    EXPECT_EQ(sim.subroutines.entry(1).tab, 1);
    EXPECT_EQ(sim.lines.CurrentTab, 1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Includes, HeaderBringsItsCppTwinFirstAndOnlyOnce)
{
    folder.write("motor.h", "#define MOTOR_PINS 2\n");
    folder.write("motor.cpp", "#include \"motor.h\"\nvoid spin() {\n}\n");
    // The .cpp next to the header is loaded into tab 2 ahead of the header in tab 3. The .cpp's
    // own include of motor.h finds it already shown, so only two tabs fill.
    dispatch_line(sim, "#include \"motor.h\"");
    EXPECT_EQ(visible_tabs(), 2);
    EXPECT_EQ(sim.lines.tabs[2].caption, "motor.cpp");
    EXPECT_EQ(sim.lines.tabs[3].caption, "motor.h");
    EXPECT_TRUE(defined("MOTOR_PINS"));
    EXPECT_EQ(sim.subroutines.find("spin"), 0);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Includes, LibraryFolderLoadsEveryFileOfTheLibrary)
{
    folder.write("libs/Blinker/Blinker.h", "#define BLINKER_VERSION 3\n");
    folder.write("libs/Blinker/Blinker.cpp", "void blink_once(int pin) {\n}\n");
    folder.write("libs/Blinker/examples/Demo/Demo.h", "#define DEMO 1\n");
    folder.write("sketch/dummy.txt", "");
    sim.includes.LibraryFolder = (folder.path() / "libs").string();
    sim.current_folder = (folder.path() / "sketch").string();

    // The library's folder gives both its files, captioned with the folder name. The examples
    // subfolder is not loaded, so DEMO stays undefined. current_folder is the sketch folder again
    // afterwards.
    dispatch_line(sim, "#include <Blinker.h>");
    EXPECT_EQ(visible_tabs(), 2);
    EXPECT_EQ(sim.lines.tabs[2].caption, "Blinker/Blinker.cpp");
    EXPECT_EQ(sim.lines.tabs[3].caption, "Blinker/Blinker.h");
    EXPECT_TRUE(defined("BLINKER_VERSION"));
    EXPECT_FALSE(defined("DEMO"));
    EXPECT_EQ(sim.subroutines.find("blink_once"), 0);
    EXPECT_EQ(sim.current_folder, (folder.path() / "sketch").string());

    // Both library files are already in tabs, so nothing more is loaded.
    dispatch_line(sim, "#include <Blinker.h>");  // already in tabs
    EXPECT_EQ(visible_tabs(), 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Includes, LibraryFileOutsideAFolderIsFound)
{
    folder.write("libs/Single.h", "#define SINGLE 1\n");
    sim.includes.LibraryFolder = (folder.path() / "libs").string();
    dispatch_line(sim, "#include <Single.h>");
    EXPECT_EQ(sim.lines.tabs[2].caption, "Single.h");
    EXPECT_TRUE(defined("SINGLE"));
    // The last include name is kept as written, with its angle brackets.
    EXPECT_EQ(sim.includes.LastIncludeName, "<Single.h>");
}

TEST_F(Includes, IncludeWithoutANameIsReported)
{
    folder.write("Lib/Lib.h", "#define LIB 1\n");
    sim.includes.LibraryFolder = folder.path().string();
    // An empty name matches the empty LastIncludeName and is passed over silently. With a
    // different last name, the same line is reported with an empty file name.
    dispatch_line(sim, "#include");  // the same (empty) name as the last include: passed over
    EXPECT_TRUE(host.errors.empty());
    sim.includes.LastIncludeName = "<Other.h>";
    dispatch_line(sim, "#include");
    EXPECT_EQ(errors(), std::vector<std::string>{"Sketch Error - Unable to find include file "});
    EXPECT_EQ(visible_tabs(), 0);
}

TEST_F(Includes, AvrHeadersNeedTheirOption)
{
    // Without AvrFileCode an avr header is accepted with no tab, error or request.
    dispatch_line(sim, "#include <avr/pgmspace.h>");
    EXPECT_EQ(visible_tabs(), 0);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(host.file_requests.empty());

    sim.includes.AvrFileCode = true;
    sim.includes.LibraryFolder = (folder.path() / "libs").string();
    // With the option on, the header is looked for under LibraryFolder/avr. A miss is reported
    // with the full path and without the "Sketch Error - " prefix.
    dispatch_line(sim, "#include <avr/pgmspace.h>");
    EXPECT_EQ(errors(), std::vector<std::string>{"Unable to find include file " +
                                                 (folder.path() / "libs" / "avr" / "pgmspace.h").string()});

    folder.write("libs/avr/pgmspace.h", "#define PROGMEM_READY 1\n");
    dispatch_line(sim, "#include <avr/pgmspace.h>");
    EXPECT_TRUE(defined("PROGMEM_READY"));
}

}  // namespace
}  // namespace pinwright
