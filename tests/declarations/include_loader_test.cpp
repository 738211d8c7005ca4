/*
 * Tests how include_directive loads header files into tabs. A quoted name is looked for in the
 * sketch's current folder, then in the folders below the program's start folder, then offered to
 * the user through the host. Each found file goes into the next free tab from tab 2 on, and the
 * reading position and folder are put back afterwards. The fixture points current_folder at a
 * fresh TempFolder, so each test starts with no headers on disk. Repeated files, the system types
 * header, a full set of tabs and too deep nesting are each passed over or reported.
 */
#include "declarations/include_loader.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::TempFolder;

struct IncludeLoader : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
    TempFolder folder;

    // Quoted names are looked for in current_folder first, so pointing it at the empty temp folder
    // lets each test decide which headers exist.
    void SetUp() override { sim.current_folder = folder.path().string(); }

    // Tab 1 holds the sketch itself, so counting from tab 2 gives the number of tabs that includes
    // have filled.
    int visible_tabs() const
    {
        int count = 0;
        for (int tab = 2; tab <= kMaxTabs; ++tab) count += sim.lines.tabs[tab].visible;
        return count;
    }
};

TEST_F(IncludeLoader, QuotedFileGoesIntoTheNextTabAndPositionReturns)
{
    folder.write("defs.h", "#define N 3\n");
    sim.lines.tabs[1].lines = {"#include \"defs.h\"", "x;"};
    sim.lines.CurrentLine = 0;
    // The argument is the text after the directive word, quotes and all. The header lands in tab
    // 2, and the tab, line and folder of the including sketch are all restored before the call
    // returns.
    EXPECT_TRUE(include_directive(sim, "\"defs.h\""));
    EXPECT_EQ(sim.lines.tabs[2].caption, "defs.h");
    EXPECT_EQ(sim.lines.tabs[2].lines, (std::vector<std::string>{"#define N 3"}));
    EXPECT_EQ(sim.lines.CurrentTab, 1);
    EXPECT_EQ(sim.lines.CurrentLine, 0);
    EXPECT_EQ(sim.current_folder, folder.path().string());
    EXPECT_EQ(host.status[0], "file 2");
}

TEST_F(IncludeLoader, AFileAlreadyShownIsNotLoadedTwice)
{
    folder.write("a.h", "int a;\n");
    include_directive(sim, "\"a.h\"");
    include_directive(sim, "\"a.h\"");
    // The second include finds a visible tab with the same file and loads nothing, so only one tab
    // is filled.
    EXPECT_EQ(visible_tabs(), 1);
}

TEST_F(IncludeLoader, SystemTypesHeaderIsIgnored)
{
    // This header is accepted without loading a tab or asking the host for a file.
    EXPECT_TRUE(include_directive(sim, "<sys/_types.h>"));
    EXPECT_EQ(visible_tabs(), 0);
    EXPECT_TRUE(host.file_requests.empty());
}

TEST_F(IncludeLoader, MissingFileAsksTheUserThenReports)
{
    // A quoted name found nowhere produces exactly one file request to the user and then one
    // sketch error when nothing is picked.
    include_directive(sim, "\"nowhere.h\"");
    ASSERT_EQ(host.file_requests.size(), 1u);
    EXPECT_EQ(host.file_requests[0], "Cannot find #include file nowhere.h. Please select the file manually.");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Unable to find include file nowhere.h");
}

TEST_F(IncludeLoader, MissingFileCanBePickedByTheUser)
{
    // The host hands back the path it was given as the file to pick, and the tab caption follows
    // the picked file's name rather than the requested one.
    host.file_to_pick = folder.write("elsewhere/real.h", "int r;\n");
    include_directive(sim, "\"wanted.h\"");
    EXPECT_EQ(sim.lines.tabs[2].caption, "real.h");
    EXPECT_TRUE(host.errors.empty());
}

// The folders below the start folder are searched once per loaded sketch:
// a header put there later is found by the next load, not by the next reset.
TEST_F(IncludeLoader, SearchBelowTheStartFolderHoldsUntilTheNextLoad)
{
    sim.includes.ProgramFolder = folder.path().string();
    sim.current_folder = (folder.path() / "sketch").string();
    // The first include searches below the start folder and finds nothing. The second, made after
    // the header has been written, still leaves no tab, so the result of the search holds, and
    // both attempts end in a request to the user.
    include_directive(sim, "\"deep.h\"");
    folder.write("lib/sub/deep.h", "int d;\n");
    include_directive(sim, "\"deep.h\"");
    EXPECT_EQ(host.file_requests.size(), 2u);
    EXPECT_EQ(visible_tabs(), 0);

    host.errors.clear();
    // Loading a sketch searches the folders again, finds the header under lib/sub, fills a tab and
    // asks the user for nothing more.
    load_sketch_text(sim, (folder.path() / "sketch" / "sketch.ino").string(),
                     "#include \"deep.h\"\nvoid setup() {}\nvoid loop() {}\n");
    EXPECT_EQ(host.file_requests.size(), 2u);
    EXPECT_EQ(visible_tabs(), 1);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(IncludeLoader, AllTabsUsedIsReportedNotOverrun)
{
    // Marks every include tab as in use, so the loader has no free tab to fill.
    for (int tab = 2; tab <= kMaxTabs; ++tab) sim.lines.tabs[tab].visible = true;
    folder.write("late.h", "x;\n");
    include_directive(sim, "\"late.h\"");
    // Running out of tabs goes to the host as a plain message, not as a sketch error.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Error - all tabs used, MAXPAGE=129");
}

TEST_F(IncludeLoader, IncludesNestedTooDeeplyAreReported)
{
    // Filling the include stack to its depth limit makes any further include count as nested too
    // deeply.
    sim.includes.IncludeStack.resize(kMaxIncludeDepth);
    include_directive(sim, "\"deep.h\"");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - too many include calls \"deep.h\"");
}

}  // namespace
}  // namespace pinwright
