/*
 * Keeps each type row of variables as a stack of slots and mirrors every slot's name into a
 * VariableNameIndex. add, rename and make_slot keep that index in step with the names, and lookups
 * pass the current counts so that stale slots above a count are skipped. Entering a block saves
 * the counts of the scoped rows, and leaving it cuts them back, so leaving a block only changes
 * counts. A static local gets a home keyed by row, tab, header line and name; each pass pushes a
 * slot linked to that home, and stored_entry sends reads and writes through to it while the slot
 * is in use.
 */
#include "declarations/variable_table.h"

#include "declarations/type_keywords.h"
#include "engine/error_report.h"
#include "engine/simulator.h"

#include <span>

namespace pinwright {

// level_counts_ gets one ScopeCounts for each level 0..1000; a count of 1 means a row is empty and
// its next index is 1.
VariableTable::VariableTable() : level_counts_(kMaxSavedLevels)
{
    counts_.fill(1);
    counts_[0] = 0;
    // A level never saved restores to empty rows rather than to index 0.
    for (auto& level : level_counts_) level.fill(1);
}

int VariableTable::EntryCount(int row) const
{
    // Returning 0 for a code with no row keeps it apart from an empty row, which is 1; add_entry
    // depends on this to choose its message.
    return holds_entries(row) ? counts_[static_cast<std::size_t>(row)] : 0;
}

bool VariableTable::set_EntryCount(int row, int count)
{
    // A count of 15001 means indices 1..15000 are all in use. Lowering a count leaves the name
    // index alone: the slots above it stay indexed as stale slots.
    if (!holds_entries(row) || count < 1 || count > kMaxRowEntries + 1) return false;
    // Every index below the count must have storage.
    if (count > 1 && make_slot(row, count - 1) == nullptr) return false;
    counts_[static_cast<std::size_t>(row)] = count;
    return true;
}

int VariableTable::LevelCounts(int level, int row) const
{
    // Every stored count is at least 1, so 0 cannot be mistaken for a saved count.
    if (level < 0 || level >= kMaxSavedLevels || row < 1 || row > kScopedRows) return 0;
    return level_counts_[static_cast<std::size_t>(level)][static_cast<std::size_t>(row)];
}

bool VariableTable::has_slot(int row, int index) const
{
    // This is also true for stale slots above the count. Index 0 is the unused placeholder.
    return holds_entries(row) && index >= 1 &&
           static_cast<std::size_t>(index) < rows_[static_cast<std::size_t>(row)].size();
}

const VariableEntry* VariableTable::stored_entry(int row, int index) const
{
    if (!has_slot(row, index)) return nullptr;
    const auto r = static_cast<std::size_t>(row);
    const VariableEntry& slot = rows_[r][static_cast<std::size_t>(index)];
    if (slot.home_ == 0) return &slot;
    // A stale slot above the count, or one whose home a reset forgot, stands for itself.
    const auto home = static_cast<std::size_t>(slot.home_);
    // home_ counts from 1. For example, home_ 3 with three homes in the row reads homes_[r][2].
    // forget_static_locals empties homes_ but leaves home_ set, and the size check is what lets
    // such a slot fall back to itself.
    return index < counts_[r] && home <= homes_[r].size() ? &homes_[r][home - 1] : &slot;
}

const VariableEntry& VariableTable::entry(int row, int index) const
{
    static const VariableEntry blank;
    const VariableEntry* stored = stored_entry(row, index);
    return stored ? *stored : blank;
}

VariableEntry& VariableTable::entry(int row, int index)
{
    if (const VariableEntry* stored = stored_entry(row, index)) return const_cast<VariableEntry&>(*stored);
    // The scratch entry is blanked on every miss, so whatever an earlier bad index wrote there
    // never shows up later.
    scratch_ = VariableEntry{};
    return scratch_;
}

VariableEntry* VariableTable::make_slot(int row, int index)
{
    if (!holds_entries(row) || index < 1 || index > kMaxRowEntries) return nullptr;
    auto& slots = rows_[static_cast<std::size_t>(row)];
    // Slots are held in a deque, so growing a row at its end keeps pointers to earlier slots and
    // homes valid.
    if (slots.empty()) slots.emplace_back();  // index 0, never used
    // New slots are blank; a blank name is still a name the ordered scan would compare.
    while (slots.size() <= static_cast<std::size_t>(index)) {
        // For example, a row holding only the placeholder, asked for index 3, indexes blank slots
        // 1, 2 and 3 under the empty key.
        index_.insert("", row, static_cast<int>(slots.size()));
        slots.emplace_back();
    }
    return &slots[static_cast<std::size_t>(index)];
}

int VariableTable::add(int row, std::string_view name, std::uint32_t flags)
{
    if (!holds_entries(row)) return 0;
    // The slot goes at the current count, so a count of 5 stores at index 5 and leaves the count
    // at 6.
    const int index = counts_[static_cast<std::size_t>(row)];
    VariableEntry* slot = make_slot(row, index);
    if (slot == nullptr) return 0;
    // Clears any link to a static home left on this index by an earlier pass.
    slot->home_ = 0;
    rename(row, index, name);
    // A local is newer than everything declared before it; globals tie and
    // leave the choice between them to the row order.
    const bool local = (flags & kFlagLevelMask) != 0 || function_level_ > 0;
    // rename has already moved the slot under its new key. This insert then gives it its
    // declaration order, so the latest local wins in find.
    index_.insert(lookup_key(name), row, index, local ? next_declared_++ : 0);
    slot->Flags = flags;
    counts_[static_cast<std::size_t>(row)] = index + 1;
    return index;
}

bool VariableTable::rename(int row, int index, std::string_view name)
{
    if (!has_slot(row, index)) return false;
    VariableEntry& slot = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
    const std::string_view old_key = lookup_key(slot.name_);
    const std::string_view new_key = lookup_key(name);
    // Only a change of key moves the slot: "flags:3" renamed to "flags:4" keeps the key "flags".
    // erase returns the old declaration order, which goes to insert so the slot keeps its rank.
    if (old_key != new_key) index_.insert(new_key, row, index, index_.erase(old_key, row, index));
    slot.name_.assign(name);
    return true;
}

RowHit VariableTable::search(std::string_view name) const
{
    const int frame = function_level_;
    // Level 0 or 1 has no callers' locals to hide, and a level of 1001 or more has no saved
    // counts.
    if (see_all_scopes || frame <= 1 || frame >= kMaxSavedLevels)
        return index_.find(name, std::span<const int>(counts_), nullptr, kScopedRows);
    // Between the counts saved on entering level 1 and those saved on
    // entering the running function lie the locals of its callers.
    const VariableNameIndex::HiddenBand band{
        std::span<const int>(level_counts_[1]), std::span<const int>(level_counts_[static_cast<std::size_t>(frame)])};
    // For example, if the int row held 3 entries when level 1 was entered and 7 when the running
    // function was entered, indices 3..6 are hidden.
    return index_.find(name, std::span<const int>(counts_), &band, kScopedRows);
}

RowHit VariableTable::find_in_row(int row, std::string_view name) const
{
    if (!holds_entries(row)) return {};
    // This searches the one row with its count and applies no hidden band.
    return index_.find_in_row(name, row, counts_[static_cast<std::size_t>(row)]);
}

bool VariableTable::save_counts(int level)
{
    if (level < 0 || level >= kMaxSavedLevels) return false;
    // Only rows 1..14 are saved; rows 15 and above are never cut back.
    level_counts_[static_cast<std::size_t>(level)] = scope_counts();
    return true;
}

bool VariableTable::restore_counts(int level)
{
    if (level < 0 || level >= kMaxSavedLevels) return false;
    cut_back(level_counts_[static_cast<std::size_t>(level)]);
    return true;
}

VariableTable::ScopeCounts VariableTable::scope_counts() const
{
    ScopeCounts counts{};
    for (int row = 1; row <= kScopedRows; ++row)
        counts[static_cast<std::size_t>(row)] = counts_[static_cast<std::size_t>(row)];
    return counts;
}

void VariableTable::cut_back(const ScopeCounts& saved)
{
    for (int row = 1; row <= kScopedRows; ++row) {
        const int active = counts_[static_cast<std::size_t>(row)];
        const int kept = saved[static_cast<std::size_t>(row)];
        // A row that holds entries is only lowered. Active 6 with kept 4 sets the count to 4, and
        // active 3 with kept 5 leaves it at 3. set_EntryCount ignores a kept count outside
        // 1..15001.
        if (active < 2 || active - 1 >= kept) set_EntryCount(row, kept);
    }
}

void VariableTable::clear()
{
    // Emptied rows make make_slot start again from the placeholder. next_declared_ keeps rising,
    // since the index is empty anyway.
    for (auto& slots : rows_) slots.clear();
    counts_.fill(1);
    counts_[0] = 0;
    index_.clear();
    function_level_ = 0;
    forget_static_locals();
}

VariableTable::StaticHome VariableTable::static_home(const std::string& key, int row)
{
    if (!holds_entries(row)) return {};
    auto& homes = homes_[static_cast<std::size_t>(row)];
    // The row prefix gives the same function and name separate homes in different rows.
    const std::string full_key = std::to_string(row) + ":" + key;
    if (const auto known = home_keys_.find(full_key); known != home_keys_.end()) return {known->second, false};
    // At 15000 homes the result is the default: home 0, made false.
    if (homes.size() >= static_cast<std::size_t>(kMaxRowEntries)) return {};
    homes.emplace_back();
    // The number of a new home is the size after emplace_back: the first home is 1 and is stored
    // at homes[0].
    const int home = static_cast<int>(homes.size());
    home_keys_.emplace(full_key, home);
    return {home, true};
}

void VariableTable::link_home(int row, int index, int home)
{
    if (!has_slot(row, index) || index >= EntryCount(row) || home < 1 ||
        static_cast<std::size_t>(home) > homes_[static_cast<std::size_t>(row)].size())
        return;
    VariableEntry& slot = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
    slot.home_ = home;
    VariableEntry& target = homes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(home - 1)];
    // Only the name and flags are copied; Value, Float and Text of the home carry over from pass
    // to pass.
    target.name_ = slot.name_;
    target.Flags = slot.Flags;
}

