/*
 * Tests the language table: its built-in texts per row and language column, how the current
 * language is chosen, the text of the Languages.txt file it writes, and how reading a file splits
 * row lines, treats LF-only files, a missing file, and over-long or binary input. LanguageBench
 * points a simulator with a headless host at a temporary folder, so save_languages_file and
 * read_languages_file work on a real file and report errors through host.errors. Every read
 * returns LanguageReadLimits: first_long_line names the first line cut at kLanguageLineLimit, and
 * file_cut tells whether reading stopped at kLanguagesFileLimit.
 */
#include "instruments/language_table.h"

#include "engine/headless_host.h"
#include "engine/simulator.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pinwright {
namespace {

// The exact error text expected each time Languages.txt cannot be read as a file.
const char* kMissingMessage =
    "Sketch Error - Unable to find Languages.txt file - click Output first, modify, then click Input. Thanks";

// Gives each test its own empty folder as the simulator's StartFolder, so the file functions find
// Languages.txt at file_path(); host is declared before sim, so sim{host} gets a constructed host.
struct LanguageBench {
    testing::TempFolder folder;
    HeadlessHost host;
    Simulator sim{host};
    LanguageTable table;
    LanguageBench() { sim.StartFolder = folder.path().string(); }
    std::string file_path() const { return (folder.path() / "Languages.txt").string(); }
};

// Two header lines, then the given row lines.
std::string file_with_rows(const std::vector<std::string>& rows, const char* line_end = "\r\n")
{
    std::string text = std::string("// Saved by Pinwright V1.00") + line_end + "// English,Francais" + line_end;
    for (const std::string& row : rows) text += row + line_end;
    return text;
}

// Reads from a string stream, so parsing can be tested without touching the disk.
LanguageReadLimits read_text(LanguageTable& table, const std::string& text)
{
    std::istringstream in(text);
    return table.read(in);
}

TEST(LanguageTable, BuiltInTextsPerLanguage)
{
    LanguageTable table;
    struct Case {
        int row;
        int language;
        const char* text;
    };
    // Columns 0 to 4 are the five written languages; rows 0 and 176 and languages -1 and 10 are
    // outside the table and also give "?".
    const Case cases[] = {
        {1, 0, "File"},       {1, 1, "Fichier"},    {1, 2, "File"},       {1, 3, "Ficheiro"},
        {1, 4, "Soubor"},     {16, 1, "Fermer"},    {16, 2, "Chiudere"},  {16, 3, "Fechar"},
        {11, 0, "Step Into F7"}, {87, 0, "Save && Update"}, {116, 0, "Line"}, {117, 0, "Next"},
        {119, 0, "Loop Level"}, {8, 0, "Help"},     {175, 0, "End"},      {152, 0, "Save to Languages.txt"},
        // Unused rows, unassigned columns and "Other" hold "?".
        {72, 0, "?"},         {98, 0, "?"},         {132, 4, "?"},        {1, 5, "?"},
        {1, 9, "?"},          {175, 8, "?"},        {0, 0, "?"},          {176, 0, "?"},
        {1, -1, "?"},         {1, 10, "?"},
    };
    // Streams the row and language so that a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(table.cell(c.row, c.language), c.text) << c.row << "/" << c.language;
    // Accelerator suffixes survive translation.
    for (int language = 0; language < kWrittenLanguages; ++language) {
        EXPECT_TRUE(table.cell(11, language).ends_with(" F7")) << language;
        EXPECT_TRUE(table.cell(26, language).ends_with("Sh F8")) << language;
        EXPECT_NE(table.cell(87, language).find("&&"), std::string::npos) << language;
    }
}

TEST(LanguageTable, EveryListedRowIsTranslatedAndWritableWithoutQuotes)
{
    LanguageTable table;
    for (int row = 1; row <= kLanguageRows; ++row) {
        // A row counts as used when its English text is not "?"; every written language must then
        // be translated exactly when English is.
        const bool used = table.cell(row, 0) != "?";
        for (int language = 0; language < kWrittenLanguages; ++language) {
            const std::string& text = table.cell(row, language);
            EXPECT_EQ(text != "?", used) << "row " << row << " language " << language;
            // A quote or comma would not survive the file; a parenthesis would end the row early.
            EXPECT_EQ(text.find_first_of("',()"), std::string::npos) << "row " << row << ": " << text;
        }
    }
}

TEST(LanguageTable, CurrentLanguageSelectsTheColumn)
{
    LanguageTable table;
    struct Case {
        int index;
        int language;
        const char* first_menu;
    };
    const Case cases[] = {{1, 1, "Fichier"}, {4, 4, "Soubor"}, {9, 9, "?"}, {6, 6, "?"},
                          {-1, 0, "File"},   {10, 0, "File"},  {0, 0, "File"}};
    // Language 3 is set before each case, so an index of -1 or 10 is seen to fall back to 0 rather
    // than keep the earlier choice; 6 and 9 are accepted, but their columns hold "?" at row 1.
    for (const Case& c : cases) {
        table.set_language(3);
        table.set_language(c.index);
        EXPECT_EQ(table.language(), c.language) << c.index;
        EXPECT_EQ(table.text(1), c.first_menu) << c.index;
    }
}

TEST(LanguageTable, FileHasTheHeaderAndOneCrLfLinePerRow)
{
    const std::string text = LanguageTable().file_text();
    std::vector<std::string> lines;
    // Splits on CR LF; a last piece without CR LF fails the assertion instead of being dropped.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 2u + kLanguageRows);
    EXPECT_TRUE(lines[0].starts_with("// Saved by Pinwright V"));
    EXPECT_EQ(lines[1], "// English,Francais,Italien,Portuguese,Other");
    EXPECT_EQ(lines[2], "('File','Fichier','File','Ficheiro','Soubor'),");
    // lines[2 + 15] is row 16 and lines[2 + 71] is row 72, an unused row written as five "?".
    EXPECT_EQ(lines[2 + 15], "('Close','Fermer','Chiudere','Fechar','Zavřít'),");
    EXPECT_EQ(lines[2 + 71], "('?','?','?','?','?'),");
    // The first LF in the text comes right after the first CR, so no bare LF appears before it.
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1);
}

