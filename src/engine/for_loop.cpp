// for loops. The header line is executed on entry and again each time the
// body ends (ForActive marks the re-entry): initialise once, then increment
// and test on every later pass.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "declarations/type_keywords.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"
#include "source/string_pool.h"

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

// The statement after the header's ")" on the same line, if any.
std::string statement_after_header(std::string_view text)
{
    const auto open = text.find('(');
    if (open == std::string_view::npos) return {};
    const int close = match_paren(text.substr(open));
    const auto after = open + static_cast<std::size_t>(close);
    return after < text.size() ? trim(text.substr(after)) : std::string();
}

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
    if (body_of_outer) end_unbraced_body(sim, level);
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

void first_entry(Simulator& sim, int level, std::string_view text)
{
    auto& blocks = sim.blocks;
    const auto brace = text.find('{');
    const std::string head(text.substr(0, brace));
    const std::string inside = bracketed_part(head);
    save_for_scope(sim, level);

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
    execute_list(sim, blocks.ForIncrement[level]);
    if (entered_function(sim, level)) {
        report_error(sim, "Sketch Error - a call in a for loop's increment is not supported: " +
                              blocks.ForIncrement[level]);
        return;
    }
    test_condition(sim, level, text, blocks.ForCondition[level]);
}

}  // namespace

std::int64_t for_statement(Simulator& sim, std::string_view text)
{
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return 0;
    if (sim.blocks.ForTestPending[level]) {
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
