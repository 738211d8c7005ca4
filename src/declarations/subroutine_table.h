#pragma once
// The sketch's own functions, found by the scan at reset: name, parameter
// count, header line and tab, in the order the scan met them. Lookups by name
// go through an index that lists, per name, the entry numbers in table order,
// so they answer exactly as a walk over the table would.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pinwright {

constexpr int kMaxSubroutines = 1000;  // entries 0..999
// The first functions, whose names read as their header lines: the value a
// function pointer holds.
constexpr int kNamedFunctions = 51;

struct Subroutine {
    std::string name;
    int parameter_count = 0;
    int line = 0;  // 0-based line of the header in its tab
    int tab = 1;
};

class SubroutineTable {
public:
    int count() const { return static_cast<int>(entries_.size()); }
    bool full() const { return count() >= kMaxSubroutines; }
    // Entry 0..count()-1; a blank entry outside that.
    const Subroutine& entry(int number) const;
    const std::vector<Subroutine>& entries() const { return entries_; }

    // Appends an entry; its number, or -1 when the table is full.
    int add(std::string_view name, int parameter_count, int line, int tab);
    void clear();
    // Drops the entries of one tab (before that tab is scanned again).
    void remove_tab(int tab);

    // Entry numbers with exactly this name, ascending.
    const std::vector<int>& numbers_named(std::string_view name) const;
    // The first entry with this name, or -1.
    int find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::vector<Subroutine> entries_;
    std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>> by_name_;
};

}  // namespace pinwright
