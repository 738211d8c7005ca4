#pragma once
// Reading source files as 8-bit text lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

// The file's lines with tab characters replaced by four blanks and line ends
// removed; nothing when the file cannot be read or holds binary data.
std::optional<std::vector<std::string>> read_source_lines(const std::string& path);
// The same for a text already in memory.
std::optional<std::vector<std::string>> source_text_lines(std::string_view content);

// Writes lines with "\n" endings; false when the file cannot be written.
bool write_source_lines(const std::string& path, const std::vector<std::string>& lines);

std::string expand_tabs(const std::string& line);

}  // namespace pinwright
