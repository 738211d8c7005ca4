/*
 * Fills ListingState::syntax with one colour per line for each tab. colour_syntax resets every
 * tab's colours. With colouring on, it then marks function headers from the subroutine list and
 * classifies each line of each kept tab from top to bottom, carrying the block-comment and
 * off-block state from line to line. Classification takes the first matching rule: preprocessor
 * line, off block or empty, library object, const, declaration word. A match overwrites a header
 * colour set earlier. The #ifdef lookups use find_var, which changes the interpreter's registers,
 * so these are saved and restored around the pass.
 */
#include "ui/syntax_colouring.h"

#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"

#include <array>
#include <cctype>

namespace pinwright::ui {

namespace {

constexpr std::array<std::string_view, 14> kDeclarationWords = {
    "boolean", "byte", "char", "int", "long", "float", "String",
    "double", "uint8_t", "uint16_t", "uint32_t", "bool", "unsigned", "enum"};

// True only when the word is followed by the end of the text or a character that cannot continue a
// name: "int" matches "int x" and "int(" but not "integer".
bool word_at_start(std::string_view text, std::string_view word)
{
    if (!text.starts_with(word)) return false;
    if (text.size() == word.size()) return true;
    const unsigned char next = static_cast<unsigned char>(text[word.size()]);
    return !(std::isalnum(next) || next == '_');
}

// The preprocessor's answer for a directive line: false opens an off block.
bool directive_holds(Simulator& sim, std::string_view directive)
{
    // Only ifdef and ifndef are judged; every other directive counts as holding.
    const bool is_ifdef = directive.starts_with("ifdef");
    const bool is_ifndef = !is_ifdef && directive.starts_with("ifndef");
    if (!is_ifdef && !is_ifndef) return true;
    const ArgSplit parts = split_args(directive, "(", ")");
    bool found = false;
    if (parts.count > 0) {
        const std::string name = trim(parts.args[0]);
        // A name that fails is_plain_name, or that starts with a digit, is never looked up and
        // counts as undefined, so an #ifndef of it holds.
        if (is_plain_name(name) && !std::isdigit(static_cast<unsigned char>(name[0]))) {
            // ValueFound is cleared first so that a leftover from an earlier lookup does not read
            // as found.
            sim.registers.ValueFound = 0;
            find_var(sim, name);
            found = sim.registers.ValueFound != 0;
        }
    }
    return is_ifdef ? found : !found;
}

bool is_object_line(const Simulator& sim, std::string_view text)
{
    // Only slots that are in use and named count. "Serial.begin(9600)" matches a slot named Serial
    // because '.' ends the word.
    for (const LibraryObjectSlot& slot : sim.library_objects.LibraryObjectSlots)
        if (slot.in_use != 0 && !slot.name.empty() && word_at_start(text, slot.name)) return true;
    return false;
}

// The colour of a line by its code; an invalid colour leaves the line as it is.
QColor classify(Simulator& sim, const SyntaxPalette& palette, const std::string& code, bool& off_block)
{
    // A line containing "endif" ends an off block. Otherwise a false ifdef or ifndef opens one,
    // and a directive containing "else" flips the flag: for an unknown X, "#ifdef X" turns it on,
    // "#else" turns it off, "#endif" clears it. The flag is a single bool, so nesting depth is not
    // counted.
    if (code.starts_with('#')) {
        const std::string directive = trim(std::string_view(code).substr(1));
        if (directive.find("endif") != std::string::npos) {
            off_block = false;
        } else {
            if (!directive_holds(sim, directive)) off_block = true;
            if (directive.find("else") != std::string::npos) off_block = !off_block;
        }
        return palette.preprocessor;
    }
    // Lines inside an off block, and lines with no code (blank or only comments), take the comment
    // colour.
    if (off_block || code.empty()) return palette.comment;
    if (is_object_line(sim, code)) return palette.object;
    if (code.starts_with("const")) return palette.constant;
    for (std::string_view word : kDeclarationWords)
        if (word_at_start(code, word)) return palette.declaration;
    // An invalid colour keeps whatever the line already has, such as a function header colour.
    return {};
}

void colour_function_headers(const Simulator& sim, ListingState& state)
{
    for (const Subroutine& function : sim.subroutines.entries()) {
        // Entries whose tab is outside 1 to kMaxTabs are skipped.
        if (function.tab < 1 || function.tab > kMaxTabs) continue;
        const auto& lines = sim.lines.tabs[function.tab].lines;
        auto& colours = state.syntax[function.tab];
        // Colours run from the header line down to and including the first line with '{', so a
        // header split over several lines is coloured whole. The loop is bounded by
        // colours.size(), which is zero for hidden tabs, so those get no header colours.
        for (int line = function.line; line >= 0 && line < static_cast<int>(colours.size()); ++line) {
            colours[line] = state.palette.subroutine;
            if (lines[line].find('{') != std::string::npos) break;
        }
    }
}

void colour_tab(Simulator& sim, ListingState& state, int tab)
{
    const auto& lines = sim.lines.tabs[tab].lines;
    auto& colours = state.syntax[tab];
    bool in_comment = false;
    bool off_block = false;
    // With line numbers shown, each stored line begins with a kLineNumberPrefix-character number,
    // which is cut off before scanning. A line no longer than the prefix is treated as empty.
    const std::size_t prefix = sim.lines.ViewLineNumbers ? kLineNumberPrefix : 0;
    for (std::size_t line = 0; line < colours.size(); ++line) {
        const std::string_view stored = lines[line];
        const std::string code = code_of_line(stored.size() > prefix ? stored.substr(prefix) : "", in_comment);
        const QColor colour = classify(sim, state.palette, code, off_block);
        if (colour.isValid()) colours[line] = colour;
    }
}

}  // namespace

std::string code_of_line(std::string_view line, bool& in_block_comment)
{
    std::string text;
    std::size_t at = 0;
    while (at < line.size()) {
        if (in_block_comment) {
            const auto close = line.find("*/", at);
            // With the comment still open at the end of the line, the flag stays set for the next
            // line and the text gathered so far is returned.
            if (close == std::string_view::npos) return trim(text);
            in_block_comment = false;
            at = close + 2;
            text += ' ';
            continue;
        }
        const std::string_view rest = line.substr(at);
        const std::size_t line_comment = code_end(rest);
        const auto open = rest.find("/*");
        if (open != std::string_view::npos && open < line_comment) {
            text.append(rest.substr(0, open));
            in_block_comment = true;
            at += open + 2;
            continue;
        }
        text.append(rest.substr(0, line_comment));
        break;
    }
    for (char& c : text)
        if (c == '\t') c = ' ';
    return trim(text);
}

void colour_syntax(Simulator& sim, ListingState& state)
{
    for (int tab = 1; tab <= kMaxTabs; ++tab) {
        // Each tab keeps at most kMaxColouredLines colours. Hidden tabs other than tab 1 get an
        // empty vector and are skipped below.
        const std::size_t count = std::min<std::size_t>(sim.lines.tabs[tab].lines.size(), kMaxColouredLines);
        state.syntax[tab].assign(sim.lines.tabs[tab].visible || tab == 1 ? count : 0, QColor());
    }
    // With the option off, every colour stays invalid, so the listing shows no syntax colours.
    if (!state.syntax_colouring) return;
    colour_function_headers(sim, state);
    const auto saved = sim.registers;
    for (int tab = 1; tab <= kMaxTabs; ++tab)
        if (!state.syntax[tab].empty()) colour_tab(sim, state, tab);
    sim.registers = saved;  // the lookups of #ifdef names leave the interpreter's registers as they were
}

}  // namespace pinwright::ui
