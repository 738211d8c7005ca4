#include "source/string_pool.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "engine/statement_executor.h"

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

// Replaces every literal between `quote` characters by "<name>[slot]".
std::string pool_kind(Simulator& sim, const std::string& text, char quote,
                      std::vector<std::string>& slots, int& count, const char* name,
                      const char* kind)
{
    std::string out;
    std::size_t from = 0;
    while (true) {
        const auto open = text.find(quote, from);
        if (open == std::string::npos) break;
        auto close = text.find(quote, open + 1);
        // An unclosed literal runs to the end of the text.
        if (close == std::string::npos) close = text.size();
        const int slot = count;
        if (!store_literal(sim, slots, count, kind, text.substr(open + 1, close - open - 1)))
            break;
        out.append(text, from, open - from);
        out += name;
        out += '[' + std::to_string(slot) + ']';
        from = close + 1;
        if (from >= text.size()) {
            from = text.size();
            break;
        }
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string pool_literals(Simulator& sim, std::string_view text)
{
    std::string unescaped;
    unescaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            unescaped += '\'';
            ++i;
        } else {
            unescaped += text[i];
        }
    }
    auto& pool = sim.pool;
    const std::string strings =
        pool_kind(sim, unescaped, '"', pool.strings, pool.StringCount, "zzzstr", "string");
    return pool_kind(sim, strings, '\'', pool.chars, pool.CharCount, "zzzchar", "character");
}

std::int64_t execute_pooled(Simulator& sim, std::string_view text)
{
    const std::string pooled = pool_literals(sim, text);
    if (sim.statement_observer && sim.pooled_depth == 0) sim.statement_observer(pooled);
    ++sim.pooled_depth;
    const std::int64_t result = execute_statement(sim, pooled);
    --sim.pooled_depth;
    return result;
}

}  // namespace pinwright