void VariableTable::drop_locals()
{
    for (int row = 1; row <= kScopedRows; ++row) {
        auto& count = counts_[static_cast<std::size_t>(row)];
        const auto& slots = rows_[static_cast<std::size_t>(row)];
        while (count > 1 && (slots[static_cast<std::size_t>(count - 1)].Flags & kFlagLevelMask) != 0) --count;
    }
}

void VariableTable::forget_static_locals()
{
    for (auto& homes : homes_) homes.clear();
    home_keys_.clear();
}

namespace {

std::string row_word(int row)
{
    const std::string_view word = type_word(row);
    // A row without a word is named by its code, for example "type code 20".
    return word.empty() ? "type code " + std::to_string(row) : std::string(word);
}

}  // namespace

int add_entry(Simulator& sim, int row, std::string_view name, std::uint32_t flags)
{
    VariableTable& table = sim.variables;
    const int index = table.add(row, name, flags);
    if (index != 0) return index;
    // add returns 0 both for a missing row and for a full one; a count of 0 tells the two apart.
    if (table.EntryCount(row) == 0)
        report_error(sim, "Sketch Error - no variable row for " + row_word(row) + ", cannot declare " +
                              std::string(name));
    else
        report_error(sim, "Sketch Error - more than " + std::to_string(kMaxRowEntries) + " " + row_word(row) +
                              " variables, cannot declare " + std::string(name));
    return 0;
}

