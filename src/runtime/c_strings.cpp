// strlen, strcpy, strcat, strchr, strrchr, strstr, atoi, atof, F and defined.

#include "runtime/math_builtins.h"
#include "runtime/math_internal.h"
#include "runtime/char_array_writes.h"

#include "declarations/variable_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace pinwright {

namespace {

// "(x)" with brackets that enclose the whole text gives "x".
std::string unbracketed(std::string_view text)
{
    std::string inner = trim(text);
    if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')') {
        const ArgSplit call = split_call(inner);
        if (call.count == 1 && trim(call.tail).empty() && call.head.empty()) return call.args[0];
    }
    return inner;
}

// The number that starts a text, as the C library's atof reads it: leading
// white space, then the longest number there ("2.5V" is 2.5, "on" is 0).
// from_chars ignores the locale.
double leading_float(const std::string& text)
{
    std::string digits = trim(text);
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    double number = 0.0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() ? number : 0.0;
}

}  // namespace

// The bytes the text stands for on the board: escapes count once, spaces count.
std::int64_t builtin_strlen(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    reg.TextResult.clear();
    evaluate_argument(sim, unbracketed(text));
    const auto length = static_cast<std::int64_t>(unescaped_bytes(reg.TextResult).size());
    reg.TextResult.clear();
    reg.ResultType = 4;
    return length;
}

// The text of a C-string argument: a literal, a char array, a String.
std::string c_string_argument(Simulator& sim, const std::string& text)
{
    ValueRegisters& reg = sim.registers;
    reg.TextResult.clear();
    evaluate_argument(sim, text);
    return reg.TextResult;
}

std::int64_t builtin_strcpy(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 2) return -1;
    ValueRegisters& reg = sim.registers;
    const std::string destination = trim(call.args[0]);
    // A char array is written element by element, so a text too long for it
    // is cut at its end and reported.
    const bool char_array = is_array_name(sim, destination);
    if (!char_array) find_var(sim, destination);
    if (!char_array && reg.ValueFound != 0) {
        const std::int64_t value = evaluate_argument(sim, call.args[1]);
        store_reference(sim, destination, value);
        return -1;
    }
    if (!char_array) return -1;
    write_c_string(sim, destination, unescaped_bytes(c_string_argument(sim, call.args[1])), "strcpy");
    return -1;
}

std::int64_t builtin_strncpy(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 3) throw EvaluationFailure("strncpy needs a destination, a source and a count");
    const std::string destination = trim(call.args[0]);
    std::string source = unescaped_bytes(c_string_argument(sim, call.args[1]));
    const std::int64_t count = evaluate_argument(sim, call.args[2]);
    if (count < 0) throw EvaluationFailure("strncpy count below zero");
    // Exactly count characters: a shorter source is padded with zeros, a
    // longer one is cut with no terminating zero.
    source.resize(static_cast<std::size_t>(std::min<std::int64_t>(count, kMaxRowEntries)), '\0');
    write_char_codes(sim, destination, source, "strncpy");
    return -1;
}

std::int64_t builtin_strcat(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 2) throw EvaluationFailure("strcat needs a destination and a source");
    const std::string destination = trim(call.args[0]);
    const std::string joined = c_string_argument(sim, destination) + c_string_argument(sim, call.args[1]);
    store_text(sim, destination, joined, "strcat");
    return -1;
}

namespace {

// The result of a search in a C string: a pointer to where the match starts,
// or NULL (0). Into a char array the pointer is one the sketch can move,
// compare, subtract and write through; into a text it is the rest of the text.
std::int64_t found_at(Simulator& sim, const std::string& pointer, const std::string& text, std::size_t at)
{
    ValueRegisters& reg = sim.registers;
    reg.PointerText.clear();
    if (at == std::string::npos) {
        reg.TextResult.clear();
        reg.ResultType = kIntType;
        return 0;
    }
    if (const auto base = char_pointer_of(sim, pointer))
        return read_char_pointer(sim, {base->array, base->offset + static_cast<int>(at)});
    reg.TextResult = text.substr(at);
    reg.ResultType = kStringType;
    return 1;
}

enum class SearchKind { FirstChar, LastChar, Text };

std::int64_t search_c_string(Simulator& sim, std::string_view call_text, SearchKind kind, const char* name)
{
    const ArgSplit call = split_call(call_text);
    if (call.count != 2) throw EvaluationFailure(std::string(name) + " needs a text and what to find");
    ValueRegisters& reg = sim.registers;
    reg.TextResult.clear();
    evaluate_argument(sim, call.args[0]);
    const std::string text = reg.TextResult;
    const std::string pointer = reg.PointerText;
    if (kind == SearchKind::Text) return found_at(sim, pointer, text, text.find(c_string_argument(sim, call.args[1])));
    const char wanted = static_cast<char>(evaluate_argument(sim, call.args[1]));
    // The terminating zero is part of the string: searching for it finds the end.
    if (wanted == '\0') return found_at(sim, pointer, text, text.size());
    return found_at(sim, pointer, text, kind == SearchKind::FirstChar ? text.find(wanted) : text.rfind(wanted));
}

}  // namespace

