#pragma once
// The fuzz input handed to the readers: as text in memory where a reader
// takes one, as a file only where a reader takes nothing but a path.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace pinwright::fuzz {

inline std::string_view input_text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, in memory where the system has such a
// file system (a file per input on a disk made every input wait for it).
inline std::filesystem::path process_folder(const std::string& name)
{
    std::error_code ec;
    const std::filesystem::path shm("/dev/shm");
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    // Removed as the process ends (a crash leaves it, beside the input that crashed).
    struct ProcessFolder {
        std::filesystem::path path;
        ~ProcessFolder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const ProcessFolder process{base / ("pinwright-fuzz-" + std::to_string(getpid()))};
    const auto dir = process.path / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes TEXT as the file PATH, replacing it.
inline void write_input_file(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace pinwright::fuzz
