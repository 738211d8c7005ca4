// The EEPROM object's methods and its cells read and written as EEPROM[i].
// Values go in as the board's library keeps them: a cell holds a byte, and
// put and get copy a variable's bytes as they lie in the board's memory.

#include "runtime/eeprom_object.h"

#include "declarations/compound_types.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "runtime/library_objects.h"
#include "runtime/library_requirements.h"

#include <array>
#include <bit>
#include <string>
#include <vector>

namespace pinwright {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A place a value lies in: a variable or one element of an array.
struct Place {
    std::string name;
    int type = 0;
    std::int64_t value = 0;
    double real = 0.0;
};

std::int64_t byte_result(Simulator& sim, std::int64_t value)
{
    sim.registers.ResultType = kByteType;
    return value;
}

std::int64_t integer_of(const Operand& op) { return op.floating ? truncate_to_int(op.real) : op.value; }

// A byte as a cell keeps it: the low eight bits, as the board converts to uint8_t.
std::uint8_t cell_value(Simulator& sim, const std::string& text)
{
    return static_cast<std::uint8_t>(integer_of(evaluate_operand(sim, text)) & 0xFF);
}

// False, reported, when the cells address .. address + count - 1 are not all there.
bool cells_exist(Simulator& sim, std::int64_t address, std::int64_t count)
{
    if (sim.eeprom.contains(address, count)) return true;
    const std::string cells = "0.." + std::to_string(sim.eeprom.size() - 1);
    if (count <= 1)
        report_error(sim, "Sketch Error - EEPROM address " + std::to_string(address) + " is outside " + cells);
    else
        report_error(sim, "Sketch Error - EEPROM address " + std::to_string(address) + ": " + std::to_string(count) +
                              " bytes do not fit in " + cells);
    return false;
}

// The address argument; false, reported, when its cells are not all there.
bool address_of(Simulator& sim, const std::string& text, std::int64_t count, int& address)
{
    const std::int64_t value = integer_of(evaluate_operand(sim, text));
    if (!cells_exist(sim, value, count)) return false;
    address = static_cast<int>(value);
    return true;
}

// The bytes of a value of the type as the board lays them out: integers
// little-endian in their type's width, float and double as IEEE singles.
bool append_bytes(Bytes& bytes, std::int64_t value, double real, int type)
{
    std::uint64_t raw = static_cast<std::uint64_t>(value);
    int size = byte_size_of_type(type);
    if (type == kFloatType || type == kDoubleType) raw = std::bit_cast<std::uint32_t>(static_cast<float>(real));
    if (size == 0) return false;
    for (int k = 0; k < size; ++k) bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * k)));
    return true;
}

// The value of the type whose bytes start at `at`, and its float form.
std::int64_t value_from(const Bytes& bytes, std::size_t at, int type, double& real)
{
    std::uint64_t raw = 0;
    const int size = byte_size_of_type(type);
    for (int k = size - 1; k >= 0; --k) raw = raw << 8 | bytes[at + static_cast<std::size_t>(k)];
    if (type == kFloatType || type == kDoubleType) {
        real = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
        return truncate_to_int(real);
    }
    const std::int64_t value = wrap_to_type(static_cast<std::int64_t>(raw), type);
    real = static_cast<double>(value);
    return value;
}

Place place_found(const Simulator& sim, std::string name, std::int64_t value)
{
    return {std::move(name), sim.registers.ResultType, value, sim.registers.FloatResult};
}

