#pragma once
// Fills the "%d" and "%s" fields of a message pattern in order, so the
// messages keep their exact wording while the numbers stay 64-bit.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pinwright {

struct FormatArg {
    FormatArg(std::string_view text_) : text(text_) {}
    FormatArg(const std::string& text_) : text(text_) {}
    FormatArg(const char* text_) : text(text_) {}
    FormatArg(std::int64_t value) : text(std::to_string(value)) {}
    FormatArg(int value) : text(std::to_string(value)) {}
    std::string text;
};

inline std::string fill_format(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool field = pattern[i] == '%' && i + 1 < pattern.size() &&
                           (pattern[i + 1] == 'd' || pattern[i + 1] == 's');
        if (field && next != args.end()) {
            out += next->text;
            ++next;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace pinwright
