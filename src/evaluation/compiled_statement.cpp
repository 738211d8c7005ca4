// The compiled statements: a text is taken apart once, by the same planning
// functions the operator handlers use, into the tree of executor calls and
// operand reads they would make; running the tree repeats what they do on
// the registers and the tables, in the same order, without the text.

#include "evaluation/compiled_statement.h"

#include "declarations/compound_types.h"
#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/operator_patterns.h"
#include "engine/run_state.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/expression_cache.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/predefined_names.h"
#include "evaluation/store_internal.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "evaluation/typed_stores.h"
#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"
#include "runtime/name_tables.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace pinwright {

namespace {

// A leaf read as evaluate_argument reads it: a literal, a plain variable,
// a fixed predefined name (true, HIGH), an element name[index] of a
// one-dimensional array, a pooled string or character literal
// (zzzstr[3]); or a statement executed for its value.
enum class NodeKind { Literal, Name, Predefined, Element, Pooled, Statement };

// What takes a statement: the leading group, the list runner (a statement
// ending in ";" runs as a list of one), one operator handler, or a call of a
// numeric built-in.
enum class Handler { Group, List, Arith, Compound, Logic, Compare, Assign, Step, Call };

// The numeric built-ins of one argument a compiled call runs: the family
// reads the argument as its handler does and the member combines it.
enum class CallFamily { None, Maths, Trig, Float, MathsPair };

struct CallKind {
    CallFamily family = CallFamily::None;
    int member = 0;
};

struct Node {
    NodeKind kind = NodeKind::Literal;
    std::string text;  // as its evaluation sees it: trimmed
    Handler handler = Handler::Group;
    std::string_view op;  // the pattern that takes the statement (a table text)
    std::string_view split_op;  // the arithmetic operator the text splits at
    std::string target;  // the left text of an arithmetic split; the stored name; an element's array
    std::string place;  // an element target's text as written
    std::size_t slot = 0;  // a name's place in the statement's list of names
    CallKind call;  // what a call runs
    bool unary = false;
    bool prefix = false;
    int step = 0;
    std::unique_ptr<Node> left;  // absent for a unary operator
    std::unique_ptr<Node> right;
    std::unique_ptr<Node> index;  // an element's index, or an element target's
    std::vector<ChainLink> links;  // a chain's left part, views into `text`
    std::vector<std::unique_ptr<Node>> chain;
};

}  // namespace

constexpr std::size_t kMaxCompiledNames = 16;

struct StatementText {
    std::string text;
    std::size_t element_lead = 0;  // "arm[" of a text led by an element: its length; else 0
};

struct CompiledStatement {
    std::unique_ptr<Node> root;
    int statements = 0;  // executor invocations, at most
    std::vector<std::string> names;  // read or stored, each once: each must be a plain variable
    // By name: only a numeric variable will do (stepped, or read as an index); others may be Strings.
    std::vector<bool> numeric_only;
    std::vector<StatementText> statement_texts;
    std::vector<std::string> leading_names;  // the names that start statement texts, each once
    std::vector<std::string> called;  // the built-ins called, each once: no sketch name may shadow one
    int lookup_depth = 1;  // nested lookups a read makes: 2 through an element's index
    bool element_store = false;  // "a[i] = b" copies whole structures while any exist
};

// The entries of the statement's names, found before it runs: no entry
// comes or goes while it runs.
using NameHits = std::array<RowHit, kMaxCompiledNames>;

// By name: a String, which is read and stored by its name as the text path does.
using TextNames = std::array<bool, kMaxCompiledNames>;

namespace {

bool is_identifier(std::string_view text)
{
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return is_name_char(c); });
}

template <typename Table>
bool in_names(const Table& table, std::string_view word)
{
    return std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.name == word; });
}

// Names that some stage before the operators, or a lookup before the
// variables, would take as its own.
bool is_reserved(std::string_view word)
{
    static constexpr std::string_view kWords[] = {"or",    "and",  "not", "mod", "fmod",
                                                  "loop",  "setup", "this", "LiquidCrystal_I2C"};
    if (std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords)) return true;
    // "TCC..." names the timer registers a store leaves alone.
    if (word.starts_with("zzz") || word.starts_with("TCC") || is_predefined_name(word)) return true;
    if (std::find(TypeKeywords.begin(), TypeKeywords.end(), word) != TypeKeywords.end()) return true;
    return in_names(StatementWords, word) || in_names(ValueFunctions, word) || in_names(OtherBuiltins, word);
}

