// for loops. The header line is executed on entry and again each time the
// body ends (ForActive marks the re-entry): initialise once, then increment
// and test on every later pass.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "declarations/type_keywords.h"
#include "engine/call_function.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

#include <cctype>
#include <utility>

namespace pinwright {

namespace {

// "a = 0, b = 1" runs as two statements; a declaration keeps its commas.
void execute_list(Simulator& sim, const std::string& text)
{
    // Looked at as it stands; only a list with a comma is taken apart.
    const std::string_view statement = trim_view(text);
    if (statement.empty()) return;
    const int code = type_code(statement.substr(0, statement.find(' ')));
    const bool declaration = code >= 0 && code < kTypeWordCount;
    if (declaration || outside_index(",", statement, 0, needs_bracket_scan(statement)) == std::string_view::npos) {
        execute_pooled(sim, statement);
        return;
    }
    const Split first = find_outside(",", statement);
    execute_pooled(sim, first.before);
    execute_pooled(sim, first.after);
}

bool entered_function(const Simulator& sim, int level) { return sim.blocks.BlockLevel != level; }

// A break in a body on the header's line has ended the loop.
bool still_looping(const Simulator& sim, int level)
{
    return sim.blocks.BlockLevel == level && sim.blocks.BlockKind[level] == kForLoop && sim.blocks.ForActive[level];
}

// A body on the header's own line runs within this step, and the header runs
// again next step. When part of the body has to wait (a sketch function it
// called, a loop inside it that runs again), that part is kept, and the budget
// of one statement brings the position back to the header once it has run.
void run_header_body(Simulator& sim, int level, const std::string& body)
{
    auto& blocks = sim.blocks;
    const int body_level = level + 1;
    blocks.BodyBudget[body_level] = 0;
    blocks.BlockStartLine[body_level] = sim.lines.CurrentLine;
    run_statements(sim, body);
    if (blocks.BlockLevel > body_level || statements_deferred(sim, body_level)) {
        blocks.BodyBudget[body_level] = 1;
        sim.splitter.SkipRest = false;  // an if of this body must not cut the function's first line
        // Statements kept on this line run in the next step.
        if (blocks.BlockLevel == body_level) blocks.PositionSet = true;
        return;
    }
    if (blocks.BlockLevel == body_level) leave_level(sim);
    blocks.PositionSet = still_looping(sim, level);
}

void enter_body(Simulator& sim, int level, std::string_view text)
{
    auto& blocks = sim.blocks;
    blocks.BlockStartLine[level] = sim.lines.CurrentLine;
    blocks.BlockKind[level] = kForLoop;
    blocks.BlockTab[level] = sim.lines.CurrentTab;
    blocks.ForActive[level] = true;
    if (!raise_level(sim)) return;
    const int body_level = blocks.BlockLevel;
    sim.splitter.StatementColumn[body_level] = 0;

    const auto brace = text.find('{');
    if (brace != std::string_view::npos) {
        const std::string after = trim(text.substr(brace + 1));
        if (!contains(after, ";")) {
            if (!after.empty()) {
                execute_pooled(sim, after);
                blocks.PositionSet = true;
            }
            return;
        }
        // "for (...) { body; }" on one line: the header runs again next step.
        const auto close = matching_brace(text, brace);
        const auto length = close == std::string_view::npos ? close : close - brace - 1;
        const std::string body = trim(text.substr(brace + 1, length));
        run_header_body(sim, level, body);
        if (contains(after, "}")) sim.splitter.StatementColumn[level] = 0;
        return;
    }
    blocks.BlockStartLine[body_level] = sim.lines.CurrentLine;
    blocks.BodyBudget[body_level] = 2;
    const std::string statement = statement_after_header(text);
    if (statement.empty()) return;
    run_header_body(sim, level, statement);
}

void end_loop(Simulator& sim, int level, std::string_view text)
{
    auto& blocks = sim.blocks;
    // This loop may itself be the unbraced body of a loop one level down:
    // having ended, it was that body's one statement, so the outer header
    // runs next.
    const bool body_of_outer = level > 0 && blocks.BodyBudget[level] > 0;
    blocks.PositionSet = false;
    skip_block(sim, text, 0, "else");
    restore_for_scope(sim, level);
    blocks.ForActive[level] = false;
    blocks.BlockKind[level] = kPlainBlock;
    blocks.BodyBudget[level] = 0;
    sim.splitter.StatementColumn[level] = 0;
    if (!resume_while_of_body(sim, level) && body_of_outer) end_unbraced_body(sim, level);
}

// The condition decides between the body and the loop's end. A condition
// that calls a sketch function waits for its value: the header runs again
// with the value in place of the call, and then only the test is repeated.
void test_condition(Simulator& sim, int level, std::string_view text, const std::string& condition_text)
{
    const std::string condition = trim(condition_text);
    if (!condition.empty()) {  // for (;;) has none
        const std::int64_t value = evaluate_argument(sim, condition);
        if (entered_function(sim, level)) {
            sim.blocks.ForTestPending[level] = true;
            return;
        }
        if (!is_true(sim, value)) {
            end_loop(sim, level, text);
            return;
        }
    }
    enter_body(sim, level, text);
}

// The condition of the header as the line now reads, with returned values in place.
std::string condition_of(std::string_view text)
{
    const std::string inside = bracketed_part(std::string(text.substr(0, text.find('{'))));
    return split_at(";", split_at(";", inside).after).before;
}

// The ":" of "int v : values", or npos: a header with a ";" is a counting
// loop, and "::" is a scope.
std::size_t range_colon(std::string_view inside)
{
    if (contains(inside, ";")) return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c != ':' || depth != 0) continue;
        if (i + 1 < inside.size() && inside[i + 1] == ':') {
            ++i;
            continue;
        }
        if (i > 0 && inside[i - 1] == ':') continue;
        return i;
    }
    return std::string_view::npos;
}

bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The element type of a one-dimensional array, for "auto".
std::string element_type(const Simulator& sim, const RowHit& first)
{
    std::string word(type_word(first.row));
    const bool widens = word == "char" || word == "int" || word == "long" || word == "short";
    if (widens && (sim.variables.entry(first.row, first.index).Flags & kFlagUnsigned)) word = "unsigned " + word;
    return word;
}

std::string current_element(const RangeLoop& range)
{
    return range.array + "[" + std::to_string(range.index) + "]";
}

// Each pass declares the loop variable afresh from the element at the index.
void range_pass(Simulator& sim, int level, std::string_view text)
{
    auto& range = sim.blocks.Range[level];
    if (range.index >= range.count) {
        end_loop(sim, level, text);
        return;
    }
    const auto& mark = sim.blocks.ForScope[level];
    if (mark.taken) sim.variables.cut_back(mark.counts);
    execute_pooled(sim, range.declaration + " = " + current_element(range));
    range.pass_open = true;
    enter_body(sim, level, text);
}

// "for (int v : values)", "for (auto &v : values)", "for (const int &v : values)".
void range_entry(Simulator& sim, int level, std::string_view text, const std::string& inside, std::size_t colon)
{
    auto& range = sim.blocks.Range[level];
    range = RangeLoop{};
    range.array = trim(std::string_view(inside).substr(colon + 1));
    std::string declaration = trim(std::string_view(inside).substr(0, colon));
    const auto amp = declaration.find('&');
    const bool reference = amp != std::string::npos;
    if (reference) declaration.replace(amp, 1, " ");
    auto name_start = declaration.size();
    while (name_start > 0 && is_identifier_char(declaration[name_start - 1])) --name_start;
    range.name = declaration.substr(name_start);
    std::string type = trim(std::string_view(declaration).substr(0, name_start));
    const bool constant = type.rfind("const ", 0) == 0;
    if (constant) type = trim(std::string_view(type).substr(6));
    if (range.name.empty() || type.empty()) {
        report_error(sim, "Sketch Error - unreadable range-based for loop: " + inside);
        return;
    }
    // Elements are named "a[0]", a table's "m[0][0]"; a structure's elements
    // are their members, so only "auto" needs the first element's row.
    const RowHit first = sim.variables.search(range.array + "[0]");
    const bool table = sim.variables.search(range.array + "[0][0]").found();
    if (table || (type == "auto" && !first.found())) {
        report_error(sim, "Sketch Error - a range-based for loop over this is not supported: " + range.array);
        return;
    }
    if (type == "auto") type = element_type(sim, first);
    range.declaration = (constant ? "const " : "") + type + " " + range.name;
    range.write_back = reference && !constant;
    range.count = evaluate_argument(sim, "sizeof(" + range.array + ") / sizeof(" + range.array + "[0])");
    range.active = true;
    range_pass(sim, level, text);
}

