// The arithmetic and bitwise operators, the compound assignments, address-of
// and the conditional expression. Each splits the text at one occurrence of
// its operator and combines the two operand values.

#include "evaluation/operators.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/run_state.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/evaluator.h"
#include "evaluation/expression_cache.h"
#include "evaluation/number_format.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "evaluation/typed_stores.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace pinwright {

namespace {

struct Occurrence {
    std::size_t at;
    std::string_view op;
};

// Views into the text being split (the left of a compound assignment may
// point at its element's name instead).
struct Pieces {
    std::string_view left;
    std::string_view right;
    std::string_view op;
};

bool in_product_group(std::string_view op) { return op == "*" || op == "/" || op == "%"; }

// Top-level occurrences in text order. "*", "/" and "%" share one list, so
// that a * b / c splits at the "/" and is (a * b) / c, as in C++.
std::vector<Occurrence> occurrences(std::string_view op, std::string_view text)
{
    std::vector<Occurrence> found;
    const std::string_view group[] = {"*", "/", "%"};
    const std::string_view single[] = {op};
    using Members = std::span<const std::string_view>;
    for (std::string_view member : in_product_group(op) ? Members(group) : Members(single))
        for (std::size_t at : top_level_positions(member, text)) found.push_back({at, member});
    std::sort(found.begin(), found.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.at < b.at; });
    return found;
}

Pieces pieces_at(std::string_view text, const Occurrence& o)
{
    return {trim_view(text.substr(0, o.at)), trim_view(text.substr(o.at + o.op.size())), o.op};
}

// "-b" and "*p" (a dereference) start operands too.
bool starts_operand(std::string_view right)
{
    const unsigned char c = static_cast<unsigned char>(right.front());
    return c > '/' || c == ' ' || c == '(' || c == '-' || c == '*';
}

// Whether the text before an operator ends in another operator, which makes
// the one found a sign. A closing bracket ends an operand, and so does a
// postfix ++ or --.
bool ends_in_operator(std::string_view left)
{
    if (left.empty() || std::string_view("!%&*+,-./:<=>?^|~(").find(left.back()) == std::string_view::npos)
        return false;
    return !(left.ends_with("++") || left.ends_with("--"));
}

// The last occurrence that is a binary operator; nothing when every one
// follows another operator (a * -b is left to the "*" pattern). The texts
// are looked at as views: only the chosen split is copied, so a long chain
// of signs is one pass.
std::optional<Pieces> choose_split(std::string_view text, const std::vector<Occurrence>& found)
{
    const Occurrence& last = found.back();
    const std::string_view right = trim_view(text.substr(last.at + last.op.size()));
    if (right.empty() || !starts_operand(right)) return std::nullopt;
    for (std::size_t j = found.size(); j-- > 0;)
        if (!ends_in_operator(trim_view(text.substr(0, found[j].at)))) return pieces_at(text, found[j]);
    return std::nullopt;
}

std::string_view base_operator(std::string_view op)
{
    if (op.size() >= 2 && op.ends_with('=')) op.remove_suffix(1);
    return op;
}

bool is_compound(std::string_view op) { return base_operator(op).size() != op.size(); }

std::int64_t wrapping(std::uint64_t value) { return static_cast<std::int64_t>(value); }

// Counts outside 0..63 shift every bit out.
std::int64_t shift_left(std::int64_t value, std::int64_t count)
{
    if (count < 0 || count > 63) return 0;
    return wrapping(static_cast<std::uint64_t>(value) << count);
}

// Rounds toward minus infinity, as l / 2^r would when taken downwards.
std::int64_t shift_right(std::int64_t value, std::int64_t count)
{
    if (count < 0 || count > 63) return value < 0 ? -1 : 0;
    return value >> count;
}

std::int64_t divide(Simulator& sim, std::int64_t l, std::int64_t r)
{
    if (r == 0) {
        report_error(sim, "Sketch Error - divide by zero");
        return 0;
    }
    if (r == -1) return wrapping(0 - static_cast<std::uint64_t>(l));
    return l / r;
}

std::int64_t remainder_of(std::int64_t l, std::int64_t r)
{
    if (r == 0) throw EvaluationFailure("remainder of a division by zero");
    if (r == -1) return 0;
    return l % r;
}

// The left side of a concatenation: its text, or its value when it has none.
std::string left_piece(const Operand& op)
{
    std::string text = op.type == 7 ? op.text : op.type == 3 ? operand_text(op) : "";
    if (text.empty() && op.value != 0) text = std::to_string(op.value);
    return text;
}

