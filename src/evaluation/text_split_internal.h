#pragma once
// Index-based cores of the splitters, shared by the argument splitter so that
// long lists are walked once instead of copied piece by piece.

#include <cstddef>
#include <string_view>

namespace pinwright {

// Characters that make find_outside track quotes and depths; without any of
// them it searches plainly.
constexpr std::string_view kScanTriggers = "(\"[}";

constexpr bool is_scan_trigger(char c)
{
    for (const char trigger : kScanTriggers)
        if (c == trigger) return true;
    return false;
}

// find_first_of / find_last_of of the triggers, without a library search of
// the trigger set for every character of the text.
constexpr size_t first_scan_trigger(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (is_scan_trigger(text[i])) return i;
    return std::string_view::npos;
}

constexpr size_t last_scan_trigger(std::string_view text)
{
    for (size_t i = text.size(); i-- > 0;)
        if (is_scan_trigger(text[i])) return i;
    return std::string_view::npos;
}

std::string_view trim_view(std::string_view text);
// 0-based index of the first plain occurrence; npos when absent or the token is empty.
size_t plain_index(std::string_view token, std::string_view text);
// Whether find_outside has to track quotes and depths for this text.
bool needs_bracket_scan(std::string_view text);
// 0-based index of the first top-level occurrence (plain search when !bracket_scan).
size_t outside_index(std::string_view token, std::string_view text, int start_depth,
                     bool bracket_scan);

// Where a top-level search stands after the characters it has passed: the
// depths and the literal left open. Carried over, it lets a text that grows
// at its end be searched without going over its start again.
struct OutsideScan {
    int parens = 0;
    int braces = 0;
    int brackets = 0;
    bool in_double = false;
    bool in_single = false;
};

// The bracket scan of outside_index, going on from index `from` in the state
// the characters before it left; the state is brought up to where it stops.
size_t outside_index_from(std::string_view token, std::string_view text, size_t from,
                          OutsideScan& scan);

}  // namespace pinwright