TEST(LanguageTable, SaveThenReadKeepsFiveLanguagesAndEmptiesTheRest)
{
    LanguageBench bench;
    // Language 2 is chosen before saving, while the reads compare cells of every column, not only
    // the current one.
    bench.table.set_language(2);
    ASSERT_TRUE(save_languages_file(bench.sim, bench.table));
    LanguageTable read_back;
    ASSERT_TRUE(read_languages_file(bench.sim, read_back));
    EXPECT_TRUE(bench.host.errors.empty());
    for (int row = 1; row <= kLanguageRows; ++row) {
        for (int language = 0; language < kWrittenLanguages; ++language)
            ASSERT_EQ(read_back.cell(row, language), bench.table.cell(row, language)) << row << "/" << language;
        // Columns past the written ones come back empty rather than "?", as the file holds only
        // five texts per row.
        for (int language = kWrittenLanguages; language < kLanguageColumns; ++language)
            ASSERT_EQ(read_back.cell(row, language), "") << row << "/" << language;
    }
    // Saving again replaces the file rather than adding to it.
    ASSERT_TRUE(save_languages_file(bench.sim, bench.table));
    // A size equal to one file_text shows that the second save truncated the file.
    EXPECT_EQ(std::filesystem::file_size(bench.file_path()), bench.table.file_text().size());
}

