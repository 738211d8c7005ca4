/*
 * Gives each test its own directory below the system temp folder, named from the process id, a
 * per-process counter and a random number so that separate processes and separate fixtures get
 * different paths. The destructor removes the whole tree, passing an error_code so that a failed
 * removal does not throw. write creates parent folders and writes bytes in binary mode, and
 * write_lines adds a newline after every line.
 */
#include "support/test_files.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace pinwright::testing {

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() /
            ("pinwright-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(seed()));
    std::filesystem::create_directories(root_);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string TempFolder::write(const std::string& relative, const std::string& content) const
{
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

std::string TempFolder::write_lines(const std::string& relative, const std::vector<std::string>& lines) const
{
    std::string content;
    for (const auto& line : lines) content += line + "\n";
    return write(relative, content);
}

std::string TempFolder::read(const std::string& relative) const
{
    std::ifstream in(root_ / relative, std::ios::binary);
    // A missing file gives an empty string, because the unopened stream yields equal begin and end
    // iterators.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pinwright::testing
