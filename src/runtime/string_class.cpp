// The String class as the board's library behaves: positions are unsigned
// ints (a negative one is far past the end), searches and comparisons work
// on bytes, and the changing methods change the String in place.

#include "runtime/string_class.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "evaluation/evaluator.h"
#include "evaluation/literals.h"
#include "evaluation/number_format.h"
#include "evaluation/operators.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/typed_stores.h"
#include "runtime/char_array_writes.h"
#include "runtime/math_internal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace pinwright {

namespace {

constexpr int kMaxDecimals = 100;  // more would only pad the text with zeros

struct StringCall {
    std::string target;  // the variable a changing method writes back to; empty for a value
    std::string bytes;   // the String's value
    std::string head;    // "s.foo", for the message of an unknown method
    std::vector<std::string> args;
};

using StringMethod = std::int64_t (*)(Simulator& sim, StringCall& call);

std::int64_t number_result(Simulator& sim, std::int64_t value, int type)
{
    sim.registers.TextResult.clear();
    sim.registers.ResultType = type;
    return value;
}

std::int64_t text_result(Simulator& sim, std::string_view bytes)
{
    sim.registers.TextResult = escaped_text(bytes);
    sim.registers.ResultType = kStringType;
    return 0;
}

// The board's String methods return an unsigned char for "yes" and "no".
std::int64_t flag_result(Simulator& sim, bool yes) { return number_result(sim, yes ? 1 : 0, kByteType); }

std::int64_t position_result(Simulator& sim, std::size_t at)
{
    return number_result(sim, at == std::string::npos ? -1 : static_cast<std::int64_t>(at), kIntType);
}

// A changed String goes back into its variable; a value (a call's result) has none.
std::int64_t changed(Simulator& sim, StringCall& call, std::string bytes)
{
    call.bytes = std::move(bytes);
    if (!call.target.empty()) store_string(sim, call.target, escaped_text(call.bytes));
    return text_result(sim, call.bytes);
}

// What indexOf and lastIndexOf look for: a text, or a number taken as a char.
struct Needle {
    std::string bytes;
    bool is_char = false;
};

Needle needle_argument(Simulator& sim, const std::string& text)
{
    const Operand op = evaluate_operand(sim, text);
    if (op.type == kStringType || op.type == kDefineType || op.floating) return {unescaped_bytes(operand_text(op)), false};
    return {std::string(1, static_cast<char>(op.value)), true};
}

// A position or count: the board's unsigned int, so -1 is 65535.
std::size_t position_argument(Simulator& sim, const std::string& text)
{
    const Operand op = evaluate_operand(sim, text);
    const std::int64_t value = op.floating ? truncate_to_int(op.real) : op.value;
    return static_cast<std::uint16_t>(value);
}

std::size_t length_of(const StringCall& call) { return call.bytes.size(); }

std::int64_t length(Simulator& sim, StringCall& call)
{
    return number_result(sim, static_cast<std::int64_t>(length_of(call)), kUnsignedIntType);
}

// The character as a char holds it; 0 past the end.
std::int64_t char_at(Simulator& sim, StringCall& call)
{
    const std::size_t at = position_argument(sim, call.args[0]);
    const char c = at < length_of(call) ? call.bytes[at] : '\0';
    return number_result(sim, static_cast<signed char>(c), kCharType);
}

std::int64_t set_char_at(Simulator& sim, StringCall& call)
{
    const std::size_t at = position_argument(sim, call.args[0]);
    const std::int64_t code = evaluate_argument(sim, call.args[1]);
    std::string bytes = call.bytes;
    if (at < bytes.size()) bytes[at] = static_cast<char>(code);
    changed(sim, call, bytes);
    return number_result(sim, 0, kIntType);
}

// strcmp's answer: the difference of the first bytes that differ.
std::int64_t compare_to(Simulator& sim, StringCall& call)
{
    const std::string other = text_argument(sim, call.args[0]);
    const std::string& own = call.bytes;
    std::size_t k = 0;
    while (k < own.size() && k < other.size() && own[k] == other[k]) ++k;
    const int a = k < own.size() ? static_cast<unsigned char>(own[k]) : 0;
    const int b = k < other.size() ? static_cast<unsigned char>(other[k]) : 0;
    return number_result(sim, a - b, kIntType);
}

std::int64_t equals(Simulator& sim, StringCall& call)
{
    return flag_result(sim, call.bytes == text_argument(sim, call.args[0]));
}

std::string lower_case(std::string bytes)
{
    for (char& c : bytes) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return bytes;
}

std::string upper_case(std::string bytes)
{
    for (char& c : bytes) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return bytes;
}

std::int64_t equals_ignore_case(Simulator& sim, StringCall& call)
{
    return flag_result(sim, lower_case(call.bytes) == lower_case(text_argument(sim, call.args[0])));
}

std::int64_t starts_with(Simulator& sim, StringCall& call)
{
    const std::string prefix = text_argument(sim, call.args[0]);
    const std::size_t from = call.args.size() > 1 ? position_argument(sim, call.args[1]) : 0;
    const bool fits = from <= length_of(call) && prefix.size() <= length_of(call) - from;
    return flag_result(sim, fits && call.bytes.compare(from, prefix.size(), prefix) == 0);
}

std::int64_t ends_with(Simulator& sim, StringCall& call)
{
    return flag_result(sim, call.bytes.ends_with(text_argument(sim, call.args[0])));
}

// Searches start at `from`; one past the end finds nothing.
std::int64_t index_of(Simulator& sim, StringCall& call)
{
    const Needle needle = needle_argument(sim, call.args[0]);
    const std::size_t from = call.args.size() > 1 ? position_argument(sim, call.args[1]) : 0;
    if (from >= length_of(call)) return position_result(sim, std::string::npos);
    return position_result(sim, call.bytes.find(needle.bytes, from));
}

// Backwards from `from`: the last match that starts there or before. A char
// searched from past the end finds nothing; a text searches the whole String.
std::int64_t last_index_of(Simulator& sim, StringCall& call)
{
    const Needle needle = needle_argument(sim, call.args[0]);
    const std::size_t length = length_of(call);
    std::size_t from = call.args.size() > 1 ? position_argument(sim, call.args[1]) : length - 1;
    if (length == 0 || needle.bytes.empty() || needle.bytes.size() > length) return position_result(sim, std::string::npos);
    if (from >= length) {
        if (needle.is_char) return position_result(sim, std::string::npos);
        from = length - 1;
    }
    return position_result(sim, call.bytes.rfind(needle.bytes, from));
}

// A reversed pair is swapped; positions past the end stop at the end.
std::int64_t substring(Simulator& sim, StringCall& call)
{
    std::size_t left = position_argument(sim, call.args[0]);
    std::size_t right = call.args.size() > 1 ? position_argument(sim, call.args[1]) : length_of(call);
    if (left > right) std::swap(left, right);
    if (left >= length_of(call)) return text_result(sim, "");
    right = std::min(right, length_of(call));
    return text_result(sim, std::string_view(call.bytes).substr(left, right - left));
}

// atol: white space, a sign, then digits, in 32-bit arithmetic.
std::int64_t leading_long(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    const bool negative = at < bytes.size() && bytes[at] == '-';
    if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+')) ++at;
    std::uint32_t value = 0;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at)
        value = value * 10 + static_cast<std::uint32_t>(bytes[at] - '0');
    if (negative) value = 0 - value;
    return static_cast<std::int32_t>(value);
}

