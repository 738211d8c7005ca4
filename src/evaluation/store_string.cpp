/*
 * Writes text values into the variable table for a statement such as `name = "text"`. store_string
 * first turns the value text into plain content with string_value, then tries the String row, the
 * define row, the char row and a char array, in that order; the first row that holds the name
 * takes the value. String and char stores go through record_store, and an element of a char array
 * goes through store_integer, so it gets the integer store's range check. store_string_element
 * changes one character of a String in place by unescaping the String's text, patching the byte
 * and escaping it again.
 */
#include "evaluation/typed_stores.h"

#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/store_internal.h"
#include "evaluation/text_scanners.h"
#include "source/string_pool.h"

#include <string>

namespace pinwright {

namespace {

// Text holding the "zzzstr" marker goes through restore_literals first; then a leading quote drops
// the first and last characters, so "\"abc\"" gives abc and a lone "\"" gives an empty string.
std::string string_value(const Simulator& sim, std::string_view text)
{
    std::string value(text);
    if (value.find("zzzstr") != std::string::npos) value = restore_literals(sim, value, false, false);
    if (!value.empty() && value.front() == '"')
        value = value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
    return value;
}

void store_into_string(Simulator& sim, int index, const std::string& text)
{
    VariableEntry& entry = sim.variables.entry(kStringRow, index);
    // A const String is left unchanged and only the error is reported.
    if (entry.Flags & kFlagConst) {
        report_error(sim, "Sketch Error - Cannot change a const string! " + entry.Name());
        return;
    }
    entry.Text = text;
    record_store(sim, kStringRow, index, entry.Name() + " => " + text);
}

void store_into_char(Simulator& sim, int index, const std::string& text)
{
    VariableEntry& entry = sim.variables.entry(kCharRow, index);
    // Only the first character is stored; an empty text stores a space.
    entry.Value = text.empty() ? ' ' : static_cast<unsigned char>(text.front());
    record_store(sim, kCharRow, index, entry.Name() + " => " + text);
}

// Element by element, each through the store so each passes its range check
// (not through the executor: a long text would use up the step's calls).
// No terminating zero is written.
void store_into_char_array(Simulator& sim, const std::string& target, const std::string& text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string element = target + "[" + std::to_string(k) + "]";
        // Elements the table does not hold are skipped, so text longer than the array is cut at
        // the array's end.
        if (!row_search(sim, element).found()) continue;
        const int code = static_cast<unsigned char>(text[k]);
        store_integer(sim, element, code);
    }
}

}  // namespace

// Returns false when the reference is not a decimal element of a String, so the caller can try
// other stores. For grid[1][3] the String looked up is "grid[1]" and the index is 3.
bool store_string_element(Simulator& sim, const std::string& reference, std::int64_t value)
{
    // The String may be an element of an array of Strings: grid[1][3].
    const std::size_t open = reference.rfind('[');
    if (open == std::string::npos || !reference.ends_with(']')) return false;
    const std::string index_text = reference.substr(open + 1, reference.size() - open - 2);
    const RowHit hit = sim.variables.find_in_row(kStringRow, reference.substr(0, open));
    if (!is_decimal(index_text) || !hit.found()) return false;
    std::string bytes = unescaped_bytes(sim.variables.entry(kStringRow, hit.index).Text);
    const std::int64_t index = decimal_value(index_text);
    // An index past the String's end counts as handled, and nothing is written.
    if (index < 0 || index >= static_cast<std::int64_t>(bytes.size())) return true;
    bytes[static_cast<std::size_t>(index)] = static_cast<char>(value);
    store_into_string(sim, hit.index, escaped_text(bytes));
    return true;
}

void store_string(Simulator& sim, std::string_view target_text, std::string_view text_in)
{
    const std::string text = string_value(sim, text_in);
    std::string target = trim(target_text);
    if (target.find('[') != std::string::npos) target = element_name(sim, target);

    VariableTable& table = sim.variables;
    if (const RowHit hit = table.find_in_row(kStringRow, target); hit.found()) {
        store_into_string(sim, hit.index, text);
        return;
    }
    // A define takes the text as its new replacement, with no const check and no record_store.
    if (const RowHit hit = table.find_in_row(kDefineRow, target); hit.found()) {
        table.entry(kDefineRow, hit.index).Replacement = text;
        return;
    }
    if (const RowHit hit = table.find_in_row(kCharRow, target); hit.found()) {
        store_into_char(sim, hit.index, text);
        return;
    }
    // A char array is recognised by the presence of its element 0.
    if (row_search(sim, target + "[0]").found()) {
        store_into_char_array(sim, target, text);
        return;
    }
    // Members of class instances (object.target) are tried here once instances exist.
    report_error(sim, "Sketch Error - Undeclared string: " + target);
}

}  // namespace pinwright