// What a call of the word runs when the value-function scan takes
// "word(...)": the first entry of the scan's order with the word is the
// built-in's own.
CallKind call_kind(std::string_view word)
{
    struct Known {
        BuiltinHandler handler;
        CallKind kind;
    };
    static constexpr Known kKnown[] = {
        {builtin_abs, {CallFamily::Maths, kAbs}},   {builtin_sqrt, {CallFamily::Maths, kSqrt}},
        {builtin_sq, {CallFamily::Maths, kSq}},     {builtin_square, {CallFamily::Maths, kSq}},
        {builtin_cos, {CallFamily::Trig, kCos}},    {builtin_sin, {CallFamily::Trig, kSin}},
        {builtin_tan, {CallFamily::Trig, kTan}},    {builtin_atan, {CallFamily::Trig, kAtan}},
        {builtin_log, {CallFamily::Float, kLog}},   {builtin_log10, {CallFamily::Float, kLog10}},
        {builtin_exp, {CallFamily::Float, kExp}},   {builtin_cbrt, {CallFamily::Float, kCbrt}},
        {builtin_fabs, {CallFamily::Float, kFabs}}, {builtin_floor, {CallFamily::Float, kFloor}},
        {builtin_ceil, {CallFamily::Float, kCeil}}, {builtin_trunc, {CallFamily::Float, kTrunc}},
        {builtin_radians, {CallFamily::Float, kRadians}}, {builtin_degrees, {CallFamily::Float, kDegrees}},
        {builtin_min, {CallFamily::MathsPair, kMin}}, {builtin_max, {CallFamily::MathsPair, kMax}},
        {builtin_pow, {CallFamily::MathsPair, kPow}},
    };
    for (const BuiltinEntry& entry : ValueFunctions) {
        if (entry.name != word) continue;
        for (const Known& known : kKnown)
            if (entry.handler == known.handler) return known.kind;
        return {};
    }
    return {};
}

bool is_compiled_call(std::string_view word) { return call_kind(word).family != CallFamily::None; }

// The length of the pooled literal placeholder ("zzzstr[3]", "zzzchar[0]")
// that starts the text, or 0.
std::size_t pooled_literal_length(std::string_view text)
{
    for (const std::string_view kind : {std::string_view("zzzstr["), std::string_view("zzzchar[")}) {
        if (!text.starts_with(kind)) continue;
        std::size_t end = kind.size();
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == kind.size() || end >= text.size() || text[end] != ']') return 0;
        return end + 1;
    }
    return 0;
}

// The characters of the subset, no call but of a numeric built-in, and no
// reserved name anywhere but the fixed predefined ones.
bool in_subset(std::string_view text)
{
    static constexpr std::string_view kOperators = "+-*/%&|^~!<>=()[] \t.";
    std::size_t at = 0;
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (!is_name_char(c)) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            // A comma only between a call's arguments: each statement text is looked at on its own.
            if (kOperators.find(c) == std::string_view::npos && !(c == ',' && depth > 0)) return false;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && is_name_char(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        if (const std::size_t pooled = pooled_literal_length(text.substr(at)); pooled > 0) {
            at += pooled;
            continue;
        }
        if (!(c >= '0' && c <= '9')) {
            const std::size_t next = text.find_first_not_of(" \t", end);
            if (next != std::string_view::npos && text[next] == '(') {
                if (next != end || !is_compiled_call(word)) return false;
            } else if (is_reserved(word) && !is_fixed_predefined_name(word)) {
                return false;
            }
        }
        at = end;
    }
    return true;
}

// Whether the declaration stage would read the text as led by a type word.
bool led_by_type_word(std::string_view text)
{
    for (const std::string_view word : TypeKeywords) {
        if (!text.starts_with(word)) continue;
        const std::string_view after = text.substr(word.size());
        if (after.empty() || after.front() == '{' || static_cast<unsigned char>(after.front()) <= '0') return true;
    }
    return false;
}