// Every element of the array a name names, or the variable a name refers
// to, each read once. Empty when the text names neither.
std::vector<Place> places_of(Simulator& sim, const std::string& text)
{
    std::vector<Place> places;
    if (!is_name(text)) return places;
    // A char array also reads as its text: its elements are looked for first,
    // as entries of their own (a String's characters are none).
    for (int k = 0; is_plain_name(text) && k < kMaxRowEntries; ++k) {
        std::string element = text + "[" + std::to_string(k) + "]";
        if (!row_search(sim, element).found()) break;
        const std::int64_t element_value = find_var(sim, element);
        places.push_back(place_found(sim, std::move(element), element_value));
    }
    if (!places.empty()) return places;
    const std::int64_t value = find_var(sim, text);
    // A define is no variable: its number is evaluated as a literal.
    if (sim.registers.ValueFound != 0 && sim.registers.ResultType != kDefineType) {
        places.push_back(place_found(sim, text, value));
        return places;
    }
    // A structure: its members in declaration order, packed as the board packs them.
    if (const std::string type = struct_type_of(sim, text); !type.empty())
        for (const std::string& leaf : member_leaves(sim, type)) {
            const std::string member = text + leaf;
            const std::int64_t member_value = find_var(sim, member);
            if (sim.registers.ValueFound == 0) return {};
            places.push_back(place_found(sim, member, member_value));
        }
    return places;
}

int size_of_places(const std::vector<Place>& places)
{
    int size = 0;
    for (const Place& place : places) size += byte_size_of_type(place.type);
    return size;
}

void cannot_hold(Simulator& sim, std::string_view method, const std::string& text)
{
    report_error(sim, "Sketch Error - EEPROM" + std::string(method) + " cannot copy the bytes of " + text);
}

std::int64_t read(Simulator& sim, const ArgSplit& call)
{
    int address = 0;
    if (!address_of(sim, call.args[0], 1, address)) return byte_result(sim, 0);
    return byte_result(sim, sim.eeprom.read(address));
}

std::int64_t write(Simulator& sim, const ArgSplit& call)
{
    int address = 0;
    if (!address_of(sim, call.args[0], 1, address)) return 0;
    sim.eeprom.write(address, cell_value(sim, call.args[1]));
    return 0;
}

std::int64_t update(Simulator& sim, const ArgSplit& call)
{
    int address = 0;
    if (!address_of(sim, call.args[0], 1, address)) return 0;
    sim.eeprom.update(address, cell_value(sim, call.args[1]));
    return 0;
}

std::int64_t length(Simulator& sim, const ArgSplit&)
{
    sim.registers.ResultType = kUnsignedIntType;
    return sim.eeprom.size();
}

// The value is evaluated once: a variable or array is read where it lies,
// any other expression is reduced to its value and type.
std::int64_t put(Simulator& sim, const ArgSplit& call)
{
    const std::int64_t address = integer_of(evaluate_operand(sim, call.args[0]));
    const std::string value_text = trim(call.args[1]);
    Bytes bytes;
    bool laid_out = true;
    std::vector<Place> places = places_of(sim, value_text);
    if (places.empty()) {
        const Operand op = evaluate_operand(sim, value_text);
        // A define's number is a literal of its own type (int, or long when it needs one).
        const int type = op.type == kDefineType && !op.floating ? result_type_code(literal_type(op.value, true, false, false)) : op.type;
        places.push_back({value_text, op.floating && !is_float_type(type) ? kFloatType : type, op.value, op.real});
    }
    for (const Place& place : places) laid_out = laid_out && append_bytes(bytes, place.value, place.real, place.type);
    if (!laid_out) {
        cannot_hold(sim, ".put", value_text);
        return 0;
    }
    if (!cells_exist(sim, address, static_cast<std::int64_t>(bytes.size()))) return 0;
    sim.eeprom.write_bytes(static_cast<int>(address), bytes);
    sim.registers.ResultType = kIntType;
    return 0;
}

std::int64_t get(Simulator& sim, const ArgSplit& call)
{
    const std::int64_t address = integer_of(evaluate_operand(sim, call.args[0]));
    const std::string target = trim(call.args[1]);
    const std::vector<Place> places = places_of(sim, target);
    const int size = size_of_places(places);
    bool laid_out = !places.empty();
    for (const Place& place : places) laid_out = laid_out && byte_size_of_type(place.type) > 0;
    if (!laid_out) {
        cannot_hold(sim, ".get", target);
        return 0;
    }
    if (!cells_exist(sim, address, size)) return 0;
    const Bytes& cells = sim.eeprom.cells();
    const Bytes bytes(cells.begin() + address, cells.begin() + address + size);
    std::size_t at = 0;
    std::int64_t value = 0;
    double real = 0.0;
    for (const Place& place : places) {
        value = value_from(bytes, at, place.type, real);
        at += static_cast<std::size_t>(byte_size_of_type(place.type));
        if (is_float_type(place.type)) {
            store_float(sim, place.name, real);
        } else {
            sim.registers.ResultType = place.type;
            store_reference(sim, place.name, value);
        }
    }
    // The call's value is the variable read, as the board's get returns it.
    sim.registers.ResultType = places.back().type;
    sim.registers.FloatResult = real;
    return value;
}