RowHit row_search(const Simulator& sim, std::string_view name)
{
    return sim.variables.search(name);
}

bool rename_entry(Simulator& sim, int row, int index, std::string_view name)
{
    return sim.variables.rename(row, index, name);
}

void save_level_counts(Simulator& sim, int level)
{
    if (!sim.variables.save_counts(level))
        report_error(sim, "Sketch Error - block level " + std::to_string(level) + " outside 0.." +
                              std::to_string(kMaxSavedLevels - 1) + ", local variables cannot be scoped");
}

void restore_level_counts(Simulator& sim, int level)
{
    // A level that could not be saved was reported then; nothing to cut back.
    sim.variables.restore_counts(level);
}

StaticLocal declare_static_local(Simulator& sim, int row, std::string_view name, std::uint32_t flags)
{
    VariableTable& table = sim.variables;
    // The function is told by the line of its body's brace and its tab.
    const int level = table.function_level();
    // A level outside the call table gives header line -1 in the key.
    const int header_line = level >= 0 && level < kLevelCount ? sim.calls.HeaderLine[level] : -1;
    const std::string key =
        std::to_string(sim.lines.CurrentTab) + ":" + std::to_string(header_line) + ":" + std::string(name);
    // The home is taken before the slot is pushed, so a full store of homes is reported before the
    // row grows.
    const VariableTable::StaticHome home = table.static_home(key, row);
    if (home.home == 0) {
        report_error(sim, "Sketch Error - more than " + std::to_string(kMaxRowEntries) + " static " + row_word(row) +
                              " variables, cannot declare " + std::string(name));
        return {};
    }
    const int index = add_entry(sim, row, name, flags);
    if (index == 0) return {};
    // The link is made on every pass; first_pass is true only when the home was just made, which
    // is when the caller initialises it.
    table.link_home(row, index, home.home);
    return {index, home.made};
}

void clear_all_variables(Simulator& sim)
{
    sim.variables.clear();
    // Declared types are cleared along with the variables.
    sim.declarations.clear_types();
}

}  // namespace pinwright
