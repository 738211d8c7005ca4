/*
 * Exercises how a sketch enters the simulator: load_sketch_file reads a path, load_sketch_text
 * takes the same text from memory, and open_sketch and open_recent_sketch choose the path through
 * the host. A load normalizes line endings, tabs and a byte-order mark, fills tab 1, adds tabs for
 * companion files in a folder named after the sketch, and updates the recent-files list and the
 * title. It also records the file time that check_sketch_changed compares later. Failures show in
 * the LoadResult and in host messages; HeadlessHost records what is shown or asked and answers
 * from file_to_pick and answer.
 */
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "source/sketch_loading.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace pinwright {
namespace {

using testing::TempFolder;

struct SketchLoading : ::testing::Test {
    HeadlessHost host;
    Simulator sim{host};
    TempFolder folder;

    // Tabs run from 1 to kMaxTabs; only visible ones are listed, in tab order.
    std::vector<std::string> captions_of_visible_tabs() const
    {
        std::vector<std::string> captions;
        for (int tab = 1; tab <= kMaxTabs; ++tab)
            if (sim.lines.tabs[tab].visible) captions.push_back(sim.lines.tabs[tab].caption);
        return captions;
    }
};

TEST_F(SketchLoading, LoadFillsTabOneAndResets)
{
    // Tabs become four spaces and the CRLF endings are dropped.
    const std::string path = folder.write("Loose.ino", "void setup() {\r\n\tx = 1;\r\n}\r\n");
    EXPECT_EQ(load_sketch_file(sim, path), LoadResult::Loaded);
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"void setup() {", "    x = 1;", "}"}));
    EXPECT_EQ(sim.lines.CurrentTab, 1);
    EXPECT_EQ(sim.lines.CurrentLine, 1);  // the first line of setup()
    EXPECT_EQ(sim.lines.SketchFileName, path);
    EXPECT_EQ(sim.lines.SketchFolder, folder.path().string());
    EXPECT_EQ(host.title, "Loose.ino");
    EXPECT_EQ(sim.lines.tabs[1].caption, "Loose.ino");  // the hard reset shortens the full path
    // A file on disk gives a write time to watch later.
    EXPECT_TRUE(sim.lines.SketchFileTime.has_value());
    EXPECT_EQ(sim.lines.RecentFiles[0], path);
    EXPECT_EQ(captions_of_visible_tabs(), (std::vector<std::string>{"Loose.ino"}));
}

TEST_F(SketchLoading, EveryLineEndingAndAByteOrderMarkLoad)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const std::vector<std::string> expected{"int x = 1;", "void setup() {", "", "}", "void loop() {}"};
    // Every variant must give the same five lines: \r\n counts as one ending, a final ending adds
    // no empty line, and the three byte-order-mark bytes are dropped; in Mixed, a lone \r, then
    // \r\n, then \n close the first three lines.
    for (const Case& c : {Case{"Lf", "int x = 1;\nvoid setup() {\n\n}\nvoid loop() {}\n"},
                          Case{"CrLf", "int x = 1;\r\nvoid setup() {\r\n\r\n}\r\nvoid loop() {}"},
                          Case{"Cr", "int x = 1;\rvoid setup() {\r\r}\rvoid loop() {}\r"},
                          Case{"Mixed", "int x = 1;\rvoid setup() {\r\n\n}\nvoid loop() {}"},
                          Case{"Bom", "\xEF\xBB\xBFint x = 1;\r\nvoid setup() {\r\n\r\n}\r\nvoid loop() {}\r\n"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(load_sketch_file(sim, folder.write(std::string(c.name) + ".ino", c.text)), LoadResult::Loaded);
        EXPECT_EQ(sim.lines.tabs[1].lines, expected);
        EXPECT_TRUE(host.errors.empty());
        // Loading also declares the global x, so the variable table finds it.
        EXPECT_TRUE(row_search(sim, "x").found());
        EXPECT_EQ(sim.lines.CurrentLine, 3);  // setup()'s closing brace, past the empty line
        // The same text handed over in memory loads alike.
        Simulator fresh(host);
        ASSERT_EQ(load_sketch_text(fresh, (folder.path() / "Memory.ino").string(), c.text), LoadResult::Loaded);
        EXPECT_EQ(fresh.lines.tabs[1].lines, expected);
        EXPECT_TRUE(host.errors.empty());
        EXPECT_EQ(fresh.lines.CurrentLine, 3);
    }
}

TEST_F(SketchLoading, TextInMemoryLoadsAsIfReadFromItsPath)
{
    // The file itself is never written: its folder still gives the tabs.
    const std::string sketch = (folder.path() / "Blink" / "Blink.ino").string();
    // The companion has to sit in a folder named like the sketch to become a tab.
    folder.write("Blink/timing.h", "#define T 5\n");
    ASSERT_EQ(load_sketch_text(sim, sketch, "void setup() {}\nvoid loop() {}\n"), LoadResult::Loaded);
    EXPECT_EQ(captions_of_visible_tabs(), (std::vector<std::string>{"Blink.ino", "timing.h"}));
    EXPECT_EQ(host.title, "Blink.ino");
    EXPECT_EQ(sim.lines.SketchFileName, sketch);
    EXPECT_EQ(sim.lines.RecentFiles[0], sketch);
    EXPECT_FALSE(sim.lines.SketchFileTime.has_value());  // nothing on disk to watch
    EXPECT_TRUE(host.errors.empty());

    // A NUL byte makes it binary, as it does a file.
    EXPECT_EQ(load_sketch_text(sim, sketch, std::string("void setup() {}\0", 16)), LoadResult::Unreadable);
    // The refused text leaves the recent list as the previous load left it.
    EXPECT_EQ(sim.lines.RecentFiles[0], sketch);
}

TEST_F(SketchLoading, EmptyFileSaysItHasNoSetup)
{
    // An empty file still counts as loaded; the missing setup is reported as an error.
    ASSERT_EQ(load_sketch_file(sim, folder.write("Empty.ino", "")), LoadResult::Loaded);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].message, "Sketch Error - Unable to find setup");
}

