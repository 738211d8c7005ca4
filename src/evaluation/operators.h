#pragma once
// The operator handlers the statement executor offers a text to, in the order
// of its pattern table. Each either takes the text (Declined = 0) or declines
// it (Declined = 1) so that the next pattern is tried.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

// An operation without a defined result (an integer remainder by zero). The
// statement executor catches it and reports "Cannot Evaluate".
class EvaluationFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// + - * / % & | << >> ! " not " ? and the compound assignments.
std::int64_t arith_operator(Simulator& sim, std::string_view statement, std::string_view op);
// || " or " && " and " ^ ~
std::int64_t logic_operator(Simulator& sim, std::string_view statement, std::string_view op);
// == != < <= > >=; 0 or 1.
std::int64_t compare_operator(Simulator& sim, std::string_view statement, std::string_view op);
std::int64_t increment_operator(Simulator& sim, std::string_view statement);
std::int64_t decrement_operator(Simulator& sim, std::string_view statement);

// Whether the first top-level ":" of the text closes a conditional "c ? a : b"
// rather than ending a label.
bool colon_is_conditional(std::string_view text);

// Pieces shared by the handlers.

// One operand, read right after its evaluation.
struct Operand {
    std::int64_t value = 0;
    int type = 0;          // ResultType the evaluation left
    bool floating = false; // a float value, or a predefined float constant such as PI
    double real = 0.0;     // the value as a double
    std::string text;      // TextResult the evaluation left
    std::string pointer;   // PointerText the evaluation left
};

Operand evaluate_operand(Simulator& sim, std::string_view text);
// The registers an evaluation left, read as an operand: evaluate_operand's
// second half. FloatResult was set to NaN before the evaluation, and goes
// back to `float_before` unless the evaluation set it.
Operand operand_from_registers(Simulator& sim, std::int64_t value, double float_before);
// An operand's text where a String takes it: joined by "+", compared, passed
// to a String method.
std::string operand_text(const Operand& op);
bool is_float_type(int type);
// Toward zero; NaN gives 0 and values beyond the 64-bit range saturate.
std::int64_t truncate_to_int(double value);
// 0-based positions of the token outside quotes and brackets, in text order.
std::vector<std::size_t> top_level_positions(std::string_view token, std::string_view text);
// The text before its first ";", trimmed: a view into the text.
std::string_view cut_at_semicolon(std::string_view text);
// Sets Declined and yields the value a declining handler returns.
std::int64_t decline(Simulator& sim);

// The pure halves of the handlers above, shared with the compiled statements:
// where a text splits, and how read operand values combine.

struct OperatorSplit;

// Where an arithmetic pattern splits a text (cut at its ";"): a pure function of the text.
OperatorSplit plan_split(std::string_view text, std::string_view op);
// The value of an arithmetic operator on two read operands; a compound
// assignment stores into `left`. `text` names the operation in overflow reports.
std::int64_t combine_operands(Simulator& sim, std::string_view op, std::string_view left, const Operand& l,
                              const Operand& r, std::string_view text, bool unary);

// One operand of a chain "t1 op t2 op ... tn" and the operator before it.
struct ChainLink {
    std::string_view operand;
    std::string_view op;  // empty for the first operand
    std::size_t end;      // where the chain up to this operand ends in the text
};
// The left part of a text split at its last `op` as a chain of plain
// operands, which the arithmetic handler reads in one loop; empty when it is none.
std::vector<ChainLink> operator_chain(std::string_view text, std::string_view op);
// Reads the chain's k-th operand.
using ChainReader = std::function<Operand(std::size_t k)>;
Operand evaluate_chain(Simulator& sim, std::string_view text, const std::vector<ChainLink>& links,
                       const ChainReader& read);

struct RowHit;
// find_var of a plain variable of rows 1..6 already found at `hit`: the same
// value and registers without the name's text worked through again.
std::int64_t read_found_variable(Simulator& sim, RowHit hit);
// ++ or -- (op, step 1 or -1) of the variable named, once its text is split;
// `found`, when given, is where the plain variable lies.
std::int64_t step_named(Simulator& sim, const std::string& variable, std::string_view op, bool prefix, int step,
                        const RowHit* found = nullptr);

// A comparison of two read operands: 0 or 1, ResultType 4.
std::int64_t compare_operands(Simulator& sim, std::string_view op, const Operand& l, Operand r);
// && and || settle on their left operand when it decides: the value then.
std::optional<std::int64_t> logic_settled(Simulator& sim, std::string_view op, const Operand& l);
// || && ^ ~ on read operands.
std::int64_t combine_logic(Simulator& sim, std::string_view op, const Operand& l, const Operand& r);

}  // namespace pinwright
