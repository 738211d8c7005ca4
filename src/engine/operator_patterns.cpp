// The operator patterns in their fixed order, and the loop that offers a
// statement to each in turn.

#include "engine/operator_patterns.h"

#include "engine/simulator.h"
#include "evaluation/operators.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "runtime/math_builtins.h"

#include <bitset>

namespace pinwright {

static_assert(kOperatorPatternCount <= std::tuple_size_v<decltype(PatternPlan::entries)>);

namespace {

std::int64_t no_effect(Simulator& sim, std::string_view, std::string_view)
{
    sim.registers.Declined = 0;
    return 0;
}

// An explicit setup( call: execution restarts from here.
std::int64_t setup_call(Simulator& sim, std::string_view, std::string_view)
{
    sim.executor.RestartLine = sim.lines.CurrentLine;
    sim.executor.SetupPhase = true;
    sim.registers.Declined = 0;
    return 0;
}

std::int64_t assignment(Simulator& sim, std::string_view statement, std::string_view)
{
    return assign_operator(sim, statement);
}

std::int64_t increment(Simulator& sim, std::string_view statement, std::string_view)
{
    return increment_operator(sim, statement);
}

std::int64_t decrement(Simulator& sim, std::string_view statement, std::string_view)
{
    return decrement_operator(sim, statement);
}

std::int64_t arrow(Simulator& sim, std::string_view statement, std::string_view)
{
    return arrow_read(sim, statement);
}

// mod(a, b) and fmod(a, b), when the call is the whole text: "fmod(x, 2)"
// also holds "mod", and "model" is no call at all.
std::int64_t remainder_call(Simulator& sim, std::string_view statement, std::string_view name)
{
    const std::string text(cut_at_semicolon(statement));
    if (!text.starts_with(name)) return decline(sim);
    const std::string rest = trim(std::string_view(text).substr(name.size()));
    if (rest.empty() || rest.front() != '(' || static_cast<std::size_t>(match_paren(rest)) != rest.size())
        return decline(sim);
    sim.registers.Declined = 0;
    return name == "mod" ? builtin_mod(sim, text) : builtin_fmod(sim, text);
}

bool has_single_colon(std::string_view text)
{
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 2)) {
        if (at + 1 >= text.size() || text[at + 1] != ':') return true;
    }
    return false;
}

// Entries after this index bind more tightly than a conditional expression.
constexpr int kLastAssignmentEntry = 12;
constexpr int kConditionalEntry = 39;

}  // namespace

const std::array<OperatorPattern, kOperatorPatternCount> OperatorPatterns = {{
    {"loop(", no_effect},
    {"setup(", setup_call},
    {"+=", arith_operator},
    {"-=", arith_operator},
    {"&=", arith_operator},
    {"|=", arith_operator},
    {"*=", arith_operator},
    {"/=", arith_operator},
    {"<<=", arith_operator},
    {">>=", arith_operator},
    {"^=", arith_operator},
    {"%=", arith_operator},
    {"=", assignment},
    {"++", increment},
    {"--", decrement},
    {"||", logic_operator},
    {" or ", logic_operator},
    {"&&", logic_operator},
    {" and ", logic_operator},
    {"^", logic_operator},
    {"==", compare_operator},
    {"!=", compare_operator},
    {"<=", compare_operator},
    {">=", compare_operator},
    {"->", arrow},
    {"&", arith_operator},
    {"|", arith_operator},
    {"<<", arith_operator},
    {">>", arith_operator},
    {"<", compare_operator},
    {">", compare_operator},
    {"+", arith_operator},
    {"-", arith_operator},
    {"*", arith_operator},
    {"/", arith_operator},
    {"%", arith_operator},
    {"!", arith_operator},
    {" not ", arith_operator},
    {"~", logic_operator},
    {"?", arith_operator},
    {"mod", remainder_call},
    {"fmod", remainder_call},
}};

PatternPlan plan_patterns(std::string_view statement)
{
    PatternPlan plan;
    // A colon outside brackets is a label's, unless it belongs to c ? a : b;
    // the two of a scope ("FreqCounter::f_freq") are neither.
    const bool has_colon = has_single_colon(statement);
    const bool conditional = has_colon && colon_is_conditional(statement);
    if (has_colon && !conditional && find_outside(":", statement).position > 0) {
        plan.label = true;
        return plan;
    }
    // A pattern whose first character the statement lacks cannot occur in it.
    std::bitset<256> present;
    for (const char c : statement) present.set(static_cast<unsigned char>(c));
    for (int i = 0; i < kOperatorPatternCount; ++i) {
        // A conditional binds more loosely than every operator but the assignments.
        if (conditional && i > kLastAssignmentEntry && i < kConditionalEntry) continue;
        const std::string_view pattern = OperatorPatterns[static_cast<std::size_t>(i)].pattern;
        if (!present.test(static_cast<unsigned char>(pattern.front())) ||
            statement.find(pattern) == std::string_view::npos)
            continue;
        plan.entries[plan.count++] = static_cast<std::uint8_t>(i);
    }
    return plan;
}

std::int64_t apply_operator_patterns(Simulator& sim, std::string_view statement)
{
    ValueRegisters& reg = sim.registers;
    reg.Declined = 1;
    const PatternPlan plan = sim.expression_cache.patterns.recall(statement, plan_patterns);
    if (plan.label) return 0;
    for (std::uint8_t k = 0; k < plan.count; ++k) {
        const OperatorPattern& entry = OperatorPatterns[plan.entries[k]];
        reg.Declined = 0;
        const std::int64_t result = entry.handler(sim, statement, entry.pattern);
        if (reg.Declined == 0) return result;
    }
    return 0;
}

}  // namespace pinwright
