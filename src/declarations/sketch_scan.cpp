// The scan at reset: functions into the SubroutineTable, global lines to the
// line dispatcher, in file order.

#include "declarations/sketch_scan.h"

#include "declarations/function_header.h"
#include "declarations/preprocessor.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/statement_splitter.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace pinwright {

namespace {

bool has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct LineResult {
    int last_line = 0;     // the last line this line's handling took
    bool end_scan = false;
};

// Moves the current line over a function body from the line of its opening
// brace; leaves it on the line of the closing brace.
void skip_function_body(Simulator& sim)
{
    auto& lines = sim.lines;
    const int start_line = lines.CurrentLine;
    const std::string start_text = get_line(sim);
    int depth = 0;
    if (!has(start_text, '{')) {
        if (start_text.ends_with(';')) return;  // a one-statement body
        if (lines.CurrentLine < lines.line_count() - 1) ++lines.CurrentLine;
        depth = count_braces(get_line(sim), depth);
    } else {
        depth = count_braces(start_text, depth);
        if (depth == 0 && !start_text.starts_with('}')) return;
    }
    while (depth > 0) {
        if (lines.CurrentLine >= lines.line_count() - 1) {
            char message[64];
            std::snprintf(message, sizeof message, "Sketch Error - missing end bracket for Line %d: ", start_line);
            report_error(sim, message + start_text);
            return;
        }
        ++lines.CurrentLine;
        depth = count_braces(get_line(sim), depth);
    }
}

// Global lines: directives and declarations. Class and structure texts reach
// their declarations through the dispatcher too, which takes their bodies.
void dispatch_global_line(Simulator& sim, const HeaderTest& test)
{
    try {
        if (!has(test.line, ';') && !has(test.line, '#') && !contains(test.text, "class") &&
            !contains(test.text, "struct")) {
            dispatch_line(sim, test.line);
            return;
        }
        if (!dispatch_line(sim, test.qualified))
            report_error(sim, "Sketch Error - Unknown declaration  " + test.text);
    } catch (const std::exception&) {
        report_error(sim, "Error in find_sr >>" + test.text);
    }
}

// A function definition: recorded, its body skipped. False ends the scan.
bool record_function(Simulator& sim, int tab, HeaderTest& test)
{
    std::string text = test.text;
    if (text.starts_with('*') || text.starts_with('&')) text = trim(std::string_view(text).substr(1));
    if (!has(text, ')') && test.last_line + 1 < sim.lines.line_count()) {
        const std::string more = scan_line(sim, tab, ++test.last_line);
        text += " " + more;
        test.joined += " " + more;
    }
    if (!has_prefix(test.joined)) {
        report_error(sim, "No prefix for subroutine!");
        return false;
    }
    const HeaderParts parts = header_parts(text);
    auto& lines = sim.lines;
    if (sim.subroutines.full()) {
        report_error(sim, "Sketch Error - more than " + std::to_string(kMaxSubroutines) +
                              " functions, the scan stops at " + parts.name);
        return false;
    }
    const int line = lines.CurrentLine < lines.line_count() ? lines.CurrentLine : 1;
    sim.subroutines.add(parts.name, parts.parameter_count, line, tab);

    while (!has(get_line(sim), '{') && lines.CurrentLine < lines.line_count() - 1) ++lines.CurrentLine;
    skip_function_body(sim);
    return true;
}

LineResult scan_one_line(Simulator& sim, int tab, int index, std::string& current_text)
{
    LineResult result{index, false};
    if (line_too_long(sim, sim.lines.tabs[tab].lines[static_cast<std::size_t>(index)])) return result;
    const std::string line = scan_line(sim, tab, index);
    current_text = line;
    if (line.empty()) return result;

    HeaderTest test = test_function_header(sim, tab, index, line);
    current_text = test.text;
    result.last_line = test.last_line;
    if (test.end_scan) {
        result.end_scan = true;
        return result;
    }
    if (is_call_with_arguments(test.text)) return result;
    if (!test.header) {
        if (test.text != "};") dispatch_global_line(sim, test);
        return result;
    }
    if (has(test.text, ';')) return result;  // a prototype
    result.end_scan = !record_function(sim, tab, test);
    result.last_line = test.last_line;
    return result;
}

}  // namespace

void find_sr(Simulator& sim, int tab)
{
    if (tab < 1 || tab > kMaxTabs) return;
    auto& lines = sim.lines;
    auto& pp = sim.preprocessor;
    select_tab(sim, tab);
    lines.CurrentLine = 0;
    pp.ReprocessLine = 0;
    sim.subroutines.remove_tab(tab);

    std::string current_text;
    try {
        int index = 0;
        while (index < static_cast<int>(lines.tabs[tab].lines.size())) {
            // Each global line is a step of its own for the executor's limits and the literal pool.
            sim.executor.ExecCount = 0;
            sim.pool.clear_counts();
            lines.CurrentLine = index;
            const LineResult result = scan_one_line(sim, tab, index, current_text);
            if (lines.CurrentTab != tab) {
                select_tab(sim, tab);
                lines.CurrentLine = index;
            }
            if (pp.ReprocessLine) {
                --lines.CurrentLine;  // a skip stopped on #else or #elif: dispatch that line next
                pp.ReprocessLine = 0;
            }
            if (result.end_scan) break;
            index = std::max({index, lines.CurrentLine, result.last_line}) + 1;
        }
    } catch (const std::exception&) {
        report_error(sim, "Problem in Reset find_sr()  " + current_text);
    }
}

void scan_sketch(Simulator& sim)
{
    // Every reset constructs the global objects again.
    sim.declarations.ConstructorQueue.clear();
    sim.declarations.ConstructorIndex = 0;
    find_sr(sim, 1);
}

}  // namespace pinwright
