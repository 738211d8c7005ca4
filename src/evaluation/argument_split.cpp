// Splitting argument lists and brace initialisers into their elements.

#include "evaluation/text_scanners.h"

#include "evaluation/text_split_internal.h"

#include <algorithm>

namespace pinwright {

namespace {

// Appends one argument unless the list is full.
void add_arg(ArgSplit& result, std::string_view arg) {
    if (result.count >= kMaxArgs) {
        result.overflow = true;
        return;
    }
    result.args.emplace_back(arg);
    ++result.count;
}

// Plain lists: cut at every comma. A blank last piece is not trimmed before it
// is tested, so "a, " keeps an empty second argument.
void split_plain(ArgSplit& result, std::string_view inside) {
    size_t start = 0;
    while (!result.overflow) {
        const size_t comma = inside.find(',', start);
        if (comma == std::string_view::npos) break;
        add_arg(result, trim_view(inside.substr(start, comma - start)));
        start = comma + 1;
    }
    if (!result.overflow && start < inside.size()) add_arg(result, trim_view(inside.substr(start)));
}

// Lists with calls, strings or brackets: cut at each top-level comma. The
// remainder is trimmed before it is tested, so "g(x), " gives one argument.
void split_nested(ArgSplit& result, std::string_view inside) {
    // A suffix needs the bracket-aware scan only while it still holds one of
    // the characters that trigger it; knowing the last one avoids rescanning.
    const size_t last_trigger = last_scan_trigger(inside);
    size_t start = 0;
    while (!result.overflow) {
        const std::string_view rest = inside.substr(start);
        const bool scan = last_trigger != std::string_view::npos && start <= last_trigger;
        const size_t comma = outside_index(",", rest, 0, scan);
        if (comma == std::string_view::npos) break;
        add_arg(result, trim_view(rest.substr(0, comma)));
        start += comma + 1;
    }
    if (result.overflow) return;
    const std::string_view rest = trim_view(inside.substr(std::min(start, inside.size())));
    if (!rest.empty()) add_arg(result, rest);
}

}  // namespace

ArgSplit split_args(std::string_view text, std::string_view open, std::string_view close) {
    ArgSplit result;
    result.head = std::string(text);
    const size_t open_at = plain_index(open, text);
    if (open_at == std::string_view::npos || plain_index(close, text) == std::string_view::npos)
        return result;
    result.head = std::string(trim_view(text.substr(0, open_at)));
    const std::string_view rest = text.substr(open_at + open.size());

    std::string_view inside;
    const size_t close_at = outside_index(close, rest, 0, needs_bracket_scan(rest));
    if (close_at != std::string_view::npos) {
        inside = rest.substr(0, close_at);
        result.tail = std::string(rest.substr(close_at + close.size()));
    } else {
        // Unclosed: everything but the last character.
        inside = rest.substr(0, rest.empty() ? 0 : rest.size() - 1);
    }

    if (needs_bracket_scan(inside))
        split_nested(result, inside);
    else
        split_plain(result, inside);
    return result;
}

ArgSplit split_call(std::string_view text) { return split_args(text, "(", ")"); }

std::vector<std::string> brace_list(std::string_view text) {
    std::string list = trim(text.substr(0, std::min(text.find(';'), text.size())));
    std::replace(list.begin(), list.end(), '{', '(');
    std::replace(list.begin(), list.end(), '}', ')');
    if (list.empty() || list.front() != '(') list = "(" + list + ")";
    return split_args(list, "(", ")").args;
}

}  // namespace pinwright