void set_text_result(ValueRegisters& reg, const std::string& text)
{
    reg.TextResult = text;
    reg.StringResultFlag = 1;
    reg.ResultType = 7;
}

std::int64_t string_mode(Simulator& sim, const Pieces& p, const Operand& l, const Operand& r)
{
    const std::string text = left_piece(l) + operand_text(r);
    set_text_result(sim.registers, text);
    if (p.op == "+=") {
        store_string(sim, p.left, text);
        set_text_result(sim.registers, text);
    }
    return 0;
}

std::int64_t integer_value(Simulator& sim, std::string_view base, std::int64_t l, std::int64_t r)
{
    const std::uint64_t a = static_cast<std::uint64_t>(l);
    const std::uint64_t b = static_cast<std::uint64_t>(r);
    if (base == "+") return wrapping(a + b);
    if (base == "-") return wrapping(a - b);
    if (base == "*") return wrapping(a * b);
    if (base == "&") return wrapping(a & b);
    if (base == "|") return wrapping(a | b);
    if (base == "^") return wrapping(a ^ b);
    if (base == "<<") return shift_left(l, r);
    if (base == ">>") return shift_right(l, r);
    if (base == "/") return divide(sim, l, r);
    if (base == "%") return remainder_of(l, r);
    return 0;
}

bool can_overflow(std::string_view base) { return base == "+" || base == "-" || base == "*" || base == "/"; }

// Integer arithmetic as the board does it: both operands promoted and
// converted to their common type (a shift takes its left operand's), the
// result wrapped to that type. A signed result that does not fit is the
// board's wrapped value and is reported; unsigned results wrap silently.
// A compound assignment stores the exact result: the store converts it to
// the variable and reports an overflow under the variable's name.
std::int64_t integer_mode(Simulator& sim, const Pieces& p, const Operand& l, const Operand& r, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const std::string_view base = base_operator(p.op);
    if (base == "!" || base == " not ") {
        reg.ResultType = kIntType;
        return r.value == 0 ? 1 : 0;
    }
    const int left_type = operand_type(l.value, l.type);
    const int right_type = operand_type(r.value, r.type);
    const bool shift = base == "<<" || base == ">>";
    const int type = shift ? left_type : common_type(left_type, right_type);
    const std::int64_t a = wrap_to_type(l.value, type);
    const std::int64_t b = shift ? r.value : wrap_to_type(r.value, type);
    const std::int64_t exact = integer_value(sim, base, a, b);
    const std::int64_t value = wrap_to_type(exact, type);
    const int shown_type = result_type_code(type);
    reg.ResultType = shown_type;
    if (p.op == "+" && r.type == kStringType && !r.text.empty()) {
        // A number followed by a String: the sum is also the joined text.
        set_text_result(reg, left_piece(l) + r.text);
        return value;
    }
    if (is_compound(p.op)) {
        store_reference(sim, p.left, exact);
        reg.ResultType = shown_type;
        return value;
    }
    if (value != exact && can_overflow(base) && !is_unsigned_type(type))
        report_signed_limit(sim, std::string(text), type, exact);
    return value;
}

Operand as_integer(const Operand& op)
{
    if (!op.floating) return op;
    Operand whole = op;
    whole.value = truncate_to_int(op.real);
    whole.type = kLongType;
    whole.floating = false;
    return whole;
}

void set_float_result(ValueRegisters& reg, double value)
{
    reg.FloatResult = value;
    reg.ResultType = 6;
}

std::int64_t float_mode(Simulator& sim, const Pieces& p, const Operand& l, const Operand& r, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const std::string_view base = base_operator(p.op);
    if (base == "!" || base == " not ") {
        reg.ResultType = 4;
        return r.real == 0.0 ? 1 : 0;
    }
    // Float results exist for + - * / and their compound forms; the others
    // work on the values truncated to integers.
    if (!(base == "+" || base == "-" || base == "*" || base == "/"))
        return integer_mode(sim, p, as_integer(l), as_integer(r), text);
    double result = 0.0;
    if (base == "+") result = l.real + r.real;
    if (base == "-") result = l.real - r.real;
    if (base == "*") result = l.real * r.real;
    if (base == "/") {
        if (r.real == 0.0)
            report_error(sim, "Sketch Error - divide by zero");
        else
            result = l.real / r.real;
    }
    const std::int64_t value = truncate_to_int(result);
    set_float_result(reg, result);
    if (is_compound(p.op)) {
        store_reference(sim, p.left, value);
        set_float_result(reg, result);
    }
    return value;
}

