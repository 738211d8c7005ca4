// The statement executor: recognisers tried in a fixed order, each taking the
// statement or leaving it to the next.

#include "engine/statement_executor.h"

#include "declarations/compound_types.h"

#include "declarations/class_objects.h"
#include "declarations/declaration_internal.h"
#include "declarations/declarations.h"
#include "declarations/preprocessor.h"
#include "engine/call_function.h"
#include "engine/control_flow.h"
#include "engine/error_report.h"
#include "engine/operator_patterns.h"
#include "engine/run_state.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/compiled_statement.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "runtime/builtin_dispatch.h"
#include "runtime/string_class.h"
#include "source/comment_stripper.h"
#include "source/string_pool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace pinwright {

namespace {

using Outcome = std::optional<std::int64_t>;  // a value when the statement is done

// "again: x++;" executes "x++;", and stacked case labels ("case 6: case 9:
// return 30;", met when falling through) go together. The colon of
// c ? a : b is not a label's.
std::string without_label(std::string statement)
{
    while (statement.find(':') != std::string::npos) {
        if (statement.find("::") != std::string::npos || colon_is_conditional(statement)) return statement;
        const Split label = find_outside(":", statement);
        if (label.position == 0) return statement;
        const bool case_label = starts_with_word(label.before, "case") || label.before == "default";
        statement = label.after;
        if (!case_label) return statement;
    }
    return statement;
}

// Type names are words: a group holding any other character, as "(i >> 1)"
// does, names no type and needs no closer look.
bool may_name_type(std::string_view inner)
{
    return std::all_of(inner.begin(), inner.end(),
                       [](char c) { return is_name_char(c) || static_cast<unsigned char>(c) <= ' '; });
}

// "(a + b) * 2": the group's value takes its place in the text, as a literal
// of its type, and the text is evaluated. A group that names a type is a
// cast of the operand after it.
std::int64_t leading_group(Simulator& sim, const std::string& s)
{
    ValueRegisters& reg = sim.registers;
    const std::size_t close = static_cast<std::size_t>(match_paren(s));
    const std::string inner = s.substr(1, close - 2 < s.size() ? close - 2 : s.size());
    const std::string rest = close < s.size() ? s.substr(close) : "";
    if (may_name_type(inner)) {
        int cast_type = cast_type_code(inner);
        if (cast_type == 0 && !rest.empty()) cast_type = sketch_cast_type(sim, inner);
        if (cast_type > 0) return cast_operand(sim, cast_type, rest);
    }
    const int level = sim.blocks.BlockLevel;
    reg.CastType = 0;
    const std::int64_t value = evaluate_argument(sim, inner);
    if (sim.blocks.BlockLevel != level) return 0;  // the group entered a sketch function
    if (reg.CastType > 0) return cast_operand(sim, reg.CastType, rest);
    sim.blocks.PositionSet = false;
    if (trim(rest).empty()) return value;
    return evaluate_argument(sim, literal_of_value(reg, value) + rest);
}

// Directives met while running (#define, #ifdef ... inside a function) go to
// the preprocessor as the sketch scan's lines do.
Outcome directive(Simulator& sim, const std::string& s)
{
    if (s.front() != '#') return std::nullopt;
    dispatch_line(sim, s);
    return 0;
}

// Declarations, and a type word used as a functional cast such as int(x).
Outcome declaration_stage(Simulator& sim, const std::string& s)
{
    ValueRegisters& reg = sim.registers;
    reg.Declined = 0;
    sim.executor.StatementAborted = false;
    if (const Outcome taken = directive(sim, s)) return taken;
    if (declare_line(sim, s)) return 0;
    if (sim.executor.StatementAborted) return 0;
    // "ulong n = 5;" after "typedef unsigned long ulong;", "size_t n = 5;".
    if (const auto substituted = typedef_substituted(sim, s); substituted && declare_line(sim, *substituted)) return 0;
    // String(x) is the String built-in's, which evaluates x once.
    if (reg.CastType == kStringType) reg.CastType = 0;
    if (reg.CastType > 0) {
        const std::int64_t value = cast_value(sim, s);
        if (reg.ResultType != 7) return value;
    }
    return std::nullopt;
}

// "a = 1; b = 2" given as one text: each statement in turn (see
// run_statements for a statement that has to wait).
Outcome two_statements(Simulator& sim, const std::string& s, std::size_t length)
{
    if (length == s.size() && s.back() != ';') return std::nullopt;
    return run_statements(sim, s);
}

// A list of plain statements, as a one-line body hands over: split before
// any stage can take the whole list as its own (a declaration, a library
// call). Texts led by a case label or a do, or with a "{" before the end of
// a first plain statement, are left to their handlers.
bool is_statement_list(std::string_view s, std::size_t length)
{
    static constexpr std::string_view kLabelWords[] = {"do", "case", "default"};
    static constexpr std::string_view kControlWords[] = {"if", "else", "for", "while", "switch"};
    for (const auto word : kLabelWords)
        if (starts_with_word(s, word)) return false;
    if (trim_view(s.substr(length)).empty()) return false;
    bool control = false;
    for (const auto word : kControlWords) control = control || starts_with_word(s, word);
    return control || s.find('{') >= length;
}

// The shape depends on the text alone: kept per text.
StatementShape statement_shape(Simulator& sim, std::string_view s)
{
    return sim.expression_cache.statements.recall(s, [](std::string_view text) {
        StatementShape shape;
        const std::size_t length = first_statement_length(text);
        shape.first_length = static_cast<std::uint32_t>(length);
        shape.list = is_statement_list(text, length);
        return shape;
    });
}

// One of the four built-in table scans.
template <typename TableScan>
Outcome table_scan(Simulator& sim, TableScan scan, const std::string& s)
{
    std::int64_t result = 0;
    if (scan(sim, s, result)) return result;
    return std::nullopt;
}

// A call of one of the sketch's own functions: execution enters its body.
Outcome sketch_call(Simulator& sim, const std::string& s)
{
    if (s.find('(') == std::string::npos || !call_function(sim, s, -1)) return std::nullopt;
    const int level = sim.blocks.BlockLevel;
    if (level >= 0 && level < kBlockLevels) sim.blocks.ForActive[level] = false;
    return 0;
}

// The stages inside the failure catch.
Outcome middle_stages(Simulator& sim, std::string& s)
{
    if (s.empty() || s == ";") return 0;
    // Constructors queued by global class instances run before the first
    // statement of setup(); the statement runs when they have returned.
    if (run_queued_constructor(sim)) return 0;
    if (s.front() == '(') return leading_group(sim, s);
    if (s.front() == '{' && s.back() == '}') return execute_pooled(sim, std::string_view(s).substr(1, s.size() - 2));
    // The first statement's length serves both list stages: s is the same text for both.
    const StatementShape shape = statement_shape(sim, s);
    if (shape.list) return run_statements(sim, s);
    const std::size_t first_length = shape.first_length;
    if (const Outcome taken = declaration_stage(sim, s)) return taken;
    if (const Outcome taken = table_scan(sim, dispatch_library_object, s)) return taken;
    if (const Outcome taken = two_statements(sim, s, first_length)) return taken;
    if (const Outcome taken = table_scan(sim, dispatch_statement_word, s)) return taken;
    sim.registers.Declined = 0;
    if (const std::size_t semicolon = s.find(';'); semicolon != std::string::npos)
        s = trim(std::string_view(s).substr(0, semicolon));
    if (s.empty()) return 0;
    if (s.back() == ')')
        if (const Outcome taken = table_scan(sim, dispatch_value_function, s)) return taken;
    if (const Outcome taken = table_scan(sim, dispatch_other_builtin, s)) return taken;
    if (const Outcome taken = sketch_call(sim, s)) return taken;
    const std::int64_t value = apply_operator_patterns(sim, s);
    if (sim.registers.Declined == 0) return value;
    // A String named like a library object ("serial") is no misspelt object.
    if (const Outcome taken = table_scan(sim, string_method, s)) return taken;
    if (typo_hint_library_object(sim, s)) return 0;
    // Member statements of other objects (obj.member) are tried here once objects exist.
    return std::nullopt;
}

// A statement that is only a number or a name does nothing; its value is
// still the statement's result, so that a breakpoint condition "flag" works.
Outcome lone_value(Simulator& sim, const std::string& s)
{
    ValueRegisters& reg = sim.registers;
    if (is_decimal(s)) {
        reg.ResultType = 4;
        return decimal_value(s);
    }
    if (is_float(s)) {
        reg.FloatResult = std::strtod(s.c_str(), nullptr);
        reg.ResultType = 6;
        return truncate_to_int(reg.FloatResult);
    }
    if (is_plain_name(s)) return find_var(sim, s);
    // A literal alone: the value of a String function called as a statement,
    // put in place of its call.
    if (s.starts_with("zzzstr[") && s.ends_with(']') && s.find(' ') == std::string::npos) return find_var(sim, s);
    return std::nullopt;
}


// The body of a function-like macro with its parameters replaced by the
// arguments. Parameters are replaced as whole names, so a parameter "a" does
// not change the "a" inside other names of the body.
std::string expand_macro(Simulator& sim, const FunctionLikeMacro& macro, const ArgSplit& call)
{
    std::string body = macro.body;
    if (call.count == 1 && macro.parameters.size() <= 1) {
        const std::string parameter = macro.parameters.empty() ? "" : macro.parameters[0];
        return replace_word(body, parameter, call.args[0]);
    }
    for (std::size_t i = 0; i < macro.parameters.size() && i < call.args.size(); ++i) {
        if (macro.parameters[i] == "...") {
            const std::int64_t value = evaluate_argument(sim, call.args[i]);
            std::size_t at = 0;
            const std::string digits = std::to_string(value);
            while ((at = body.find("__VA_ARGS__", at)) != std::string::npos) {
                body.replace(at, 11, digits);
                at += digits.size();
            }
        } else {
            body = replace_word(body, macro.parameters[i], call.args[i]);
        }
    }
    if (const auto paste = body.find("##"); paste != std::string::npos) body.erase(paste, 2);
    return body;
}

// A function-like macro used as a statement, such as SQ(3);
Outcome macro_statement(Simulator& sim, const std::string& s)
{
    for (const FunctionLikeMacro& macro : function_like_macros(sim)) {
        if (macro.name.empty()) continue;
        const Split at = find_outside(macro.name, s);
        if (at.position == 0) continue;
        const std::size_t begin = static_cast<std::size_t>(at.position - 1);
        const std::size_t end = begin + macro.name.size();
        if ((begin > 0 && is_name_char(s[begin - 1])) || (end < s.size() && is_name_char(s[end]))) continue;
        const ArgSplit call = split_call(std::string_view(s).substr(begin));
        if (call.count >= 1) sim.executor.MacroArgument = call.args[0];
        const std::string expanded = expand_macro(sim, macro, call);
        const std::int64_t value = execute_pooled(sim, expanded);
        if (call.count != 1) sim.splitter.PendingText.clear();
        return value;
    }
    return std::nullopt;
}

// "name##suffix": the last macro argument pasted to what follows the "##".
Outcome token_pasting(Simulator& sim, const std::string& s)
{
    const auto paste = s.find("##");
    if (paste == std::string::npos) return std::nullopt;
    const std::int64_t value = evaluate_argument(sim, sim.executor.MacroArgument + s.substr(paste + 2));
    if (sim.registers.ValueFound) return value;
    return std::nullopt;
}

// The stages after the catch: what nothing above recognised.
std::int64_t late_stages(Simulator& sim, const std::string& s)
{
    if (const Outcome value = macro_statement(sim, s)) return *value;
    if (typo_hint_builtin(sim, s)) return 0;
    if (const Outcome value = lone_value(sim, s)) return *value;
    // Class-qualified statements (Foo::count) are tried here once classes exist.
    if (const Outcome value = token_pasting(sim, s)) return *value;
    report_error(sim, "Unknown command: " + s);
    return 0;
}

}  // namespace