// "name[index]" of a one-dimensional element: the array's name and the index text.
std::optional<std::pair<std::string_view, std::string_view>> element_parts(std::string_view text)
{
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos || text.back() != ']') return std::nullopt;
    const std::string_view base = text.substr(0, open);
    const std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    if (!is_identifier(base) || is_reserved(base) || is_predefined_name(text) ||
        inner.find_first_of("[]") != std::string_view::npos)
        return std::nullopt;
    return std::pair{base, inner};
}

// "word(arguments)": a call's word and its bracketed argument list.
std::optional<std::pair<std::string_view, std::string_view>> call_parts(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || !is_identifier(text.substr(0, open)) || text.back() != ')')
        return std::nullopt;
    if (static_cast<std::size_t>(match_paren(text.substr(open))) != text.size() - open) return std::nullopt;
    return std::pair{text.substr(0, open), text.substr(open)};
}

class Compiler {
public:
    explicit Compiler(CompiledStatement& out) : out_(out) {}

    // What evaluate_argument does with the text.
    std::unique_ptr<Node> argument(std::string_view text_in)
    {
        const std::string_view text = trim_view(text_in);
        if (text.empty()) return nullptr;
        if (is_constant(text)) return leaf(NodeKind::Literal, text);
        if (pooled_literal_length(text) == text.size()) return leaf(NodeKind::Pooled, text);
        if (is_name(text)) {
            if (const auto parts = element_parts(text)) {
                auto node = leaf(NodeKind::Element, text);
                node->target = std::string(parts->first);
                node->index = index_leaf(parts->second);
                out_.lookup_depth = 2;
                return node->index ? std::move(node) : nullptr;
            }
            if (is_fixed_predefined_name(text)) return leaf(NodeKind::Predefined, text);
            if (!is_identifier(text) || is_reserved(text)) return nullptr;
            auto node = leaf(NodeKind::Name, text);
            const auto slot = name_slot(text);
            if (!slot) return nullptr;
            node->slot = *slot;
            return node;
        }
        return statement(text);
    }

    // What execute_statement does with the text.
    std::unique_ptr<Node> statement(std::string_view text_in)
    {
        const std::string_view text = trim_view(text_in);
        if (text.empty() || ++out_.statements > kMaxExecPerStep) return nullptr;
        const bool list = text.back() == ';';
        const std::string_view own = list ? trim_view(text.substr(0, text.size() - 1)) : text;
        if (own.empty() || !in_subset(own) || first_statement_length(text) != text.size()) return nullptr;
        out_.statement_texts.push_back({std::string(text), 0});
        if (std::size_t lead = 0; !(text.front() >= '0' && text.front() <= '9')) {
            while (lead < text.size() && is_name_char(text[lead])) ++lead;
            if (lead > 0 && lead < text.size() && text[lead] == '[') out_.statement_texts.back().element_lead = lead + 1;
            const std::string_view word = text.substr(0, lead);
            // A statement led by a built-in's name: no statement word or other built-in may start it.
            if (lead > 0 && is_reserved(word) && (!is_compiled_call(word) || starts_other_scan(text))) return nullptr;
            auto& leads = out_.leading_names;
            if (lead > 0 && std::find(leads.begin(), leads.end(), word) == leads.end()) leads.emplace_back(word);
        }
        auto node = std::make_unique<Node>();
        node->kind = NodeKind::Statement;
        node->text = std::string(text);
        if (text.front() == '(') return list ? nullptr : group(std::move(node));
        if (led_by_type_word(text)) return nullptr;
        if (list) {
            node->handler = Handler::List;
            node->right = statement(own);
            return node->right ? std::move(node) : nullptr;
        }
        if (const auto call = call_parts(text)) return called(std::move(node), call->first, call->second);
        const PatternPlan plan = plan_patterns(node->text);
        if (plan.label) return nullptr;
        for (std::uint8_t k = 0; k < plan.count; ++k) {
            const int decided = offer(*node, plan.entries[k]);
            if (decided < 0) return nullptr;
            if (decided > 0) return node;
        }
        return nullptr;
    }

private:
    CompiledStatement& out_;

    std::optional<std::size_t> name_slot(std::string_view name)
    {
        const auto kept = std::find(out_.names.begin(), out_.names.end(), name);
        if (kept != out_.names.end()) return static_cast<std::size_t>(kept - out_.names.begin());
        if (out_.names.size() >= kMaxCompiledNames) return std::nullopt;
        out_.names.emplace_back(name);
        out_.numeric_only.push_back(false);
        return out_.names.size() - 1;
    }