std::int64_t builtin_strchr(Simulator& sim, std::string_view text)
{
    return search_c_string(sim, text, SearchKind::FirstChar, "strchr");
}

std::int64_t builtin_strrchr(Simulator& sim, std::string_view text)
{
    return search_c_string(sim, text, SearchKind::LastChar, "strrchr");
}

std::int64_t builtin_strstr(Simulator& sim, std::string_view text)
{
    return search_c_string(sim, text, SearchKind::Text, "strstr");
}

namespace {

// atoi and atol as the C library reads a text: leading white space, a sign,
// then digits up to the first other character ("12abc" is 12, "abc" is 0).
// The value wraps to the result's width: int is 16 bits on the board.
std::int64_t text_to_integer(Simulator& sim, std::string_view text, int type)
{
    const ArgSplit call = split_call(text);
    if (call.count == 0) return 0;
    ValueRegisters& reg = sim.registers;
    std::int64_t value = evaluate_argument(sim, call.args[0]);
    if (reg.ResultType != 7) return cut32(value);
    value = std::strtoll(reg.TextResult.c_str(), nullptr, 10);
    reg.ResultType = type;
    if (type == 4) return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value)));
    return cut32(value);
}

}  // namespace

std::int64_t builtin_atoi(Simulator& sim, std::string_view text) { return text_to_integer(sim, text, 4); }
std::int64_t builtin_atol(Simulator& sim, std::string_view text) { return text_to_integer(sim, text, 5); }

std::int64_t builtin_atof(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    ValueRegisters& reg = sim.registers;
    reg.TextResult.clear();
    if (call.count > 0) evaluate_argument(sim, call.args[0]);
    const double value = leading_float(reg.TextResult);
    reg.FloatResult = value;
    reg.ResultType = 6;
    return round_even32(value);
}

std::int64_t builtin_F(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count == 0) return 0;
    return cut32(evaluate_argument(sim, call.args[0]));
}

std::int64_t builtin_defined(Simulator& sim, std::string_view text)
{
    const std::string call = trim(text);
    check_brackets(sim, call, '(', ')');
    const std::size_t close = call.find(')');
    if (close != std::string::npos && close + 1 != call.size()) {
        sim.registers.Declined = 1;
        return 0;
    }
    sim.registers.Declined = 0;
    return defined_value(sim, call);
}

// Program memory holds the sketch's own tables: a read gives the variable
// the address names, pgm_read_byte(&table[i]) or pgm_read_word(table + 2),
// cut to the bytes read.
std::int64_t program_memory_read(Simulator& sim, std::string_view text, ProgramRead read)
{
    const ArgSplit call = split_call(text);
    if (call.count != 1) throw EvaluationFailure("a program memory read needs one address");
    const std::string address = trim(call.args[0]);
    const std::string place = address.starts_with('&') ? address.substr(1) : "*(" + address + ")";
    const std::int64_t value = evaluate_argument(sim, place);
    ValueRegisters& reg = sim.registers;
    switch (read) {
    case ProgramRead::kByte:
        reg.ResultType = kByteType;
        return value & 0xFF;
    case ProgramRead::kWord:
        reg.ResultType = kUnsignedIntType;
        return value & 0xFFFF;
    case ProgramRead::kDoubleWord:
        reg.ResultType = kUnsignedLongType;
        return value & 0xFFFFFFFF;
    case ProgramRead::kFloat:
        if (reg.ResultType != kFloatType && reg.ResultType != kDoubleType) reg.FloatResult = static_cast<double>(value);
        reg.ResultType = kFloatType;
        return truncate_to_int(reg.FloatResult);
    }
    return value;
}

std::int64_t builtin_pgm_read_byte(Simulator& sim, std::string_view text)
{
    return program_memory_read(sim, text, ProgramRead::kByte);
}
std::int64_t builtin_pgm_read_word(Simulator& sim, std::string_view text)
{
    return program_memory_read(sim, text, ProgramRead::kWord);
}
std::int64_t builtin_pgm_read_dword(Simulator& sim, std::string_view text)
{
    return program_memory_read(sim, text, ProgramRead::kDoubleWord);
}
std::int64_t builtin_pgm_read_float(Simulator& sim, std::string_view text)
{
    return program_memory_read(sim, text, ProgramRead::kFloat);
}

}  // namespace pinwright