void first_entry(Simulator& sim, int level, std::string_view text)
{
    auto& blocks = sim.blocks;
    const auto brace = text.find('{');
    const std::string head(text.substr(0, brace));
    const std::string inside = bracketed_part(head);
    save_for_scope(sim, level);
    blocks.Range[level] = RangeLoop{};
    const bool while_body = blocks.BlockKind[level] == kWhileLoop && blocks.BodyBudget[level] > 0;
    blocks.BodyOfWhile[level] = while_body ? blocks.BlockStartLine[level] : 0;
    if (const auto colon = range_colon(inside); colon != std::string_view::npos) {
        range_entry(sim, level, text, inside, colon);
        return;
    }

    const Split init = split_at(";", inside);
    const Split tests = split_at(";", init.after);
    blocks.ForCondition[level] = tests.before;
    blocks.ForIncrement[level] = tests.after;
    execute_list(sim, init.before);
    // A call in the initialisation: the header runs again with its value, so
    // the initialisation is not kept to go on by itself.
    if (entered_function(sim, level)) {
        blocks.Deferred[level] = DeferredStatements{};
        return;
    }
    test_condition(sim, level, text, blocks.ForCondition[level]);
}

void next_pass(Simulator& sim, int level, std::string_view text)
{
    auto& blocks = sim.blocks;
    blocks.ForActive[level] = false;
    if (blocks.Range[level].active) {
        close_range_pass(sim, level);
        ++blocks.Range[level].index;
        range_pass(sim, level, text);
        return;
    }
    // Values returned to an earlier pass must not stand in for this pass's calls.
    forget_pending_calls(sim, level);
    execute_list(sim, blocks.ForIncrement[level]);
    // A call in the increment: the header runs again with its value in place.
    if (entered_function(sim, level)) {
        blocks.ForStepPending[level] = true;
        return;
    }
    test_condition(sim, level, text, blocks.ForCondition[level]);
}

// The increment with the value its call returned; then the condition, whose
// calls still have to run.
void finish_increment(Simulator& sim, int level, std::string_view text)
{
    execute_list(sim, with_returned_values(sim, sim.blocks.ForIncrement[level]));
    if (entered_function(sim, level)) {
        sim.blocks.ForStepPending[level] = true;
        return;
    }
    test_condition(sim, level, text, sim.blocks.ForCondition[level]);
}

}  // namespace

void close_range_pass(Simulator& sim, int level)
{
    if (!valid_level(level)) return;
    auto& range = sim.blocks.Range[level];
    if (!range.active || !range.pass_open) return;
    range.pass_open = false;
    if (range.write_back) execute_pooled(sim, current_element(range) + " = " + range.name);
}

bool resume_while_of_body(Simulator& sim, int level)
{
    if (!valid_level(level)) return false;
    auto& blocks = sim.blocks;
    const int while_line = std::exchange(blocks.BodyOfWhile[level], 0);
    if (while_line <= 0) return false;
    blocks.BlockKind[level] = kWhileLoop;
    blocks.BlockStartLine[level] = while_line;
    blocks.BodyBudget[level] = 1;
    return true;
}

std::int64_t for_statement(Simulator& sim, std::string_view text)
{
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    if (sim.blocks.ForStepPending[level]) {
        sim.blocks.ForStepPending[level] = false;
        finish_increment(sim, level, text);
    } else if (sim.blocks.ForTestPending[level]) {
        sim.blocks.ForTestPending[level] = false;
        test_condition(sim, level, text, condition_of(text));
    } else if (sim.blocks.ForActive[level]) {
        next_pass(sim, level, text);
    } else {
        first_entry(sim, level, text);
    }
    return 0;
}

}  // namespace pinwright
