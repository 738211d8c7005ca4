#include "source/string_pool.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "engine/statement_executor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace pinwright {

namespace {

// Stores one literal in the next slot of its kind; false when the step's
// slots are used up (reported once, the literal stays in the text).
bool store_literal(Simulator& sim, std::vector<std::string>& slots, int& count,
                   const char* kind, std::string literal)
{
    if (count >= kPoolSlots) {
        report_error(sim, std::string("Sketch Error - more than 1001 ") + kind +
                              " literals in one step");
        return false;
    }
    if (static_cast<int>(slots.size()) <= count) slots.resize(count + 1);
    slots[count] = std::move(literal);
    ++count;
    return true;
}

// Replaces every string literal by "zzzstr[slot]" and every character
// literal by "zzzchar[slot]", in one pass, so that a quote of the other kind
// inside a literal ('"', "it's") belongs to it. An escaped quote stays in
// its literal; an unclosed literal runs to the end of the text.
std::string pool_kinds(Simulator& sim, const std::string& text)
{
    StringPool& pool = sim.pool;
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find_first_of("\"'", from);
        if (open == std::string::npos) break;
        const char quote = text[open];
        std::size_t close = open + 1;
        while (close < text.size() && text[close] != quote) close += text[close] == '\\' ? 2 : 1;
        close = std::min(close, text.size());
        const bool is_string = quote == '"';
        const int slot = is_string ? pool.StringCount : pool.CharCount;
        const std::string literal = text.substr(open + 1, close - open - 1);
        const bool stored = is_string ? store_literal(sim, pool.strings, pool.StringCount, "string", literal)
                                      : store_literal(sim, pool.chars, pool.CharCount, "character", literal);
        if (!stored) break;
        out.append(text, from, open - from);
        out += is_string ? "zzzstr[" : "zzzchar[";
        out += std::to_string(slot) + ']';
        from = close + 1;
        if (from >= text.size()) {
            from = text.size();
            break;
        }
    }
    out.append(text, from, std::string::npos);
    return out;
}

// The slot number of a placeholder whose digits run from `digits` to `close`.
std::optional<std::size_t> slot_number(const std::string& text, std::size_t digits, std::size_t close)
{
    if (close <= digits || close - digits >= 6) return std::nullopt;
    std::size_t slot = 0;
    for (std::size_t i = digits; i < close; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        slot = slot * 10 + static_cast<std::size_t>(text[i] - '0');
    }
    return slot;
}

std::string restore_kind(std::string text, const std::string& prefix, const std::vector<std::string>& slots,
                         const std::string& quote)
{
    std::size_t at = 0;
    while ((at = text.find(prefix, at)) != std::string::npos) {
        const std::size_t digits = at + prefix.size();
        const std::size_t close = text.find(']', digits);
        if (close == std::string::npos) break;
        const auto slot = slot_number(text, digits, close);
        if (!slot || *slot >= slots.size()) {
            at = close;
            continue;
        }
        const std::string literal = quote + slots[*slot] + quote;
        text.replace(at, close + 1 - at, literal);
        at += literal.size();
    }
    return text;
}

}  // namespace

std::string restore_literals(const Simulator& sim, std::string text, bool chars, bool quoted)
{
    if (text.find("zzz") == std::string::npos) return text;  // most texts hold no pooled literal
    text = restore_kind(std::move(text), "zzzstr[", sim.pool.strings, quoted ? "\"" : "");
    if (chars) text = restore_kind(std::move(text), "zzzchar[", sim.pool.chars, quoted ? "'" : "");
    return text;
}

namespace {

constexpr std::string_view kNamedCast = "static_cast<";

}  // namespace

std::string plain_casts(std::string text)
{
    for (std::size_t at = text.find(kNamedCast); at != std::string::npos; at = text.find(kNamedCast, at)) {
        const std::size_t close = text.find('>', at + kNamedCast.size());
        if (close == std::string::npos) break;
        const std::string type = text.substr(at + kNamedCast.size(), close - at - kNamedCast.size());
        text.replace(at, close + 1 - at, "(" + type + ")");
    }
    return text;
}

std::string pool_literals(Simulator& sim, std::string_view text)
{
    // Most statements hold no literal at all: nothing to pool.
    if (text.find('"') == std::string_view::npos && text.find('\'') == std::string_view::npos)
        return plain_casts(std::string(text));
    return plain_casts(pool_kinds(sim, std::string(text)));
}

namespace {

std::int64_t execute_copy(Simulator& sim, std::string_view pooled)
{
    if (sim.statement_observer && sim.pooled_depth == 0) sim.statement_observer(pooled);
    ++sim.pooled_depth;
    const std::int64_t result = execute_statement(sim, pooled);
    --sim.pooled_depth;
    return result;
}

}  // namespace

std::int64_t execute_pooled(Simulator& sim, std::string_view text)
{
    // The statement runs from a copy: the text may be a view of state that
    // running it changes. A short text with nothing to pool or rewrite is
    // copied onto the stack, which spares an allocation on most statements.
    constexpr std::size_t kShortText = 128;
    if (text.size() <= kShortText && text.find('"') == std::string_view::npos &&
        text.find('\'') == std::string_view::npos &&
        text.find(kNamedCast) == std::string_view::npos) {
        std::array<char, kShortText> copy;
        std::copy(text.begin(), text.end(), copy.begin());
        return execute_copy(sim, std::string_view(copy.data(), text.size()));
    }
    return execute_copy(sim, pool_literals(sim, text));
}

}  // namespace pinwright
