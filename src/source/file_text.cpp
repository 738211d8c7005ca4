#include "source/file_text.h"

#include <fstream>
#include <iterator>

namespace pinwright {

std::string expand_tabs(const std::string& line)
{
    if (line.find('\t') == std::string::npos) return line;
    std::string expanded;
    expanded.reserve(line.size() + 8);
    for (char c : line) {
        if (c == '\t') expanded += "    ";
        else expanded += c;
    }
    return expanded;
}

std::optional<std::vector<std::string>> read_source_lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return source_text_lines(content);
}

std::optional<std::vector<std::string>> source_text_lines(std::string_view content)
{
    // A NUL byte never occurs in source text: the file is binary.
    if (content.find('\0') != std::string::npos) return std::nullopt;

    // Some editors start the file with a UTF-8 byte order mark.
    std::size_t start = content.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // A line ends at LF, CR LF or a lone CR (old Mac files).
    std::vector<std::string> lines;
    while (start < content.size()) {
        std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) end = content.size();
        lines.push_back(expand_tabs(std::string(content.substr(start, end - start))));
        if (end + 1 < content.size() && content[end] == '\r' && content[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

bool write_source_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const std::string& line : lines) out << line << '\n';
    return static_cast<bool>(out);
}

}  // namespace pinwright
