#include "evaluation/references.h"

#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

namespace {

// Position of the "]" closing the "[" at `open`, or npos.
std::size_t closing_bracket(const std::string& text, std::size_t open)
{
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
    if (open == std::string::npos) return text;
    const std::size_t close = closing_bracket(text, open);
    if (close == std::string::npos) return text;

    std::string name = text.substr(0, open);
    const std::int64_t first = evaluate_argument(sim, text.substr(open + 1, close - open - 1));
    name += "[" + std::to_string(first) + "]";
    std::size_t rest = close + 1;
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

}  // namespace pinwright
