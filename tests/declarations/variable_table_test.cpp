/*
 * Exercises the variable table through add_entry, row_search, find_in_row, rename_entry,
 * save_level_counts and restore_level_counts, declare_static_local and clear_all_variables, and
 * also checks the type keyword lookups. Each row is numbered from 1 and starts with a count of 1,
 * so the first entry lands at index 1. add_entry returns the new index, or 0 after reporting an
 * error to the host. row_search cuts stored names at their first colon and takes the newest
 * matching entry in a row. Among the scoped rows the most recently declared local wins over the
 * row order. Saving counts at a level and restoring that level later drops every entry added in
 * between.
 */
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace pinwright;

namespace {

struct Added {
    int row;
    const char* name;
};

// A default-constructed expected RowHit means the query must not be found.
struct SearchCase {
    const char* what;
    std::vector<Added> entries;  // added in this order
    const char* query;
    RowHit expected;
};

class VariableTableTest : public ::testing::Test {
protected:
    HeadlessHost host;
    Simulator sim{host};
    // A reference into the simulator's own table, so the free functions and direct table calls act
    // on the same data.
    VariableTable& table = sim.variables;
};

TEST_F(VariableTableTest, SearchOrderIsAscendingRowThenNewestEntry)
{
    // All entries here are added with flags 0, so they are globals and row order decides. Indices
    // start at 1: the third entry in row 4 is {4, 3}.
    const SearchCase cases[] = {
        {"newest in a row wins", {{4, "x"}, {4, "y"}, {4, "x"}}, "x", {4, 3}},
        {"lower row wins over newer higher row", {{4, "x"}, {1, "x"}}, "x", {1, 1}},
        {"lower row wins even when added last", {{18, "x"}, {6, "x"}}, "x", {6, 1}},
        {"stored name cut at first colon", {{4, "flags:3"}}, "flags", {4, 1}},
        {"cut at the first of two colons", {{4, "a:b:c"}}, "a", {4, 1}},
        {"a query with a colon never matches", {{4, "flags:3"}}, "flags:3", {}},
        {"case-sensitive", {{4, "Led"}}, "led", {}},
        {"element names are whole names", {{4, "a[3]"}, {4, "a[30]"}}, "a[3]", {4, 1}},
        {"no entry for the array as a whole", {{4, "a[0]"}}, "a", {}},
        {"prefix does not match", {{5, "count"}}, "coun", {}},
        {"define row found after variable rows", {{18, "LED"}, {4, "LED"}}, "LED", {4, 1}},
        {"defines alone", {{18, "LED"}, {18, "PIN"}}, "PIN", {18, 2}},
        {"member and class names", {{6, "s.x"}, {4, "Class.member"}}, "Class.member", {4, 1}},
        {"empty name matches empty query only", {{4, "x"}, {4, ""}}, "", {4, 2}},
        {"leading colon cuts to empty", {{7, ":x"}}, "", {7, 1}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty rows so entries from earlier cases cannot match.
        clear_all_variables(sim);
        // add_entry returns 0 on failure, and a case with a missing entry would test nothing.
        for (const Added& a : c.entries) ASSERT_NE(add_entry(sim, a.row, a.name, 0), 0);
        EXPECT_EQ(row_search(sim, c.query), c.expected);
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(VariableTableTest, RowsStartEmptyAndAddReturnsSuccessiveIndices)
{
    // Rows outside 1..kVariableRows report a count of 0, and every row inside starts at 1.
    for (int row = 1; row <= kVariableRows; ++row) EXPECT_EQ(table.EntryCount(row), 1) << row;
    EXPECT_EQ(table.EntryCount(0), 0);
    EXPECT_EQ(table.EntryCount(37), 0);
    EXPECT_EQ(add_entry(sim, kDefineRow, "LED", 0), 1);
    EXPECT_EQ(add_entry(sim, kDefineRow, "PIN", 0), 2);
    EXPECT_EQ(table.EntryCount(kDefineRow), 3);
    // The flag bits and a level of 2 in the low bits are stored exactly as passed.
    const int i = add_entry(sim, kIntRow, "u", kFlagUnsigned | kFlagConst | 2);
    EXPECT_EQ(table.entry(kIntRow, i).Name(), "u");
    EXPECT_EQ(table.entry(kIntRow, i).Flags, kFlagUnsigned | kFlagConst | 2);
}

TEST_F(VariableTableTest, LocalHidesGlobalUntilBlockIsLeft)
{
    const int global = add_entry(sim, kIntRow, "x", 0);
    table.entry(kIntRow, global).Value = 1;

    // Saves the row counts for level 1 (int row at 2). The local then takes index 2, and restoring
    // cuts the row back to 2 entries, slot 0 plus the global.
    save_level_counts(sim, 1);
    const int local = add_entry(sim, kIntRow, "x", 1);
    table.entry(kIntRow, local).Value = 2;
    RowHit hit = row_search(sim, "x");
    EXPECT_EQ(table.entry(hit.row, hit.index).Value, 2);

    restore_level_counts(sim, 1);
    hit = row_search(sim, "x");
    EXPECT_EQ(hit, (RowHit{kIntRow, global}));
    EXPECT_EQ(table.entry(hit.row, hit.index).Value, 1);
    EXPECT_EQ(table.EntryCount(kIntRow), 2);
}

TEST_F(VariableTableTest, InnermostDeclarationWinsWhateverItsType)
{
    // A local int hides a global boolean, an inner block's float the int,
    // each until its block ends.
    add_entry(sim, kBooleanRow, "x", 0);
    // The int row is searched before the float row only for globals. Here the newest local (level
    // 2, float) wins, and each restore uncovers the one declared before it.
    save_level_counts(sim, 1);
    add_entry(sim, kIntRow, "x", 1);
    EXPECT_EQ(row_search(sim, "x"), (RowHit{kIntRow, 1}));
    save_level_counts(sim, 2);
    add_entry(sim, kFloatRow, "x", 2);
    EXPECT_EQ(row_search(sim, "x"), (RowHit{kFloatRow, 1}));
    restore_level_counts(sim, 2);
    EXPECT_EQ(row_search(sim, "x"), (RowHit{kIntRow, 1}));
    restore_level_counts(sim, 1);
    EXPECT_EQ(row_search(sim, "x"), (RowHit{kBooleanRow, 1}));
}

TEST_F(VariableTableTest, StructTypesAndDefinesNeverHideAVariable)
{
    // Above the scoped rows the row order decides, whenever they were declared.
    add_entry(sim, kIntRow, "g", 0);
    // Struct and define entries sit above the scoped rows, so a local long g still wins. A struct
    // t beats a later-declared define t because only row order applies there.
    save_level_counts(sim, 1);
    add_entry(sim, kLongRow, "g", 1);
    add_entry(sim, kStructRow, "g", 1);
    add_entry(sim, kDefineRow, "g", 1);
    EXPECT_EQ(row_search(sim, "g"), (RowHit{kLongRow, 1}));
    add_entry(sim, kStructRow, "t", 0);
    add_entry(sim, kDefineRow, "t", 1);
    EXPECT_EQ(row_search(sim, "t").row, kStructRow);
}

TEST_F(VariableTableTest, LocalsDeclaredWhileAFunctionRunsHideGlobals)
{
    // A local at level 16 has 0 in its flags' level bits: that a sketch
    // function runs still makes it a local.
    add_entry(sim, kIntRow, "n", 0);
    // The new entry has flags 0, yet the float n is expected to hide the global int n once a
    // function level is set.
    table.set_function_level(1);
    add_entry(sim, kFloatRow, "n", 0);
    EXPECT_EQ(row_search(sim, "n").row, kFloatRow);
}

TEST_F(VariableTableTest, NestedLevelsRestoreInTurn)
{
    add_entry(sim, kLongRow, "n", 0);
    // Indices 1, 2, 3 for n at levels 0, 1, 2. Restoring level 2 drops n at 3 and m, and restoring
    // level 1 drops n at 2.
    save_level_counts(sim, 1);
    add_entry(sim, kLongRow, "n", 1);
    save_level_counts(sim, 2);
    add_entry(sim, kLongRow, "n", 2);
    add_entry(sim, kLongRow, "m", 2);
    EXPECT_EQ(row_search(sim, "n"), (RowHit{kLongRow, 3}));
    restore_level_counts(sim, 2);
    EXPECT_EQ(row_search(sim, "n"), (RowHit{kLongRow, 2}));
    EXPECT_FALSE(row_search(sim, "m").found());
    restore_level_counts(sim, 1);
    EXPECT_EQ(row_search(sim, "n"), (RowHit{kLongRow, 1}));
}

TEST_F(VariableTableTest, StaticHomeOutlivesTheSlotThatStoodForIt)
{
    add_entry(sim, kIntRow, "g", 0);
    save_level_counts(sim, 1);
    // The first declaration reports first_pass and is found like a local. After the restore the
    // row count is back to 2 (slot 0 plus g), and n is no longer visible.
    const StaticLocal first = declare_static_local(sim, kIntRow, "n", kFlagStatic | 1);
    EXPECT_TRUE(first.first_pass);
    EXPECT_EQ(row_search(sim, "n"), (RowHit{kIntRow, first.index}));
    table.entry(kIntRow, first.index).Value = 5;
    add_entry(sim, kIntRow, "t", 1);
    restore_level_counts(sim, 1);
    EXPECT_EQ(table.EntryCount(kIntRow), 2);
    EXPECT_FALSE(row_search(sim, "n").found());

    // The freed slot is reused by a plain local; writing it leaves the home alone.
    save_level_counts(sim, 1);
    // The plain local gets the same index the static stood in and starts at 0. The second static
    // declaration returns an index still holding 5, so the static value lives in a different slot
    // from the reused one.
    const int reused = add_entry(sim, kIntRow, "u", 1);
    EXPECT_EQ(reused, first.index);
    EXPECT_EQ(table.entry(kIntRow, reused).Value, 0) << "a new slot";
    table.entry(kIntRow, reused).Value = 99;
    const StaticLocal again = declare_static_local(sim, kIntRow, "n", kFlagStatic | 1);
    EXPECT_FALSE(again.first_pass);
    EXPECT_EQ(table.entry(kIntRow, again.index).Value, 5);
    EXPECT_EQ(table.entry(kIntRow, reused).Value, 99);
    restore_level_counts(sim, 1);

    // Clearing removes the static's stored value too, so the next declaration is a first pass
    // again.
    clear_all_variables(sim);
    EXPECT_TRUE(declare_static_local(sim, kIntRow, "n", kFlagStatic | 1).first_pass);
}

TEST_F(VariableTableTest, RowsFromFifteenUpAreNeverCutBack)
{
    save_level_counts(sim, 1);
    // Only the enum entry, added at level 1, is cut back by the restore. The struct, define and
    // row-36 entries survive it.
    add_entry(sim, kEnumRow, "e", 1);
    add_entry(sim, kStructRow, "Point", 0);
    add_entry(sim, kDefineRow, "LED", 0);
    add_entry(sim, 36, "z", 0);
    restore_level_counts(sim, 1);
    EXPECT_EQ(table.EntryCount(kEnumRow), 1);
    EXPECT_EQ(row_search(sim, "Point").row, kStructRow);
    EXPECT_EQ(row_search(sim, "LED").row, kDefineRow);
    EXPECT_EQ(row_search(sim, "z").row, 36);
}

TEST_F(VariableTableTest, RestoringAnUnsavedLevelLeavesRowsValid)
{
    add_entry(sim, kIntRow, "x", 0);
    // A level never saved restores a count of 1, so the next add still gets index 1, not 0.
    restore_level_counts(sim, 7);  // never saved: rows go back to empty, never to index 0
    EXPECT_EQ(table.EntryCount(kIntRow), 1);
    EXPECT_EQ(add_entry(sim, kIntRow, "y", 0), 1);
}

TEST_F(VariableTableTest, ClearAllVariablesEmptiesEveryRow)
{
    for (int row = 1; row <= kVariableRows; ++row) add_entry(sim, row, "v" + std::to_string(row), 0);
    add_entry(sim, kIntRow, "flags:3", 0);
    clear_all_variables(sim);
    for (int row = 1; row <= kVariableRows; ++row) {
        EXPECT_EQ(table.EntryCount(row), 1) << row;
        EXPECT_FALSE(row_search(sim, "v" + std::to_string(row)).found()) << row;
    }
    EXPECT_FALSE(row_search(sim, "flags").found());
    // Clearing empties the name index as well as the rows. A new entry starts with Value 0, not
    // with the old row-1 contents.
    EXPECT_EQ(table.indexed_key_count(), 0u);
    EXPECT_EQ(add_entry(sim, kIntRow, "x", 0), 1);
    EXPECT_EQ(table.entry(kIntRow, 1).Value, 0);
}

TEST_F(VariableTableTest, RestoreAfterClearRevealsOnlyBlankEntries)
{
    add_entry(sim, kIntRow, "a", 0);
    add_entry(sim, kIntRow, "b", 0);
    save_level_counts(sim, 1);
    clear_all_variables(sim);
    // The saved count of 3 comes back over an emptied row. Slots 1 and 2 hold no names, and the
    // next add lands at 3.
    restore_level_counts(sim, 1);  // an empty row takes the saved count
    EXPECT_EQ(table.EntryCount(kIntRow), 3);
    EXPECT_FALSE(row_search(sim, "a").found());
    EXPECT_FALSE(row_search(sim, "b").found());
    EXPECT_EQ(add_entry(sim, kIntRow, "c", 0), 3);
}

TEST_F(VariableTableTest, RenameKeepsLookupsRight)
{
    add_entry(sim, kDefineRow, "LED", 0);
    const int newer = add_entry(sim, kDefineRow, "LED", 0);
    // Renaming the newer LED makes the older one at index 1 visible again. Once both are renamed,
    // LED is gone.
    ASSERT_TRUE(rename_entry(sim, kDefineRow, newer, "#undef LED"));
    EXPECT_EQ(row_search(sim, "LED"), (RowHit{kDefineRow, 1}));
    EXPECT_EQ(row_search(sim, "#undef LED"), (RowHit{kDefineRow, newer}));
    ASSERT_TRUE(rename_entry(sim, kDefineRow, 1, "#undef LED"));
    EXPECT_FALSE(row_search(sim, "LED").found());

    // Renames across the colon rule: the key follows the part before the colon.
    const int bits = add_entry(sim, kIntRow, "flags", 0);
    // "flags:4" still indexes under "flags". Renaming to "mode:4" moves the entry to "mode".
    rename_entry(sim, kIntRow, bits, "flags:4");
    EXPECT_EQ(row_search(sim, "flags"), (RowHit{kIntRow, bits}));
    rename_entry(sim, kIntRow, bits, "mode:4");
    EXPECT_FALSE(row_search(sim, "flags").found());
    EXPECT_EQ(row_search(sim, "mode"), (RowHit{kIntRow, bits}));
    // Renaming an entry to its own name changes nothing.
    rename_entry(sim, kIntRow, bits, table.entry(kIntRow, bits).Name());
    EXPECT_EQ(table.entry(kIntRow, bits).Name(), "mode:4");
    EXPECT_EQ(row_search(sim, "mode"), (RowHit{kIntRow, bits}));
}

TEST_F(VariableTableTest, FindInRowIgnoresOtherRows)
{
    add_entry(sim, kIntRow, "LED", 0);
    add_entry(sim, kDefineRow, "LED", 0);
    add_entry(sim, kDefineRow, "X", 0);
    // find_in_row searches only the given row. An out-of-range row number returns not found
    // instead of failing.
    EXPECT_EQ(table.find_in_row(kDefineRow, "LED"), (RowHit{kDefineRow, 1}));
    EXPECT_FALSE(table.find_in_row(kByteRow, "LED").found());
    EXPECT_FALSE(table.find_in_row(0, "LED").found());
    EXPECT_FALSE(table.find_in_row(99, "LED").found());
}

TEST_F(VariableTableTest, FullRowReportsAndWritesNothing)
{
    // Fills indices 1 through kMaxRowEntries, so the count ends one past that. The message check
    // below and the b[15000] lookup show kMaxRowEntries is 15000.
    for (int i = 1; i <= kMaxRowEntries; ++i) ASSERT_EQ(add_entry(sim, kByteRow, "b[" + std::to_string(i) + "]", 0), i);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(table.EntryCount(kByteRow), kMaxRowEntries + 1);

    // The add that overflows returns 0 and reports one error naming the limit, the type word and
    // the variable. The count, the index and the last slot stay unchanged.
    EXPECT_EQ(add_entry(sim, kByteRow, "extra", 0), 0);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].message.find("15000"), std::string::npos) << host.errors[0].message;
    EXPECT_NE(host.errors[0].message.find("byte"), std::string::npos) << host.errors[0].message;
    EXPECT_NE(host.errors[0].message.find("extra"), std::string::npos) << host.errors[0].message;
    EXPECT_EQ(table.EntryCount(kByteRow), kMaxRowEntries + 1);
    EXPECT_FALSE(row_search(sim, "extra").found());
    EXPECT_FALSE(table.has_slot(kByteRow, kMaxRowEntries + 1));
    EXPECT_EQ(row_search(sim, "b[15000]"), (RowHit{kByteRow, kMaxRowEntries}));
    // Other rows are unaffected.
    EXPECT_EQ(add_entry(sim, kIntRow, "extra", 0), 1);
}

TEST_F(VariableTableTest, BadArgumentsNeitherCrashNorWrite)
{
    // Each bad row number is rejected with its own error, three in all.
    EXPECT_EQ(add_entry(sim, 0, "v", 0), 0);
    EXPECT_EQ(add_entry(sim, 37, "v", 0), 0);
    EXPECT_EQ(add_entry(sim, -5, "v", 0), 0);
    EXPECT_EQ(host.errors.size(), 3u);
    EXPECT_FALSE(row_search(sim, "v").found());

    // rename_entry needs a slot that already has storage. set_EntryCount accepts only
    // 1..kMaxRowEntries+1, and make_slot returns null past the last index.
    EXPECT_FALSE(rename_entry(sim, kIntRow, 1, "w"));  // no slot yet
    EXPECT_FALSE(rename_entry(sim, kIntRow, 0, "w"));
    EXPECT_FALSE(rename_entry(sim, 40, 1, "w"));
    EXPECT_FALSE(table.set_EntryCount(kIntRow, 0));
    EXPECT_FALSE(table.set_EntryCount(kIntRow, kMaxRowEntries + 2));
    EXPECT_FALSE(table.set_EntryCount(0, 2));
    EXPECT_EQ(table.make_slot(kIntRow, kMaxRowEntries + 1), nullptr);

    // An out-of-range index still yields a writable entry. The 42 written here does not show up in
    // another out-of-range read, which gives Value 0.
    VariableEntry& outside = table.entry(kIntRow, 99999);
    outside.Value = 42;
    EXPECT_EQ(table.entry(-1, 3).Value, 0);
    EXPECT_EQ(static_cast<const VariableTable&>(table).entry(50, 1).Name(), "");

    const std::size_t before = host.errors.size();
    // Level kMaxSavedLevels and level -1 are each reported once when saved. Reading LevelCounts
    // there, or at a level never saved, gives 0.
    save_level_counts(sim, kMaxSavedLevels);
    save_level_counts(sim, -1);
    EXPECT_EQ(host.errors.size(), before + 2);
    restore_level_counts(sim, kMaxSavedLevels);
    restore_level_counts(sim, -1);
    EXPECT_EQ(table.LevelCounts(kMaxSavedLevels, 1), 0);
    EXPECT_EQ(table.LevelCounts(5, 15), 0);
}

TEST_F(VariableTableTest, SetEntryCountExposesStaleOrBlankSlots)
{
    add_entry(sim, kCharRow, "c", 0);
    add_entry(sim, kCharRow, "d", 0);
    // Lowering the count to 2 hides d at index 2. Raising it to 3 exposes d again, because the
    // slot keeps its old contents.
    ASSERT_TRUE(table.set_EntryCount(kCharRow, 2));
    EXPECT_FALSE(row_search(sim, "d").found());
    ASSERT_TRUE(table.set_EntryCount(kCharRow, 3));
    EXPECT_EQ(row_search(sim, "d"), (RowHit{kCharRow, 2}));
    // Slots 3 to 9 get storage with empty names, so an empty query finds the newest of them, index
    // 9.
    ASSERT_TRUE(table.set_EntryCount(kCharRow, 10));  // blank slots get storage
    EXPECT_TRUE(table.has_slot(kCharRow, 9));
    EXPECT_EQ(row_search(sim, ""), (RowHit{kCharRow, 9}));
}

TEST_F(VariableTableTest, ManyLookupsAmongFullRowsStayFast)
{
    // 15000 entries in each of three rows; a scan per lookup would compare
    // tens of thousands of names each time and take far longer than allowed here.
    for (int row : {kIntRow, kLongRow, kDefineRow})
        for (int i = 0; i < kMaxRowEntries; ++i) add_entry(sim, row, "v" + std::to_string(i), 0);
    const auto start = std::chrono::steady_clock::now();
    long found = 0;
    // 20 rounds of 15000 names with two lookups each makes 600000 searches. Only the v names hit,
    // and they should resolve to the int row before the long and define rows, giving 20 * 15000
    // hits.
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < kMaxRowEntries; ++i) {
            found += row_search(sim, "v" + std::to_string(i)).row == kIntRow;
            found += row_search(sim, "missing" + std::to_string(i)).found();
        }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(found, 20L * kMaxRowEntries);
    EXPECT_LT(elapsed, std::chrono::seconds(20));
}

TEST(TypeKeywordsTest, CodesAndWords)
{
    struct Known {
        int code;
        const char* word;
    };
    // type_word and type_code are expected to be inverses for every code from 0 to
    // kTypeKeywordCount-1. A code outside that range gives an empty word, and an unknown word
    // gives -1.
    const Known known[] = {
        {0, "void"}, {1, "boolean"}, {7, "String"}, {12, "bool"}, {15, "struct"}, {18, "const"},
        {19, "local"}, {31, "word"}, {34, "public:"}, {36, "protected:"}, {37, "};x"},
        {44, "HardwareSerial*"}, {50, "union"}, {56, "GPRS"}, {65, "dir_t"}, {66, "template<class"},
        {68, "FORCE_INLINE"}, {69, "include"}, {73, "if"}, {79, "undef"},
    };
    for (const Known& k : known) {
        EXPECT_EQ(type_word(k.code), k.word) << k.code;
        EXPECT_EQ(type_code(k.word), k.code) << k.word;
    }
    // Every word is distinct, so a word names exactly one code.
    for (int code = 0; code < kTypeKeywordCount; ++code) EXPECT_EQ(type_code(type_word(code)), code);
    EXPECT_EQ(type_word(-1), "");
    EXPECT_EQ(type_word(kTypeKeywordCount), "");
    EXPECT_EQ(type_code("integer"), -1);
}

}  // namespace
