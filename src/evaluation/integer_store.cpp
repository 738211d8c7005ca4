#include "evaluation/store_internal.h"
#include "evaluation/typed_stores.h"

#include "engine/trace_log.h"
#include "evaluation/text_scanners.h"

#include <charconv>
#include <optional>

namespace pinwright {

namespace {

// A define's text written as a plain decimal number, with an optional sign.
std::optional<std::int64_t> define_number(const std::string& text)
{
    std::string digits = trim(text);
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool integer_row(int row)
{
    return (row >= kBooleanRow && row <= kLongRow) || (row >= 8 && row <= kEnumRow);
}

// "name => value", the status and trace text of a store: every store makes
// one, so it is put together directly from the value's digits.
std::string store_text(const std::string& name, const char* digits, std::to_chars_result written)
{
    const std::size_t length = written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - digits) : 0;
    std::string text;
    text.reserve(name.size() + 4 + length);
    text.append(name).append(" => ").append(digits, length);
    return text;
}

std::string integer_trace_text(const std::string& name, std::int64_t value)
{
    char digits[24];
    return store_text(name, digits, std::to_chars(digits, digits + sizeof digits, value));
}

}  // namespace

std::string float_trace_text(const std::string& name, double x)
{
    // The value as printf's %g writes it, without the format machinery.
    char digits[32];
    return store_text(name, digits, std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general, 6));
}

std::int64_t adjust_to_value_kind(Simulator& sim, std::int64_t value)
{
    ValueRegisters& registers = sim.registers;
    if (registers.ResultType == kFloatRow) return truncate_toward_zero(registers.FloatResult);
    if (registers.ResultType == kDefineRow) {
        if (registers.TextResult.find("_SFR_MEM16") != std::string::npos) return value;
        // A define whose text is an expression keeps the value it evaluated to.
        return define_number(registers.TextResult).value_or(value);
    }
    registers.FloatResult = static_cast<double>(value);
    return value;
}

void record_store(Simulator& sim, int row, int index, const std::string& text)
{
    sim.store.LastChangedRow = row;
    sim.store.LastChangedIndex = index;
    if (text.empty()) return;
    write_trace(sim, text);
    sim.host.set_status(1, text);
}

void store_at_entry(Simulator& sim, int row, int index, std::int64_t value)
{
    VariableTable& table = sim.variables;
    const std::string name = table.entry(row, index).Name();
    if (row == kFloatRow) {
        store_float(sim, name, sim.registers.FloatResult);
        return;
    }
    if (row == kStringRow) {
        const std::string text = sim.registers.TextResult;
        store_string(sim, name, text);
        return;
    }
    if (integer_row(row) && index >= 1 && index < table.EntryCount(row)) {
        VariableEntry& entry = table.entry(row, index);
        // An unchanged value is neither stored nor checked again.
        if (entry.Value != value) {
            entry.Value = value;
            check_limits(sim, row, index, 1);
        }
    }
    std::string text;
    if (row <= kLongRow) text = integer_trace_text(name, value);
    else if (row == 8) text = float_trace_text(name, sim.registers.FloatResult);
    record_store(sim, row, index, text);
}

}  // namespace pinwright
