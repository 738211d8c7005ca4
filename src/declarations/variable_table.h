#pragma once
// The table of every variable, array element, member and define, by type row.
// Each row is a stack: declarations push, leaving a block cuts back. A name
// finds the innermost visible declaration, whatever its type; between
// globals, and in the rows above the scoped ones, the lower row wins. Lookups
// go through a name index, so they do not grow with the table.
// A static local lives in a home of its row that no cut back touches; each
// pass of its declaration pushes a slot linked to that home, so it is found
// and scoped like any local while its value stays.

#include "declarations/variable_index.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kVariableRows = 36;         // rows 1..36; code 0 has no row
constexpr int kMaxRowEntries = 15000;     // indices 1..15000
constexpr int kMaxSavedLevels = 1001;     // block levels 0..1000
constexpr int kScopedRows = 14;           // rows 1..14 are cut back when a block ends

// Rows named by the other parts.
constexpr int kBooleanRow = 1;
constexpr int kByteRow = 2;
constexpr int kCharRow = 3;
constexpr int kIntRow = 4;
constexpr int kLongRow = 5;
constexpr int kFloatRow = 6;
constexpr int kStringRow = 7;
constexpr int kEnumRow = 14;
constexpr int kStructRow = 15;
constexpr int kDefineRow = 18;            // the DefineTable

// Flag bits of an entry.
constexpr std::uint32_t kFlagLevelMask = 15;  // block level of the declaration, modulo 16
constexpr std::uint32_t kFlagConst = 16;
constexpr std::uint32_t kFlagUnsigned = 32;
constexpr std::uint32_t kFlagStatic = 64;
constexpr std::uint32_t kFlagVolatile = 128;
constexpr std::uint32_t kFlagPointer = 256;   // pointer or reference
constexpr std::uint32_t kFlagUnion = 512;

class VariableEntry {
public:
    // Read-only here: a name change must go through rename_entry so the index follows.
    const std::string& Name() const { return name_; }

    std::int64_t Value = 0;    // the integer view for floats and Strings
    std::uint32_t Flags = 0;
    double Float = 0.0;        // float row
    std::string Text;          // String row
    std::string Replacement;   // define row

private:
    friend class VariableTable;
    std::string name_;
    int home_ = 0;  // a linked slot: its static home, from 1; 0 for an entry of its own
};

class VariableTable {
public:
    // Entry counts of the scoped rows 1..14 where a block starts; index 0 unused.
    using ScopeCounts = std::array<int, kScopedRows + 1>;

    VariableTable();

    // Next free index of a row: 1 when empty. 0 for a code that has no row.
    int EntryCount(int row) const;
    // Sets a row's count directly (1..15001); false, and nothing changes, outside that.
    bool set_EntryCount(int row, int count);
    // The count saved for a level and a row 1..14; 0 outside those bounds.
    int LevelCounts(int level, int row) const;

    // Whether slot (row, index) has storage. Slots at and above EntryCount may
    // hold stale entries from cut-back blocks.
    bool has_slot(int row, int index) const;
    // The entry at (row, index); for a slot in use that is linked to a static
    // home, the home. Outside the stored slots the reference is to a blank
    // scratch entry, so a bad index reads nothing and writes nowhere.
    const VariableEntry& entry(int row, int index) const;
    VariableEntry& entry(int row, int index);
    // Storage for slot (row, index), creating blank slots up to it; nullptr
    // for a code without a row or an index outside 1..15000.
    VariableEntry* make_slot(int row, int index);

    // The steps below do not report; the procedures further down do.
    // Stores name and flags at EntryCount and advances it; the index, or 0 when
    // the row does not exist or is full. Value and the columns keep what the slot held.
    int add(int row, std::string_view name, std::uint32_t flags);
    bool rename(int row, int index, std::string_view name);
    RowHit search(std::string_view name) const;
    RowHit find_in_row(int row, std::string_view name) const;
    bool save_counts(int level);
    bool restore_counts(int level);
    ScopeCounts scope_counts() const;
    // Drops what the scoped rows gained since `saved`.
    void cut_back(const ScopeCounts& saved);
    void clear();

    // The home of a static local, by its function and name: made blank in
    // `row` the first time (`made`), the same one on every later pass. 0 when
    // the row has no room for another home.
    struct StaticHome {
        int home = 0;
        bool made = false;
    };
    StaticHome static_home(const std::string& key, int row);
    // Makes the slot in use at (row, index) stand for the home; the home takes its flags.
    void link_home(int row, int index, int home);
    // Every static local starts afresh, as after a reset of the board.
    void forget_static_locals();
    // Drops the locals still in use at the top of the scoped rows (a reset
    // in the middle of a function leaves them there); the globals stay.
    void drop_locals();

    // The level of the sketch function now running (1 for setup() and
    // loop()). The locals its callers declared above level 1 are hidden from
    // search(); globals and statics stay visible.
    int function_level() const { return function_level_; }
    void set_function_level(int level) { function_level_ = level; }
    // While true, search() sees the callers' locals too (targets named by pointers).
    bool see_all_scopes = false;

    std::size_t indexed_key_count() const { return index_.key_count(); }

private:
    static bool holds_entries(int row) { return row >= 1 && row <= kVariableRows; }
    // The entry (row, index) stands for, or nullptr without storage.
    const VariableEntry* stored_entry(int row, int index) const;

    std::array<std::deque<VariableEntry>, kVariableRows + 1> rows_;  // slot 0 unused
    std::array<int, kVariableRows + 1> counts_{};
    std::vector<ScopeCounts> level_counts_;
    VariableNameIndex index_;
    std::uint64_t next_declared_ = 1;  // order of local declarations
    std::array<std::deque<VariableEntry>, kVariableRows + 1> homes_;  // static locals; home k at k - 1
    std::unordered_map<std::string, int> home_keys_;  // home by row, function and name
    VariableEntry scratch_;
    int function_level_ = 0;
};

// Lets search() see the callers' locals for the guard's lifetime.
class AllScopesVisible {
public:
    explicit AllScopesVisible(VariableTable& table) : table_(table), was_(table.see_all_scopes)
    {
        table.see_all_scopes = true;
    }
    ~AllScopesVisible() { table_.see_all_scopes = was_; }
    AllScopesVisible(const AllScopesVisible&) = delete;
    AllScopesVisible& operator=(const AllScopesVisible&) = delete;

private:
    VariableTable& table_;
    bool was_;
};

// Procedures of the interpreter; these report a full row or too deep a level.
int add_entry(Simulator& sim, int row, std::string_view name, std::uint32_t flags);
RowHit row_search(const Simulator& sim, std::string_view name);
bool rename_entry(Simulator& sim, int row, int index, std::string_view name);
void save_level_counts(Simulator& sim, int level);
void restore_level_counts(Simulator& sim, int level);
void clear_all_variables(Simulator& sim);
// Declares a static local of the running function: a slot linked to its
// home, which is new (and to be initialised) only on the first pass. The
// slot's index, 0 when the row is full (reported).
struct StaticLocal {
    int index = 0;
    bool first_pass = false;
};
StaticLocal declare_static_local(Simulator& sim, int row, std::string_view name, std::uint32_t flags);

}  // namespace pinwright