TEST_F(SketchLoading, RecentFilesMoveToTheTopWithoutDuplicates)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) paths.push_back(folder.write("s" + std::to_string(i) + ".ino", "x;\n"));
    // Loading paths[0] again moves it back to slot 0 and pushes paths[1] down instead of adding a
    // second copy, so slot 2 stays empty.
    load_sketch_file(sim, paths[0]);
    load_sketch_file(sim, paths[1]);
    load_sketch_file(sim, paths[0]);
    EXPECT_EQ(sim.lines.RecentFiles[0], paths[0]);
    EXPECT_EQ(sim.lines.RecentFiles[1], paths[1]);
    EXPECT_EQ(sim.lines.RecentFiles[2], "");

    // After eleven more loads the list runs from paths[11] in slot 0 down to paths[1] in slot 10;
    // paths[0], the oldest, is dropped, so the list holds eleven entries.
    for (int i = 1; i < 12; ++i) load_sketch_file(sim, paths[i]);
    EXPECT_EQ(sim.lines.RecentFiles[0], paths[11]);
    EXPECT_EQ(sim.lines.RecentFiles[10], paths[1]);  // paths[0] fell out
    for (const auto& slot : sim.lines.RecentFiles) EXPECT_NE(slot, paths[0]);
}

TEST_F(SketchLoading, MissingFileLoadsNothingSilentlyButClearsVariables)
{
    const std::string path = folder.write("Kept.ino", "void setup() {\n}\n");
    load_sketch_file(sim, path);
    add_entry(sim, kIntRow, "x", 0);
    ASSERT_TRUE(row_search(sim, "x").found());

    // A missing file returns Missing with no message or error, yet the variable table is emptied
    // while tab 1's lines and the recent list keep the previous sketch.
    EXPECT_EQ(load_sketch_file(sim, (folder.path() / "Gone.ino").string()), LoadResult::Missing);
    EXPECT_FALSE(row_search(sim, "x").found());
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"void setup() {", "}"}));
    EXPECT_EQ(sim.lines.RecentFiles[0], path);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(SketchLoading, BinaryFileIsRefusedWithAMessage)
{
    const std::string path = folder.write("Image.ino", std::string("GIF89a\0\0\x01", 9));
    // open_sketch loads whatever file the host picks, here the file_to_pick path.
    host.file_to_pick = path;
    open_sketch(sim);
    ASSERT_EQ(host.messages.size(), 1u);
    // A binary file is refused with a message naming its path, loads no lines and is not added to
    // the recent list.
    EXPECT_EQ(host.messages[0], "Unable to Load file: " + path);
    EXPECT_TRUE(sim.lines.tabs[1].lines.empty());
    EXPECT_EQ(sim.lines.RecentFiles[0], "");
}

TEST_F(SketchLoading, LoadCommandAsksWithTheSketchFilter)
{
    // With no file_to_pick the request counts as cancelled and nothing loads, but the request's
    // caption is still recorded.
    open_sketch(sim);  // cancelled
    ASSERT_EQ(host.file_requests.size(), 1u);
    EXPECT_EQ(host.file_requests[0], "Load Sketch F4");
    EXPECT_TRUE(sim.lines.SketchFileName.empty());

    host.file_to_pick = folder.write("Chosen.ino", "y;\n");
    open_sketch(sim);
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"y;"}));
}

TEST_F(SketchLoading, RecentEntryLoadsItsSlot)
{
    const std::string first = folder.write("First.ino", "1;\n");
    const std::string second = folder.write("Second.ino", "2;\n");
    load_sketch_file(sim, first);
    load_sketch_file(sim, second);
    // Slot 1 holds the earlier sketch, since each load puts the newest in slot 0.
    open_recent_sketch(sim, 1);
    EXPECT_EQ(sim.lines.SketchFileName, first);
    open_recent_sketch(sim, 7);  // empty slot: nothing happens
    EXPECT_EQ(sim.lines.SketchFileName, first);
}

