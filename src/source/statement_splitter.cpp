#include "source/statement_splitter.h"

#include "engine/control_flow.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/comment_stripper.h"
#include "source/string_pool.h"

#include <algorithm>
#include <optional>
#include <string>

namespace pinwright {

namespace {

constexpr auto npos = std::string::npos;
// Statements left on one line after a for/if header run recursively; a guard
// keeps a pathological line from exhausting the stack.
constexpr int kMaxLineRecursion = 1000;

bool contains(std::string_view text, std::string_view token) { return text.find(token) != npos; }

// Position of the first "//" outside literals, 1-based; 0 when none.
int comment_column(std::string_view line)
{
    const std::size_t end = code_end(line);
    return end < line.size() ? static_cast<int>(end) + 1 : 0;
}

// The ";" ending the statement that starts after column `start`: at bracket
// depth 0, outside literals, before the comment column. 1-based; 0 when none.
// A braced body the statement opens on the line, as in "if (c) { a; b; }",
// belongs to it; a "}" closing an earlier block does not count.
int statement_end(std::string_view line, int start, int comment)
{
    int depth = 0;
    int braces = 0;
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
        else if (c == '{') ++braces;
        else if (c == '}' && braces > 0) --braces;
        else if (c == ';' && depth == 0 && braces == 0) return column;
    }
    return 0;
}

bool looks_unfinished(std::string_view line, std::string_view pooled)
{
    static constexpr std::string_view kEnders[] = {"{", "}", ";", "(", ")", "#", "else"};
    bool any = false;
    for (auto token : kEnders) any = any || contains(line, token);
    return !any || paren_balance(pooled) != 0;
}

// The quote of a literal still open at the end of the text; 0 when none.
// A literal never runs on to the next line.
char open_literal_quote(std::string_view text)
{
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) skip_literal_char(text, i, quote);
    return quote;
}

// A ";" inside brackets, as in "x = (1;", ends no statement but a for
// header's parts: the bracket was never closed.
bool semicolon_in_brackets(std::string_view pooled)
{
    if (starts_with_word(trim(pooled), "for")) return false;
    int depth = 0;
    for (const char c : pooled) {
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (c == ';' && depth > 0) return true;
    }
    return false;
}

// The pool counts before a text was pooled, to give the slots back when the
// pooled text was only looked at.
struct PoolMark {
    int strings = 0;
    int chars = 0;
    void restore(Simulator& sim) const
    {
        sim.pool.StringCount = strings;
        sim.pool.CharCount = chars;
    }
};

void clear_columns(SplitterState& state, int level)
{
    state.StatementColumn[level] = 0;
    state.StatementEnd[level] = 0;
}

// After a statement that finished the line: its columns are cleared unless
// the statement placed them itself.
void finish_columns(SplitterState& state, int level)
{
    if (state.ColumnPlaced) state.ColumnPlaced = false;
    else clear_columns(state, level);
}

// One line being split. Columns are positions in `text`; the part carried
// over from earlier lines is `carried` characters long, so a column in the
// shown line is a column in `text` minus `carried`.
struct LineWork {
    std::string text;          // the line with any carried-over text in front
    std::string shown;         // the line as shown
    std::string stripped;      // the whole text without comments
    int carried = 0;
    int comment = 0;           // column of the "//" outside literals, 0 when none
    int level = 0;             // BlockLevel at entry
    bool precleaned = false;   // text is already comment-free (block comments involved)
};

std::int64_t split_line(Simulator& sim, std::string_view raw_line, int depth);

// The text with each literal cut down to one letter, as pooling leaves it
// for the brackets and ";" that a scan counts.
std::string without_literals(std::string_view text)
{
    std::string bare;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool open = quote != 0;
        if (!skip_literal_char(text, i, quote)) bare += text[i];
        else if (!open) bare += 'z';
    }
    return bare;
}

// The shape of a line read whole, with nothing carried over and outside a
// block comment. A line with a comment marker or an unclosed literal is
// Other; the code of any other line is the line trimmed, as comment
// stripping leaves it.
LineShape line_shape(Simulator& sim, std::string_view line)
{
    return sim.splitter.line_shapes.recall(line, [](std::string_view text) {
        LineShape shape;
        const std::string_view code = trim_view(text);
        if (has_comment_marker(text) || open_literal_quote(code) != 0) return shape;
        shape.code_at = static_cast<std::uint32_t>(code.data() - text.data());
        shape.code_length = static_cast<std::uint32_t>(code.size());
        const std::string bare = without_literals(code);
        const auto first = bare.find(';');
        if (code == "{" || code == "}") shape.kind = LineKind::Brace;
        else if (looks_unfinished(text, bare)) shape.kind = LineKind::Other;
        else if (first != npos && first + 1 == bare.size()) shape.kind = LineKind::Statement;
        else if (statement_end(text, 0, 0) == 0) shape.kind = LineKind::Unended;
        return shape;
    });
}

