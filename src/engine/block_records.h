#pragma once
// Block nesting of the running sketch: one small record per level of what kind
// of block is open there and where it began, so that closing braces can loop
// back, return to a caller or move on.

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <string>

namespace pinwright {

constexpr int kLevelCount = 1001;     // levels 0..1000
constexpr int kMaxBlockLevel = 1000;  // a block is never entered above this
constexpr int kWhileLevels = 204;     // WhileResult covers levels 0..203
constexpr int kScopeRows = 14;        // variable rows cut back when a scope ends

// BlockKind codes.
constexpr int kPlainBlock = 0;  // zero: a new record's levels are plain blocks
constexpr int kIfElse = 1;
constexpr int kFunctionBody = 2;  // held at the caller's level while a call is active
constexpr int kWhileLoop = 3;
constexpr int kForLoop = 4;
constexpr int kDoLoop = 5;
constexpr int kSwitchBlock = 6;

// Entry counts of the scoped variable rows, taken before a for loop's
// initialisation so that its loop variable is dropped when the loop ends.
struct ForScopeMark {
    std::array<int, kScopeRows + 1> counts{};  // index 0 unused
    bool taken = false;
    bool operator==(const ForScopeMark&) const = default;
};

// A while loop with an empty body, "while (c);" or "while (c) {}", whose
// condition held: the following steps test only the condition, on its line,
// until it fails; then the statements that followed it run.
struct WaitRecord {
    bool active = false;
    bool begun_now = false;  // begun by the statement running: the rest of its text is kept
    int line = -1;
    int tab = 1;
    int level = 0;
    std::string condition;
    std::string rest;  // what followed the loop in the text that held it
    bool operator==(const WaitRecord&) const = default;
};

// Statements of a body written on one line that could not all run in the
// step: the one in progress (waiting for a call's value, or a loop that runs
// again) and those after it. They run when execution is back at this level
// on this line, before anything else of the line.
struct DeferredStatements {
    bool active = false;
    int line = -1;
    int tab = 1;
    std::string current;
    std::string rest;
    bool waits_for_call = false;  // current called a sketch function from this level
    bool operator==(const DeferredStatements&) const = default;
};

// A range-based for loop, "for (int v : values)": the array walked, the loop
// variable's declaration and the hidden index, kept here so that the index
// is no sketch variable.
struct RangeLoop {
    bool active = false;
    bool write_back = false;  // "int &v": v goes back into its element when a pass ends
    bool pass_open = false;   // v holds element `index`
    long long index = 0;
    long long count = 0;
    std::string array;
    std::string declaration;  // "const int v"
    std::string name;
    bool operator==(const RangeLoop&) const = default;
};

// Per-level records that hold texts, made when a level is first written to:
// most runs stay a few levels deep, and a thousand such records cost more to
// make and to clear than all the rest of a simulator. A level never written
// to reads as a new record. A deque keeps references to the records made
// so far while later levels are added.
template <typename Record>
class LevelRecords {
public:
    Record& operator[](std::size_t level)
    {
        while (records_.size() <= level) records_.emplace_back();
        return records_[level];
    }
    const Record& operator[](std::size_t level) const
    {
        static const Record fresh{};
        return level < records_.size() ? records_[level] : fresh;
    }
    void clear() { records_.clear(); }
    bool operator==(const LevelRecords& other) const
    {
        const std::size_t made = std::max(records_.size(), other.records_.size());
        for (std::size_t level = 0; level < made; ++level)
            if (!((*this)[level] == other[level])) return false;
        return true;
    }

private:
    std::deque<Record> records_;
};

struct BlockRecords {
    // Every member starts as clear() leaves it but these two: filling all
    // levels again costs more than a simulator's whole construction.
    BlockRecords()
    {
        BlockTab.fill(1);
        IfResult.fill(-1);
    }

    int BlockLevel = 0;
    bool PositionSet = false;  // the statement moved the position itself

    std::array<int, kLevelCount> BlockKind{};
    std::array<int, kLevelCount> BlockStartLine{};  // where the closing brace returns to
    std::array<int, kLevelCount> BlockTab{};        // tab of the loop or call entered there
    std::array<int, kLevelCount> BodyBudget{};      // statements left in an unbraced loop body
    std::array<long long, kLevelCount> IfResult{};  // last if condition; -1 when none
    std::array<bool, kWhileLevels> WhileResult{};

    std::array<bool, kLevelCount> ForActive{};  // the for loop there is re-entered at its header
    std::array<bool, kLevelCount> ForTestPending{};  // its condition called a sketch function: only the test runs again
    std::array<bool, kLevelCount> ForStepPending{};  // its increment called a sketch function: the increment runs again, then the test
    LevelRecords<std::string> ForCondition;
    LevelRecords<std::string> ForIncrement;
    std::array<ForScopeMark, kLevelCount> ForScope;
    LevelRecords<RangeLoop> Range;
    // The header line of the while whose unbraced body is the for loop at
    // that level (the for takes the while's level); 0 when none.
    std::array<int, kLevelCount> BodyOfWhile{};
    std::string PendingForText;

    int ConditionLine = -1;     // line on which the last condition was evaluated
    std::string ConditionText;
    std::string ConditionRest;  // what followed the condition on its line

    bool LoopEntered = false;  // setup() has ended; the end of loop() restarts it
    WaitRecord Wait;
    LevelRecords<DeferredStatements> Deferred;

    // As after a reset: every level cleared, tabs 1, no if results.
    void clear();
    bool operator==(const BlockRecords&) const = default;
};

inline void BlockRecords::clear()
{
    BlockLevel = 0;
    PositionSet = false;
    BlockKind.fill(kPlainBlock);
    BlockStartLine.fill(0);
    BlockTab.fill(1);
    BodyBudget.fill(0);
    IfResult.fill(-1);
    WhileResult.fill(false);
    ForActive.fill(false);
    ForTestPending.fill(false);
    ForStepPending.fill(false);
    ForCondition.clear();
    ForIncrement.clear();
    ForScope.fill(ForScopeMark{});
    Range.clear();
    BodyOfWhile.fill(0);
    PendingForText.clear();
    ConditionLine = -1;
    ConditionText.clear();
    ConditionRest.clear();
    LoopEntered = false;
    Wait = WaitRecord{};
    Deferred.clear();
}

}  // namespace pinwright