// p + n, p - n and p += n move a char pointer within its array; p - buf is
// the distance between two pointers into one array. Nothing for other operands.
std::optional<std::int64_t> pointer_arithmetic(Simulator& sim, const Pieces& p, const Operand& l, const Operand& r)
{
    const std::string_view base = base_operator(p.op);
    if (l.pointer.empty() || (base != "+" && base != "-")) return std::nullopt;
    const auto pointer = char_pointer_of(sim, l.pointer);
    if (!pointer) return std::nullopt;
    if (!r.pointer.empty()) {
        const auto other = char_pointer_of(sim, r.pointer);
        if (base != "-" || is_compound(p.op) || !other || other->array != pointer->array) return std::nullopt;
        sim.registers.ResultType = kIntType;
        return pointer->offset - other->offset;
    }
    if (r.floating || r.type == kStringType) return std::nullopt;
    const auto moved = moved_pointer(sim, *pointer, base == "+" ? r.value : -r.value);
    if (!moved) return 0;
    const std::int64_t value = read_char_pointer(sim, *moved);
    if (is_compound(p.op)) {
        store_reference(sim, p.left, value);
        read_char_pointer(sim, *moved);
    }
    return value;
}

}  // namespace

// The value of two operands once both are read.
std::int64_t combine_operands(Simulator& sim, std::string_view op, std::string_view left, const Operand& l,
                              const Operand& r, std::string_view text, bool unary)
{
    const Pieces p{left, {}, op};
    if (!unary)
        if (const auto moved = pointer_arithmetic(sim, p, l, r)) return *moved;
    if (!unary && l.type == 7 && (op == "+" || op == "+=")) return string_mode(sim, p, l, r);
    if (l.floating || r.floating) return float_mode(sim, p, l, r, text);
    return integer_mode(sim, p, l, r, text);
}

namespace {

bool chain_operator(std::string_view op)
{
    return op == "+" || op == "-" || in_product_group(op);
}

bool chain_char(char c, std::string_view op)
{
    if (is_name_char(c) || c == ' ' || c == '\t') return true;
    if (in_product_group(op)) return c == '*' || c == '/' || c == '%';
    return c == op.front();
}

// The left part of a text split at its last operator, when the text is a
// chain: the operators of one group (+, - or * / %), each operand a plain
// name or number, nothing else in the text. The statement executor would
// take that left part as a chain of its own, and its left part again, down
// to "t1 op t2"; those steps are taken here in a loop instead (see
// evaluate_chain). Empty when the text is no such chain or the left part is
// a single operand.
std::vector<ChainLink> chain_links(std::string_view text, std::string_view op, const std::vector<Occurrence>& found)
{
    if (!chain_operator(op) || found.size() < 2) return {};
    for (const char c : text)
        if (!chain_char(c, op)) return {};
    std::vector<ChainLink> links;
    links.reserve(found.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i <= found.size(); ++i) {
        const std::size_t to = i < found.size() ? found[i].at : text.size();
        const std::string_view operand = trim_view(text.substr(from, to - from));
        // "a - -b" has an empty operand; " or ", " and " and " not " are
        // operators of their own.
        if (!is_plain_name(operand) || operand == "or" || operand == "and" || operand == "not") return {};
        // "1e-5 - x": the exponent's sign is no operator.
        if (operand.front() >= '0' && operand.front() <= '9' && (operand.back() == 'e' || operand.back() == 'E'))
            return {};
        if (i < found.size()) {
            links.push_back({operand, i == 0 ? std::string_view() : found[i - 1].op, to});
            from = to + found[i].op.size();
        }
    }
    return links;
}

// Whether the executor would take each shorter chain as the chain it is:
// not while a cast or a queued constructor is pending, nor when the first
// operand is neither a number nor a variable (it could start a statement of
// another kind).
bool chain_applies(const Simulator& sim, const std::vector<ChainLink>& links)
{
    if (links.empty() || sim.registers.CastType > 0) return false;
    const DeclarationState& declarations = sim.declarations;
    if (sim.executor.SetupPhase && declarations.ConstructorIndex < declarations.ConstructorQueue.size()) return false;
    const std::string_view first = links.front().operand;
    return (first.front() >= '0' && first.front() <= '9') || row_search(sim, first).found();
}

// The value of a chain's left part, as evaluate_operand would read it: each
// shorter chain's evaluation entered at once (they nest), then the operands
// read from left to right, each step combining the chain so far with the
// next operand. A step that fails is reported as the executor reports it,
// with its own text, and counts 0.
}  // namespace