using Method = std::int64_t (*)(Simulator& sim, const ArgSplit& call);

struct MethodEntry {
    std::string_view name;
    int arguments;
    Method method;
};

constexpr std::array<MethodEntry, 6> kMethods = {{
    {".read", 1, read},
    {".write", 2, write},
    {".update", 2, update},
    {".get", 2, get},
    {".put", 2, put},
    {".length", 0, length},
}};

std::int64_t method_call(Simulator& sim, const std::string& rest)
{
    if (!plain_method_call(rest)) return decline(sim);
    if (!library_included(sim, RequiredLibrary::EEPROM)) return 0;
    const ArgSplit call = split_call(rest);
    const std::string method = trim(call.head);
    for (const MethodEntry& entry : kMethods) {
        if (entry.name != method) continue;
        if (call.count != entry.arguments) {
            report_error(sim, "Sketch Error - EEPROM" + method + " needs " + std::to_string(entry.arguments) +
                                  " parameters - has " + std::to_string(call.count));
            return 0;
        }
        return entry.method(sim, call);
    }
    report_error(sim, "Unknown EEPROM function: " + method);
    return 0;
}

// What follows "EEPROM[i]": nothing (a read), "= v", "op= v", "++" or "--".
// Anything else (a comparison, an operator) is the expression's, which
// brings the bare EEPROM[i] back.
std::int64_t indexed_cell(Simulator& sim, const std::string& rest)
{
    static constexpr std::array<std::string_view, 10> kCompound = {"<<=", ">>=", "+=", "-=", "*=",
                                                                   "/=",  "%=",  "&=", "|=", "^="};
    std::size_t close = 0;
    for (int depth = 0; close < rest.size(); ++close) {
        if (rest[close] == '[') ++depth;
        if (rest[close] == ']' && --depth == 0) break;
    }
    if (close >= rest.size()) return decline(sim);
    const std::string index_text = trim(std::string_view(rest).substr(1, close - 1));
    const std::string after = trim(std::string_view(rest).substr(close + 1));
    std::string operation;
    std::string operand;
    if (after == "++" || after == "--") {
        operation = after.substr(0, 1);
        operand = "1";
    } else if (after.starts_with("=") && !after.starts_with("==")) {
        operand = trim(std::string_view(after).substr(1));
    } else if (!after.empty()) {
        for (const std::string_view compound : kCompound)
            if (after.starts_with(compound)) {
                operation = std::string(compound.substr(0, compound.size() - 1));
                operand = trim(std::string_view(after).substr(compound.size()));
            }
        if (operation.empty()) return decline(sim);
    }
    if (!library_included(sim, RequiredLibrary::EEPROM)) return 0;
    int address = 0;
    if (!address_of(sim, index_text, 1, address)) return byte_result(sim, 0);
    if (after.empty()) return byte_result(sim, sim.eeprom.read(address));
    const std::string value = operation.empty()
                                  ? operand
                                  : std::to_string(sim.eeprom.read(address)) + " " + operation + " (" + operand + ")";
    const std::uint8_t cell = cell_value(sim, value);
    sim.eeprom.write(address, cell);
    return byte_result(sim, cell);
}

}  // namespace

std::int64_t eeprom_object(Simulator& sim, std::string_view text, int)
{
    const std::string rest = method_text(text);
    if (rest.starts_with("[")) return indexed_cell(sim, rest);
    if (rest.starts_with(".")) return method_call(sim, rest);
    return decline(sim);
}

}  // namespace pinwright
