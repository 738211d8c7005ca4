// Character-by-character writes into char arrays for the C-string built-ins.

#include "runtime/char_array_writes.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "source/string_pool.h"

namespace pinwright {

namespace {

std::string element(const std::string& name, std::size_t k) { return name + "[" + std::to_string(k) + "]"; }

}  // namespace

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
    const int room = char_array_room(sim, name, static_cast<int>(text.size()));
    for (int k = 0; k < room; ++k) {
        const int code = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        execute_pooled(sim, element(name, static_cast<std::size_t>(k)) + "=" + std::to_string(code));
    }
    if (static_cast<std::size_t>(room) < text.size())
        report_error(sim, too_long_message(who, name, text.size(), room));
}

}  // namespace pinwright
