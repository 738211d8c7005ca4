/*
 * Checks the tab and line-number commands on a simulator wired to a headless host, with a fresh
 * temp folder for each test. The commands covered are switching line-number prefixes on and off,
 * refreshing them, prefixing on load, adding a tab file together with its #include in the sketch,
 * and closing the sketch or the other tabs. Files are written and read back through TempFolder, so
 * each expectation compares the exact bytes a command saved.
 */
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/program_lines.h"
#include "source/sketch_loading.h"
#include "source/tab_commands.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace pinwright {
namespace {

using testing::TempFolder;

// host is declared before sim because sim is built from it and members are initialised in
// declaration order; folder is a new directory for each test and is removed when the test ends.
struct TabCommands : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
    TempFolder folder;
};

// Switching on prefixes every line with a four-digit number counting from 0000 and a space, even
// an empty line ("0001 "); switching off strips the prefixes back to the exact original text.
TEST_F(TabCommands, LineNumbersToggleOnFromZeroAndOffAgain)
{
    sim.lines.tabs[1].lines = {"int a;", "", "a++;"};
    switch_line_numbers(sim);
    EXPECT_TRUE(sim.lines.ViewLineNumbers);
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"0000 int a;", "0001 ", "0002 a++;"}));
    sim.lines.CurrentLine = 2;
    EXPECT_EQ(get_line(sim), "a++;");
    switch_line_numbers(sim);
    EXPECT_FALSE(sim.lines.ViewLineNumbers);
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"int a;", "", "a++;"}));
}

// Unlike the toggle, refresh numbers from 0001 and leaves ViewLineNumbers false.
TEST_F(TabCommands, RefreshNumbersFromOneWithoutToggling)
{
    sim.lines.tabs[1].lines = {"x;"};
    refresh_file(sim);
    EXPECT_FALSE(sim.lines.ViewLineNumbers);
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"0001 x;"}));
}

TEST_F(TabCommands, LoadingWhileNumbersShowPrefixesTheLines)
{
    sim.lines.ViewLineNumbers = true;
    // A load with numbers showing prefixes from 0001, and the current line lands on the first
    // line, which reads back without its prefix.
    load_sketch_file(sim, folder.write("N.ino", "a;\nb;\n"));
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"0001 a;", "0002 b;"}));
    EXPECT_EQ(get_line(sim), "a;");
}

TEST_F(TabCommands, InsertTabTakesTheLowestHiddenTab)
{
    const std::string sketch = folder.write("Multi/Multi.ino",
                                            "// Multi\n#include \"a.h\"\n#include \"b.h\"\nvoid setup() {}\n");
    folder.write("Multi/a.h", "int a;\n");
    folder.write("Multi/b.h", "int b;\n");
    // The two includes put a.h and b.h in tabs 2 and 3, which the new tab has to pass over.
    load_sketch_file(sim, sketch);
    ASSERT_TRUE(sim.lines.tabs[2].visible);
    ASSERT_TRUE(sim.lines.tabs[3].visible);

    const int shown = insert_new_tab(sim);
    // The new file holds a stub function numbered like the file, fn4 for Tab4.ino.
    EXPECT_EQ(folder.read("Multi/Tab4.ino"), "void fn4(void)\n{\n}\n");
    // The include goes after the last existing #include and carries a trailing semicolon.
    EXPECT_EQ(folder.read("Multi/Multi.ino"),
              "// Multi\n#include \"a.h\"\n#include \"b.h\"\n#include \"Tab4.ino\";\nvoid setup() {}\n");
    // Tab 1 is reloaded from disk, so the new include appears in its lines at index 3.
    EXPECT_EQ(sim.lines.tabs[1].lines[3], "#include \"Tab4.ino\";");
    // The file is named after the free tab; the reset loads .ino files first.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sim.lines.CurrentTab, 2);
    EXPECT_EQ(sim.lines.tabs[2].caption, "Tab4.ino");
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(TabCommands, InsertTabSavesTheSketchWithoutLineNumbers)
{
    const std::string sketch = folder.write("Num/Num.ino", "// c\nx;\n");
    sim.lines.ViewLineNumbers = true;
    load_sketch_file(sim, sketch);
    EXPECT_EQ(insert_new_tab(sim), 2);
    // With numbers showing, the sketch still reaches disk without prefixes; with no #include
    // present the new line lands second, after the opening comment, and only tab 1 in use gives
    // Tab2.
    EXPECT_EQ(folder.read("Num/Num.ino"), "// c\n#include \"Tab2.ino\";\nx;\n");
}

TEST_F(TabCommands, ExistingTabFileIsKept)
{
    const std::string sketch = folder.write("Keep/Keep.ino", "x;\n");
    load_sketch_file(sim, sketch);
    // Written after the load so the tab is still free; insert_new_tab must leave an existing
    // file's content alone.
    folder.write("Keep/Tab2.ino", "void mine() {}\n");
    insert_new_tab(sim);
    EXPECT_EQ(folder.read("Keep/Tab2.ino"), "void mine() {}\n");
}

TEST_F(TabCommands, CloseSketchForgetsEverything)
{
    const std::string sketch = folder.write("C/C.ino", "x;\n");
    folder.write("C/d.h", "y;\n");
    load_sketch_file(sim, sketch);
    close_current_sketch(sim);
    EXPECT_TRUE(sim.lines.tabs[1].lines.empty());
    EXPECT_EQ(sim.lines.tabs[1].caption, "???");
    EXPECT_EQ(host.title, "???");
    EXPECT_EQ(sim.lines.SketchFileName, "");
    for (int tab = 2; tab <= kMaxTabs; ++tab) EXPECT_FALSE(sim.lines.tabs[tab].visible);
}

TEST_F(TabCommands, CloseAllOthersKeepsTheCurrentTab)
{
    // Tab 1 gets no special treatment: with tab 2 selected, closing the others hides tab 1 as
    // well.
    for (int tab = 1; tab <= 3; ++tab) sim.lines.tabs[tab].visible = true;
    select_tab(sim, 2);
    close_all_other_tabs(sim);
    EXPECT_FALSE(sim.lines.tabs[1].visible);
    EXPECT_TRUE(sim.lines.tabs[2].visible);
    EXPECT_FALSE(sim.lines.tabs[3].visible);
}

}  // namespace
}  // namespace pinwright
