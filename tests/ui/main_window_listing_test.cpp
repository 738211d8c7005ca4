// How listing lines look (current statement, breakpoints, brace block,
// highlighted line, syntax colours), brace matching and the command line.

#include "engine/breakpoints.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "engine/step.h"
#include "main_window_support.h"
#include "source/sketch_loading.h"
#include "ui/brace_block.h"
#include "ui/command_line.h"
#include "ui/listing_rules.h"
#include "ui/syntax_colouring.h"

#include <QTemporaryDir>
#include <QtTest>

using pinwright::HeadlessHost;
using pinwright::Simulator;
using namespace pinwright::ui;

namespace {

// Writes the lines to Shown.ino in the given temporary folder and loads that file into the
// simulator. It returns false if either the write or the load fails, so a QVERIFY around it stops
// the test before any look is checked. Every call in one folder reuses the same file name.
bool load(Simulator& sim, const QStringList& lines, QTemporaryDir& folder)
{
    const QString path = folder.path() + "/Shown.ino";
    return test_support::write_file(path, lines) &&
           pinwright::load_sketch_file(sim, path.toStdString()) == pinwright::LoadResult::Loaded;
}

}  // namespace

class MainWindowListingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void line_rules_in_order_of_precedence()
    {
        HeadlessHost host;
        Simulator sim(host);
        QTemporaryDir folder;
        // After loading, execution waits on the first statement of setup. In tab 1 that is index
        // 2, "  a = 1;", counting lines from zero.
        QVERIFY(load(sim, {"int a = 0;", "void setup() {", "  a = 1;", "  a = 2;", "  a = 3;", "}", "void loop() {}"}, folder));
        const int current = sim.lines.CurrentLine;
        QCOMPARE(current, 2);
        // A default ListingState has no brace block and no highlight, so the first case sees only
        // the current line rule.
        ListingState state;

        // Each case has a description, an arrange step that changes the simulator or the listing
        // state, the line to inspect and the colours that line must get.
        struct Case {
            const char* what;
            std::function<void()> arrange;
            int line;
            QColor background;
            QColor text;
        };
        const Case cases[] = {
            {"current line without a statement range: blue and white", [] {}, current, kCurrentBlue, Qt::white},
            {"any other line: white and black", [] {}, 4, Qt::white, Qt::black},
            {"breakpoint on the current line: purple and white",
             [&] { pinwright::toggle_breakpoint(sim, current, 1); }, current, kBreakpointCurrent, Qt::white},
            {"breakpoint elsewhere: red and black", [&] { pinwright::toggle_breakpoint(sim, 4, 1); }, 4,
             kBreakpointRed, Qt::black},
            {"brace block over a plain line", [&] { state.brace_first = 5; state.brace_last = 6; }, 6,
             kBraceBlock, Qt::white},
            {"breakpoint wins over the brace block", [&] { state.brace_first = 3; state.brace_last = 4; }, 4,
             kBreakpointRed, Qt::black},
            {"highlighted line", [&] { state.highlight = {3, 1, QColor(0, 255, 0), 0, 0}; }, 3, kBraceBlock,
             Qt::white},
            {"highlighted line outside the block", [&] { state.clear_brace_block(); }, 3, QColor(0, 255, 0),
             Qt::white},
            {"a breakpoint of another tab does not mark this tab",
             [&] { pinwright::clear_breakpoints(sim); pinwright::toggle_breakpoint(sim, 5, 2); }, 5,
             Qt::white, Qt::black},
        };
        // Each arrange runs just before its look is taken and is never undone.
        for (const Case& c : cases) {
            c.arrange();
            // line_look takes the tab before the line, while toggle_breakpoint takes the line
            // before the tab.
            const LineLook look = line_look(sim, state, 1, c.line);
            QVERIFY2(look.background == c.background, c.what);
            QVERIFY2(look.text == c.text, c.what);
        }
    }

    void the_next_statement_of_a_line_is_drawn_as_a_range()
    {
        HeadlessHost host;
        Simulator sim(host);
        QTemporaryDir folder;
        QVERIFY(load(sim, {"int a = 0;", "int b = 0;", "void setup() {", "  a = 1; b = 2;", "}", "void loop() {}"}, folder));
        // The current line keeps its blue only on the statement still to run, so a line with two
        // statements shows a span after one step.
        pinwright::step_into(sim);  // runs "a = 1;" and stays on the line
        QCOMPARE(sim.lines.CurrentLine, 3);
        ListingState state;
        const LineLook look = line_look(sim, state, 1, 3);
        // Once a span is drawn, the line's own background is plain white, and the blue moves to
        // span_background.
        QCOMPARE(look.background, QColor(Qt::white));
        QCOMPARE(look.span_background, kCurrentBlue);
        const std::string& text = sim.lines.tabs[1].lines[3];
        // span_first is a 1-based column, so the 0-based offset from find is raised by one. If the
        // line holds "  a = 1; b = 2;" as written, find gives 9 and span_first is 10.
        QCOMPARE(look.span_first, static_cast<int>(text.find("b = 2;")) + 1);
        QVERIFY(look.span_last >= look.span_first);
        // The span never runs past the end of the text, measured in the same 1-based columns.
        QVERIFY(look.span_last <= static_cast<int>(text.size()));
    }

    void syntax_colours_by_line_kind()
    {
        HeadlessHost host;
        Simulator sim(host);
        QTemporaryDir folder;
        QVERIFY(load(sim, {"#define SHOWN 1",             // 0 preprocessor
                           "#ifdef (MISSING)",             // 1 false: opens an off block
                           "int hidden = 0;",              // 2 comment colour
                           "#else",                        // 3 flips back on
                           "int shown = 0;",               // 4 declaration
                           "#endif",                       // 5
                           "const int k = 3;",             // 6 constant
                           "#ifdef SHOWN",                 // 7 no parentheses: counts as false
                           "long off = 0;",                // 8 comment colour
                           "#endif",                       // 9
                           "// a note",                    // 10 empty without comments
                           "void setup() {",               // 11 function header
                           "  shown = 1; /* block",        // 12 code before a block comment
                           "  still comment */",           // 13
                           "}",                            // 14
                           "void loop() {}"}, folder));
        ListingState state;
        state.syntax_colouring = true;
        // colour_syntax fills state.syntax[tab][line] with one colour per line. An invalid QColor
        // means the line gets no syntax colour.
        colour_syntax(sim, state);
        const SyntaxPalette& p = state.palette;
        const std::pair<int, QColor> expected[] = {
            {0, p.preprocessor}, {1, p.preprocessor}, {2, p.comment},  {3, p.preprocessor},
            {4, p.declaration},  {5, p.preprocessor}, {6, p.constant}, {7, p.preprocessor},
            {8, p.comment},      {9, p.preprocessor}, {10, p.comment}, {11, p.subroutine},
            {13, p.comment},
        };
        for (const auto& [line, colour] : expected)
            QVERIFY2(state.syntax[1][line] == colour, qPrintable(QString("line %1").arg(line)));
        QVERIFY(!state.syntax[1][12].isValid());

        // Colouring off clears every colour.
        state.syntax_colouring = false;
        colour_syntax(sim, state);
        // With colouring off, every entry of tab 1 is invalid. The flag only takes effect when
        // colour_syntax runs again.
        for (const QColor& colour : state.syntax[1]) QVERIFY(!colour.isValid());
    }

    void syntax_colours_stay_readable_on_strong_backgrounds()
    {
        HeadlessHost host;
        Simulator sim(host);
        QTemporaryDir folder;
        QVERIFY(load(sim, {"void setup() {", "  go();", "}", "void go() {", "}", "void loop() {}"}, folder));
        ListingState state;
        state.syntax_colouring = true;
        // Making the header colour the same blue as the current line sets up the clash the text
        // colour rule must resolve.
        state.palette.subroutine = kCurrentBlue;
        colour_syntax(sim, state);
        // The current line is blue; the header colour would vanish on it.
        pinwright::set_next_statement(sim, 3, 1);
        // "void go() {" at index 3 becomes current, and its text turns white instead of the blue
        // header colour.
        QCOMPARE(line_look(sim, state, 1, 3).text, QColor(Qt::white));
        // "void setup() {" is a header that is not current, so it keeps the palette colour.
        QCOMPARE(line_look(sim, state, 1, 0).text, kCurrentBlue);
    }

    void brace_blocks()
    {
        const std::vector<std::string> lines = {
            "void loop() {",              // 0
            "  if (a) {",                 // 1
            "    b = '}';",               // 2 a quoted brace does not count
            "  } // }",                   // 3 nor one in a comment
            "  c = 1;",                   // 4
            "}",                          // 5
            "void f() { x = 1; }",        // 6
            "/* { */",                    // 7
            "{",                          // 8 unmatched
        };
        struct Case {
            int clicked;
            int first;
            int last;
        };
        // Clicking an opening line gives the block down to its matching close, and clicking a
        // closing line gives the same block back up to its opener: 1 and 3 both give 1..3.
        // Clicking 0 or 5 gives 0..5 because the quoted brace and the commented brace are skipped.
        // A line with no counted brace, a block that opens and closes on one line, and an
        // unmatched opener all give only the clicked line. A click before the first line or past
        // the last, where 9 equals the size, gives -1..-1.
        const Case cases[] = {{0, 0, 5}, {1, 1, 3}, {3, 1, 3}, {5, 0, 5}, {4, 4, 4}, {6, 6, 6}, {7, 7, 7},
                              {8, 8, 8}, {-1, -1, -1}, {9, -1, -1}};
        for (const Case& c : cases) {
            // brace_block works on plain strings, with no simulator involved.
            const BraceBlock block = brace_block(lines, c.clicked);
            QVERIFY2(block.first == c.first && block.last == c.last,
                     qPrintable(QString("clicked %1: %2..%3").arg(c.clicked).arg(block.first).arg(block.last)));
        }
    }

    void command_lines()
    {
        struct Case {
            QStringList arguments;
            QString sketch;
            QStringList boards;
            bool screenshot;
            QString file;
            int steps;
            bool error;
        };
        // A bare argument is the sketch, and each -b= adds a board in the given order.
        // --screenshot needs a file name, --steps needs a count that is not negative, and a second
        // sketch is an error. On error the screenshot flag is still set; "--screenshot" alone
        // gives true with an error.
        const Case cases[] = {
            {{}, "", {}, false, "", 0, false},
            {{"Blink.ino"}, "Blink.ino", {}, false, "", 0, false},
            {{"Blink.ino", "-b=Mega", "-b=lcd"}, "Blink.ino", {"Mega", "lcd"}, false, "", 0, false},
            {{"-b=nano"}, "", {"nano"}, false, "", 0, false},
            {{"--screenshot", "out.png"}, "", {}, true, "out.png", 0, false},
            {{"--screenshot", "out.png", "a.ino", "--steps", "12"}, "a.ino", {}, true, "out.png", 12, false},
            {{"--screenshot", "out.png", "--steps", "3", "a.ino"}, "a.ino", {}, true, "out.png", 3, false},
            {{"--screenshot"}, "", {}, true, "", 0, true},
            {{"--screenshot", "out.png", "--steps"}, "", {}, true, "out.png", 0, true},
            {{"--screenshot", "out.png", "--steps", "-2"}, "", {}, true, "out.png", 0, true},
            {{"--screenshot", "out.png", "a.ino", "b.ino"}, "a.ino", {}, true, "out.png", 0, true},
        };
        for (const Case& c : cases) {
            const CommandLine parsed = parse_command_line(c.arguments);
            const QString what = c.arguments.join(' ');
            // A non-empty error string marks a failed parse, so the test expects an error exactly
            // when the message has text.
            QVERIFY2(parsed.error.isEmpty() != c.error, qPrintable(what));
            QVERIFY2(parsed.screenshot == c.screenshot, qPrintable(what));
            // After an error only the screenshot flag is compared. The other fields are not
            // checked.
            if (c.error) continue;
            QVERIFY2(parsed.start.sketch == c.sketch, qPrintable(what));
            QVERIFY2(parsed.start.boards == c.boards, qPrintable(what));
            QVERIFY2(parsed.screenshot_file == c.file, qPrintable(what));
            QVERIFY2(parsed.steps == c.steps, qPrintable(what));
        }
    }
};

QTEST_MAIN(MainWindowListingTest)
#include "main_window_listing_test.moc"
