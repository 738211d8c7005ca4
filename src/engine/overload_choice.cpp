// Choosing between functions of one name by the types of the call's
// arguments, as the compiler does: the parameter count first, then exact
// types, then the usual conversions.

#include "engine/call_internal.h"

#include "declarations/subroutine_table.h"
#include "declarations/variable_table.h"
#include "engine/control_flow_internal.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {

enum class Fit { None, Converted, Promoted, Exact };

constexpr int kUnknownType = 0;

// The row an argument's type code stands for: 1 boolean .. 6 float, 7 a text.
int row_of_value_type(int code)
{
    switch (code) {
        case 1: case 12: return kBooleanRow;
        case 2: case 9: return kByteRow;
        case 3: return kCharRow;
        case 4: case 10: case 13: return kIntRow;
        case 5: case 11: return kLongRow;
        case 6: case 8: return kFloatRow;
        case 7: return kStringRow;
        default: return kUnknownType;
    }
}

// A sketch function called inside the text, or a store: evaluating it here
// would do what the call itself does again.
bool has_effects(const Simulator& sim, std::string_view text)
{
    if (text.find("++") != std::string_view::npos || text.find("--") != std::string_view::npos) return true;
    for (std::size_t at = text.find('='); at != std::string_view::npos; at = text.find('=', at + 1)) {
        const char before = at > 0 ? text[at - 1] : ' ';
        const char after = at + 1 < text.size() ? text[at + 1] : ' ';
        if (after == '=') {
            ++at;
            continue;
        }
        if (before != '!' && before != '<' && before != '>') return true;
    }
    std::size_t start = std::string_view::npos;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool name_char = at < text.size() && is_name_char(text[at]);
        if (name_char && start == std::string_view::npos) start = at;
        if (name_char || start == std::string_view::npos) continue;
        std::size_t next = at;
        while (next < text.size() && text[next] == ' ') ++next;
        if (next < text.size() && text[next] == '(' && !sim.subroutines.numbers_named(text.substr(start, at - start)).empty())
            return true;
        start = std::string_view::npos;
    }
    return false;
}

// The type row of an argument, kUnknownType when it cannot be told without running it.
int argument_row(Simulator& sim, std::string_view text)
{
    if (text.empty() || has_effects(sim, text)) return kUnknownType;
    const int level = sim.blocks.BlockLevel;
    evaluate_argument(sim, text);
    if (sim.blocks.BlockLevel != level) return kUnknownType;
    return row_of_value_type(sim.registers.ResultType);
}

int parameter_row(const ParameterFacts& facts)
{
    if (facts.pointer) return contains(facts.declaration, "char") ? kStringRow : kUnknownType;
    return facts.spare_row;
}

Fit fit_of(int argument, int parameter)
{
    if (argument == kUnknownType || parameter == kUnknownType) return Fit::Converted;
    if (argument == parameter) return Fit::Exact;
    if ((argument == kStringRow) != (parameter == kStringRow)) return Fit::None;
    if ((argument == kFloatRow) == (parameter == kFloatRow)) return Fit::Promoted;
    return Fit::Converted;
}

}  // namespace

int choose_overload(Simulator& sim, const std::vector<int>& candidates, const std::vector<std::string>& args)
{
    if (candidates.size() < 2) return candidates.empty() ? -1 : candidates.front();
    std::vector<int> rows;
    rows.reserve(args.size());
    for (const std::string& arg : args) rows.push_back(argument_row(sim, trim(arg)));
    int best = candidates.front();
    int best_score = -1;
    for (const int number : candidates) {
        const Subroutine& function = sim.subroutines.entry(number);
        const FunctionHeader header = read_header(sim, function);
        const std::vector<ParameterFacts>& facts = header.declared->facts;
        // A count that needs no default values beats one that does.
        int score = facts.size() == args.size() ? 1000 : 0;
        for (std::size_t k = 0; k < args.size() && k < facts.size() && score >= 0; ++k) {
            const Fit fit = fit_of(rows[k], parameter_row(facts[k]));
            score = fit == Fit::None ? -1 : score + static_cast<int>(fit);
        }
        if (score > best_score) {
            best = number;
            best_score = score;
        }
    }
    return best;
}

}  // namespace pinwright