    static std::unique_ptr<Node> leaf(NodeKind kind, std::string_view text)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->text = std::string(text);
        return node;
    }

    // An index that reads the same however often it is read, and reports
    // nothing: an element that turns out to be no plain numeric entry is read
    // again by the text path from its start.
    std::unique_ptr<Node> index_leaf(std::string_view text)
    {
        const std::string_view inner = trim_view(text);
        if (is_constant(inner) && !is_decimal(inner)) return nullptr;
        auto node = argument(inner);
        if (!node || node->kind == NodeKind::Element || node->kind == NodeKind::Statement ||
            node->kind == NodeKind::Pooled)
            return nullptr;
        if (node->kind == NodeKind::Name) out_.numeric_only[node->slot] = true;
        return node;
    }

    // A statement text led by a word that the statement-word or the other
    // built-ins' scans would match before the value functions.
    static bool starts_other_scan(std::string_view text)
    {
        const auto starts = [&](const BuiltinEntry& entry) { return text.starts_with(entry.name); };
        return std::any_of(StatementWords.begin(), StatementWords.end(), starts) ||
               std::any_of(OtherBuiltins.begin(), OtherBuiltins.end(), starts);
    }

    // The arguments as the handler's split_call finds them: one, or two for
    // min, max and pow (the first in `left`).
    std::unique_ptr<Node> called(std::unique_ptr<Node> node, std::string_view word, std::string_view list)
    {
        node->call = call_kind(word);
        const ArgSplit split = split_call(list);
        const int wanted = node->call.family == CallFamily::MathsPair ? 2 : 1;
        if (node->call.family == CallFamily::None || split.count != wanted || split.overflow) return nullptr;
        const std::string_view inner = list.substr(1, list.size() - 2);
        if (wanted == 1 && (inner.find(',') != std::string_view::npos || trim_view(inner).empty())) return nullptr;
        node->handler = Handler::Call;
        node->target = std::string(word);
        auto& called = out_.called;
        if (std::find(called.begin(), called.end(), word) == called.end()) called.emplace_back(word);
        if (wanted == 2) {
            node->left = argument(split.args[0]);
            if (!node->left) return nullptr;
        }
        node->right = argument(wanted == 2 ? std::string_view(split.args[1]) : inner);
        return node->right ? std::move(node) : nullptr;
    }

    // A stored place: a plain variable (its slot) or an element (its index).
    bool place(Node& node, std::string_view target)
    {
        if (const auto parts = element_parts(target)) {
            node.target = std::string(parts->first);
            node.place = std::string(target);
            node.index = index_leaf(parts->second);
            return node.index != nullptr;
        }
        if (!is_identifier(target) || is_reserved(target)) return false;
        node.target = std::string(target);
        const auto slot = name_slot(target);
        if (!slot) return false;
        node.slot = *slot;
        return true;
    }

    std::unique_ptr<Node> group(std::unique_ptr<Node> node)
    {
        const std::string_view text = node->text;
        const std::size_t close = static_cast<std::size_t>(match_paren(text));
        if (close < 2 || !trim_view(text.substr(std::min(close, text.size()))).empty()) return nullptr;
        const std::string_view inner = text.substr(1, close - 2);
        if (cast_type_code(inner) > 0) return nullptr;
        node->handler = Handler::Group;
        node->right = argument(inner);
        return node->right ? std::move(node) : nullptr;
    }

    // 1 when the pattern takes the statement (the node is filled in), 0 when
    // it declines, -1 when its handling lies outside the subset.
    int offer(Node& node, int entry)
    {
        const std::string_view op = OperatorPatterns[static_cast<std::size_t>(entry)].pattern;
        node.op = op;
        const std::string_view text = node.text;
        if (op == "=") return assignment(node);
        if (op == "++" || op == "--") return step(node, op == "++" ? 1 : -1);
        if (op == "||" || op == "&&" || op == "^" || op == "~") return logic(node, Handler::Logic);
        if (op == "==" || op == "!=" || op == "<=" || op == ">=" || op == "<" || op == ">")
            return logic(node, Handler::Compare);
        const bool arithmetic = OperatorPatterns[static_cast<std::size_t>(entry)].handler == arith_operator;
        if (!arithmetic || op == "?" || op == " not ") return -1;
        const OperatorSplit split = plan_split(text, op);
        if (split.declined) return 0;
        const std::string_view left = text.substr(split.left_at, split.left_length);
        const std::string_view right = text.substr(split.right_at, split.right_length);
        if (left.empty() && split.split_op == "*" && text.find(' ') != std::string_view::npos) return 0;
        if (left.empty() && split.split_op == "&") return -1;
        node.split_op = split.split_op;
        node.target = std::string(left);
        node.right = argument(right);
        if (!node.right) return -1;
        if (split.split_op.size() >= 2 && split.split_op.ends_with('=')) {
            node.handler = Handler::Compound;
            // "a[i] += v": the index runs once, for both the read and the store.
            if (element_parts(left)) return place(node, left) ? 1 : -1;
            if (!is_identifier(left)) return -1;
            node.left = argument(left);
            return node.left ? 1 : -1;
        }
        node.handler = Handler::Arith;
        node.unary = split.split_op == "!" || (left.empty() && (split.split_op == "-" || split.split_op == "+"));
        if (node.unary) return 1;
        if (split.chain) {
            node.links = operator_chain(text, op);
            // The handler reads the chain in one loop only when it starts with a number or a variable.
            const std::string_view first = node.links.front().operand;
            if (!(first.front() >= '0' && first.front() <= '9') && !is_identifier(first)) return -1;
            for (const ChainLink& link : node.links) {
                node.chain.push_back(argument(link.operand));
                if (!node.chain.back()) return -1;
            }
            return 1;
        }
        node.left = argument(left);
        return node.left ? 1 : -1;
    }

    int assignment(Node& node)
    {
        const AssignmentSplit plan = plan_assignment(node.text);
        if (plan.declined) return 0;
        const std::string_view text = node.text;
        const std::string_view target = text.substr(plan.target_at, plan.target_length);
        node.handler = Handler::Assign;
        if (!place(node, target)) return -1;
        out_.element_store = out_.element_store || node.index != nullptr;
        node.right = argument(text.substr(plan.value_at, plan.value_length));
        return node.right ? 1 : -1;
    }

    // The two sides of the node's pattern at its first top-level occurrence,
    // as the ++, logic and comparison handlers split.
    static std::optional<std::pair<std::string_view, std::string_view>> first_split(const Node& node)
    {
        const std::string_view text = node.text;
        const std::size_t at = outside_index(node.op, text, 0, needs_bracket_scan(text));
        if (at == std::string_view::npos) return std::nullopt;
        return std::pair{trim_view(text.substr(0, at)), trim_view(text.substr(at + node.op.size()))};
    }

    int step(Node& node, int by)
    {
        const auto sides = first_split(node);
        if (!sides) return 0;
        const auto [before, after] = *sides;
        if (!before.empty() && !after.empty()) return 0;
        const std::string_view variable = before.empty() ? after : before;
        if (!is_name(variable)) return 0;
        node.handler = Handler::Step;
        node.prefix = before.empty();
        node.step = by;
        if (!place(node, variable)) return -1;
        if (!node.index) out_.numeric_only[node.slot] = true;
        return 1;
    }

    int logic(Node& node, Handler handler)
    {
        const auto sides = first_split(node);
        if (!sides) return 0;
        const auto [left, right] = *sides;
        if (handler == Handler::Logic && right.empty()) return 0;
        node.handler = handler;
        if (handler == Handler::Compare || !left.empty()) {
            node.left = argument(left);
            if (!node.left) return -1;
        }
        node.right = argument(right);
        return node.right ? 1 : -1;
    }
};

