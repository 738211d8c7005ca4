// Statement lists in a step: the body of a loop or an if written on one line,
// or "a; b" given as one text. Each statement runs in turn; one that cannot
// finish in the step (it called a sketch function, or it is a loop that runs
// again) stops the list, and it and the statements after it are kept at the
// level to go on from there.

#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"

#include "engine/call_function.h"
#include "engine/simulator.h"
#include "engine/statement_executor.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/comment_stripper.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

struct ListPlace {
    int level = 0;
    int line = 0;
    int tab = 1;
};

ListPlace place_of(const Simulator& sim) { return {sim.blocks.BlockLevel, sim.lines.CurrentLine, sim.lines.CurrentTab}; }

// Runs one statement at the list's level, giving its value; true when it set
// the position itself. Statements kept at the level afterwards were kept by it.
bool run_one(Simulator& sim, int level, const std::string& statement, std::int64_t& value)
{
    auto& blocks = sim.blocks;
    blocks.Deferred[level] = DeferredStatements{};
    const bool set_before = blocks.PositionSet;
    blocks.PositionSet = false;
    value = execute_pooled(sim, statement);
    const bool set_now = blocks.PositionSet;
    blocks.PositionSet = set_before || set_now;
    return set_now;
}

// The statement was a loop on this list's line that has not ended: its header
// runs again in the next step.
bool loop_runs_again(const Simulator& sim, const ListPlace& place, bool position_set)
{
    const auto& blocks = sim.blocks;
    if (!position_set || sim.lines.CurrentLine != place.line || sim.lines.CurrentTab != place.tab) return false;
    const int kind = blocks.BlockKind[place.level];
    return (kind == kForLoop && blocks.ForActive[place.level]) || kind == kWhileLoop || kind == kDoLoop;
}

// Texts kept past the step hold their literals again: the pool's slots are
// the step's own.
std::string kept_text(const Simulator& sim, const std::string& text)
{
    return restore_literals(sim, text, true, true);
}

// After one statement of the list: false when the list stops here.
bool list_goes_on(Simulator& sim, const ListPlace& place, bool position_set, const std::string& current,
                  const std::string& written, const std::string& rest)
{
    auto& blocks = sim.blocks;
    // A wait began (an empty-bodied while): it keeps the rest itself.
    if (sim.blocks.Wait.active && sim.blocks.Wait.begun_now) {
        if (!rest.empty()) keep_for_wait_end(sim, rest);
        return false;
    }
    // A break or a return left the block: the rest belonged to it.
    if (blocks.BlockLevel < place.level) return false;
    DeferredStatements& deferred = blocks.Deferred[place.level];
    if (deferred.active) {
        // A list inside the statement stopped at this level: this list's
        // rest follows what it kept.
        if (!rest.empty()) deferred.rest = trim(deferred.rest + " " + kept_text(sim, rest));
        return false;
    }
    // A sketch function entered, or statements kept in a body above (a
    // nested loop's): this statement waits for them. A "{" that only opened
    // a block does not.
    const bool above_waits = blocks.BlockLevel > place.level &&
                             (sim.calls.EnteredInStep || statements_deferred(sim, blocks.BlockLevel));
    if (above_waits || loop_runs_again(sim, place, position_set)) {
        const bool called = sim.calls.EnteredInStep && blocks.BlockLevel == place.level + 1 &&
                            blocks.BlockKind[place.level] == kFunctionBody;
        // A loop header that runs again is kept as written: the values put in
        // for its calls were this pass's.
        const std::string& kept = above_waits ? current : written;
        deferred = {true, place.line, place.tab, kept_text(sim, kept), kept_text(sim, rest), called};
        return false;
    }
    return true;
}

struct FirstAndRest {
    std::string first;
    std::string rest;
};

FirstAndRest split_first(Simulator& sim, std::string_view text)
{
    const std::size_t length = first_statement_length(sim, text);
    std::string_view first = trim_view(text.substr(0, length));
    if (first.ends_with(';')) first = trim_view(first.substr(0, first.size() - 1));
    return {std::string(first), trim(text.substr(length))};
}

// Runs `current` and then the statements of `rest`; the value is the first
// statement's. A call completed by `current` is forgotten once it has run;
// `written` is `current` before the returned values were put in.
std::int64_t run_from(Simulator& sim, std::string current, std::string rest, bool completes_call,
                      std::string written)
{
    const ListPlace place = place_of(sim);
    if (!valid_level(place.level)) return 0;
    std::int64_t first_value = 0;
    bool position_set = run_one(sim, place.level, current, first_value);
    while (list_goes_on(sim, place, position_set, current, written, rest)) {
        if (completes_call) {
            forget_pending_calls(sim, place.level);
            completes_call = false;
        }
        if (rest.empty()) break;
        FirstAndRest next = split_first(sim, rest);
        current = std::move(next.first);
        written = current;
        rest = std::move(next.rest);
        std::int64_t value = 0;
        position_set = run_one(sim, place.level, current, value);
    }
    return first_value;
}

}  // namespace

std::int64_t run_statements(Simulator& sim, std::string_view text)
{
    FirstAndRest parts = split_first(sim, text);
    // A comment after the first statement is no statement of the list.
    std::string first = parts.first;
    return run_from(sim, std::move(parts.first), strip_comments(sim, parts.rest), false, std::move(first));
}

bool statements_deferred(const Simulator& sim, int level)
{
    if (!valid_level(level)) return false;
    const DeferredStatements& deferred = sim.blocks.Deferred[level];
    return deferred.active && deferred.line == sim.lines.CurrentLine && deferred.tab == sim.lines.CurrentTab;
}

bool resume_deferred_statements(Simulator& sim)
{
    const int level = sim.blocks.BlockLevel;
    if (!valid_level(level)) return false;
    if (!statements_deferred(sim, level)) return false;
    DeferredStatements& deferred = sim.blocks.Deferred[level];
    // A statement begun on an earlier line was kept whole: the start a return
    // hands back for joining to this line is in it already.
    sim.splitter.PendingText.clear();
    const DeferredStatements taken = std::move(deferred);
    deferred = DeferredStatements{};
    sim.calls.EnteredInStep = false;
    std::string current = taken.current;
    const bool completes_call = complete_with_returned_values(sim, current);
    if (taken.waits_for_call && !completes_call) {
        // The function returned without a value: its call statement is done.
        forget_pending_calls(sim, level);
        if (!taken.rest.empty()) run_statements(sim, taken.rest);
        return true;
    }
    run_from(sim, std::move(current), taken.rest, completes_call, taken.current);
    return true;
}

}  // namespace pinwright