Operand evaluate_chain(Simulator& sim, std::string_view text, const std::vector<ChainLink>& links,
                       const ChainReader& read)
{
    ValueRegisters& reg = sim.registers;
    const double float_before = reg.FloatResult;
    reg.FloatResult = std::numeric_limits<double>::quiet_NaN();
    reg.ValueFound = 0;
    reg.PointerText.clear();
    sim.executor.StatementAborted = false;
    const int level = sim.blocks.BlockLevel;
    Operand left;
    std::int64_t value = 0;
    for (std::size_t k = 1; k < links.size(); ++k) {
        const std::string_view step = trim_view(text.substr(0, links[k].end));
        try {
            value = -1;
            if (k == 1) left = read(0);
            if (sim.blocks.BlockLevel != level) break;  // a sketch function runs first
            const Operand right = read(k);
            if (sim.blocks.BlockLevel != level) break;
            value = combine_operands(sim, links[k].op, {}, left, right, step, false);
        } catch (const std::exception&) {
            report_error(sim, "Cannot Evaluate " + std::string(step));
            stop_running(sim);
            reg.ResultType = 4;
            value = 0;
        }
        reg.Declined = 0;
        if (k + 1 < links.size())
            left = operand_from_registers(sim, value, std::numeric_limits<double>::quiet_NaN());
    }
    reg.Declined = 0;
    return operand_from_registers(sim, value, float_before);
}

std::vector<ChainLink> operator_chain(std::string_view text, std::string_view op)
{
    return chain_links(text, op, occurrences(op, text));
}

namespace {

std::int64_t combine(Simulator& sim, Pieces p, std::string_view text, const std::vector<ChainLink>& chain)
{
    const std::string_view op = p.op;
    // A missing left operand is 0 for a sign; ! and " not " have none.
    const bool unary = op == "!" || op == " not " || (p.left.empty() && (op == "-" || op == "+"));
    Operand l;
    Operand r;
    if (is_compound(op)) {
        // "arr[k++] += v": v first, as C++ orders it; then the place, whose
        // index runs once for both the read and the store.
        const int level = sim.blocks.BlockLevel;
        r = evaluate_operand(sim, p.right);
        if (sim.blocks.BlockLevel != level) return -1;  // a sketch function runs first; the line comes back
        const std::string place = element_name(sim, p.left);
        p.left = place;
        l = evaluate_operand(sim, p.left);
        return combine_operands(sim, p.op, p.left, l, r, text, unary);
    }
    // An operand that enters a sketch function ends the evaluation: the
    // line runs again with the function's value in place of the call.
    const int level = sim.blocks.BlockLevel;
    if (!unary)
        l = chain.empty() ? evaluate_operand(sim, p.left)
                          : evaluate_chain(sim, text, chain,
                                           [&](std::size_t k) { return evaluate_operand(sim, chain[k].operand); });
    if (sim.blocks.BlockLevel != level) return -1;
    r = evaluate_operand(sim, p.right);
    if (sim.blocks.BlockLevel != level) return -1;
    return combine_operands(sim, p.op, p.left, l, r, text, unary);
}

// &name is the name itself, held as a text: that is what a pointer stores.
// &name[i] of a String or char array is its text from position i on; of a
// float array, the element.
std::int64_t address_of(Simulator& sim, std::string_view target)
{
    std::string text(target);
    const std::size_t open = target.find('[');
    if (open != std::string::npos) {
        const std::string name = trim(std::string_view(target).substr(0, open));
        const std::size_t close = std::min(target.find(']', open), target.size());
        const std::int64_t index = evaluate_argument(sim, target.substr(open + 1, close - open - 1));
        const std::string element = name + "[" + std::to_string(index) + "]";
        const VariableTable& table = sim.variables;
        const RowHit string_hit = table.find_in_row(kStringRow, name);
        if (string_hit.found()) {
            const std::string& whole = table.entry(kStringRow, string_hit.index).Text;
            const std::size_t from = static_cast<std::size_t>(std::clamp<std::int64_t>(
                index, 0, static_cast<std::int64_t>(whole.size())));
            text = whole.substr(from);
        } else if (table.find_in_row(kCharRow, name + "[0]").found()) {
            text = char_array_text(sim, name, static_cast<int>(std::clamp<std::int64_t>(index, 0, kMaxRowEntries)));
        } else if (table.find_in_row(kFloatRow, name + "[0]").found()) {
            return find_var(sim, element);
        } else {
            text = element;
        }
    }
    set_text_result(sim.registers, text);
    return 0;
}

// The ":" that pairs with the first "?" before it: conditionals nested in the
// true branch take their colons first.
std::size_t matching_colon(std::string_view rest)
{
    std::vector<Occurrence> marks;
    for (std::size_t at : top_level_positions("?", rest)) marks.push_back({at, "?"});
    for (std::size_t at : top_level_positions(":", rest)) marks.push_back({at, ":"});
    std::sort(marks.begin(), marks.end(),
              [](const Occurrence& a, const Occurrence& b) { return a.at < b.at; });
    int depth = 0;
    for (const Occurrence& m : marks) {
        if (m.op == "?") ++depth;
        else if (depth-- == 0) return m.at;
    }
    return std::string_view::npos;
}

std::int64_t conditional(Simulator& sim, std::string_view condition, std::string_view rest)
{
    const Operand c = evaluate_operand(sim, condition);
    const bool truth = c.floating ? c.real != 0.0 : c.value != 0;
    std::size_t colon = matching_colon(rest);
    if (colon == std::string::npos) colon = rest.find(':');
    if (colon == std::string::npos) {
        if (truth) return evaluate_argument(sim, rest);
        sim.registers.ResultType = 4;
        return 0;
    }
    const std::string_view branches(rest);
    return evaluate_argument(sim, truth ? branches.substr(0, colon) : branches.substr(colon + 1));
}

}  // namespace