std::shared_ptr<const CompiledStatement> compile(std::string_view statement)
{
    auto compiled = std::make_shared<CompiledStatement>();
    compiled->root = Compiler(*compiled).statement(statement);
    if (!compiled->root) return nullptr;
    return compiled;
}

// An entry the compiled reads and stores may take as find_var and the
// stores take a plain numeric variable.
bool plain_numeric(const Simulator& sim, RowHit hit)
{
    return hit.found() && hit.row >= kBooleanRow && hit.row <= kFloatRow &&
           (sim.variables.entry(hit.row, hit.index).Flags & kFlagPointer) == 0;
}

// Whether the library object slot's name leads the text, or names an
// element of an array of objects that the text indexes ("arm[0]" for "arm[i]...").
bool names_slot(const StatementText& statement, std::string_view slot)
{
    const std::string_view text = statement.text;
    // The slots come by the text's first character; the second tells most of them apart.
    if (slot.size() > 1 && text.size() > 1 && slot[1] != text[1]) return false;
    if (text.starts_with(slot)) return true;
    return statement.element_lead > 0 && slot.starts_with(text.substr(0, statement.element_lead));
}

// A String the compiled reads and stores may leave to the text path's own
// read and store by name.
bool plain_text(const Simulator& sim, RowHit hit)
{
    return hit.found() && hit.row == kStringRow && (sim.variables.entry(hit.row, hit.index).Flags & kFlagPointer) == 0;
}

