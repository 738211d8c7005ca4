// Choosing between functions of one name by the types of the call's
// arguments, as the compiler does: the parameter count first, then exact
// types, then the usual conversions.

#include "engine/call_internal.h"

#include "declarations/class_objects.h"
#include "declarations/compound_types.h"
#include "declarations/declaration_internal.h"
#include "declarations/subroutine_table.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/control_flow_internal.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <array>

namespace pinwright {

namespace {

enum class Fit { None, Converted, Promoted, Exact };

constexpr int kUnknownType = 0;

// Built-ins that read nothing and change nothing, so that an argument calling
// them may be evaluated for its type.
bool is_pure_builtin(std::string_view name)
{
    static constexpr std::array<std::string_view, 20> kPure = {
        "abs", "min", "max", "constrain", "map", "sq", "sqrt", "pow", "sin", "cos",
        "tan", "floor", "ceil", "round", "strlen", "String", "sizeof", "bit", "lowByte", "highByte"};
    return std::find(kPure.begin(), kPure.end(), name) != kPure.end();
}

// A call of a sketch function or of a built-in with effects (Serial.read(),
// random()), or a store: evaluating it here would do what the call itself
// does again. A cast such as char(0) is none of these.
bool has_effects(std::string_view text)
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
        const std::string_view name = text.substr(start, at - start);
        if (next < text.size() && text[next] == '(' && type_code(name) <= 0 && !is_pure_builtin(name)) return true;
        start = std::string_view::npos;
    }
    return false;
}

// What the fit of an argument to a parameter looks at: the type row (7 for
// a text), whether it is an array or a pointer, and a structure or class type.
struct TypeShape {
    int row = kUnknownType;
    bool array = false;
    std::string compound;
    bool known() const { return row != kUnknownType || !compound.empty(); }
};

// A whole variable is told by its entries; anything else by its value,
// unless working it out would have effects.
TypeShape argument_shape(Simulator& sim, std::string_view text)
{
    if (text.empty()) return {};
    const bool literal = text.front() >= '0' && text.front() <= '9';
    if (!literal && is_plain_name(text)) {
        const std::string name(text);
        if (const RowHit hit = row_search(sim, name); hit.found()) return {hit.row, false, {}};
        if (const RowHit first = row_search(sim, name + "[0]"); first.found())
            return {first.row == kCharRow ? kStringRow : first.row, first.row != kCharRow, {}};
        if (const int slot = class_of_object(sim, name); slot >= 0)
            return {kUnknownType, false, sim.declarations.ClassTable[static_cast<std::size_t>(slot)].name};
        return {kUnknownType, false, struct_type_of(sim, name)};
    }
    if (has_effects(text)) return {};
    const int level = sim.blocks.BlockLevel;
    evaluate_argument(sim, text);
    if (sim.blocks.BlockLevel != level) return {};
    return {row_of_type(sim.registers.ResultType).row, false, {}};
}

TypeShape parameter_shape(const Simulator& sim, const ParameterFacts& facts)
{
    TypeShape shape{kUnknownType, facts.pointer, compound_type_of_parameter(sim, facts.declaration)};
    if (!shape.compound.empty()) return shape;
    shape.row = facts.spare_row;
    // A char pointer takes texts and char arrays alike.
    if (facts.pointer && shape.row == kCharRow) shape = {kStringRow, false, {}};
    return shape;
}

Fit fit_of(const TypeShape& argument, const TypeShape& parameter)
{
    if (!argument.known() || !parameter.known()) return Fit::Converted;
    if (!argument.compound.empty() || !parameter.compound.empty())
        return argument.compound == parameter.compound ? Fit::Exact : Fit::None;
    if (argument.array) return parameter.array && argument.row == parameter.row ? Fit::Exact : Fit::None;
    // An address or a pointer variable: not told apart here.
    if (parameter.array) return Fit::Converted;
    if (argument.row == parameter.row) return Fit::Exact;
    if ((argument.row == kStringRow) != (parameter.row == kStringRow)) return Fit::None;
    if ((argument.row == kFloatRow) == (parameter.row == kFloatRow)) return Fit::Promoted;
    return Fit::Converted;
}

}  // namespace

int choose_overload(Simulator& sim, const std::vector<int>& candidates, const std::vector<std::string>& args)
{
    if (candidates.size() < 2) return candidates.empty() ? -1 : candidates.front();
    std::vector<TypeShape> shapes;
    shapes.reserve(args.size());
    for (const std::string& arg : args) shapes.push_back(argument_shape(sim, trim(arg)));
    int best = candidates.front();
    int best_score = -1;
    for (const int number : candidates) {
        const Subroutine& function = sim.subroutines.entry(number);
        const FunctionHeader header = read_header(sim, function);
        const std::vector<ParameterFacts>& facts = header.declared->facts;
        // Parameters past the arguments need default values.
        bool takes_count = facts.size() >= args.size();
        for (std::size_t k = args.size(); k < facts.size() && takes_count; ++k)
            takes_count = header.params()[k].find('=') != std::string::npos;
        if (!takes_count) continue;
        // The fits decide; on a tie, a count that needs no default values.
        int score = facts.size() == args.size() ? 1 : 0;
        for (std::size_t k = 0; k < args.size() && score >= 0; ++k) {
            const Fit fit = fit_of(shapes[k], parameter_shape(sim, facts[k]));
            score = fit == Fit::None ? -1 : score + 2 * static_cast<int>(fit);
        }
        if (score > best_score) {
            best = number;
            best_score = score;
        }
    }
    return best;
}

}  // namespace pinwright
