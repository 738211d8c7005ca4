// Finding the sketch function a call names, and entering it one level above
// the caller.

#include "engine/call_function.h"

#include "declarations/class_objects.h"
#include "declarations/variable_table.h"
#include "engine/call_internal.h"
#include "engine/control_flow.h"
#include "engine/control_flow_internal.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "source/program_lines.h"

#include <algorithm>
#include <cstdlib>

namespace pinwright {

namespace {

// An assignment such as "x = f(2)" reaches the function through the evaluator.
bool is_call_text(std::string_view text)
{
    return contains(text, "==") || outside_index("=", text, 0, needs_bracket_scan(text)) == std::string_view::npos;
}

bool accepts(const Subroutine& function, std::string_view name, int count, int tab)
{
    if (tab != -1 && function.tab != tab) return false;
    return function.parameter_count >= count || contains(name, "Event");
}

// Of several functions that take the call, the arguments' types choose.
int choose_accepted(Simulator& sim, const std::vector<int>& numbers, std::string_view name, const CallShape& shape,
                    int tab)
{
    std::vector<int> accepted;
    for (const int number : numbers)
        if (accepts(sim.subroutines.entry(number), name, shape.count, tab)) accepted.push_back(number);
    return choose_overload(sim, accepted, shape.args);
}

int find_exact(Simulator& sim, std::string_view name, const CallShape& shape, int tab)
{
    const std::vector<int>& numbers = sim.subroutines.numbers_named(name);
    // Most names have one function: its arguments need no look.
    if (numbers.size() > 1) return choose_accepted(sim, numbers, name, shape, tab);
    for (const int number : numbers)
        if (accepts(sim.subroutines.entry(number), name, shape.count, tab)) return number;
    return -1;
}

// "Led::on" and "Led.on" name the same method.
int find_loose(Simulator& sim, std::string_view name, const CallShape& shape, int tab)
{
    std::string other(name);
    if (const auto at = other.find("::"); at != std::string::npos) other.replace(at, 2, ".");
    else if (const auto dot = other.rfind('.'); dot != std::string::npos) other.replace(dot, 1, "::");
    else return -1;
    std::vector<int> taking;
    for (const int number : sim.subroutines.numbers_named(other))
        if (sim.subroutines.entry(number).parameter_count >= shape.count) taking.push_back(number);
    return choose_accepted(sim, taking, name, shape, tab);
}

// The method of a class or of its bases.
int find_in_class(Simulator& sim, int slot, std::string_view method, const CallShape& shape, int tab)
{
    for (int depth = 0; slot >= 0 && depth < kMaxClasses; ++depth) {
        const ClassRecord& record = sim.declarations.ClassTable[static_cast<std::size_t>(slot)];
        // Defined in the class body it is "Class.method", outside "Class::method".
        int number = find_exact(sim, record.name + "." + std::string(method), shape, tab);
        if (number < 0) number = find_exact(sim, record.name + "::" + std::string(method), shape, tab);
        if (number >= 0) return number;
        if (record.base.empty()) return -1;
        slot = class_slot_of(sim, record.base);
    }
    return -1;
}

// "led.on", "leds[i].on" and "p->on" name a method of an object, which becomes
// the receiver; inside a method a bare "on" is the receiver's own method.
int find_method(Simulator& sim, const std::string& name, const CallShape& shape, int tab, std::string& receiver)
{
    if (sim.declarations.ObjectTable.empty()) return -1;
    std::string object;
    std::string method;
    std::string target = name;
    if (name.find("->") != std::string::npos) {
        // "p->on" and "p->next->on": the pointers are followed to "object.on".
        target = arrow_target(sim, name, false);
        if (target.empty()) return -1;
    }
    if (const auto dot = target.rfind('.'); dot != std::string::npos) {
        object = element_name(sim, target.substr(0, dot));
        method = target.substr(dot + 1);
    } else {
        object = current_receiver(sim);
        method = name;
    }
    if (object.empty()) return -1;
    const int number = find_in_class(sim, class_of_object(sim, object), method, shape, tab);
    if (number >= 0) receiver = object;
    return number;
}

// The call up to and including the ")" that closes its argument list.
std::string call_text_of(const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos) return text;
    const int close = match_paren(std::string_view(text).substr(open));
    return text.substr(0, std::min(text.size(), open + static_cast<std::size_t>(close)));
}

// Pooled literals written out again, as the caller's line shows them.
std::string converted_text(const Simulator& sim, const std::string& text)
{
    std::string out;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find("zzz", from);
        if (at == std::string::npos) break;
        const bool is_string = text.compare(at, 7, "zzzstr[") == 0;
        const bool is_char = text.compare(at, 8, "zzzchar[") == 0;
        const auto close = text.find(']', at);
        if ((!is_string && !is_char) || close == std::string::npos) {
            out.append(text, from, at + 3 - from);
            from = at + 3;
            continue;
        }
        const auto open = text.find('[', at);
        const int slot = std::atoi(text.c_str() + open + 1);
        const auto& slots = is_string ? sim.pool.strings : sim.pool.chars;
        const char quote = is_string ? '"' : '\'';
        out.append(text, from, at - from);
        out += quote;
        if (slot >= 0 && slot < static_cast<int>(slots.size())) out += slots[slot];
        out += quote;
        from = close + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string display_text(const std::string& name, const std::vector<std::string>& args)
{
    std::string text = name + "( ";
    for (const auto& arg : args) text += arg + ",";
    if (text.back() == ',') text.back() = ')';
    else text += ")";
    return text;
}

bool record_call(Simulator& sim, int caller, const std::string& call)
{
    auto& pending = sim.calls.PendingCalls[caller];
    if (pending.count >= kMaxPendingCalls) {
        report_error(sim, "Sketch Error - more than " + std::to_string(kMaxPendingCalls) +
                              " calls waiting for their values on one line: " + call);
        return false;
    }
    PendingCall record;
    record.call_text = call_text_of(call);
    if (contains(record.call_text, "zzz")) record.converted_text = converted_text(sim, record.call_text);
    if (static_cast<int>(pending.records.size()) <= pending.count) pending.records.resize(pending.count + 1);
    pending.records[pending.count] = std::move(record);
    ++pending.count;
    return true;
}

// The caller's level keeps where to come back to while the call is active.
void suspend_caller(Simulator& sim, int caller)
{
    auto& blocks = sim.blocks;
    auto& calls = sim.calls;
    calls.SavedBlockKind[caller] = blocks.BlockKind[caller];
    calls.SavedBlockStartLine[caller] = blocks.BlockStartLine[caller];
    blocks.BlockStartLine[caller] = sim.lines.CurrentLine;
    calls.CallMark[caller] = !calls.ConstructorCall;
    calls.ConstructorCall = false;
    blocks.BlockTab[caller] = sim.lines.CurrentTab;
    blocks.BlockKind[caller] = kFunctionBody;
}

void clear_new_level(Simulator& sim, int level)
{
    auto& blocks = sim.blocks;
    blocks.BodyBudget[level] = 0;
    blocks.ForActive[level] = false;
    blocks.BlockKind[level] = kPlainBlock;
    sim.calls.PendingCalls[level].clear();
    sim.calls.WriteBacks[level].clear();
    sim.calls.CallMark[level] = false;
    sim.calls.Receiver[level].clear();
    sim.splitter.StatementColumn[level] = 0;
    sim.splitter.StatementEnd[level] = 0;
}

// Moves to the line of the body's "{"; the first step then runs the body,
// starting after the brace when statements follow it on that line.
void position_on_body(Simulator& sim, const FunctionHeader& header, int level)
{
    auto& lines = sim.lines;
    std::string line = get_line(sim);
    while (!contains(line, "{") && !contains(header.text, "{") && lines.CurrentLine < last_line(sim)) {
        find_next_line(sim);
        sim.blocks.PositionSet = false;
        line = get_line(sim);
    }
    if (!contains(line, "{") || text_after(line, "{").empty()) return;
    const std::string raw = real_line(sim);
    const auto brace = raw.find('{');
    if (brace == std::string::npos) return;
    sim.splitter.StatementColumn[level] = static_cast<int>(brace) + 2;
    sim.splitter.StatementEnd[level] = static_cast<int>(raw.size());
}

void enter_function(Simulator& sim, const Subroutine& function, const std::string& call, const CallShape& shape,
                    const std::string& receiver)
{
    auto& blocks = sim.blocks;
    auto& calls = sim.calls;
    const int caller = blocks.BlockLevel;
    if (caller >= kMaxBlockLevel) {
        raise_level(sim);  // reports the level limit
        return;
    }
    const FunctionHeader header = read_header(sim, function);
    std::vector<ArgumentValue> values;
    if (!evaluate_arguments(sim, header, shape.args, values)) return;
    if (!record_call(sim, caller, call)) return;

    suspend_caller(sim, caller);
    raise_level(sim);
    const int level = blocks.BlockLevel;
    clear_new_level(sim, level);
    blocks.PositionSet = false;
    calls.EnteredInStep = true;

    select_tab(sim, function.tab);
    sim.lines.CurrentLine = function.line + header.extra_lines;
    calls.CallArgs = shape.args;
    calls.MethodContext[level] = display_text(shape.name, shape.args);
    calls.FunctionBoxText = calls.MethodContext[level];
    calls.ReturnType[level] = header.return_type();
    calls.Receiver[level] = receiver;
    bind_parameters(sim, header, values);
    // From here on the function sees its own locals and the globals only.
    calls.CallerFunctionLevel[level] = sim.variables.function_level();
    sim.variables.set_function_level(level);
    run_member_initialisers(sim, header.text);
    if (blocks.BlockLevel == level) position_on_body(sim, header, level);
    calls.HeaderLine[level] = sim.lines.CurrentLine;
}

// "h(5)" and "handlers[i](7)": the function a variable holds is called. A
// function's name reads as its header line, so the variable's value names it.
int find_pointed(Simulator& sim, std::string_view name, int count, int tab)
{
    if (!is_name(name) || sim.subroutines.count() == 0) return -1;
    const RowHit hit = row_search(sim, element_name(sim, name));
    if (!hit.found() || hit.row > kLongRow) return -1;
    const std::int64_t line = sim.variables.entry(hit.row, hit.index).Value;
    const int named = std::min(sim.subroutines.count(), kNamedFunctions);
    for (int number = 0; number < named; ++number) {
        const Subroutine& function = sim.subroutines.entry(number);
        if (function.line == line && accepts(function, function.name, count, tab)) return number;
    }
    return -1;
}

}  // namespace

bool call_function(Simulator& sim, std::string_view text, int tab)
{
    // Most statements are no call: told from the text before anything is copied.
    const std::string_view trimmed = trim_view(text);
    if (trimmed.empty()) return false;
    const CallShape shape = sim.expression_cache.calls.recall(trimmed, [](std::string_view call) {
        CallShape read;
        if (!is_call_text(call)) return read;
        const ArgSplit split = split_call(call);
        read.name = trim(split.head);
        read.call = !read.name.empty();
        read.count = split.count;
        read.args = split.args;
        return read;
    });
    if (!shape.call) return false;
    const std::string& name = shape.name;
    std::string receiver;
    int number = find_method(sim, name, shape, tab, receiver);
    if (number < 0) number = find_exact(sim, name, shape, tab);
    if (number < 0) number = find_loose(sim, name, shape, tab);
    if (number < 0) number = find_pointed(sim, name, shape.count, tab);
    if (number < 0) return false;
    // A function already entered by this statement: the rest of the
    // statement is being abandoned and runs again once that call returns.
    if (sim.calls.EnteredInStep) return true;
    enter_function(sim, sim.subroutines.entry(number), std::string(trimmed), shape, receiver);
    return true;
}

}  // namespace pinwright