// Whether the compiled form may run now: every name a plain numeric
// variable or String, no stage before the operators that would take a statement, and
// room for its executor calls in this step.
bool tables_allow(const Simulator& sim, const CompiledStatement& compiled, NameHits& hits, TextNames& texts)
{
    const ValueRegisters& reg = sim.registers;
    if (reg.CastType > 0 && reg.CastType != kStringType) return false;
    const DeclarationState& declarations = sim.declarations;
    if (sim.executor.SetupPhase && declarations.ConstructorIndex < declarations.ConstructorQueue.size()) return false;
    if (!declarations.ObjectTable.empty()) return false;
    if (sim.executor.ExecCount + compiled.statements > kMaxExecPerStep) return false;
    if (sim.executor.LookupDepth + compiled.lookup_depth > kMaxLookupDepth) return false;
    if (compiled.element_store && sim.variables.EntryCount(kStructRow) > 1) return false;
    if (sim.blocks.BlockLevel < 0 || sim.blocks.BlockLevel >= kLevelCount) return false;
    for (std::size_t k = 0; k < compiled.names.size(); ++k) {
        const RowHit hit = row_search(sim, compiled.names[k]);
        texts[k] = !compiled.numeric_only[k] && plain_text(sim, hit);
        if (!texts[k] && !plain_numeric(sim, hit)) return false;
        hits[k] = hit;
    }
    // A sketch function, variable or define of a built-in's name is the one the text means.
    for (const std::string& word : compiled.called)
        if (sim.subroutines.find(word) >= 0 || row_search(sim, word).found()) return false;
    // A statement led by the name of a structure, enumeration or class is a declaration.
    for (const std::string& lead : compiled.leading_names) {
        if (!declarations.enum_slots.empty() && declarations.enum_slots.contains(lead)) return false;
        if (!declarations.class_slots.empty() && declarations.class_slots.contains(lead)) return false;
        if (sim.variables.EntryCount(kStructRow) > 1 && struct_type_slot(sim, lead) != 0) return false;
        const auto& typedefs = declarations.TypedefNames;
        if (!typedefs.empty() && std::find(typedefs.begin(), typedefs.end(), lead) != typedefs.end()) return false;
    }
    const LibraryObjectState& objects = sim.library_objects;
    for (const StatementText& statement : compiled.statement_texts)
        for (const std::uint8_t slot : objects.slots_by_first_char[static_cast<unsigned char>(statement.text.front())])
            if (names_slot(statement, objects.slot(slot).name)) return false;
    return true;
}

// One run of a compiled statement.
struct Run {
    Simulator& sim;
    NameHits hits;
    TextNames texts;

    // Where a plain numeric variable lies, for the stores that take it; none for a String.
    const RowHit* numeric_hit(std::size_t slot) const { return texts[slot] ? nullptr : &hits[slot]; }
};

std::int64_t run_statement(Run& run, const Node& node);

// A variable read as find_var reads a plain numeric entry; a String by its name.
std::int64_t read_name(Run& run, const Node& node)
{
    if (run.texts[node.slot]) return evaluate_argument(run.sim, node.text);
    return read_found_variable(run.sim, run.hits[node.slot]);
}

std::int64_t run_argument(Run& run, const Node& node);

// The element's entry, named as element_name and evaluate_indices name it.
std::string element_text(const Node& node, std::int64_t index)
{
    return node.target + "[" + std::to_string(index) + "]";
}