// atof: white space, then the longest number there; 0 when none.
double leading_double(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
    if (at < bytes.size() && bytes[at] == '+') ++at;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(bytes.data() + at, bytes.data() + bytes.size(), value);
    return error == std::errc() ? value : 0.0;
}

std::int64_t to_int(Simulator& sim, StringCall& call)
{
    return number_result(sim, leading_long(call.bytes), kLongType);
}

std::int64_t to_float(Simulator& sim, StringCall& call)
{
    const double value = static_cast<float>(leading_double(call.bytes));
    sim.registers.TextResult.clear();
    sim.registers.FloatResult = value;
    sim.registers.ResultType = kFloatType;
    return truncate_to_int(value);
}

std::int64_t to_lower_case(Simulator& sim, StringCall& call) { return changed(sim, call, lower_case(call.bytes)); }
std::int64_t to_upper_case(Simulator& sim, StringCall& call) { return changed(sim, call, upper_case(call.bytes)); }

std::int64_t trim_string(Simulator& sim, StringCall& call)
{
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const std::string& bytes = call.bytes;
    const auto first = std::find_if_not(bytes.begin(), bytes.end(), space);
    const auto last = std::find_if_not(bytes.rbegin(), std::make_reverse_iterator(first), space).base();
    return changed(sim, call, std::string(first, last));
}