TEST_F(SketchLoading, FilesBesideASketchInItsOwnFolderBecomeTabs)
{
    const std::string sketch = folder.write("Blink/Blink.ino", "void setup() {}\n");
    folder.write("Blink/timing.h", "#define T 5\n");
    folder.write("Blink/extra.ino", "void more() {}\n");
    folder.write("Blink/notes.txt", "not code\n");
    // Beside the sketch, the .ino and .h files become tabs and the .txt file does not; they follow
    // as extra.ino, then timing.h, and CurrentTab is back at 1.
    load_sketch_file(sim, sketch);
    EXPECT_EQ(captions_of_visible_tabs(), (std::vector<std::string>{"Blink.ino", "extra.ino", "timing.h"}));
    // Tab 3 holds timing.h and records the folder it came from.
    EXPECT_EQ(sim.lines.tabs[3].lines, (std::vector<std::string>{"#define T 5"}));
    EXPECT_EQ(sim.lines.tabs[3].folder, (folder.path() / "Blink").string());
    EXPECT_EQ(sim.lines.CurrentTab, 1);
}

TEST_F(SketchLoading, SketchInAFolderOfAnotherNameGetsNoTabs)
{
    const std::string sketch = folder.write("Test/Blink.ino", "void setup() {}\n");
    folder.write("Test/timing.h", "#define T 5\n");
    load_sketch_file(sim, sketch);
    // The folder is named Test, not Blink, so timing.h is not loaded.
    EXPECT_EQ(captions_of_visible_tabs(), (std::vector<std::string>{"Blink.ino"}));
}

TEST_F(SketchLoading, HeaderWithACppTwinBringsTheTwinFirst)
{
    const std::string sketch = folder.write("Lib/Lib.ino", "x;\n");
    folder.write("Lib/motor.h", "class Motor;\n");
    folder.write("Lib/motor.cpp", "int speed;\n");
    load_sketch_file(sim, sketch);
    // motor.cpp is placed just before its header.
    EXPECT_EQ(captions_of_visible_tabs(), (std::vector<std::string>{"Lib.ino", "motor.cpp", "motor.h"}));
}

TEST_F(SketchLoading, LibraryFolderLoadsSourcesDepthFirstSkippingExamples)
{
    folder.write("MyLib/MyLib.h", "h;\n");
    folder.write("MyLib/MyLib.cpp", "c;\n");
    folder.write("MyLib/readme.md", "text\n");
    folder.write("MyLib/utility/helper.c", "u;\n");
    folder.write("MyLib/examples/Demo/Demo.h", "demo;\n");
    select_tab(sim, 1);
    // The examples subfolder and readme.md are skipped; tab 1 keeps its caption, Sketch.
    load_all_library_files(sim, (folder.path() / "MyLib").string());
    const auto captions = captions_of_visible_tabs();
    // Subfolders first; then this folder's files from the last collected to the first.
    EXPECT_EQ(captions, (std::vector<std::string>{"Sketch", "helper.c", "MyLib.cpp", "MyLib.h"}));
}

TEST_F(SketchLoading, ChangedSketchIsReloadedOnlyWhenTheUserAgrees)
{
    const std::string path = folder.write("Watch.ino", "old;\n");
    load_sketch_file(sim, path);
    // An unchanged write time asks nothing.
    EXPECT_FALSE(check_sketch_changed(sim));
    EXPECT_TRUE(host.questions.empty());

    folder.write("Watch.ino", "new;\n");
    // Pushing the write time five seconds forward makes the change show even if the rewrite kept
    // the same timestamp.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_FALSE(check_sketch_changed(sim));  // answered Cancel
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "Reload Changed Sketch");
    // Declining keeps the old lines in tab 1.
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"old;"}));
    EXPECT_FALSE(check_sketch_changed(sim));  // the new time was taken: no second question
    EXPECT_EQ(host.questions.size(), 1u);

    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    // With Ok the file is read again and the call returns true.
    host.answer = Answer::Ok;
    EXPECT_TRUE(check_sketch_changed(sim));
    EXPECT_EQ(sim.lines.tabs[1].lines, (std::vector<std::string>{"new;"}));
}

TEST_F(SketchLoading, NoReloadQuestionWhileTheEditorIsOpen)
{
    const std::string path = folder.write("Edit.ino", "a;\n");
    load_sketch_file(sim, path);
    // While editor_open is set the check asks nothing and returns false.
    sim.lines.editor_open = true;
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_FALSE(check_sketch_changed(sim));
    EXPECT_TRUE(host.questions.empty());
}

}  // namespace
}  // namespace pinwright
