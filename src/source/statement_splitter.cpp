#include "source/statement_splitter.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/comment_stripper.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

constexpr auto npos = std::string::npos;
// Statements left on one line after a for/if header run recursively; a guard
// keeps a pathological line from exhausting the stack.
constexpr int kMaxLineRecursion = 1000;

bool contains(std::string_view text, std::string_view token) { return text.find(token) != npos; }

// Position of the first "//" outside quotes, 1-based; 0 when none.
int comment_column(std::string_view line)
{
    char quote = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '/' && line[i + 1] == '/') {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The ";" ending the statement that starts after column `start`: at bracket
// depth 0, outside literals, before the comment column. 1-based; 0 when none.
int statement_end(std::string_view line, int start, int comment)
{
    int depth = 0;
    char quote = 0;
    for (std::size_t i = start; i < line.size(); ++i) {
        const char c = line[i];
        const int column = static_cast<int>(i) + 1;
        if (comment > 0 && column >= comment) break;
        if (quote) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') quote = c;
        else if (c == '(') ++depth;
        else if (c == ')' && --depth < 0) break;
        else if (c == ';' && depth == 0) return column;
    }
    return 0;
}

bool looks_unfinished(const std::string& line, const std::string& pooled)
{
    static constexpr std::string_view kEnders[] = {"{", "}", ";", "(", ")", "#", "else"};
    bool any = false;
    for (auto token : kEnders) any = any || contains(line, token);
    return !any || paren_balance(pooled) != 0;
}

void clear_columns(SplitterState& state, int level)
{
    state.StatementColumn[level] = 0;
    state.StatementEnd[level] = 0;
}

struct LineContext {
    const std::string& line;      // LINE: the raw line as given
    const std::string& stripped;  // the whole text without comments
    int comment = 0;              // column of the line's "//", 0 when none
    int level = 0;                // BlockLevel at entry
};

std::int64_t split_line(Simulator& sim, std::string_view raw_line, int depth);

// A statement that is not finished on this line waits for the next one. When
// it starts inside the line, only its own text is carried and the line is
// left, so the step moves on instead of joining the line to itself.
std::int64_t carry_over(Simulator& sim, const std::string& text, int level)
{
    auto& state = sim.splitter;
    const int column = state.StatementColumn[level];
    std::string pending = text;
    if (column > 1 && column <= static_cast<int>(text.size())) pending = text.substr(column - 1);
    state.PendingText = trim(pending);
    state.StatementColumn[level] = 0;
    if (state.DoWhileLine[level] == -1 && contains(text, "while"))
        state.DoWhileLine[level] = sim.lines.CurrentLine;
    const std::string& carried = state.PendingText;
    if (!carried.empty() && carried.back() == ':' &&
        is_plain_name(trim(std::string_view(carried).substr(0, carried.size() - 1))))
        state.PendingText.clear();  // a label is not carried over
    return -1;
}

// The rest of a line after a statement that left the block level unchanged.
void continue_rest(Simulator& sim, const LineContext& ctx, std::string rest, int end,
                   std::size_t joined_length, int rest_statement_end)
{
    auto& state = sim.splitter;
    const int level = ctx.level;
    if (rest == "{" || rest == "}") {
        execute_pooled(sim, rest);
        state.StatementColumn[level] = 0;
    } else if (contains(rest, "{")) {
        const Split parts = split_at("{", rest);
        execute_pooled(sim, parts.before + "{");
        execute_pooled(sim, parts.after);
    } else if (contains(rest, "}")) {
        const Split parts = split_at("}", rest);
        execute_pooled(sim, parts.before);
        execute_pooled(sim, "}");
        if (!contains(parts.after, ";")) {
            execute_pooled(sim, parts.after);
        } else {
            const Split tail = split_at(";", parts.after);
            execute_pooled(sim, tail.before);
            execute_pooled(sim, tail.after);
        }
    } else if (rest_statement_end == 0 && !rest.empty()) {
        // The rest starts a statement finished on a later line: read on.
        state.PendingText = rest;
        state.StatementColumn[level] = 0;
        std::string next;
        while (next.empty() && sim.lines.CurrentLine < sim.lines.line_count()) {
            next_line(sim);
            next = real_line(sim);
        }
        state.StatementColumn[level] = 1;  // already advanced: the step must not
        if (state.PendingText == "}") state.PendingText = " ";
    } else {
        const int shown_length = static_cast<int>(ctx.line.size());
        const int column = end + 1 + (shown_length - static_cast<int>(joined_length));
        state.StatementColumn[level] = column;
        state.StatementEnd[level] = rest_statement_end + column;
        const int code_length = ctx.comment > 0 ? ctx.comment - 1 : shown_length;
        if (column >= code_length) state.StatementColumn[level] = 0;
    }
}

std::int64_t run_statement(Simulator& sim, const LineContext& ctx, std::string joined,
                           std::string statement, int start, int end, int depth)
{
    auto& state = sim.splitter;
    const int level = ctx.level;
    const int level_before = sim.blocks.BlockLevel;
    const std::size_t joined_length = joined.size();

    const std::string head = joined.substr(0, end - 1);
    std::string rest = joined.substr(end);
    if (rest.empty()) clear_columns(state, level);

    if (contains(statement, "for") && contains(statement, "{")) {
        execute_pooled(sim, strip_comments(sim, statement));
        rest.clear();
    } else {
        const std::string_view own = start > 0 ? std::string_view(head).substr(start - 1) : head;
        execute_pooled(sim, strip_comments(sim, own));
    }
    rest = strip_comments(sim, rest);
    const int rest_end = find_outside(";", rest).position;

    const int level_now = sim.blocks.BlockLevel;
    const bool has_for_or_if = contains(ctx.stripped, "for") || contains(ctx.stripped, "if");
    if (has_for_or_if && level_now != level_before) {
        split_line(sim, rest, depth + 1);
    } else if (level_now != level_before) {
        // The statement opened a block or entered a function: the rest of the
        // line is taken up when execution returns to this level.
        if (level_now >= 1 && level_now <= kBlockLevels) {
            const bool finished = rest.empty();
            state.StatementColumn[level_now - 1] = finished ? 0 : end + 1;
            state.StatementEnd[level_now - 1] = finished ? 0 : static_cast<int>(ctx.line.size()) + 1;
        }
    } else if (state.SkipRest) {
        state.SkipRest = false;
    } else if (!contains(ctx.stripped, "else") && !contains(ctx.stripped, "while")) {
        if (contains(ctx.stripped, "for")) split_line(sim, rest, depth + 1);
        else continue_rest(sim, ctx, rest, end, joined_length, rest_end);
    }
    sim.host.select_listing_line(sim.lines.CurrentTab, sim.lines.CurrentLine);
    return sim.lines.CurrentLine;
}

std::int64_t split_line(Simulator& sim, std::string_view raw_line, int depth)
{
    auto& state = sim.splitter;
    const int level = sim.blocks.BlockLevel;
    if (level < 0 || level >= kBlockLevels) {
        report_error(sim, "Sketch Error - block level out of range");
        return -1;
    }
    if (depth > kMaxLineRecursion) {
        report_error(sim, "Sketch Error - too many statements on one line");
        return -1;
    }
    const std::string line(raw_line);
    const int comment = comment_column(line);

    state.SavedPending[level] = state.PendingText;
    std::string joined = line;
    if (!state.PendingText.empty()) {
        joined = strip_comments(sim, state.PendingText) + " " + line;
        state.PendingText.clear();
    }
    if (joined.empty()) return -1;

    const std::string stripped = strip_comments(sim, joined);
    if (stripped == "{" || stripped == "}") {
        clear_columns(state, level);
        execute_pooled(sim, stripped);
        clear_columns(state, level);
        return sim.lines.CurrentLine;
    }
    const std::string pooled = pool_literals(sim, stripped);
    if (looks_unfinished(joined, pooled)) return carry_over(sim, joined, level);

    if (const auto first = pooled.find(';');
        first != npos && first + 1 == pooled.size() && state.StatementColumn[level] == 0) {
        clear_columns(state, level);
        execute_pooled(sim, stripped);
        return sim.lines.CurrentLine;
    }

    int start = state.StatementColumn[level];
    std::string statement = stripped;
    if (start <= 0 || start > static_cast<int>(joined.size())) start = 0;
    else statement = joined.substr(start - 1);

    const int end = statement_end(joined, start, comment);
    if (end == 0) {
        const std::int64_t result = execute_pooled(sim, statement);
        state.StatementColumn[level] = 0;
        return result;
    }
    const LineContext ctx{line, stripped, comment, level};
    return run_statement(sim, ctx, joined, statement, start, end, depth);
}

}  // namespace

SplitterState::SplitterState() { clear(); }

void SplitterState::clear()
{
    PendingText.clear();
    for (auto& text : SavedPending) text.clear();
    StatementColumn.fill(0);
    StatementEnd.fill(0);
    DoWhileLine.fill(-1);
    SkipRest = false;
}

std::int64_t execute_line(Simulator& sim, std::string_view raw_line)
{
    return split_line(sim, raw_line, 0);
}

}  // namespace pinwright
