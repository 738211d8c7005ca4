// Character-by-character writes into char arrays for the C-string built-ins.

#include "runtime/char_array_writes.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/literals.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

std::string element(const std::string& name, std::size_t k) { return name + "[" + std::to_string(k) + "]"; }

}  // namespace

// Probes name[0], name[1] … in the variable table and stops at the first element that is missing
// or at `limit`. For example, char buf[4] with limit 6 gives 4, and a name with no element 0 gives
// 0.
int char_array_room(const Simulator& sim, const std::string& name, int limit)
{
    int room = 0;
    while (room < limit && row_search(sim, element(name, static_cast<std::size_t>(room))).found()) ++room;
    return room;
}

std::string too_long_message(std::string_view who, const std::string& name, std::size_t length, int room)
{
    return "Sketch Error - " + std::string(who) + " text of " + std::to_string(length) +
           " characters does not fit in " + name + "[" + std::to_string(room) + "]";
}

void write_char_codes(Simulator& sim, const std::string& name, const std::string& text, std::string_view who)
{
    // Asking for no more than the text's length keeps `room` a valid index bound for `text`. Only
    // a shortfall (room below the length) leads to the message after the loop.
    const int room = char_array_room(sim, name, static_cast<int>(text.size()));
    for (int k = 0; k < room; ++k) {
        // The cast through unsigned char keeps bytes 128..255 as 128..255 instead of negative
        // codes.
        const int code = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        // Stored directly: a long text would use up the step's executor calls.
        store_integer(sim, element(name, static_cast<std::size_t>(k)), code);
    }
    // Characters past the array are never written. The message reports the full text length
    // against the elements found.
    if (static_cast<std::size_t>(room) < text.size())
        report_error(sim, too_long_message(who, name, text.size(), room));
}

void write_c_string(Simulator& sim, const std::string& name, const std::string& text, std::string_view who)
{
    // The terminating zero goes in when the array has room for it.
    const int room = char_array_room(sim, name, static_cast<int>(text.size()) + 1);
    // Asks for one element more than the text. "abc" into buf[4] finds room 4 > 3 and writes a, b,
    // c, 0. Into buf[3] it finds room 3 and writes "abc" with no zero and no message, since the
    // characters themselves fit.
    write_char_codes(sim, name, static_cast<std::size_t>(room) > text.size() ? text + '\0' : text, who);
}

bool is_array_name(const Simulator& sim, const std::string& name) { return row_search(sim, name + "[0]").found(); }

void store_text(Simulator& sim, const std::string& target, const std::string& text, std::string_view who)
{
    const std::string name = trim(target);
    // Escapes are undone only on the char-array path. A String or char target gets the text as it
    // came.
    if (is_array_name(sim, name)) write_c_string(sim, name, unescaped_bytes(text), who);
    else store_string(sim, name, text);
}

}  // namespace pinwright