// A line met again goes on as the long way would take it, without being
// looked over; none when the line needs the long way.
std::optional<std::int64_t> run_known_line(Simulator& sim, std::string_view line, int level)
{
    auto& state = sim.splitter;
    if (!state.PendingText.empty() || sim.InBlockComment) return std::nullopt;
    const LineShape shape = line_shape(sim, line);
    const std::string_view code = line.substr(shape.code_at, shape.code_length);
    switch (shape.kind) {
    case LineKind::Brace:
        state.SavedPending[level].clear();
        clear_columns(state, level);
        execute_pooled(sim, code);
        finish_columns(state, level);
        return sim.lines.CurrentLine;
    case LineKind::Statement:
    case LineKind::Unended: {
        // A column inside the line: the statement starts there, not at the line's start.
        if (state.StatementColumn[level] != 0) return std::nullopt;
        state.SavedPending[level].clear();
        if (shape.kind == LineKind::Statement) {
            clear_columns(state, level);
            execute_pooled(sim, code);
            return sim.lines.CurrentLine;
        }
        const std::int64_t result = execute_pooled(sim, code);
        finish_columns(state, level);
        return result;
    }
    case LineKind::Other:
        break;
    }
    return std::nullopt;
}

// Pieces of a raw line lose their comments; pieces of a pre-cleaned line must
// not pass the stripper again, as the block-comment state has moved on.
std::string clean(Simulator& sim, const LineWork& work, std::string_view piece)
{
    return work.precleaned ? trim(piece) : strip_comments(sim, piece);
}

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

// Statements that began on earlier lines cannot be pointed at by a column of
// this line; they run now, so the column lands inside the shown line.
int run_carried_statements(Simulator& sim, const LineWork& work, int next_start)
{
    while (next_start < work.carried) {
        const int end = statement_end(work.text, next_start, work.comment);
        if (end == 0) {
            execute_pooled(sim, clean(sim, work, std::string_view(work.text).substr(next_start)));
            return 0;
        }
        execute_pooled(sim, clean(sim, work, std::string_view(work.text).substr(next_start, end - 1 - next_start)));
        next_start = end;
    }
    return next_start + 1 - work.carried;
}

// The rest of a line after a statement that left the block level unchanged.
void continue_rest(Simulator& sim, const LineWork& work, const std::string& rest, int end,
                   int rest_statement_end)
{
    auto& state = sim.splitter;
    const int level = work.level;
    // A brace after further statements ("g(); }") waits for them: each runs in
    // a step of its own, and a call among them must return before the brace.
    const std::size_t first_end = rest_statement_end > 0 ? static_cast<std::size_t>(rest_statement_end) : npos;
    const auto before_statements = [&](char brace) {
        const auto at = rest.find(brace);
        return at != npos && (first_end == npos || at < first_end);
    };
    if (rest == "{" || rest == "}") {
        execute_pooled(sim, rest);
        finish_columns(state, level);
    } else if (before_statements('{')) {
        const Split parts = split_at("{", rest);
        execute_pooled(sim, parts.before + "{");
        execute_pooled(sim, parts.after);
    } else if (before_statements('}')) {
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
        const int column = run_carried_statements(sim, work, end);
        const int shown_length = static_cast<int>(work.shown.size());
        state.StatementColumn[level] = column;
        state.StatementEnd[level] = column > 0 ? rest_statement_end + column : 0;
        const int code_length = work.comment > 0 ? work.comment - 1 - work.carried : shown_length;
        if (column >= code_length) state.StatementColumn[level] = 0;
    }
}

