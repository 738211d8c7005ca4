#pragma once
// Cuts the next statement off the current line (joining statements spread over
// several lines) and hands it to the executor, one statement per step.

#include "evaluation/expression_cache.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pinwright {

class Simulator;

constexpr int kBlockLevels = 1001;  // levels 0..1000

// What a line read whole is, which depends on its text alone: kept per text,
// so that a line met again is not looked over again.
enum class LineKind : std::uint8_t {
    Brace,      // a lone "{" or "}"
    Statement,  // one statement ending in the line's only ";"
    Unended,    // no ";" ends a statement on it ("for (...) {", "} else {"): run whole
    Other,      // anything else: cut into statements the long way
};

struct LineShape {
    LineKind kind = LineKind::Other;
    std::uint32_t code_at = 0;      // the line's code, trimmed, as an offset and length
    std::uint32_t code_length = 0;
};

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
    TextMemo<LineShape> line_shapes;  // by the line's text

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
