#pragma once
// Name index of the variable table: for every lookup key, the (row, index)
// slots whose stored name has that key, kept sorted. Stale slots above a
// row's EntryCount stay indexed, so cutting rows back costs nothing; the
// search skips them by comparing with the counts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pinwright {

// Where a lookup ended; row 0 means not found.
struct RowHit {
    int row = 0;
    int index = 0;
    bool found() const { return row != 0; }
    bool operator==(const RowHit&) const = default;
};

// Stored names are compared only up to their first colon ("flags:3" is "flags").
std::string_view lookup_key(std::string_view stored_name);

class VariableNameIndex {
public:
    // Indexes the slot; a slot indexed again counts as newly declared.
    void insert(std::string_view key, int row, int index);
    void erase(std::string_view key, int row, int index);
    void clear() { slots_.clear(); }

    // Slots that the search passes over: indices [from[row], to[row]) of the
    // rows both spans cover, unless `keeps` says the slot stays visible.
    struct HiddenBand {
        std::span<const int> from;
        std::span<const int> to;
        std::function<bool(int row, int index)> keeps;
    };

    // The visible slot declared last: in each row the highest index below the
    // row's count, and of those the newest declaration, so a local shadows a
    // global of another type. counts[row] is the row's EntryCount.
    RowHit find(std::string_view name, std::span<const int> counts, const HiddenBand* hidden = nullptr) const;
    RowHit find_in_row(std::string_view name, int row, int count) const;

    std::size_t key_count() const { return slots_.size(); }

private:
    struct Slot {
        int row;
        int index;
        std::uint64_t declared = 0;  // when the slot was last declared; not part of its place
        bool operator==(const Slot& other) const { return row == other.row && index == other.index; }
        bool operator<(const Slot& other) const
        {
            return row != other.row ? row < other.row : index < other.index;
        }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using SlotList = std::vector<Slot>;

    // The newest slot of `row` below `count` within [from, list end), or end.
    static SlotList::const_iterator newest_below(const SlotList& list, SlotList::const_iterator from,
                                                 int row, int count);

    std::unordered_map<std::string, SlotList, Hash, std::equal_to<>> slots_;
    std::uint64_t next_declared_ = 1;
};

}  // namespace pinwright
