/*
 * Rewrites element references into the names the variable table stores. element_name evaluates up
 * to two bracketed index expressions with evaluate_argument and splices in their numbers.
 * dereferenced_element turns *p, *(p + i) or *(p - i) into the text p[i]. It does so only when p
 * is a one-dimensional array or a String whose text starts with "&" and ends with "]".
 */
#include "evaluation/references.h"

#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"

#include <string>

namespace pinwright {

namespace {

// Position of the "]" closing the "[" at `open`, or npos.
std::size_t closing_bracket(const std::string& text, std::size_t open)
{
    // Nested brackets raise the depth, so for "a[b[1]]" with open 1 the inner "]" is skipped and 6
    // is returned.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && --depth == 0) return i;
    }
    return std::string::npos;
}

}  // namespace

std::string element_name(Simulator& sim, std::string_view reference)
{
    const std::string text = trim(reference);
    const std::size_t open = text.find('[');
    // Text with no "[", or with an unclosed one, is returned trimmed but otherwise unchanged.
    if (open == std::string::npos) return text;
    const std::size_t close = closing_bracket(text, open);
    if (close == std::string::npos) return text;

    std::string name = text.substr(0, open);
    // The index text goes through the full evaluator, so it may run code; with i equal to 2,
    // "t[i+1]" becomes "t[3]".
    const std::int64_t first = evaluate_argument(sim, text.substr(open + 1, close - open - 1));
    name += "[" + std::to_string(first) + "]";
    std::size_t rest = close + 1;
    // Only a second bracket directly after the first is evaluated; anything after it is appended
    // as raw text.
    if (rest < text.size() && text[rest] == '[') {
        const std::size_t second_close = closing_bracket(text, rest);
        if (second_close != std::string::npos) {
            const std::int64_t second = evaluate_argument(sim, text.substr(rest + 1, second_close - rest - 1));
            name += "[" + std::to_string(second) + "]";
            rest = second_close + 1;
        }
    }
    return name + text.substr(rest);
}

std::string dereferenced_element(const Simulator& sim, std::string_view text)
{
    std::string_view rest = trim_view(text);
    // An empty result means the text is not a dereference this function accepts.
    if (!rest.starts_with('*')) return {};
    rest = trim_view(rest.substr(1));
    std::string index = "0";
    if (rest.starts_with('(')) {
        if (static_cast<std::size_t>(match_paren(rest)) != rest.size()) return {};
        rest = trim_view(rest.substr(1, rest.size() - 2));
        std::size_t length = 0;
        while (length < rest.size() && is_name_char(rest[length])) ++length;
        const std::string_view offset = trim_view(rest.substr(length));
        rest = rest.substr(0, length);
        if (!offset.empty()) {
            if (offset.front() != '+' && offset.front() != '-') return {};
            const std::string_view amount = trim_view(offset.substr(1));
            if (amount.empty()) return {};
            // A minus amount is wrapped in parentheses so that "*(p - i+1)" yields p[-(i+1)].
            index = offset.front() == '+' ? std::string(amount) : "-(" + std::string(amount) + ")";
        }
    }
    if (!is_plain_name(rest) || (rest.front() >= '0' && rest.front() <= '9')) return {};
    const std::string name(rest);
    // Only a name with a [0] element and no [0][0] element is taken as a one-dimensional array;
    // any other name must pass the String check.
    if (!row_search(sim, name + "[0]").found() || row_search(sim, name + "[0][0]").found()) {
        // A pointer into an array reads *(p + i) as p[i], the element it names.
        const RowHit pointer = row_search(sim, name);
        if (!pointer.found() || pointer.row != kStringRow) return {};
        const std::string& target = sim.variables.entry(kStringRow, pointer.index).Text;
        if (!target.starts_with('&') || !target.ends_with(']')) return {};
    }
    return name + "[" + index + "]";
}

}  // namespace pinwright
