#pragma once
// Name index of the variable table: for every lookup key, the (row, index)
// slots whose stored name has that key, kept sorted, each with the order of
// its declaration. Stale slots above a row's EntryCount stay indexed, so
// cutting rows back costs nothing; the search skips them by comparing with
// the counts.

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
    // Indexes the slot, or gives an indexed slot its new declaration order.
    // `declared` orders declarations: 0 for globals, rising for locals.
    void insert(std::string_view key, int row, int index, std::uint64_t declared = 0);
    // Takes the slot out; its declaration order, 0 when it was not indexed.
    std::uint64_t erase(std::string_view key, int row, int index);
    void clear() { slots_.clear(); }

    // Slots that the search passes over: indices [from[row], to[row]) of the
    // rows both spans cover.
    struct HiddenBand {
        std::span<const int> from;
        std::span<const int> to;
    };

    // In each row the visible slot is the highest index below the row's
    // count (counts[row] is its EntryCount). Among rows 1..ranked_rows the
    // latest declaration wins, the lower row on a tie, so a local hides a
    // global of another type; after them the lowest row with a slot wins.
    RowHit find(std::string_view name, std::span<const int> counts, const HiddenBand* hidden = nullptr,
                int ranked_rows = 0) const;
    RowHit find_in_row(std::string_view name, int row, int count) const;

    std::size_t key_count() const { return slots_.size(); }

private:
    struct Slot {
        int row;
        int index;
        std::uint64_t declared = 0;  // not part of the slot's place in the list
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
};

}  // namespace pinwright
