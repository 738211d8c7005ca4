#pragma once
// Facts that depend on an expression text alone, kept per text so that a
// statement met again is not scanned again: which operator patterns occur in
// it, where an operator splits it, where its first statement ends, what a
// numeric literal stands for and what name a call gives. No value of a name is kept: the tables
// are read live, so they decide as they would without the memos. Each memo
// is bounded (past its capacity it starts afresh) and run control empties
// them on every reset and load.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pinwright {

constexpr std::size_t kTextMemoEntries = 4096;  // texts per memo
constexpr std::size_t kTextMemoLongest = 1024;  // longer texts are worked out each time

// Eight bytes at a time, inline: every memo asks for a hash at every step,
// and the texts are short.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept
    {
        std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, 8);
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
            hash ^= hash >> 32;
        }
        std::uint64_t tail = 0;
        if (at < text.size()) std::memcpy(&tail, text.data() + at, text.size() - at);
        hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ULL;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

template <typename Value>
class TextMemo {
public:
    // Valid until the next keep or clear: a caller copies what it needs
    // before it evaluates anything, since an evaluation may keep new texts.
    Value* find(std::string_view text)
    {
        const auto it = entries_.find(text);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void keep(std::string_view text, const Value& value)
    {
        if (text.size() > kTextMemoLongest) return;
        if (entries_.size() >= kTextMemoEntries) entries_.clear();
        entries_.insert_or_assign(std::string(text), value);
    }
    // The value kept for the text, or the one `make` works out, then kept.
    // A copy, for the same reason as find.
    template <typename Make>
    Value recall(std::string_view text, Make make)
    {
        if (const Value* kept = find(text)) return *kept;
        Value value = make(text);
        keep(text, value);
        return value;
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, Value, TextHash, std::equal_to<>> entries_;
};

// The operator patterns that occur in a statement, in table order.
struct PatternPlan {
    bool label = false;  // a label's colon: no pattern applies
    std::uint8_t count = 0;
    std::array<std::uint8_t, 48> entries{};
};

// Where an arithmetic operator splits a text, as offsets into the text cut
// at its first ";" and trimmed. The two operator views point at the operator
// table's own texts, never into the statement: a memo outlives the text.
struct OperatorSplit {
    std::string_view op;  // the pattern offered; empty for an unused slot
    bool declined = false;
    bool chain = false;   // left and right are a chain of one operator group
    std::string_view split_op;  // the operator at the split
    std::uint32_t left_at = 0, left_length = 0;
    std::uint32_t right_at = 0, right_length = 0;
};

// The splits of one text for each arithmetic pattern offered it.
struct OperatorSplits {
    std::array<OperatorSplit, 4> by_pattern{};
};

// Where the "=" of an assignment splits a statement: the stored name and
// the value's text, as offsets into the statement.
struct AssignmentSplit {
    bool declined = true;
    std::uint32_t target_at = 0, target_length = 0;
    std::uint32_t value_at = 0, value_length = 0;
};

// What the executor reads from a statement's text before any stage runs:
// where its first statement ends, and whether it is a list of plain
// statements to run one by one.
struct StatementShape {
    std::uint32_t first_length = 0;
    bool list = false;
};

// A numeric literal's value and the type its digits and suffix give it.
struct LiteralValue {
    std::int64_t value = 0;
    double real = 0.0;  // a float literal's value
    int type = 0;       // the result type code
};

// What a statement read as a call of a sketch function names: the function's
// name and the number of arguments. Whether that name is a function is
// looked up each time.
struct CallShape {
    bool call = false;  // false: the text is no call (an assignment, no name)
    std::string name;
    int count = 0;
    std::vector<std::string> args;  // the argument texts as written
};

// How a condition header's text splits: the condition and what follows
// its ")"; and, for the text after a condition, the "else ..." that follows
// a body on the same line ("" when none does).
struct ConditionSplit {
    std::string condition;
    std::string rest;
};

struct CompiledStatement;
struct SerialCallShape;

struct ExpressionCache {
    TextMemo<PatternPlan> patterns;
    TextMemo<OperatorSplits> splits;
    TextMemo<AssignmentSplit> assignments;
    TextMemo<StatementShape> statements;
    TextMemo<LiteralValue> literals;
    TextMemo<CallShape> calls;
    // A statement's compiled form; none for a text outside the compiled subset.
    TextMemo<std::shared_ptr<const CompiledStatement>> compiled;
    // How the text after a serial object's name splits into a method call.
    TextMemo<std::shared_ptr<const SerialCallShape>> serial_calls;
    TextMemo<ConditionSplit> conditions;
    TextMemo<std::string> trailing_elses;
    // Off only in tests that hold the compiled statements against the text path.
    bool compiled_enabled = true;

    void clear()
    {
        patterns.clear();
        splits.clear();
        assignments.clear();
        statements.clear();
        literals.clear();
        calls.clear();
        compiled.clear();
        serial_calls.clear();
        conditions.clear();
        trailing_elses.clear();
    }
};

}  // namespace pinwright
