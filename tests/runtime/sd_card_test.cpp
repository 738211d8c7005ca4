// The SD card and its File objects inside running sketches: bytes kept by
// name, reads to the end, names off the card, the five File slots and the
// panes the files are shown in.

#include "library_sketch_fixture.h"

#include "runtime/sd_card.h"
#include "runtime/sd_objects.h"
#include "support/test_files.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace pinwright {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to LibrarySketchFixture; sketches run through run_setup and are checked by
// variables, serial lines and panes.
struct SdCardTest : LibrarySketchFixture {};

TEST(SdCardPathTest, LeadingSlashesNameTheRootAndNamesOffTheCardAreRefused)
{
    // card_path turns a sketch's name into a path on the card: leading and doubled slashes and "."
    // parts are dropped, "/" alone is the root as an empty path, and any "..", even in data/.., a
    // drive prefix or a backslash gives no path.
    const struct {
        const char* name;
        std::optional<std::string> path;
    } cases[] = {
        {"log.txt", "log.txt"},
        {"/log.txt", "log.txt"},
        {"//data/./day1.csv", "data/day1.csv"},
        {"/", ""},
        {"../escape.txt", std::nullopt},
        {"data/../../escape.txt", std::nullopt},
        {"data/..", std::nullopt},
        {"C:log.txt", std::nullopt},
        {"data\\log.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SdCard::card_path(c.name), c.path) << c.name;
}

TEST_F(SdCardTest, ReadGivesLineEndsAndMinusOneAtTheEndAndAvailableCountsDown)
{
    // println writes "ab" followed by CR and LF, so the file holds 4 bytes.
    run_setup({"File f;"}, {
                               "  SD.begin(4);",
                               "  f = SD.open(\"a.txt\", FILE_WRITE);",
                               "  f.println(\"ab\");",
                               "  f.close();",
                               "  f = SD.open(\"a.txt\");",
                               "  int n = f.available();",
                               "  int c1 = f.read();",
                               "  int p = f.peek();",
                               "  int c2 = f.read();",
                               "  int cr = f.read();",
                               "  int lf = f.read();",
                               "  int end = f.read();",
                               "  int left = f.available();",
                               "  int back = f.seek(1);",
                               "  int again = f.read();",
                               "  int far = f.seek(99);",
                           });
    EXPECT_THAT(errors(), IsEmpty());
    // peek shows 'b' without taking it; after the fourth read comes -1 with 0 left; seek(1)
    // answers 1 and the next read is 'b' again, while seek(99) past the 4 bytes answers 0.
    const std::vector<std::pair<const char*, std::int64_t>> expected = {
        {"n", 4}, {"c1", 'a'}, {"p", 'b'}, {"c2", 'b'}, {"cr", 13}, {"lf", 10},
        {"end", -1}, {"left", 0}, {"back", 1}, {"again", 'b'}, {"far", 0},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(find_var(sim, name), value) << name;
}

TEST_F(SdCardTest, ContentIsKeptByNameAcrossFilesAndExistsRemoveAndMkdirAgree)
{
    // Opening an existing file with FILE_WRITE appends, so "xy" and then 'z' give size 3.
    run_setup({}, {
                      "  SD.begin(4);",
                      "  File w = SD.open(\"keep.txt\", FILE_WRITE);",
                      "  w.print(\"xy\");",
                      "  w.close();",
                      "  File other = SD.open(\"keep.txt\", FILE_WRITE);",
                      "  other.write('z');",
                      "  other.close();",
                      "  int size = 0;",
                      "  File r = SD.open(\"keep.txt\");",
                      "  size = r.size();",
                      "  r.close();",
                      "  int before = SD.exists(\"keep.txt\");",
                      "  int removed = SD.remove(\"keep.txt\");",
                      "  int after = SD.exists(\"keep.txt\");",
                      "  int twice = SD.remove(\"keep.txt\");",
                      "  File none = SD.open(\"keep.txt\");",
                      "  int opened = 0;",
                      "  if (none) opened = 1;",
                      "  int noFolder = 0;",
                      "  File lost = SD.open(\"logs/a.txt\", FILE_WRITE);",
                      "  if (!lost) noFolder = 1;",
                      "  SD.mkdir(\"logs/2024\");",
                      "  int folder = SD.exists(\"logs\");",
                      "  int emptied = SD.rmdir(\"logs\");",
                  });
    EXPECT_THAT(errors(), IsEmpty());
    // remove answers 1 once and 0 the second time; a missing file and a file in a missing folder
    // both open as false; mkdir of logs/2024 makes logs exist too, and rmdir of logs answers 0
    // while it holds 2024.
    const std::vector<std::pair<const char*, std::int64_t>> expected = {
        {"size", 3}, {"before", 1}, {"removed", 1}, {"after", 0}, {"twice", 0},
        {"opened", 0}, {"noFolder", 1}, {"folder", 1}, {"emptied", 0},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(find_var(sim, name), value) << name;
    // The removed name is gone from the card's map as well.
    EXPECT_FALSE(sim.sd.card.files().contains("keep.txt"));
}

TEST_F(SdCardTest, ReadIntoABufferAndReadStringUntilTakeTheBytesInOrder)
{
    // read(buf, 3) takes "12,", readStringUntil stops at the line feed and drops it, and
    // readString takes what remains.
    run_setup({"char buf[6];"}, {
                                    "  SD.begin(4);",
                                    "  File f = SD.open(\"t.txt\", FILE_WRITE);",
                                    "  f.print(\"12,34\\nrest\");",
                                    "  f.close();",
                                    "  f = SD.open(\"t.txt\");",
                                    "  int got = f.read(buf, 3);",
                                    "  buf[got] = 0;",
                                    "  String tail = f.readStringUntil('\\n');",
                                    "  String last = f.readString();",
                                    "  Serial.println(buf);",
                                    "  Serial.println(tail);",
                                    "  Serial.println(last);",
                                });
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(find_var(sim, "got"), 3);
    EXPECT_THAT(serial_lines(), ElementsAre("12,", "34", "rest", ""));
}

TEST_F(SdCardTest, AFileShowsItsLinesInAPaneUntilItIsClosed)
{
    run_setup({}, {
                      "  SD.begin(4);",
                      "  File f = SD.open(\"p.txt\", FILE_WRITE);",
                      "  f.println(\"one\");",
                      "  f.print(2);",
                  });
    EXPECT_THAT(errors(), IsEmpty());
    // The first file slot's pane shows the file under its variable name, with the println line and
    // the trailing print as separate lines and no input box.
    const int shown = sim.sd.file[0].pane;
    ASSERT_GE(shown, 0);
    EXPECT_EQ(pane(shown).caption, "f");
    EXPECT_THAT(pane(shown).lines, ElementsAre("one", "2"));
    EXPECT_FALSE(pane(shown).input_shown);
}

TEST_F(SdCardTest, ASixthOpenFileIsRefusedAndChangesNothing)
{
    run_setup({}, {
                      "  SD.begin(4);",
                      "  File a = SD.open(\"1.txt\", FILE_WRITE);",
                      "  a.println(\"first\");",
                      "  File b = SD.open(\"2.txt\", FILE_WRITE);",
                      "  File c = SD.open(\"3.txt\", FILE_WRITE);",
                      "  File d = SD.open(\"4.txt\", FILE_WRITE);",
                      "  File e = SD.open(\"5.txt\", FILE_WRITE);",
                      "  File g = SD.open(\"6.txt\", FILE_WRITE);",
                  });
    // Five open files fill all slots, so g is refused while the first file keeps its slot, path
    // and bytes, and 6.txt is not created.
    EXPECT_THAT(errors(), ElementsAre("Sketch Error - only allowed 5 open File objects! (g)"));
    EXPECT_EQ(sim.library_objects.slot(21).name, "a");
    EXPECT_EQ(sim.sd.file[0].path, "1.txt");
    EXPECT_EQ(sim.sd.card.files().at("1.txt"), "first\r\n");
    EXPECT_FALSE(sim.sd.card.files().contains("6.txt"));
}

TEST_F(SdCardTest, AClosedFilesSlotAndPaneServeTheNextFile)
{
    run_setup({}, {
                      "  SD.begin(4);",
                      "  for (int i = 0; i < 7; i++) {",
                      "    File f = SD.open(\"log.txt\", FILE_WRITE);",
                      "    f.println(i);",
                      "    f.close();",
                      "  }",
                      "  File x = SD.open(\"x.txt\", FILE_WRITE);",
                      "  File y = SD.open(\"y.txt\", FILE_WRITE);",
                  },
              2000);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_EQ(sim.sd.card.files().at("log.txt"), "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    // Serial holds pane 0; the loop's file gave its pane back at each close.
    EXPECT_EQ(sim.sd.file[1].pane, 1);
    EXPECT_EQ(sim.sd.file[2].pane, 2);
}

TEST_F(SdCardTest, ADirectoryListsItsEntriesThroughOpenNextFile)
{
    // b.txt is made before a.txt, yet openNextFile lists the root's entries in name order, each
    // followed by its isDirectory value.
    run_setup({}, {
                      "  SD.begin(4);",
                      "  SD.mkdir(\"sub\");",
                      "  File w = SD.open(\"b.txt\", FILE_WRITE);",
                      "  w.close();",
                      "  w = SD.open(\"a.txt\", FILE_WRITE);",
                      "  w.close();",
                      "  File root = SD.open(\"/\");",
                      "  while (true) {",
                      "    File entry = root.openNextFile();",
                      "    if (!entry) break;",
                      "    Serial.print(entry.name());",
                      "    Serial.println(entry.isDirectory());",
                      "    entry.close();",
                      "  }",
                  },
              2000);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(serial_lines(), ElementsAre("a.txt0", "b.txt0", "sub1", ""));
}

TEST_F(SdCardTest, TheCardMirrorsAFolderReadAtOpenAndWrittenAtClose)
{
    testing::TempFolder folder;
    {
        // The stream sits in its own block so in.txt is written and closed before the card reads
        // it.
        std::ofstream(folder.path() / "in.txt") << "42\n";
    }
    // Pointing the card at the folder lets open read that folder's files and write new ones back
    // into it.
    sim.sd.card.set_folder(folder.path().string());
    run_setup({}, {
                      "  SD.begin(4);",
                      "  File in = SD.open(\"in.txt\");",
                      "  int first = in.read();",
                      "  in.close();",
                      "  File out = SD.open(\"out.txt\", FILE_WRITE);",
                      "  out.print(\"saved\");",
                      "  out.flush();",
                  });
    EXPECT_THAT(errors(), IsEmpty());
    // The first read gives the first byte of "42\n", the character '4'.
    EXPECT_EQ(find_var(sim, "first"), '4');
    // out.txt is read from disk after only a flush, with no close.
    std::ifstream saved(folder.path() / "out.txt");
    std::string text;
    std::getline(saved, text);
    EXPECT_EQ(text, "saved");
}

TEST(FileLinesTest, LinesEndAtLineFeedsWithoutTheirCarriageReturns)
{
    // A CR before the LF is dropped, a final LF leaves an empty last line, empty text is one empty
    // line, and text without an LF is a single line.
    EXPECT_THAT(file_lines("a\r\nb\n"), ElementsAre("a", "b", ""));
    EXPECT_THAT(file_lines(""), ElementsAre(""));
    EXPECT_THAT(file_lines("x"), ElementsAre("x"));
}

}  // namespace
}  // namespace pinwright
