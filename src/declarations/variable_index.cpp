/*
 * Indexes the variable table by name. Each key holds a list of (row, index) slots with a
 * declaration stamp, kept ascending by insert and erase. find visits the rows holding the name in
 * order, takes each row's newest slot below that row's current count, and passes over hidden index
 * bands. Among the ranked rows, the hit with the largest stamp wins; past them, the first row with
 * a hit answers.
 */
#include "declarations/variable_index.h"

#include <algorithm>

namespace pinwright {

std::string_view lookup_key(std::string_view stored_name)
{
    // The key is the text before the first colon; a name without a colon is its own key.
    const std::size_t colon = stored_name.find(':');
    return colon == std::string_view::npos ? stored_name : stored_name.substr(0, colon);
}

void VariableNameIndex::insert(std::string_view key, int row, int index, std::uint64_t declared)
{
    auto found = slots_.find(key);
    if (found == slots_.end()) found = slots_.emplace(std::string(key), SlotList{}).first;
    SlotList& list = found->second;
    const Slot slot{row, index, declared};
    // Declarations mostly push the highest slot, so try the end first.
    if (list.empty() || list.back() < slot) {
        list.push_back(slot);
        return;
    }
    const auto at = std::lower_bound(list.begin(), list.end(), slot);
    // A slot that compares equal to one already listed only takes the new stamp, so no slot is
    // listed twice.
    if (at == list.end() || *at != slot) list.insert(at, slot);
    else at->declared = declared;
}

std::uint64_t VariableNameIndex::erase(std::string_view key, int row, int index)
{
    const auto found = slots_.find(key);
    if (found == slots_.end()) return 0;
    SlotList& list = found->second;
    const Slot slot{row, index};
    const auto at = std::lower_bound(list.begin(), list.end(), slot);
    // An unknown key or slot gives stamp 0.
    std::uint64_t declared = 0;
    if (at != list.end() && *at == slot) {
        declared = at->declared;
        list.erase(at);
    }
    // A key whose last slot is erased leaves the map.
    if (list.empty()) slots_.erase(found);
    return declared;
}

VariableNameIndex::SlotList::const_iterator VariableNameIndex::newest_below(
    const SlotList& list, SlotList::const_iterator from, int row, int count)
{
    // Everything in [from, limit) lies in `row` at an index below count.
    const auto limit = std::lower_bound(from, list.end(), Slot{row, count});
    // No slot of this row lies below count. For example, slots (2,5) and (2,9) with count 5 put
    // limit at (2,5), which equals from, so there is no hit.
    if (limit == from) return list.end();
    const auto newest = limit - 1;
    // The slot before limit can belong to another row when from already lies past this row; then
    // there is no hit.
    return newest->row == row ? newest : list.end();
}

RowHit VariableNameIndex::find(std::string_view name, std::span<const int> counts, const HiddenBand* hidden,
                               int ranked_rows) const
{
    const auto found = slots_.find(name);
    if (found == slots_.end()) return {};
    const SlotList& list = found->second;
    RowHit best;
    std::uint64_t best_declared = 0;
    auto at = list.begin();
    while (at != list.end()) {
        const int row = at->row;
        // The ranked rows are behind: what they found wins over later rows.
        if (row > ranked_rows && best.found()) return best;
        if (row >= 0 && static_cast<std::size_t>(row) < counts.size()) {
            auto hit = newest_below(list, at, row, counts[static_cast<std::size_t>(row)]);
            const auto band = static_cast<std::size_t>(row);
            if (hit != list.end() && hidden && band < hidden->from.size() && band < hidden->to.size()) {
                // Older slots of the same row lie just before; only slots of
                // this name are passed over, never the whole row.
                while (hit != list.end() && hit->index >= hidden->from[band] && hit->index < hidden->to[band])
                    hit = hit == at ? list.end() : hit - 1;
            }
            if (hit != list.end()) {
                // Past the ranked rows, the first row with a visible slot answers at once.
                if (row > ranked_rows) return {hit->row, hit->index};
                // A later ranked row wins only with a strictly larger stamp, so ties keep the
                // earlier row.
                if (!best.found() || hit->declared > best_declared) {
                    best = {hit->row, hit->index};
                    best_declared = hit->declared;
                }
            }
        }
        if (list.back().row == row) break;  // no later row holds the name
        // Jump to the first slot of the next row that holds the name.
        at = std::lower_bound(at, list.end(), Slot{row + 1, 0});
    }
    return best;
}

RowHit VariableNameIndex::find_in_row(std::string_view name, int row, int count) const
{
    const auto found = slots_.find(name);
    if (found == slots_.end()) return {};
    const SlotList& list = found->second;
    // Only one row is searched, for its newest slot below count, with no hidden bands and no
    // stamps.
    const auto start = std::lower_bound(list.begin(), list.end(), Slot{row, 0});
    const auto hit = newest_below(list, start, row, count);
    if (hit == list.end()) return {};
    return {hit->row, hit->index};
}

}  // namespace pinwright
