// The indexed search against a plain ordered scan, over long random sequences
// of declarations, renames, block entries and exits, clears and count changes.

#include "declarations/variable_table.h"
#include "engine/headless_host.h"
#include "engine/simulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace pinwright;

namespace {

// When each slot was last declared: 0 for a global, rising for locals.
using DeclarationOrder = std::map<std::pair<int, int>, std::uint64_t>;

// The search as the table defines it, by a plain scan: in each row the newest
// entry in use, stored names cut at their first colon; of the scoped rows the
// latest declared (the lower row on a tie), else the lowest row.
RowHit reference_search(const VariableTable& table, const DeclarationOrder& order, const std::string& name,
                        int only_row = 0)
{
    RowHit best;
    std::uint64_t best_declared = 0;
    for (int row = 1; row <= 68; ++row) {
        if (only_row != 0 && row != only_row) continue;
        if (row > kScopedRows && best.found()) return best;
        for (int index = table.EntryCount(row) - 1; index >= 1; --index) {
            std::string stored = table.entry(row, index).Name();
            const std::size_t colon = stored.find(':');
            if (colon != std::string::npos) stored.resize(colon);
            if (stored != name) continue;
            if (row > kScopedRows) return {row, index};
            const auto known = order.find({row, index});
            const std::uint64_t declared = known == order.end() ? 0 : known->second;
            if (!best.found() || declared > best_declared) {
                best = {row, index};
                best_declared = declared;
            }
            break;
        }
    }
    return best;
}

const std::vector<std::string> kNames = {
    "x", "y", "i", "a[0]", "a[1]", "s.x", "flags", "flags:3", "flags:4", "x:1", ":x", "", "LED", "#undef LED", "X",
};
const std::vector<std::string> kQueries = {"x", "y", "i", "a[0]", "a[1]", "s.x", "flags", "flags:3",
                                           "LED", "#undef LED", "X", "", "q", ":x"};
const std::vector<int> kRows = {1, 2, 4, 4, 4, 5, 6, 7, 14, 15, 18, 36};

class RandomOps {
public:
    RandomOps(Simulator& sim, unsigned seed) : sim_(sim), random_(seed) {}

    void step()
    {
        VariableTable& table = sim_.variables;
        const int choice = pick(100);
        if (choice < 40) {
            const int row = kRows[pick(kRows.size())];
            // Locals carry their level; level 16 wraps to 0 and counts as global.
            const std::uint32_t level = pick(3) == 0 ? 0 : static_cast<std::uint32_t>(level_) & kFlagLevelMask;
            const std::uint32_t flags = (pick(4) == 0 ? kFlagStatic : 0) | level;
            const int index = add_entry(sim_, row, kNames[pick(kNames.size())], flags);
            if (index != 0) order_[{row, index}] = level != 0 ? ++declared_ : 0;
        } else if (choice < 55) {
            // Rename any slot with storage, in use or stale.
            const int row = kRows[pick(kRows.size())];
            const int index = 1 + pick(40);
            if (table.has_slot(row, index)) {
                EXPECT_TRUE(rename_entry(sim_, row, index, kNames[pick(kNames.size())]));
            }
        } else if (choice < 70) {
            if (level_ < 20) save_level_counts(sim_, ++level_);
        } else if (choice < 85) {
            if (level_ > 0) restore_level_counts(sim_, level_--);
        } else if (choice < 88) {
            restore_level_counts(sim_, pick(25));  // out of turn, also never-saved levels
        } else if (choice < 90) {
            clear_all_variables(sim_);
            order_.clear();
        } else if (choice < 95) {
            const int row = kRows[pick(kRows.size())];
            table.set_EntryCount(row, 1 + pick(table.EntryCount(row) + 3));
        } else {
            const int row = kRows[pick(kRows.size())];
            const int index = 1 + pick(40);
            if (table.has_slot(row, index)) table.entry(row, index).Flags ^= kFlagStatic;
        }
    }

    const DeclarationOrder& order() const { return order_; }

private:
    int pick(std::size_t bound) { return static_cast<int>(random_() % bound); }

    Simulator& sim_;
    std::mt19937 random_;
    int level_ = 0;
    DeclarationOrder order_;
    std::uint64_t declared_ = 0;
};

TEST(VariableIndexRandomTest, IndexedSearchMatchesOrderedScan)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        HeadlessHost host;
        Simulator sim(host);
        RandomOps ops(sim, seed);
        for (int step = 0; step < 1500; ++step) {
            ops.step();
            for (const std::string& query : kQueries) {
                const RowHit expected = reference_search(sim.variables, ops.order(), query);
                ASSERT_EQ(row_search(sim, query), expected)
                    << "seed " << seed << " step " << step << " query '" << query << "'";
            }
            const std::string& query = kQueries[static_cast<std::size_t>(step) % kQueries.size()];
            for (int row : {4, 15, 18})
                ASSERT_EQ(sim.variables.find_in_row(row, query),
                          reference_search(sim.variables, ops.order(), query, row))
                    << "seed " << seed << " step " << step << " row " << row;
        }
        EXPECT_TRUE(host.errors.empty()) << "seed " << seed;
    }
}

}  // namespace
