// Backslash escapes in printed text. Each escape either changes the text
// that will be shown or acts on the pane's lines (new line, form feed ...).

#include "runtime/serial_output.h"

#include "board/port_panes.h"
#include "engine/simulator.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

// \b and \f both add this many empty lines to the pane.
constexpr int kFormFeedLines = 4;
// \x codes from this value up become a character in the text; lower codes go to
// apply_control_code.
constexpr int kFirstShownCode = 16;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Gives c - '0'; it is only called on characters that passed is_digit.
int hex_digit(char c) { return c - '0'; }

// The escapes that act on the pane; none when the pane is not one.
struct PaneLines {
    Simulator& sim;
    int index;

    // Null for an invalid index, so the helpers below then do nothing and escapes only change the
    // text.
    PortPane* pane() { return PortPanes::valid(index) ? &sim.panes.pane[static_cast<std::size_t>(index)] : nullptr; }
    void add_empty_lines(int count)
    {
        if (PortPane* p = pane())
            for (int k = 0; k < count; ++k) p->lines.emplace_back();
    }
    void add_line(const std::string& text)
    {
        if (PortPane* p = pane()) p->lines.push_back(text);
    }
    void append(const std::string& text)
    {
        if (PortPane* p = pane()) last_pane_line(*p) += text;
    }
    void empty_last_line()
    {
        if (PortPane* p = pane()) last_pane_line(*p).clear();
    }
};

}  // namespace

std::string render_escapes(Simulator& sim, int index, std::string_view input)
{
    // Literals are restored first; a text with no backslash is returned as it is and leaves the
    // pane unchanged.
    std::string text = restore_literals(sim, std::string(input), true, false);
    if (text.find('\\') == std::string::npos) return text;
    PaneLines lines{sim, index};
    // prefix holds finished output that later searches no longer scan, so a backslash an unknown
    // escape keeps there is not read a second time.
    std::string prefix;
    bool pairs_joined = false;
    // Each pass finds the first backslash in what remains; cases that rewrite text in place make
    // the next pass search it again from the start.
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\')) {
        const std::string before = text.substr(0, at);
        if (at + 1 >= text.size()) {
            // A backslash with nothing after it shows as itself.
            prefix += before + "\\";
            text.clear();
            break;
        }
        const char c = text[at + 1];
        const std::string rest = text.substr(at + 2);
        switch (c) {
            case '"':
            case '\'':
                text = before + c + rest;
                break;
            case '0':
                // \0 ends the output: only the finished prefix is returned, and both the text
                // before the escape and the text after it are dropped.
                return prefix;
            case '\\':
                // The first pair of backslashes turns every pair in the remaining text into one
                // backslash; a pair met after that returns at once, so four backslashes between a
                // and b give a, two backslashes, then b rendered on its own.
                if (pairs_joined) return prefix + before + "\\\\" + render_escapes(sim, index, rest);
                pairs_joined = true;
                for (std::size_t pair = text.find("\\\\"); pair != std::string::npos; pair = text.find("\\\\", pair + 1))
                    text.replace(pair, 2, "\\");
                break;
            case 'b':
                // \b drops the last character before it (none if there is none) and also adds four
                // empty lines.
                text = before.substr(0, before.empty() ? 0 : before.size() - 1) + rest;
                lines.add_empty_lines(kFormFeedLines);
                break;
            case 'f':
                text = rest;
                // \f puts the text before it on a new line and then adds four empty lines.
                lines.add_line(before);
                lines.add_empty_lines(kFormFeedLines);
                break;
            case 'n':
                text = rest;
                // \n adds the text before it to the last line and starts a new empty line; the
                // text after it is scanned next.
                lines.append(before);
                lines.add_empty_lines(1);
                break;
            case 'r':
                text = rest;
                // \r drops the text before it and empties the last pane line.
                lines.empty_last_line();
                break;
            case 't':
                text = before + "    " + rest;
                break;
            case 'x':
                // Needs two decimal digits and at least one character after them; \x41 gives
                // 4*16+1 = 65, a shown character, while \x07 gives 7, a control code. If the test
                // fails, only the backslash and x are dropped.
                if (rest.size() >= 3 && is_digit(rest[0]) && is_digit(rest[1])) {
                    const int value = hex_digit(rest[0]) * 16 + hex_digit(rest[1]);
                    if (value >= kFirstShownCode) prefix += before + static_cast<char>(value);
                    else apply_control_code(sim, index, value);
                    text = rest.substr(2);
                } else {
                    text = rest;
                }
                break;
            default:
                // An unknown escape is kept as written.
                prefix += before + "\\" + c;
                text = rest;
                break;
        }
    }
    return prefix + text;
}

}  // namespace pinwright