std::size_t first_statement_length(Simulator& sim, std::string_view text)
{
    return statement_shape(sim, text).first_length;
}

std::int64_t execute_statement(Simulator& sim, std::string_view statement)
{
    if (statement.empty() || statement == ";") return -1;
    if (statement.front() == ';') {
        execute_pooled(sim, statement.substr(1));
        return -1;
    }
    if (const auto compiled = run_compiled_statement(sim, statement)) return *compiled;
    std::string s = trim(statement);
    ExecutorState& state = sim.executor;
    if (++state.ExecCount > kMaxExecPerStep) {
        report_error(sim, "Error - evaluate called " + std::to_string(state.ExecCount) + " times");
        sim.registers.ValueFound = 0;
        sim.registers.Declined = 0;
        state.StatementAborted = true;
        return -1;
    }
    s = without_label(std::move(s));
    sim.registers.PointerText.clear();
    if (s.find("::") != std::string::npos || s.find("this->") != std::string::npos) {
        // "Color::RED", "Counter::total" and "this->count" read as entry names.
        if (std::string named = with_object_names(sim, s); named != s) return evaluate_argument(sim, named);
    }
    try {
        if (const Outcome done = middle_stages(sim, s)) return *done;
    } catch (const std::exception&) {
        // A failure inside a handler (a remainder by zero, a bad conversion)
        // ends the statement, not the program. The statement as it entered
        // the stages is made again here rather than copied for every statement.
        report_error(sim, "Cannot Evaluate " + without_label(trim(statement)));
        stop_running(sim);
        sim.registers.ResultType = 4;  // the 0 is a plain int, whatever was half read
        return 0;
    }
    return late_stages(sim, s);
}

}  // namespace pinwright
