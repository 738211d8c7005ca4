// Reading the words of a declaration: which type word starts it, which row
// that word fills, and taking qualifier words out of the text.

#include "declarations/declaration_internal.h"

#include "declarations/type_keywords.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"

namespace pinwright {

namespace {


}  // namespace

int leading_type_code(std::string_view text)
{
    for (int code = 0; code < kTypeWordCount; ++code) {
        const std::string_view word = TypeKeywords[static_cast<std::size_t>(code)];
        if (!text.starts_with(word)) continue;
        const std::string_view after = text.substr(word.size());
        // "integer" or "int8_t" only start with "int": the next word is tried.
        if (!after.empty() && after.front() != '{' && static_cast<unsigned char>(after.front()) > '0')
            continue;
        return code;
    }
    return -1;
}

RowOfType row_of_type(int code)
{
    // Unlisted codes give row 0, meaning no plain variable type; codes 10, 31 and 11 also set the
    // unsigned bit.
    switch (code) {
    case 1: case 12: return {kBooleanRow, false};
    case 2: case 9: return {kByteRow, false};
    case 3: case 47: return {kCharRow, false};
    case 4: case 43: case 48: return {kIntRow, false};
    case 5: case 49: case 65: return {kLongRow, false};
    case 6: case 8: return {kFloatRow, false};
    case 7: case 32: return {kStringRow, false};
    case 10: case 31: return {kIntRow, true};
    case 11: return {kLongRow, true};
    default: return {};
    }
}

std::size_t find_word(std::string_view text, std::string_view word)
{
    std::size_t at = text.find(word);
    while (at != std::string_view::npos) {
        // A hit counts only when neither neighbour is a name character; otherwise the search
        // resumes one character further, so "int" in "print int" is found at 6.
        const bool starts = at == 0 || !is_name_char(text[at - 1]);
        const std::size_t end = at + word.size();
        const bool ends = end >= text.size() || !is_name_char(text[end]);
        if (starts && ends) return at;
        at = text.find(word, at + 1);
    }
    return std::string_view::npos;
}

std::string replace_word(std::string_view text, std::string_view word, std::string_view by)
{
    // An empty word would match at every position without advancing, so the text is returned
    // unchanged.
    if (word.empty()) return std::string(text);
    std::string result;
    std::size_t copied = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at)) {
        const std::size_t end = at + word.size();
        const bool starts = at == 0 || !is_name_char(text[at - 1]);
        const bool ends = end >= text.size() || !is_name_char(text[end]);
        if (starts && ends) {
            result.append(text.substr(copied, at - copied));
            result.append(by);
            copied = end;
        }
        // The search resumes after each occurrence, hit or not: replacing "a" by "b" in "a aa a"
        // gives "b aa b".
        at = end;
    }
    result.append(text.substr(copied));
    return result;
}

std::string remove_word(std::string_view text, std::string_view word)
{
    std::string result(text);
    std::size_t at = find_word(result, word);
    while (at != std::string::npos) {
        // Each hit becomes one space and the search restarts from the beginning, so "static int x"
        // becomes "int x" once trimmed.
        result.replace(at, word.size(), " ");
        at = find_word(result, word);
    }
    return trim(result);
}

std::string before_statement_end(std::string_view text)
{
    const Split end = find_outside(";", text);
    // A position of 0 falls back to the whole text, trimmed.
    return end.position > 0 ? end.before : trim(text);
}

std::vector<std::string> top_level_pieces(std::string_view text)
{
    std::vector<std::string> pieces;
    std::string rest = trim(text);
    while (true) {
        Split comma = find_outside(",", rest);
        if (comma.position == 0) break;
        pieces.push_back(std::move(comma.before));
        rest = std::move(comma.after);
    }
    // The tail is always pushed, so text with no top-level comma, even empty text, gives one
    // piece.
    pieces.push_back(std::move(rest));
    return pieces;
}

std::vector<std::string> top_level_statements(std::string_view text)
{
    std::vector<std::string> pieces;
    std::string rest = trim(text);
    while (!rest.empty()) {
        Split end = find_outside(";", rest);
        if (end.position == 0) {
            pieces.push_back(rest);
            break;
        }
        // Empty statements are dropped, and a tail with no ";" is kept as the last one.
        if (!end.before.empty()) pieces.push_back(std::move(end.before));
        rest = std::move(end.after);
    }
    return pieces;
}

int current_level_bits(const Simulator& sim)
{
    // Keeps only the BlockLevel bits inside kFlagLevelMask.
    return sim.blocks.BlockLevel & static_cast<int>(kFlagLevelMask);
}

}  // namespace pinwright
