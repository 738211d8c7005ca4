// memset, memcpy and memmove on the sketch's arrays. Each element is taken
// as the bytes it has on the board (little-endian, int two bytes, float its
// four IEEE bytes), so a partial or mixed-type copy gives the board's values.

#include "runtime/math_builtins.h"
#include "runtime/char_array_writes.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/operators.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace pinwright {

namespace {

struct ArrayBytes {
    std::string name;
    int type = 0;
    int element_size = 0;
    int count = 0;
    std::int64_t bytes() const { return static_cast<std::int64_t>(element_size) * count; }
};

std::string element(const std::string& name, int k) { return name + "[" + std::to_string(k) + "]"; }

// "buf", "&buf" and "&buf[0]" all name the array buf.
std::optional<ArrayBytes> array_bytes(Simulator& sim, std::string_view argument)
{
    std::string name = without_ampersand(std::string(argument));
    if (name.ends_with("[0]")) name.resize(name.size() - 3);
    if (!is_array_name(sim, name)) return std::nullopt;
    find_var(sim, element(name, 0));
    ArrayBytes array{name, sim.registers.ResultType, byte_size_of_type(sim.registers.ResultType), 0};
    if (array.element_size <= 0 || array.element_size > 4) return std::nullopt;
    array.count = char_array_room(sim, name, kMaxRowEntries);
    return array;
}

std::uint32_t element_bits(Simulator& sim, const ArrayBytes& array, int k)
{
    const std::int64_t value = find_var(sim, element(array.name, k));
    if (is_float_type(array.type)) {
        const float single = static_cast<float>(sim.registers.FloatResult);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        return bits;
    }
    return static_cast<std::uint32_t>(value);
}

void store_bits(Simulator& sim, const ArrayBytes& array, int k, std::uint32_t bits)
{
    if (is_float_type(array.type)) {
        float single = 0;
        std::memcpy(&single, &bits, sizeof single);
        store_float(sim, element(array.name, k), single);
        return;
    }
    const std::uint32_t mask = array.element_size == 4 ? 0xFFFFFFFFu : (1u << (8 * array.element_size)) - 1;
    store_integer(sim, element(array.name, k), wrap_to_type(bits & mask, array.type));
}

// The first COUNT bytes of the array's elements.
std::vector<std::uint8_t> read_bytes(Simulator& sim, const ArrayBytes& array, std::int64_t count)
{
    std::vector<std::uint8_t> bytes;
    for (int k = 0; static_cast<std::int64_t>(bytes.size()) < count && k < array.count; ++k) {
        const std::uint32_t bits = element_bits(sim, array, k);
        for (int b = 0; b < array.element_size; ++b) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
    }
    bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(bytes.size()))));
    return bytes;
}

// Lays BYTES over the start of the array; an element they cover in part keeps its other bytes.
void write_bytes(Simulator& sim, const ArrayBytes& array, const std::vector<std::uint8_t>& bytes)
{
    const int size = array.element_size;
    for (int k = 0; k < array.count && static_cast<std::size_t>(k) * size < bytes.size(); ++k) {
        std::uint32_t bits = element_bits(sim, array, k);
        for (int b = 0; b < size; ++b) {
            const std::size_t at = static_cast<std::size_t>(k) * size + b;
            if (at >= bytes.size()) break;
            bits = (bits & ~(0xFFu << (8 * b))) | (static_cast<std::uint32_t>(bytes[at]) << (8 * b));
        }
        store_bits(sim, array, k, bits);
    }
}

std::optional<ArrayBytes> named_array(Simulator& sim, std::string_view who, std::string_view argument)
{
    std::optional<ArrayBytes> array = array_bytes(sim, argument);
    if (!array)
        report_error(sim, "Sketch Error - " + std::string(who) + " works on arrays only: " + trim(argument));
    return array;
}

// The byte count, cut to what the array holds: past its end the board would
// write over whatever lies next, which the simulation reports instead.
std::int64_t bytes_within(Simulator& sim, std::string_view who, const ArrayBytes& array, std::int64_t count)
{
    if (count <= array.bytes()) return std::max<std::int64_t>(count, 0);
    report_error(sim, "Sketch Error - " + std::string(who) + " of " + std::to_string(count) +
                          " bytes runs past the end of " + array.name + "[" + std::to_string(array.count) + "]");
    return array.bytes();
}

}  // namespace

std::int64_t builtin_memset(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 3) throw EvaluationFailure("memset needs a destination, a value and a count");
    const std::optional<ArrayBytes> array = named_array(sim, "memset", call.args[0]);
    if (!array) return -1;
    const auto fill = static_cast<std::uint8_t>(evaluate_argument(sim, call.args[1]));
    const std::int64_t count = bytes_within(sim, "memset", *array, evaluate_argument(sim, call.args[2]));
    write_bytes(sim, *array, std::vector<std::uint8_t>(static_cast<std::size_t>(count), fill));
    return -1;
}

namespace {

std::int64_t copy_bytes(Simulator& sim, std::string_view text, std::string_view who)
{
    const ArgSplit call = split_call(text);
    if (call.count != 3) throw EvaluationFailure(std::string(who) + " needs a destination, a source and a count");
    const std::optional<ArrayBytes> destination = named_array(sim, who, call.args[0]);
    if (!destination) return -1;
    const std::optional<ArrayBytes> source = named_array(sim, who, call.args[1]);
    if (!source) return -1;
    std::int64_t count = bytes_within(sim, who, *source, evaluate_argument(sim, call.args[2]));
    count = bytes_within(sim, who, *destination, count);
    // All of the source is read before any of it is written, as memmove does.
    write_bytes(sim, *destination, read_bytes(sim, *source, count));
    return -1;
}

}  // namespace

std::int64_t builtin_memcpy(Simulator& sim, std::string_view text) { return copy_bytes(sim, text, "memcpy"); }
std::int64_t builtin_memmove(Simulator& sim, std::string_view text) { return copy_bytes(sim, text, "memmove"); }

}  // namespace pinwright
