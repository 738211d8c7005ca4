#include "declarations/function_header.h"

#include "declarations/type_keywords.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "source/comment_stripper.h"

#include <algorithm>

namespace pinwright {

namespace {

constexpr int kReturnTypeCodes = 15;  // void ... enum

bool has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }


// Drops a leading qualifier word; a longer name that merely starts with it stays.
std::string without_word(const std::string& text, std::string_view word)
{
    if (!text.starts_with(word)) return text;
    if (text.size() > word.size() && is_name_char(text[word.size()])) return text;
    return trim(std::string_view(text).substr(word.size()));
}

// Appends the next line not yet taken to the working text and the line.
void append_next_line(Simulator& sim, int tab, HeaderTest& test)
{
    const int next = test.last_line + 1;
    if (next >= static_cast<int>(sim.lines.tabs[tab].lines.size())) return;
    const std::string more = scan_line(sim, tab, next);
    test.last_line = next;
    test.text += " " + more;
    test.joined += " " + more;
}

// The return-type words at the start; true when the working text is a header.
bool return_type_test(Simulator& sim, int tab, HeaderTest& test)
{
    for (int code = 0; code < kReturnTypeCodes; ++code) {
        const std::string_view word = TypeKeywords[static_cast<std::size_t>(code)];
        if (!test.text.starts_with(word)) continue;
        test.text = trim(std::string_view(test.text).substr(word.size()));
        if (test.text.starts_with('&')) test.text = trim(std::string_view(test.text).substr(1));
        const std::string& t = test.text;
        // The line's own "enum": a list opened here runs on over the next lines.
        if (!has(t, '=') && !has(t, ')') && !has(t, ';') && !contains(test.line, "enum"))
            append_next_line(sim, tab, test);
        if (const auto brace = test.text.find('{'); brace != std::string::npos) test.text.erase(brace + 1);
        const auto paren = test.text.find('(');
        const auto equals = test.text.find('=');
        if (paren != std::string::npos && (equals == std::string::npos || paren < equals)) return true;
        if (paren == std::string::npos && has(test.text, ';')) return false;
        if (contains(test.text, "operator")) return true;
    }
    return false;
}

bool starts_with_return_type(std::string_view text)
{
    for (int code = 0; code < kReturnTypeCodes; ++code)
        if (text.starts_with(TypeKeywords[static_cast<std::size_t>(code)])) return true;
    return false;
}

}  // namespace

std::string scan_line(Simulator& sim, int tab, int index)
{
    const auto& lines = sim.lines.tabs[tab].lines;
    if (index < 0 || index >= static_cast<int>(lines.size())) return {};
    return strip_line(sim, lines[static_cast<std::size_t>(index)], index + 1);
}

HeaderTest test_function_header(Simulator& sim, int tab, int index, const std::string& line)
{
    HeaderTest test;
    test.line = line;
    test.joined = line;
    test.last_line = index;
    test.qualified = without_word(without_word(line, "static"), "inline");
    // "const char *label(int v)" returns a text: the header test reads past the const.
    test.text = without_word(test.qualified, "const");
    if (starts_with_return_type(test.text)) {
        test.header = return_type_test(sim, tab, test);
        return test;
    }
    const std::string& t = test.text;
    // A body on the header's line ("Vec add(Vec a, Vec b) { Vec r = ...; return r; }")
    // is no part of the header.
    const std::string_view head = std::string_view(t).substr(0, t.find('{'));
    if (has(head, '(') && !has(head, '=') && !has(head, ';') && !t.starts_with('#')) {
        if (t.starts_with('(')) {
            test.end_scan = true;
            return test;
        }
        test.header = true;  // such as "ISR(TIMER0_COMPA_vect) {" or "Led::Led(int p) {"
        if (!has(t, ')')) append_next_line(sim, tab, test);
        if (const auto brace = test.text.find('{'); brace != std::string::npos) test.text.erase(brace + 1);
    }
    return test;
}

bool is_call_with_arguments(std::string_view text)
{
    if (!text.ends_with(';')) return false;
    const auto paren = text.find('(');
    const auto space = text.find(' ');
    if (paren == std::string_view::npos || space == std::string_view::npos || space < paren) return false;
    return split_call(text).count > 0;
}

HeaderParts header_parts(std::string_view text)
{
    const ArgSplit call = split_call(text);
    HeaderParts parts;
    parts.parameter_count = call.count;
    if (call.count == 1 && trim(call.args.front()) == "void") parts.parameter_count = 0;
    // Whatever of a return type is still in front (unsigned long, int16_t,
    // const char*) is dropped: the name is the last word.
    const std::string& head = call.head;
    const auto cut = head.find_last_of(" *&");
    parts.name = cut == std::string::npos ? head : trim(std::string_view(head).substr(cut + 1));
    return parts;
}

bool has_prefix(std::string_view line)
{
    const std::string front = trim(line.substr(0, std::min(line.find('('), line.size())));
    return has(front, ' ') || front == "ISR" || contains(front, "::");
}

}  // namespace pinwright