// Every occurrence, left to right, each replaced once.
std::int64_t replace(Simulator& sim, StringCall& call)
{
    const std::string find = text_argument(sim, call.args[0]);
    const std::string by = text_argument(sim, call.args[1]);
    if (find.empty() || call.bytes.empty()) return changed(sim, call, call.bytes);
    std::string bytes;
    std::size_t from = 0;
    for (std::size_t at = call.bytes.find(find); at != std::string::npos; at = call.bytes.find(find, from)) {
        bytes.append(call.bytes, from, at - from).append(by);
        from = at + find.size();
    }
    bytes.append(call.bytes, from);
    return changed(sim, call, bytes);
}

// remove(index) cuts the String there; remove(index, count) takes count characters out.
std::int64_t remove(Simulator& sim, StringCall& call)
{
    const std::size_t index = position_argument(sim, call.args[0]);
    const std::size_t count = call.args.size() > 1 ? position_argument(sim, call.args[1]) : std::string::npos;
    std::string bytes = call.bytes;
    if (index < bytes.size()) bytes.erase(index, count);
    return changed(sim, call, bytes);
}

std::int64_t concat(Simulator& sim, StringCall& call)
{
    changed(sim, call, call.bytes + text_argument(sim, call.args[0]));
    return flag_result(sim, true);
}

std::int64_t reserve(Simulator& sim, StringCall&) { return flag_result(sim, true); }

std::int64_t c_str(Simulator& sim, StringCall& call) { return text_result(sim, call.bytes); }

// getBytes and toCharArray: at most size - 1 characters from `index` on and a
// terminating 0, never past the given size nor past the array's last element.
std::int64_t copy_bytes(Simulator& sim, StringCall& call)
{
    const std::string buffer = trim(call.args[0]);
    const std::size_t size = position_argument(sim, call.args[1]);
    const std::size_t index = call.args.size() > 2 ? position_argument(sim, call.args[2]) : 0;
    if (size == 0) return number_result(sim, 0, kIntType);
    const std::string_view rest = index < length_of(call) ? std::string_view(call.bytes).substr(index) : "";
    const std::string copied = std::string(rest.substr(0, size - 1)) + '\0';
    const int room = char_array_room(sim, buffer, static_cast<int>(copied.size()));
    for (int k = 0; k < room; ++k)
        store_integer(sim, buffer + "[" + std::to_string(k) + "]", static_cast<signed char>(copied[static_cast<std::size_t>(k)]));
    if (static_cast<std::size_t>(room) < copied.size())
        report_error(sim, too_long_message(call.head, buffer, copied.size(), room));
    return number_result(sim, 0, kIntType);
}

struct MethodEntry {
    std::string_view name;
    StringMethod method;
    std::size_t fewest = 0;  // arguments
    std::size_t most = 0;
};

constexpr std::array<MethodEntry, 24> kMethods = {{
    {"length", length, 0, 0},
    {"charAt", char_at, 1, 1},
    {"setCharAt", set_char_at, 2, 2},
    {"compareTo", compare_to, 1, 1},
    {"equals", equals, 1, 1},
    {"equalsIgnoreCase", equals_ignore_case, 1, 1},
    {"startsWith", starts_with, 1, 2},
    {"endsWith", ends_with, 1, 1},
    {"indexOf", index_of, 1, 2},
    {"lastIndexOf", last_index_of, 1, 2},
    {"substring", substring, 1, 2},
    {"toInt", to_int, 0, 0},
    {"toFloat", to_float, 0, 0},
    {"toDouble", to_float, 0, 0},
    {"toLowerCase", to_lower_case, 0, 0},
    {"toUpperCase", to_upper_case, 0, 0},
    {"trim", trim_string, 0, 0},
    {"replace", replace, 2, 2},
    {"remove", remove, 1, 2},
    {"concat", concat, 1, 1},
    {"reserve", reserve, 1, 1},
    {"c_str", c_str, 0, 0},
    {"getBytes", copy_bytes, 2, 3},
    {"toCharArray", copy_bytes, 2, 3},
}};

const MethodEntry* method_named(std::string_view name)
{
    const auto found = std::find_if(kMethods.begin(), kMethods.end(),
                                    [name](const MethodEntry& entry) { return entry.name == name; });
    return found == kMethods.end() ? nullptr : &*found;
}

// A variable, an element or a member: a place a changed String goes back to.
bool is_place(std::string_view object)
{
    if (object.empty() || !(std::isalpha(static_cast<unsigned char>(object.front())) || object.front() == '_'))
        return false;
    return object.find('(') == std::string_view::npos;
}

