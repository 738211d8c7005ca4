// The line dispatcher: directives by their word, everything else as a
// declaration, with typedef and define substitution as the last resorts.

#include "declarations/compound_types.h"
#include "declarations/declaration_internal.h"
#include "declarations/declarations.h"
#include "declarations/include_loader.h"
#include "declarations/preprocessor.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/statement_splitter.h"
#include "source/string_pool.h"

#include <array>
#include <optional>

namespace pinwright {

namespace {

using DirectiveHandler = void (*)(Simulator&, std::string_view);

struct Directive {
    std::string_view word;
    DirectiveHandler handler;
};

void include_handler(Simulator& sim, std::string_view text) { include_directive(sim, text); }

// Tried in this order: "ifdef" and "ifndef" before "if", "else" before "elif".
constexpr std::array<Directive, 11> kDirectives = {{
    {"include", include_handler},
    {"define", define_directive},
    {"ifdef", ifdef_directive},
    {"ifndef", ifndef_directive},
    {"if", if_directive},
    {"else", else_directive},
    {"elif", elif_directive},
    {"endif", endif_directive},
    {"warning", warning_directive},
    {"error", error_directive},
    {"undef", undef_directive},
}};

// The first define whose name stands as a word in the text is put in and the
// result dispatched again; a define that is its own replacement ends the search.
bool dispatch_with_define(Simulator& sim, std::string_view text)
{
    const VariableTable& table = sim.variables;
    const int count = table.EntryCount(kDefineRow);
    for (int index = 1; index < count; ++index) {
        const VariableEntry& define = table.entry(kDefineRow, index);
        const std::string& name = define.Name();
        if (name.empty() || find_word(text, name) == std::string_view::npos) continue;
        if (name == define.Replacement) return false;
        const std::string replacement = define.Replacement;  // the entry may move while dispatching
        const std::string expanded = replace_word(text, name, replacement);
        // A replacement that holds its own name grows the line with each round.
        if (line_too_long(sim, expanded)) return false;
        return dispatch_line(sim, pool_literals(sim, expanded));
    }
    return false;
}

bool dispatch_directive(Simulator& sim, std::string_view directive)
{
    for (const Directive& d : kDirectives) {
        if (!directive.starts_with(d.word)) continue;
        d.handler(sim, trim(directive.substr(d.word.size())));
        return true;
    }
    return false;
}

bool dispatch_declaration(Simulator& sim, std::string_view text)
{
    if (declare_line(sim, text)) return true;
    if (auto substituted = typedef_substituted(sim, text); substituted && declare_line(sim, *substituted))
        return true;
    return dispatch_with_define(sim, text);
}

struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace

bool dispatch_line(Simulator& sim, std::string_view trimmed_text)
{
    DepthGuard guard(sim.preprocessor.dispatch_depth);
    if (sim.preprocessor.dispatch_depth > kMaxDispatchDepth) {
        report_error(sim, "Sketch Error - #define replacements nested more than " +
                              std::to_string(kMaxDispatchDepth) + " deep: " + std::string(trimmed_text));
        return false;
    }
    sim.declarations.ArrayDeclaring = 0;
    std::string_view text = trimmed_text;
    std::string after_hash;
    if (text.starts_with('#')) {
        after_hash = trim(text.substr(1));
        if (dispatch_directive(sim, after_hash)) return true;
        text = after_hash;  // "#pragma once" and the like go on as text
    }
    if (text.find("::") != std::string_view::npos) {
        // "int Counter::total = 0;" declares the class's shared member "Counter.total".
        const std::string members = qualified_names_as_members(sim, text);
        return dispatch_declaration(sim, members);
    }
    return dispatch_declaration(sim, text);
}

}  // namespace pinwright