// find_var's part for name[index]: the index is read, then the entry it
// names; anything but a plain numeric entry is left to the text path, which
// reads the index again to the same registers.
std::int64_t read_element(Run& run, const Node& node)
{
    Simulator& sim = run.sim;
    ValueRegisters& reg = sim.registers;
    reg.ValueFlags = 0;
    reg.ResultType = 4;
    const std::int64_t index = run_argument(run, *node.index);
    reg.ValueFound = 0;
    const RowHit hit = row_search(sim, element_text(node, index));
    if (plain_numeric(sim, hit)) return read_found_variable(sim, hit);
    return evaluate_argument(sim, node.text);
}

// store_assigned's part for an element target: store_reference evaluates the
// index between keeping the value's kind and storing it.
std::int64_t store_element(Run& run, const Node& node, std::int64_t value)
{
    Simulator& sim = run.sim;
    const int type = sim.registers.ResultType;
    if (type == kStringRow || type == kFloatRow) return store_assigned(sim, node.place, value);
    const ValueKind kind = save_value_kind(sim);
    const std::string name = element_text(node, run_argument(run, *node.index));
    const RowHit hit = row_search(sim, name);
    restore_value_kind(sim, kind);
    if (plain_numeric(sim, hit))
        store_found_variable(sim, hit, name, value);
    else
        store_reference(sim, node.place, value);
    return value;
}

// execute_pooled's part: the text holds no literal to pool.
std::int64_t run_pooled(Run& run, const Node& node)
{
    ++run.sim.pooled_depth;
    const std::int64_t value = run_statement(run, node);
    --run.sim.pooled_depth;
    return value;
}

// evaluate_argument's part.
std::int64_t run_argument(Run& run, const Node& node)
{
    Simulator& sim = run.sim;
    ValueRegisters& reg = sim.registers;
    reg.ValueFound = 0;
    reg.PointerText.clear();
    switch (node.kind) {
    case NodeKind::Literal: {
        const std::int64_t value = getConstant(sim, node.text);
        if (reg.ValueFound == 0) report_error(sim, "Sketch Error - unable to find Constant " + node.text);
        return value;
    }
    case NodeKind::Name:
        return read_name(run, node);
    case NodeKind::Predefined:
        // find_var's part before the table of predefined names.
        reg.ResultType = -1;
        reg.ValueFlags = 0;
        return predefined_value(sim, node.text);
    case NodeKind::Element:
        return read_element(run, node);
    case NodeKind::Pooled:
        return evaluate_argument(sim, node.text);
    case NodeKind::Statement:
        break;
    }
    return run_pooled(run, node);
}

// evaluate_operand's part.
Operand run_operand(Run& run, const Node& node)
{
    Simulator& sim = run.sim;
    ValueRegisters& reg = sim.registers;
    const double before = reg.FloatResult;
    reg.FloatResult = std::numeric_limits<double>::quiet_NaN();
    const std::int64_t value = run_argument(run, node);
    return operand_from_registers(sim, value, before);
}

// run_statements' part for a list of one statement at a valid level.
std::int64_t run_list(Run& run, const Node& statement)
{
    Simulator& sim = run.sim;
    BlockRecords& blocks = sim.blocks;
    blocks.Deferred[static_cast<std::size_t>(blocks.BlockLevel)] = DeferredStatements{};
    const bool set_before = blocks.PositionSet;
    blocks.PositionSet = false;
    const std::int64_t value = run_pooled(run, statement);
    blocks.PositionSet = set_before || blocks.PositionSet;
    return value;
}

