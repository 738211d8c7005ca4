#pragma once
// Index-based cores of the splitters, shared by the argument splitter so that
// long lists are walked once instead of copied piece by piece.

#include <cstddef>
#include <string_view>

namespace pinwright {

// Characters that make find_outside track quotes and depths; without any of
// them it searches plainly.
constexpr std::string_view kScanTriggers = "(\"[}";

std::string_view trim_view(std::string_view text);
// 0-based index of the first plain occurrence; npos when absent or the token is empty.
size_t plain_index(std::string_view token, std::string_view text);
// Whether find_outside has to track quotes and depths for this text.
bool needs_bracket_scan(std::string_view text);
// 0-based index of the first top-level occurrence (plain search when !bracket_scan).
size_t outside_index(std::string_view token, std::string_view text, int start_depth,
                     bool bracket_scan);

}  // namespace pinwright
