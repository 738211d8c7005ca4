#pragma once
// The fuzz input as a file, for readers that take a path: one file per
// process, rewritten for every input.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace pinwright::fuzz {

// Writes the input to NAME inside a folder of this process's own and returns its path.
inline std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& folder,
                              const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pinwright-fuzz-" + std::to_string(getpid())) / folder;
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path.string();
}

}  // namespace pinwright::fuzz