// The String the object names or evaluates to; false when it is no String.
bool string_object(Simulator& sim, const std::string& object, StringCall& call)
{
    ValueRegisters& reg = sim.registers;
    if (is_place(object)) {
        call.target = object.find('[') == std::string::npos ? object : element_name(sim, object);
        find_var(sim, call.target);
        if (reg.ValueFound == 0 || reg.ResultType != kStringType) return false;
        call.bytes = unescaped_bytes(reg.TextResult);
        return true;
    }
    const Operand value = evaluate_operand(sim, object);
    if (value.type != kStringType) return false;
    call.bytes = unescaped_bytes(value.text);
    return true;
}

// The method call that ends the text: "object . name ( args )".
struct MemberCall {
    std::string object;
    std::string name;
    std::string arguments;  // "( args )"
};

bool member_call(std::string_view text, MemberCall& found)
{
    const std::vector<std::size_t> dots = top_level_positions(".", text);
    if (dots.empty()) return false;
    const std::size_t dot = dots.back();
    const std::string member = trim(text.substr(dot + 1));
    const std::size_t open = member.find('(');
    if (open == std::string::npos) return false;
    const std::string name = trim(std::string_view(member).substr(0, open));
    if (!is_plain_name(name) || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    const std::string arguments = member.substr(open);
    if (static_cast<std::size_t>(match_paren(arguments)) != arguments.size()) return false;
    found = {trim(text.substr(0, dot)), name, arguments};
    return !found.object.empty();
}

std::string integer_text(std::uint64_t value, unsigned base)
{
    std::string digits;
    do {
        const unsigned digit = static_cast<unsigned>(value % base);
        digits.insert(digits.begin(), static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10));
        value /= base;
    } while (value != 0);
    return digits;
}

// An integer as the board's itoa family writes it: signed in decimal, the
// type's bits unsigned in any other base, in lower case.
std::string integer_in_base(std::int64_t value, int type, std::int64_t base)
{
    // char and bool reach the int constructor; wider values the long one.
    if (type == kCharType || is_boolean_type(type)) type = kIntType;
    IntegerLayout layout = integer_layout(type);
    if (layout.bits == 0 || layout.bits > 32) layout = integer_layout(kLongType);
    const std::int64_t wrapped = wrap_to_type(value, type);
    if (base < 2 || base > 36) base = 10;
    if (base == 10 && layout.is_signed && wrapped < 0)
        return "-" + integer_text(static_cast<std::uint64_t>(-wrapped), 10);
    const std::uint64_t mask = layout.bits >= 64 ? ~0ULL : (1ULL << layout.bits) - 1;
    return integer_text(static_cast<std::uint64_t>(wrapped) & mask, static_cast<unsigned>(base));
}

}  // namespace

std::string text_argument(Simulator& sim, const std::string& text)
{
    return unescaped_bytes(operand_text(evaluate_operand(sim, text)));
}

bool string_method(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    MemberCall found;
    if (!member_call(statement, found)) return false;
    const MethodEntry* entry = method_named(found.name);
    StringCall call;
    call.head = found.object + "." + found.name;
    // An unknown method is reported only on what surely is a String.
    if (entry == nullptr && !is_place(found.object)) return false;
    if (!string_object(sim, found.object, call)) return false;
    const ArgSplit split = split_call(found.arguments);
    for (const std::string& argument : split.args)
        if (!trim(argument).empty()) call.args.push_back(argument);
    if (entry == nullptr || call.args.size() < entry->fewest || call.args.size() > entry->most) {
        report_error(sim, "Unable to process String function: " + call.head);
        result = 0;
        return true;
    }
    sim.registers.Declined = 0;
    result = entry->method(sim, call);
    return true;
}

std::int64_t builtin_String(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count == 0 || trim(call.args[0]).empty()) return text_result(sim, "");
    const Operand value = evaluate_operand(sim, call.args[0]);
    if (call.count < 2) return text_result(sim, unescaped_bytes(operand_text(value)));
    const std::int64_t base = base_value(sim, call.args[1]);
    if (value.floating) {
        const int decimals = static_cast<int>(std::clamp<std::int64_t>(base, 0, kMaxDecimals));
        return text_result(sim, dtostrf_text(value.real, decimals + 2, decimals));
    }
    if (value.type == kStringType) return text_result(sim, unescaped_bytes(value.text));
    return text_result(sim, integer_in_base(value.value, value.type, base));
}

std::int64_t builtin_toInt(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    const std::string bytes = call.count > 0 ? text_argument(sim, call.args[0]) : "";
    return number_result(sim, leading_long(bytes), kLongType);
}

}  // namespace pinwright