std::int64_t run_handler(Run& run, const Node& node)
{
    Simulator& sim = run.sim;
    ValueRegisters& reg = sim.registers;
    switch (node.handler) {
    case Handler::Arith: {
        Operand l;
        if (!node.unary)
            l = node.chain.empty() ? run_operand(run, *node.left)
                                   : evaluate_chain(sim, node.text, node.links,
                                                    [&](std::size_t k) { return run_operand(run, *node.chain[k]); });
        const Operand r = run_operand(run, *node.right);
        const std::int64_t value = combine_operands(sim, node.split_op, node.target, l, r, node.text, node.unary);
        reg.Declined = 0;
        return value;
    }
    case Handler::Compound: {
        const Operand r = run_operand(run, *node.right);
        std::int64_t value = 0;
        if (node.index) {
            // The element is read and stored by the name its index gives, as the text path names it.
            const std::string element = element_text(node, run_argument(run, *node.index));
            const Operand l = evaluate_operand(sim, element);
            value = combine_operands(sim, node.split_op, element, l, r, node.text, false);
        } else {
            const Operand l = run_operand(run, *node.left);
            value = combine_operands(sim, node.split_op, node.target, l, r, node.text, false);
        }
        reg.Declined = 0;
        return value;
    }
    case Handler::Logic: {
        Operand l;
        if (node.left) l = run_operand(run, *node.left);
        reg.Declined = 0;
        reg.ValueFlags = 32;
        if (const auto settled = logic_settled(sim, node.op, l)) return *settled;
        const Operand r = run_operand(run, *node.right);
        reg.Declined = 0;
        return combine_logic(sim, node.op, l, r);
    }
    case Handler::Compare: {
        const Operand l = run_operand(run, *node.left);
        const Operand r = run_operand(run, *node.right);
        return compare_operands(sim, node.op, l, r);
    }
    case Handler::Assign: {
        const std::int64_t value = run_argument(run, *node.right);
        reg.Declined = 0;
        if (node.index) return store_element(run, node, value);
        return store_assigned(sim, node.target, value, run.numeric_hit(node.slot));
    }
    case Handler::Step:
        if (node.index)
            return step_named(sim, element_text(node, run_argument(run, *node.index)), node.op, node.prefix,
                              node.step);
        return step_named(sim, node.target, node.op, node.prefix, node.step, &run.hits[node.slot]);
    case Handler::Call: {
        // The value-function scan's part: the handler reads its argument and combines.
        if (node.call.family == CallFamily::Trig)
            return trig_of_argument(sim, node.call.member, float_aware_value(run_operand(run, *node.right), true));
        if (node.call.family == CallFamily::Float)
            return float_of_argument(sim, node.call.member, float_aware_value(run_operand(run, *node.right), true));
        if (node.call.family == CallFamily::MathsPair) {
            const std::int64_t value = maths_of_two(
                sim, node.call.member,
                {[&] { return run_argument(run, *node.left); },
                 [&](int k) { return run_operand(run, k == 0 ? *node.left : *node.right); }});
            reg.Declined = 0;
            return value;
        }
        const std::int64_t argument = run_argument(run, *node.right);
        const std::int64_t value = maths_of_argument(sim, node.call.member, argument);
        reg.Declined = 0;
        return value;
    }
    case Handler::List:
        return run_list(run, *node.right);
    case Handler::Group:
        break;
    }
    reg.CastType = 0;
    const std::int64_t value = run_argument(run, *node.right);
    sim.blocks.PositionSet = false;
    return value;
}

// execute_statement's part, up to the handler that takes the text.
std::int64_t run_statement(Run& run, const Node& node)
{
    Simulator& sim = run.sim;
    ValueRegisters& reg = sim.registers;
    ++sim.executor.ExecCount;
    reg.PointerText.clear();
    try {
        if (node.handler != Handler::Group) {
            reg.Declined = 0;
            sim.executor.StatementAborted = false;
            if (reg.CastType == kStringType) reg.CastType = 0;
        }
        return run_handler(run, node);
    } catch (const std::exception&) {
        report_error(sim, "Cannot Evaluate " + node.text);
        stop_running(sim);
        reg.ResultType = 4;
        return 0;
    }
}

}  // namespace

std::shared_ptr<const CompiledStatement> compile_statement(std::string_view statement)
{
    return compile(statement);
}

std::optional<std::int64_t> run_compiled_statement(Simulator& sim, std::string_view statement)
{
    ExpressionCache& cache = sim.expression_cache;
    // A text too long to keep would be compiled again each time it runs.
    if (!cache.compiled_enabled || statement.size() > kTextMemoLongest) return std::nullopt;
    const std::shared_ptr<const CompiledStatement> compiled = cache.compiled.recall(statement, compile);
    if (!compiled) return std::nullopt;
    Run run{sim, {}, {}};
    if (!tables_allow(sim, *compiled, run.hits, run.texts)) return std::nullopt;
    return run_statement(run, *compiled->root);
}

}  // namespace pinwright
