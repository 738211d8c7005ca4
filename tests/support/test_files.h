#pragma once
// A private folder for a test's files, removed when the test ends.

#include <filesystem>
#include <string>
#include <vector>

namespace pinwright::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root_; }
    // Writes a file (creating its folders) below the folder; returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string write_lines(const std::string& relative, const std::vector<std::string>& lines) const;
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path root_;
};

}  // namespace pinwright::testing