// A char gives its character, a float its digits as the board's String
// concatenation writes them (two decimals), a text itself, an integer its
// decimal digits.
std::string operand_text(const Operand& op)
{
    if (op.type == 3) return std::string(1, static_cast<char>(op.value));
    if (op.floating) return dtostrf_text(op.real, 4, 2);
    if (op.type == 7 || op.type == 18) return op.text;
    return std::to_string(op.value);
}

OperatorSplit plan_split(std::string_view text, std::string_view op)
{
    OperatorSplit plan;
    plan.op = op;
    plan.declined = true;
    const std::vector<Occurrence> found = occurrences(op, text);
    if (found.empty()) return plan;
    const int comma = text.find(',') == std::string::npos ? 0 : find_outside(",", text).position;
    if (comma > 0 && static_cast<std::size_t>(comma - 1) < found.front().at) return plan;
    // The first "?" heads the conditional; its branches may hold more.
    const std::optional<Pieces> p =
        op == "?" ? std::optional<Pieces>(pieces_at(text, found.front())) : choose_split(text, found);
    if (!p) return plan;
    plan.declined = false;
    plan.split_op = p->op;
    plan.left_at = static_cast<std::uint32_t>(p->left.data() - text.data());
    plan.left_length = static_cast<std::uint32_t>(p->left.size());
    plan.right_at = static_cast<std::uint32_t>(p->right.data() - text.data());
    plan.right_length = static_cast<std::uint32_t>(p->right.size());
    plan.chain = op != "?" && !chain_links(text, op, found).empty();
    return plan;
}

namespace {

OperatorSplit split_of(Simulator& sim, std::string_view text, std::string_view op)
{
    OperatorSplits* kept = sim.expression_cache.splits.find(text);
    if (kept)
        for (const OperatorSplit& slot : kept->by_pattern)
            if (slot.op == op) return slot;
    const OperatorSplit plan = plan_split(text, op);
    if (!kept) {
        OperatorSplits splits;
        splits.by_pattern[0] = plan;
        sim.expression_cache.splits.keep(text, splits);
    } else {
        for (OperatorSplit& slot : kept->by_pattern)
            if (slot.op.empty()) {
                slot = plan;
                break;
            }
    }
    return plan;
}

}  // namespace

std::int64_t arith_operator(Simulator& sim, std::string_view statement, std::string_view op)
{
    const std::string_view text = cut_at_semicolon(statement);
    const OperatorSplit split = split_of(sim, text, op);
    if (split.declined) return decline(sim);
    const Pieces p{text.substr(split.left_at, split.left_length), text.substr(split.right_at, split.right_length),
                   split.split_op};
    std::int64_t result = 0;
    if (op == "?") {
        if (p.right.empty()) return decline(sim);
        result = conditional(sim, p.left, p.right);
    } else {
        // "* p" with nothing before it is a dereference, not a product.
        if (p.left.empty() && p.op == "*" && text.find(' ') != std::string::npos) return decline(sim);
        std::vector<ChainLink> chain;
        if (split.chain) {
            chain = operator_chain(text, op);
            if (!chain_applies(sim, chain)) chain.clear();
        }
        result = (p.left.empty() && p.op == "&") ? address_of(sim, p.right) : combine(sim, p, text, chain);
    }
    sim.registers.Declined = 0;
    return result;
}

}  // namespace pinwright
