#pragma once
// The entries of a fixed name table grouped by their first character, each
// group in table order. A scan that tests `starts_with` against every name
// gets the same answer from the group of the text's first character alone.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pinwright {

class FirstCharIndex {
public:
    template <typename Table, typename NameOf>
    FirstCharIndex(const Table& table, NameOf name_of)
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::string_view name = name_of(table[i]);
            if (name.empty()) {
                // An empty name starts every text.
                for (auto& group : groups_) group.push_back(static_cast<std::uint16_t>(i));
                empty_names_.push_back(static_cast<std::uint16_t>(i));
            } else {
                groups_[static_cast<unsigned char>(name.front())].push_back(static_cast<std::uint16_t>(i));
            }
        }
    }

    // Indices of the entries that may start `text`, ascending.
    const std::vector<std::uint16_t>& candidates(std::string_view text) const
    {
        return text.empty() ? empty_names_ : groups_[static_cast<unsigned char>(text.front())];
    }

private:
    std::array<std::vector<std::uint16_t>, 256> groups_;
    std::vector<std::uint16_t> empty_names_;
};

}  // namespace pinwright
