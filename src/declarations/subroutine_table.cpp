/*
 * Keeps the scanned functions in a vector plus a name index of entry numbers. add appends to both,
 * and remove_tab rebuilds both by adding the kept entries again, so the numbers stay dense from 0
 * and each name's list stays ascending.
 */
#include "declarations/subroutine_table.h"

namespace pinwright {

const Subroutine& SubroutineTable::entry(int number) const
{
    static const Subroutine blank;
    if (number < 0 || number >= count()) return blank;
    return entries_[static_cast<std::size_t>(number)];
}

int SubroutineTable::add(std::string_view name, int parameter_count, int line, int tab)
{
    if (full()) return -1;
    const int number = count();
    entries_.push_back({std::string(name), parameter_count, line, tab});
    auto it = by_name_.find(name);
    if (it == by_name_.end()) it = by_name_.emplace(std::string(name), std::vector<int>{}).first;
    it->second.push_back(number);
    return number;
}

void SubroutineTable::clear()
{
    entries_.clear();
    by_name_.clear();
}

void SubroutineTable::remove_tab(int tab)
{
    std::vector<Subroutine> kept;
    kept.reserve(entries_.size());
    for (Subroutine& entry : entries_)
        if (entry.tab != tab) kept.push_back(std::move(entry));
    // Entries are moved out before clear empties both containers, and adding them again renumbers
    // them. For example, tabs 1, 2, 1 at numbers 0, 1, 2 become numbers 0 and 1 once tab 2 is
    // dropped.
    clear();
    for (const Subroutine& entry : kept) add(entry.name, entry.parameter_count, entry.line, entry.tab);
}

const std::vector<int>& SubroutineTable::numbers_named(std::string_view name) const
{
    static const std::vector<int> none;
    const auto it = by_name_.find(name);
    return it == by_name_.end() ? none : it->second;
}

int SubroutineTable::find(std::string_view name) const
{
    const auto& numbers = numbers_named(name);
    return numbers.empty() ? -1 : numbers.front();
}

}  // namespace pinwright