std::int64_t run_statement(Simulator& sim, const LineWork& work, const std::string& statement,
                           int start, int end, int depth)
{
    auto& state = sim.splitter;
    const int level = work.level;
    const int level_before = sim.blocks.BlockLevel;

    const std::string head = work.text.substr(0, end - 1);
    std::string rest = work.text.substr(end);
    if (rest.empty()) clear_columns(state, level);

    if (contains(statement, "for") && (contains(statement, "{") || starts_with_word(trim(statement), "for"))) {
        // The loop takes the rest of the line with it: what follows its body
        // runs once the loop has ended (run_statements keeps it till then).
        clear_columns(state, level);
        execute_pooled(sim, clean(sim, work, statement));
        rest.clear();
    } else {
        const std::string_view own = start > 0 ? std::string_view(head).substr(start - 1) : head;
        execute_pooled(sim, clean(sim, work, own));
    }
    rest = clean(sim, work, rest);
    // A wait begun by the statement: the rest of the line runs when it ends.
    if (!rest.empty() && keep_for_wait_end(sim, rest)) {
        clear_columns(state, level);
        return sim.lines.CurrentLine;
    }
    const int rest_end = find_outside(";", rest).position;

    const int level_now = sim.blocks.BlockLevel;
    const bool has_for_or_if = contains(work.stripped, "for") || contains(work.stripped, "if");
    if (level_now < level_before) {
        // The statement returned or broke out: the rest of the line belongs
        // to the block that was left.
    } else if (has_for_or_if && level_now != level_before && !sim.calls.EnteredInStep) {
        split_line(sim, rest, depth + 1);
    } else if (level_now != level_before) {
        // The statement opened a block or entered a function: the rest of the
        // line is taken up when execution returns to this level.
        if (level_now >= 1 && level_now <= kBlockLevels) {
            const bool finished = rest.empty();
            const int column = std::max(1, end + 1 - work.carried);
            state.StatementColumn[level_now - 1] = finished ? 0 : column;
            state.StatementEnd[level_now - 1] = finished ? 0 : static_cast<int>(work.shown.size()) + 1;
        }
    } else if (starts_with_word(rest, "else")) {
        // "if (c) a; else b;": the else handler knows whether the if was taken.
        state.SkipRest = false;
        execute_pooled(sim, rest);
    } else if (state.SkipRest) {
        state.SkipRest = false;
    } else if (!contains(work.stripped, "else") && !contains(work.stripped, "while")) {
        if (contains(work.stripped, "for")) {
            // The rest is split as a text of its own: no column of this line points into it.
            clear_columns(state, level);
            split_line(sim, rest, depth + 1);
        } else {
            continue_rest(sim, work, rest, end, rest_end);
        }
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
    if (const auto result = run_known_line(sim, raw_line, level)) return *result;
    LineWork work;
    work.shown = std::string(raw_line);
    work.level = level;

    state.SavedPending[level] = state.PendingText;
    work.text = work.shown;
    if (!state.PendingText.empty()) {
        work.text = strip_comments(sim, state.PendingText) + " " + work.shown;
        work.carried = static_cast<int>(work.text.size() - work.shown.size());
        state.PendingText.clear();
    }
    if (work.text.empty()) return -1;

    const bool inside_comment = sim.InBlockComment;
    work.stripped = strip_comments(sim, work.text);
    if (work.stripped == "{" || work.stripped == "}") {
        clear_columns(state, level);
        execute_pooled(sim, work.stripped);
        finish_columns(state, level);
        return sim.lines.CurrentLine;
    }
    // Run on, a literal left open would swallow the rest of the sketch.
    if (const char quote = open_literal_quote(work.stripped)) {
        report_error(sim, std::string("Sketch Error - missing terminating ") + quote + " character");
        return -1;
    }
    const PoolMark mark{sim.pool.StringCount, sim.pool.CharCount};
    const std::string pooled = pool_literals(sim, work.stripped);
    if (const auto first = pooled.find(';'); !looks_unfinished(work.text, pooled) && first != npos &&
        first + 1 == pooled.size() && state.StatementColumn[level] == 0) {
        // A whole-line statement: its pooled text goes on as it is.
        clear_columns(state, level);
        execute_pooled(sim, pooled);
        return sim.lines.CurrentLine;
    }
    // Its pieces are pooled again below, so that they number their slots from here.
    mark.restore(sim);
    if (looks_unfinished(work.text, pooled)) {
        // Carried on, it would swallow the rest of the sketch.
        if (semicolon_in_brackets(pooled)) {
            check_brackets(sim, pooled, '(', ')');
            return -1;
        }
        return carry_over(sim, work.text, level);
    }

    // With block comments in play the raw text cannot be cut into statements:
    // work on the text without comments instead.
    if (inside_comment || contains(work.text, "/*") || contains(work.text, "*/")) {
        work.text = work.stripped;
        work.shown = work.stripped;
        work.carried = 0;
        work.precleaned = true;
    }
    work.comment = comment_column(work.text);

    int start = state.StatementColumn[level];
    std::string statement = work.stripped;
    if (start <= 0 || start > static_cast<int>(work.text.size())) start = 0;
    else statement = work.text.substr(start - 1);

    const int end = statement_end(work.text, start, work.comment);
    if (end == 0) {
        const std::int64_t result = execute_pooled(sim, statement);
        finish_columns(state, level);
        return result;
    }
    return run_statement(sim, work, statement, start, end, depth);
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
    ColumnPlaced = false;
    line_shapes.clear();
}

std::int64_t execute_line(Simulator& sim, std::string_view raw_line)
{
    if (line_too_long(sim, raw_line)) return -1;
    return split_line(sim, raw_line, 0);
}

}  // namespace pinwright

namespace pinwright {

bool line_too_long(Simulator& sim, std::string_view line)
{
    if (line.size() <= kMaxLineLength) return false;
    report_error(sim, "Sketch Error - line longer than " + std::to_string(kMaxLineLength) + " characters");
    return true;
}

}  // namespace pinwright
