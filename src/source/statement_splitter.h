#pragma once
// Cuts the next statement off the current line (joining statements spread over
// several lines) and hands it to the executor, one statement per step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

constexpr int kBlockLevels = 1001;  // levels 0..1000

struct SplitterState {
    SplitterState();
    std::string PendingText;
    std::array<std::string, kBlockLevels> SavedPending;
    std::array<int, kBlockLevels> StatementColumn{};  // 1-based start of the next statement, 0 = none
    std::array<int, kBlockLevels> StatementEnd{};
    std::array<int, kBlockLevels> DoWhileLine{};      // -1 when unset
    bool SkipRest = false;
    // A brace handler placed the next statement's column itself (the text
    // after the "{" of loop()'s header): the statement's end leaves it.
    bool ColumnPlaced = false;

    void clear();  // as at a reset
};

// Executes the next statement of the raw line; the current line afterwards, or
// -1 when the text was only carried over.
std::int64_t execute_line(Simulator& sim, std::string_view raw_line);

}  // namespace pinwright

// The line-length capacity: a longer line is reported, never taken apart.
namespace pinwright {

class Simulator;

constexpr std::size_t kMaxLineLength = 131072;
// What an error shows of a line longer than the capacity: its start.
constexpr std::size_t kShownLineLength = 80;

// Reports a line longer than kMaxLineLength; true when it is that long.
bool line_too_long(Simulator& sim, std::string_view line);

}  // namespace pinwright
