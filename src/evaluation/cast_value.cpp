// Casts: "(type) value" and "type(value)" convert a value to a type. A cast
// binds to the operand right after it, so "(float)total / n" divides a float.

#include "evaluation/evaluator.h"

#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace pinwright {

namespace {


// Index just past the bracket closing the one at `open`, or the text's end.
std::size_t past_group(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(' || text[i] == '[') ++depth;
        if ((text[i] == ')' || text[i] == ']') && --depth == 0) return i + 1;
    }
    return text.size();
}

// Length of the operand a cast applies to at the start of the text: signs and
// complements, then a bracketed group or a name or number, with its indices,
// calls, members and a postfix ++ or --. A cast in front of it belongs to it.
std::size_t operand_length(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '-' || text[i] == '+' || text[i] == '!' || text[i] == '~'))
        ++i;
    if (i >= text.size()) return i;
    if (text[i] == '(') {
        const std::size_t end = past_group(text, i);
        if (end >= 2 && cast_type_code(text.substr(i + 1, end - i - 2)) > 0) return end + operand_length(text.substr(end));
        i = end;
    } else {
        const bool number = std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.';
        while (i < text.size() && (is_name_char(text[i]) || text[i] == '.')) {
            // 1.5e-3: the exponent's sign is part of the number.
            const bool exponent = number && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
                                  (text[i + 1] == '-' || text[i + 1] == '+');
            i += exponent ? 2 : 1;
        }
    }
    for (;;) {
        if (i < text.size() && (text[i] == '[' || text[i] == '(')) {
            i = past_group(text, i);
        } else if (i < text.size() && text[i] == '.') {
            for (++i; i < text.size() && is_name_char(text[i]);) ++i;
        } else if (text.substr(i).starts_with("->")) {
            for (i += 2; i < text.size() && is_name_char(text[i]);) ++i;
        } else if (text.substr(i).starts_with("++") || text.substr(i).starts_with("--")) {
            i += 2;
        } else {
            return i;
        }
    }
}

// The converted value followed by the rest of the expression.
std::int64_t value_then_rest(Simulator& sim, std::int64_t value, std::string_view rest)
{
    return evaluate_argument(sim, literal_of_value(sim.registers, value) + " " + std::string(rest));
}

}  // namespace

std::string float_literal(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    std::string literal = text;
    for (char& c : literal)
        if (c == ',') c = '.';
    if (std::isfinite(value) && literal.find_first_of(".e") == std::string::npos) literal += ".0";
    return literal;
}

std::string literal_of_value(const ValueRegisters& reg, std::int64_t value)
{
    if (is_float_type(reg.ResultType)) return float_literal(reg.FloatResult);
    return typed_literal(value, reg.ResultType);
}

std::int64_t convert_to_type(Simulator& sim, std::int64_t value, int cast_type)
{
    ValueRegisters& reg = sim.registers;
    const bool from_float = is_float_type(reg.ResultType);
    const double source_float = reg.FloatResult;
    if (from_float) value = is_boolean_type(cast_type) ? source_float != 0.0 : truncate_to_int(source_float);
    value = wrap_to_type(value, cast_type);
    reg.ResultType = cast_type;
    // A float cast of a float keeps its fraction; of an integer it is that integer.
    if (is_float_type(cast_type)) reg.FloatResult = from_float ? source_float : static_cast<double>(value);
    if (cast_type == kStringType) reg.TextResult = std::to_string(value);
    if (cast_type == kCharType) reg.TextResult = std::string(1, static_cast<char>(value));
    reg.CastType = 0;
    return value;
}

std::int64_t cast_operand(Simulator& sim, int cast_type, std::string_view rest)
{
    ValueRegisters& reg = sim.registers;
    reg.CastType = 0;
    const std::size_t length = operand_length(rest);
    const std::string operand = trim(rest.substr(0, length));
    const std::string after = trim(rest.substr(length));
    const int level = sim.blocks.BlockLevel;
    const std::int64_t value = evaluate_argument(sim, operand.empty() ? rest : operand);
    if (sim.blocks.BlockLevel != level) return 0;  // the operand entered a sketch function
    const std::int64_t converted = convert_to_type(sim, value, cast_type);
    if (after.empty() || operand.empty() || cast_type == kStringType) return converted;
    return value_then_rest(sim, converted, after);
}

std::int64_t cast_value(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const int cast_type = reg.CastType;
    const ArgSplit call = split_call(text);
    if (call.count == 0) {
        reg.ResultType = kStringType;
        reg.CastType = 0;
        return -1;
    }
    reg.CastType = 0;
    const int level = sim.blocks.BlockLevel;
    const std::int64_t value = evaluate_argument(sim, call.args[0]);
    if (sim.blocks.BlockLevel != level) return 0;
    const std::int64_t converted = convert_to_type(sim, value, cast_type);
    // "float(x) / 3": the converted value takes part in the rest.
    const std::string rest = trim(call.tail);
    if (rest.empty() || cast_type == kStringType) return converted;
    return value_then_rest(sim, converted, rest);
}

}  // namespace pinwright