TEST(LanguageTable, RowLinesAreSplitAsCallArguments)
{
    LanguageTable table;
    const std::string text = file_with_rows({
        "('File','Fichier','File')",                       // three texts: 3..9 empty
        "('Run' , 'Exécuter,Lancer' ,'Esegui','Executar','Spustit'),",  // a comma splits a text
        "no parentheses at all",                           // nothing found: all empty
        "('a','b','c','d','e','f','g','h','i','Mine','extra')",  // ten taken, the eleventh dropped
        "('it''s',  'x' )",                                // every quote removed, parts trimmed
        "('a','b'",                                        // no ")" at all: nothing is read
    });
    // None of these lines is long and the file is short, so neither limit is reported.
    const LanguageReadLimits limits = read_text(table, text);
    EXPECT_EQ(limits.first_long_line, 0);
    EXPECT_FALSE(limits.file_cut);
    // Entry r is row r + 1; the comma inside 'Exécuter,Lancer' makes two cells, which pushes
    // 'Esegui' into column 3.
    const std::vector<std::vector<std::string>> expected = {
        {"File", "Fichier", "File", "", "", "", "", "", "", ""},
        {"Run", "Exécuter", "Lancer", "Esegui", "Executar", "Spustit", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", ""},
        {"a", "b", "c", "d", "e", "f", "g", "h", "i", "Mine"},
        {"its", "x", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (int language = 0; language < kLanguageColumns; ++language)
            EXPECT_EQ(table.cell(static_cast<int>(r) + 1, language), expected[r][static_cast<std::size_t>(language)])
                << "row " << r + 1 << " language " << language;
    // Missing lines leave their rows empty.
    EXPECT_EQ(table.cell(7, 0), "");
    // Rows past the six given lines are empty, not "?": reading replaces the built-in texts.
    EXPECT_EQ(table.cell(175, 0), "");
    // "Other" now shows what the file gave it.
    table.set_language(static_cast<int>(Language::Other));
    // "Mine" is row 4's tenth cell, so Language::Other selects column 9.
    EXPECT_EQ(table.text(4), "Mine");
}

TEST(LanguageTable, LfOnlyFilesReadAsCrLfFiles)
{
    const std::string crlf = LanguageTable().file_text();
    std::string lf = crlf;
    // Removes every CR, leaving the same rows with LF endings only.
    std::erase(lf, '\r');
    LanguageTable from_crlf;
    LanguageTable from_lf;
    read_text(from_crlf, crlf);
    read_text(from_lf, lf);
    for (int row = 1; row <= kLanguageRows; ++row)
        for (int language = 0; language < kLanguageColumns; ++language)
            ASSERT_EQ(from_lf.cell(row, language), from_crlf.cell(row, language)) << row << "/" << language;
    EXPECT_EQ(from_lf.cell(1, 0), "File");
    // Row 175, column 4, comes from the written file's last row line.
    EXPECT_EQ(from_lf.cell(175, 4), "Konec");
}

TEST(LanguageTable, MissingFileIsReportedAndChangesNothing)
{
    LanguageBench bench;
    bench.table.set_language(1);
    // A directory at the file's path must fail the read just as no entry at all does.
    std::filesystem::create_directory(bench.file_path());  // a folder of that name is no file either
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(read_languages_file(bench.sim, bench.table));
        // Each failed attempt adds exactly one error and leaves texts, cells and the current
        // language as they were.
        ASSERT_EQ(bench.host.errors.size(), static_cast<std::size_t>(attempt + 1));
        EXPECT_EQ(bench.host.errors.back().message, kMissingMessage);
        EXPECT_EQ(bench.table.text(1), "Fichier");
        EXPECT_EQ(bench.table.cell(16, 3), "Fechar");
        EXPECT_EQ(bench.table.language(), 1);
        // Removes the directory after the first attempt, so the second attempt finds no entry at
        // all.
        std::filesystem::remove(bench.file_path());
    }
}

TEST(LanguageTable, HostileFilesAreReadWithinBounds)
{
    LanguageTable table;
    // A huge first row line: cut at its limit, which takes its ")" and so its
    // texts; the next line is still read as row 2.
    std::string huge = "('" + std::string(5 * kLanguageLineLimit, 'x') + "','y')";
    LanguageReadLimits limits = read_text(table, file_with_rows({huge, "('Two')"}, "\n"));
    EXPECT_EQ(limits.first_long_line, 3);
    EXPECT_TRUE(table.cell(1, 0).empty());
    EXPECT_TRUE(table.cell(1, 1).empty());
    EXPECT_EQ(table.cell(2, 0), "Two");

    // Binary bytes, NULs and lone parentheses: no crash, every cell bounded.
    std::string binary;
    // Two hundred thousand pattern bytes, then 3000 "(" on one line, 3000 ")" on the next, and a
    // 7-byte string whose explicit length keeps its NULs.
    for (int k = 0; k < 200000; ++k) binary.push_back(static_cast<char>((k * 131 + 7) % 256));
    binary += std::string(3000, '(') + "\n" + std::string(3000, ')') + "\n" + std::string("\0(\0,\0)", 7);
    limits = read_text(table, binary);
    // Only the bound is checked: no cell may be longer than kLanguageLineLimit, whatever the
    // input.
    for (int row = 1; row <= kLanguageRows; ++row)
        for (int language = 0; language < kLanguageColumns; ++language)
            ASSERT_LE(table.cell(row, language).size(), kLanguageLineLimit);

    // Lines past the limit: the rows they would have filled stay empty.
    std::string wide_rows = "//\n//\n";
    // Two header lines and then kLanguageRows lines of twice the line limit; file_cut shows that
    // reading stopped at the file limit, so the last row is never filled.
    for (int k = 0; k < kLanguageRows; ++k) wide_rows += std::string(kLanguageLineLimit * 2, 'w') + "\n";
    limits = read_text(table, wide_rows);
    EXPECT_TRUE(limits.file_cut);
    // Only the first long line is reported, even though every row line is too long.
    EXPECT_EQ(limits.first_long_line, 3);
    EXPECT_EQ(table.cell(kLanguageRows, 0), "");
}

// Gives `size` bytes of one character without holding them, counting what was taken.
class EndlessInput : public std::streambuf {
public:
    // Keeps a single 4096-byte chunk and hands it out again and again until size bytes have been
    // given.
    EndlessInput(std::size_t size, char fill) : left_(size) { chunk_.fill(fill); }
    // Counts every byte placed in the get area, read or not, so it can run at most one chunk ahead
    // of what the reader took.
    std::size_t taken = 0;

protected:
    int_type underflow() override
    {
        // Once the count is used up the stream sees end of file.
        if (left_ == 0) return traits_type::eof();
        const std::size_t n = std::min(left_, chunk_.size());
        left_ -= n;
        taken += n;
        // Points the get area at the first n bytes of the chunk; the last chunk is shorter when
        // size is not a multiple of 4096.
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::size_t left_;
    std::array<char, 4096> chunk_{};
};

TEST(LanguageTable, AHundredMegabyteLineIsNotReadToItsEnd)
{
    // Three fills for one 100 MiB input without a line feed: one endless row start, plain text,
    // and carriage returns only.
    for (char fill : {'(', 'x', '\r'}) {
        EndlessInput source(100u * 1024 * 1024, fill);
        std::istream in(&source);
        LanguageTable table;
        const LanguageReadLimits limits = table.read(in);
        // The reader must stop near kLanguagesFileLimit; the 4096 allowed above it covers the last
        // chunk handed over.
        EXPECT_LE(source.taken, kLanguagesFileLimit + 4096) << fill;
        EXPECT_TRUE(limits.file_cut) << fill;
        EXPECT_EQ(table.cell(1, 0), "") << fill;
    }
}

TEST(LanguageTable, LimitsPassedAreReported)
{
    LanguageBench bench;
    std::ofstream(bench.file_path(), std::ios::binary)
        << file_with_rows({"('" + std::string(kLanguageLineLimit + 10, 'x') + "')", "('Run')"});
    // A long line still counts as a successful read, with one error naming its line and the limit,
    // and the following row is still read.
    EXPECT_TRUE(read_languages_file(bench.sim, bench.table));
    ASSERT_EQ(bench.host.errors.size(), 1u);
    EXPECT_EQ(bench.host.errors[0].message,
              "Sketch Error - Languages.txt line 3 is longer than 4096 characters: the rest of it was left out");
    EXPECT_EQ(bench.table.cell(2, 0), "Run");
}

}  // namespace
}  // namespace pinwright
