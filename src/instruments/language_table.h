#pragma once
// The captions of the windows in every language, one row per text and one
// column per language, and the "Languages.txt" file through which a user
// reads the table out, corrects or adds a translation and reads it back in.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kLanguageRows = 175;    // rows 1..175
constexpr int kLanguageColumns = 10;  // languages 0..9
// Languages the file writer puts out; the reader takes all ten columns.
constexpr int kWrittenLanguages = 5;

// The columns that carry a language; 5..8 are unassigned.
enum class Language { English = 0, French = 1, Italian = 2, Portuguese = 3, Czech = 4, Other = 9 };

constexpr std::string_view kLanguagesFileName = "Languages.txt";
// What the reader takes of a hostile or damaged file: the rest of a longer
// line is skipped, and reading stops once this much of the file has gone by
// (a full table of long texts stays well inside it).
constexpr std::size_t kLanguageLineLimit = 4096;
constexpr std::size_t kLanguagesFileLimit = 1024 * 1024;

// How a read went past the reader's limits.
struct LanguageReadLimits {
    int first_long_line = 0;   // file line number of the first line cut, 0 when none
    bool file_cut = false;     // stopped at kLanguagesFileLimit before the last row
};

class LanguageTable {
public:
    // The built-in texts.
    LanguageTable();

    // The cell (row, current language); "?" for a row out of range.
    const std::string& text(int row) const { return cell(row, language_); }
    const std::string& cell(int row, int language) const;

    int language() const { return language_; }
    // The combo box's index: anything outside 0..9 means English.
    void set_language(int index);

    // "Languages.txt" as written: two comment lines, then one line per row
    // with languages 0..4, CR LF line ends.
    std::string file_text() const;
    // Replaces every cell from a file's text; missing parts and lines empty.
    LanguageReadLimits read(std::istream& in);

private:
    std::vector<std::string> cells_;  // row r, language L at 10 * (r - 1) + L
    int language_ = 0;
};

// Writes the table's file into the start folder, replacing an old one; a
// failure is shown as a message. True when written.
bool save_languages_file(Simulator& sim, const LanguageTable& table);
// Reads the start folder's file into the table. A missing file is reported
// and leaves the table as it was; so does a file that cannot be opened.
bool read_languages_file(Simulator& sim, LanguageTable& table);
// The same for an open file: reads it and reports what went past the limits.
void read_languages(Simulator& sim, LanguageTable& table, std::istream& in);

}  // namespace pinwright
