#pragma once
// The fuzz input as a file, for readers that take a path: one file per
// process, rewritten for every input.

#include "engine/simulator.h"
#include "source/sketch_loading.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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
    // A new file each time: ext4 writes a file truncated and rewritten to the
    // disk as it is closed, which made every input wait for the disk.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path.string();
}

// Loads SKETCH, written once as FOLDER/FOLDER.ino, and writes the input beside
// it as NAME, where readers look for the files it names; its path, or "" when
// the sketch did not load. The sketch is written once: one per program.
inline std::string input_beside_sketch(Simulator& sim, std::string_view sketch, const std::uint8_t* data,
                                       std::size_t size, const std::string& folder, const std::string& name)
{
    static const std::string sketch_path = input_file(reinterpret_cast<const std::uint8_t*>(sketch.data()),
                                                      sketch.size(), folder, folder + ".ino");
    if (LoadFile(sim, sketch_path) != LoadResult::Loaded) return {};
    return input_file(data, size, folder, name);
}

}  // namespace pinwright::fuzz
