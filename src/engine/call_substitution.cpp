// Completing a caller's line: the values returned by the calls it made are
// put in place of the call texts, and the waiting statement runs again.

#include "engine/call_function.h"

#include "engine/control_flow_internal.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/text_scanners.h"
#include "source/string_pool.h"

#include <cstdio>

namespace pinwright {

namespace {


// A negative value is bracketed so that "a - f(x)" does not become "a --5".
std::string bracketed_if_negative(std::string literal)
{
    return literal.starts_with('-') ? "(" + literal + ")" : literal;
}

std::string value_text(const PendingCall& record)
{
    if (record.result_type == 6 || record.result_type == 8) {
        // All the digits, and a float literal even for a whole value, so that
        // "print(toF(c), 1)" stays a float and is not read as an int.
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", record.float_value);
        std::string literal = text;
        if (literal.find_first_of(".eni") == std::string::npos) literal += ".0";
        return bracketed_if_negative(literal);
    }
    if (record.result_type == 7) return "\"" + record.text_value + "\"";
    // A char result stays a char: it prints as a character.
    if (record.result_type == 3) return "(char)" + bracketed_if_negative(std::to_string(record.value));
    return bracketed_if_negative(typed_literal(record.value, record.result_type));
}

// Where the call text stands in the line as a whole name, or npos.
std::size_t find_call(std::string_view line, std::string_view call)
{
    if (call.empty()) return std::string_view::npos;
    std::size_t at = line.find(call);
    while (at != std::string_view::npos && at > 0 && is_name_char(line[at - 1])) at = line.find(call, at + 1);
    return at;
}

struct Piece {
    std::size_t start = 0;
    std::size_t end = 0;  // exclusive, the ";" not included
};

// The statements of a text, as a one-line body's list is cut.
std::vector<Piece> statements(std::string_view text)
{
    std::vector<Piece> pieces;
    std::size_t start = 0;
    while (start < text.size() && !trim(text.substr(start)).empty()) {
        const std::size_t end = start + first_statement_length(text.substr(start));
        pieces.push_back({start, end > start && text[end - 1] == ';' ? end - 1 : end});
        start = end;
    }
    return pieces;
}

bool holds_a_call(std::string_view text, const PendingCallLevel& pending)
{
    for (int k = 0; k < pending.count; ++k) {
        const PendingCall& record = pending.records[k];
        if (find_call(text, record.call_text) != std::string_view::npos) return true;
        if (find_call(text, record.converted_text) != std::string_view::npos) return true;
    }
    return false;
}

std::string substitute_all(std::string text, const PendingCallLevel& pending)
{
    for (int k = 0; k < pending.count; ++k) {
        const PendingCall& record = pending.records[k];
        // As substitute_call_value does it, with the text searched once where it can be.
        std::size_t at = find_call(text, record.call_text);
        const std::string_view written = at != std::string::npos ? record.call_text : record.converted_text;
        const std::string_view call = written.substr(0, written.find(';'));
        if (call.size() != written.size() || at == std::string::npos) at = find_call(text, call);
        if (at != std::string::npos) text.replace(at, call.size(), value_text(record));
    }
    return text;
}

// A loop header with an unbraced body on its line ("for (...) total =
// add(total, i);"): when the call is in that body, the body's statement is
// the one waiting, and the header must not run again with it.
std::size_t loop_body_start(std::string_view line, const PendingCallLevel& pending)
{
    const std::string head = trim(line);
    if (!starts_with_word(head, "for") && !starts_with_word(head, "while")) return 0;
    const auto open = line.find('(');
    if (open == std::string_view::npos) return 0;
    const int close = match_paren(line.substr(open));
    if (close <= 0) return 0;
    const std::size_t body = open + static_cast<std::size_t>(close);
    if (trim(line.substr(body)).starts_with('{') || !holds_a_call(line.substr(body), pending)) return 0;
    return body;
}

// A call inside the parentheses of a for, while or if header: the header
// runs again whole, with its braced body on the line.
bool header_holds_call(std::string_view line, const PendingCallLevel& pending)
{
    const std::string head = trim(line);
    if (!starts_with_word(head, "for") && !starts_with_word(head, "while") && !starts_with_word(head, "if"))
        return false;
    const auto open = line.find('(');
    if (open == std::string_view::npos) return false;
    const int close = match_paren(line.substr(open));
    return close > 0 && holds_a_call(line.substr(open, static_cast<std::size_t>(close)), pending);
}

}  // namespace

std::string substitute_call_value(Simulator& sim, std::string_view call_text, std::string_view line, int index)
{
    const auto& pending = sim.calls.PendingCalls[sim.blocks.BlockLevel];
    if (index < 1 || index > pending.count) return std::string(line);
    const std::string_view call = call_text.substr(0, call_text.find(';'));
    const std::size_t at = find_call(line, call);
    if (at == std::string_view::npos) return std::string(line);
    std::string result(line);
    result.replace(at, call.size(), value_text(pending.records[index - 1]));
    return result;
}

bool substitute_pending_calls(Simulator& sim, std::string& line)
{
    sim.calls.EnteredInStep = false;
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return true;
    auto& pending = sim.calls.PendingCalls[level];
    if (pending.count == 0 || !pending.latest().value_ready) return true;
    auto& splitter = sim.splitter;
    if (!splitter.PendingText.empty()) {
        line = splitter.PendingText + " " + line;
        splitter.PendingText.clear();
    }
    pending.latest().value_ready = false;

    // The waiting statement lies before the column of the statement that
    // comes next on the line, or is the line's last one.
    const int column = splitter.StatementColumn[level];
    if (column == 0 && header_holds_call(line, pending)) {
        line = substitute_all(line, pending);
        sim.calls.CompletedLine = line;
        return true;
    }
    std::size_t limit = code_end(line);
    if (column > 0 && static_cast<std::size_t>(column - 1) < limit) limit = column - 1;
    // On the line of a one-line function ("int sq(int v) { return f(v); }")
    // the statements begin after the body's "{".
    std::size_t from = loop_body_start(std::string_view(line).substr(0, limit), pending);
    if (sim.calls.HeaderLine[level] == sim.lines.CurrentLine)
        if (const auto brace = line.find('{'); brace != std::string::npos && brace < limit) from = brace + 1;
    std::vector<Piece> pieces = statements(std::string_view(line).substr(from, limit - from));
    for (Piece& piece : pieces) {
        piece.start += from;
        piece.end += from;
    }
    const Piece* waiting = nullptr;
    for (const Piece& piece : pieces)
        if (holds_a_call(std::string_view(line).substr(piece.start, piece.end - piece.start), pending))
            waiting = &piece;
    if (waiting == nullptr) {
        pending.clear();
        return false;
    }
    const std::string statement =
        substitute_all(line.substr(waiting->start, waiting->end - waiting->start), pending);
    sim.calls.CompletedLine = line.substr(0, waiting->start) + statement + line.substr(waiting->end);
    if (column == 0 && from == 0 && pieces.size() == 1) {
        line = sim.calls.CompletedLine;
        return true;
    }
    // Other statements share the line: only the waiting one runs again.
    execute_pooled(sim, trim(statement));
    line.clear();
    return true;
}

bool complete_with_returned_values(Simulator& sim, std::string& statement)
{
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return false;
    auto& pending = sim.calls.PendingCalls[level];
    if (pending.count == 0 || !pending.latest().value_ready) return false;
    pending.latest().value_ready = false;
    statement = substitute_all(statement, pending);
    sim.calls.CompletedLine = statement;
    return true;
}

std::string with_returned_values(const Simulator& sim, std::string text)
{
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return text;
    return substitute_all(std::move(text), sim.calls.PendingCalls[level]);
}

void forget_pending_calls(Simulator& sim, int level)
{
    if (valid_level(level)) sim.calls.PendingCalls[level].clear();
}

}  // namespace pinwright
