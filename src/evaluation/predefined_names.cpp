/*
 * Resolves names a sketch uses without declaring them. The fixed table gives each name a value for
 * the Uno and one for other boards, and some entries carry a float. predefined_value first tries
 * the register prefixes (PIN, DDR, PORT) and the "defined" forms. It then looks in the table
 * through a first-character index; table_value fills the result registers for a hit.
 * is_predefined_name and is_fixed_predefined_name classify a name by the same prefixes and table
 * without touching the simulator.
 */
#include "evaluation/predefined_names.h"

#include "board/pin_levels.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/first_char_index.h"
#include "evaluation/literals.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <algorithm>
#include <limits>
#include <string>

namespace pinwright {

// Entries 25 and 29 repeat earlier names and are never reached; they stay so
// that the table reads as the list it was written from.
const std::array<PredefinedName, 55> PredefinedNames = {{
    {"FALSE", 0, 0},
    {"TRUE", 1, 1},
    {"LOW", 0, 0},
    {"HIGH", 1, 1},
    {"ARDUINO", 100, 100},
    {"TOTAL_ANALOG_PINSX", 1, 1},
    {"TOTAL_PORTS", 6, 3},
    {"INPUT", 0, 0},
    {"OUTPUT", 1, 1},
    {"INPUT_PULLUP", 2, 2},
    {"TOTAL_PINSX", 20, 20},
    {"SD_CARD_TYPE_SD1", 1, 1},
    {"SD_CARD_TYPE_SD2", 2, 2},
    {"SD_CARD_TYPE_SD3", 3, 3},
    {"PI", 1, 1, true, 3.141592653589793},
    {"HALF_PI", 1, 1, true, 1.5707963267948966},
    {"TWO_PI", 1, 1, true, 6.283185307179586},
    {"DEG_TO_RAD", 1, 1, true, 0.017453292519943295},
    {"RAD_TO_DEG", 1, 1, true, 57.29577951308232},
    {"NUM_ANALOG_INPUTS", 16, 6},
    {"TCC", 0, 0},
    {"NULL", 0, 0},
    {"DAC0", 66, 66},
    {"DAC1", 67, 67},
    {"ARDUINO", 100, 100},
    {"__AVR__", 1, 1},
    {"__AVR_ATmega328P__", 0, 1},
    {"__AVR_ATMEGA168__", 0, 0},
    {"NUM_ANALOG_INPUTS", 16, 6},
    {"__AVR_ARCH__", 100, 100},
    {"__AVR_ENHANCED__", 0, 0},
    {"false", 0, 0},
    {"true", 1, 1},
    {"__GNUC__", 4, 4},
    {"__GNUC_MINOR__", 3, 3},
    {"__INT_MAX__", 6, 6},
    {"RASPBERRY_PI", 0, 0},
    {"WL_IDLE_STATUS", 0, 0},
    {"WL_CONNECTED", 1, 1},
    {"WL_NO_SHIELD", -1, -1},
    {"MAX_SOCK_NUM", 4, 4},
    {"__STDC_VERSION__", 201112, 201112},
    {"__FreeBSD__", 901000, 901000},
    {"__BSD_VISIBLE", -1, -1},
    {"__AVR_MEGA__", 1, 0},
    {"__INT_MAX", 0, 0},
    {"ARDUINO_AVR_ESPLORA", 0, 0},
    {"F_CPU", 16000000, 16000000},
    {"TOTAL_ANALOG_PINS", 8, 6},
    {"TOTAL_PINS", 54, 21},
    {"SIMULATING", 1, 1},
    {"LED_BUILTIN", 13, 13},  // the on-board LED: pin 13 on every board offered
    {"NAN", 0, 0, true, std::numeric_limits<double>::quiet_NaN()},
    {"INFINITY", 0, 0, true, std::numeric_limits<double>::infinity()},
    {"nullptr", 0, 0},
}};

namespace {

// A letter names a port when at least one of its bits drives a pin.
bool is_port_letter(const Simulator& sim, char letter)
{
    // Any bit that maps to a pin makes the letter a port.
    for (int bit = 0; bit < 8; ++bit)
        if (port_pin(sim.board, letter, bit) >= 0) return true;
    return false;
}

bool has_prefix(std::string_view name, std::string_view prefix)
{
    // Something must follow the prefix, so "PORT" or "defined" alone is not taken as a register or
    // a test.
    return name.starts_with(prefix) && name.size() > prefix.size();
}

struct RegisterPrefix {
    std::string_view text;
    bool is_defined;
    PortRegister reg;
};

// "defined(X)" matches both of the last two entries and both are evaluated; defined_value strips
// the brackets, so they give the same result.
constexpr RegisterPrefix kRegisterPrefixes[] = {
    {"PIN", false, PortRegister::Pin},
    {"DDR", false, PortRegister::Ddr},
    {"PORT", false, PortRegister::Port},
    {"defined(", true, PortRegister::Pin},
    {"defined", true, PortRegister::Pin},
};

std::int64_t table_value(Simulator& sim, const PredefinedName& entry)
{
    ValueRegisters& registers = sim.registers;
    // For example, TOTAL_PINS reads 21 on the Uno and 54 on other boards.
    const std::int64_t value = sim.board.is_uno() ? entry.uno_value : entry.value;
    registers.ResultType = 18;
    // NULL and nullptr leave an empty TextResult; other names get their number as text.
    registers.TextResult = entry.name == "NULL" || entry.name == "nullptr" ? std::string() : std::to_string(value);
    registers.ValueFound = 1;
    if (entry.is_float) {
        // PI and the others are floats wherever they stand, printed ones too.
        registers.FloatResult = entry.float_value;
        registers.ResultType = 6;
        // PI reads as integer 3 and NAN as 0, while FloatResult keeps the exact double.
        return truncate_to_int(entry.float_value);
    }
    return value;
}

}  // namespace

std::int64_t port_register_value(Simulator& sim, PortRegister reg, std::string_view letter)
{
    ValueRegisters& registers = sim.registers;
    // An empty letter or a letter with no pin on this board declines with -1.
    if (letter.empty() || !is_port_letter(sim, letter[0])) {
        registers.Declined = 1;
        return -1;
    }
    std::int64_t value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const int pin = port_pin(sim.board, letter[0], bit);
        if (pin < 0) continue;
        // DDR reads pin modes; PIN and PORT both read the current levels.
        const bool set = reg == PortRegister::Ddr ? sim.pins.is_output(pin) : sim.pins.is_high(pin);
        // For example, high pins on bits 0 and 5 give 1 + 32 = 33.
        if (set) value += std::int64_t{1} << bit;
    }
    registers.ResultType = 2;
    return value;
}

int defined_value(Simulator& sim, std::string_view text)
{
    std::string name(text);
    // Cutting at the first ")" and then after the first "(" keeps the text between them, so
    // "(LED)" becomes "LED".
    if (const auto close = name.find(')'); close != std::string::npos) name.erase(close);
    if (const auto open = name.find('('); open != std::string::npos) name.erase(0, open + 1);
    name = trim(name);
    if (const auto hashes = name.find("##"); hashes != std::string::npos) {
        sim.registers.ValueFound = 0;
        // After "##", the text is looked up as a variable; the result is 1 only if find_var sets
        // ValueFound.
        find_var(sim, trim(std::string_view(name).substr(hashes + 2)));
        return sim.registers.ValueFound ? 1 : 0;
    }
    // Upper-casing lets "__AVR_ATmega328P__" match the check below.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const bool uno = sim.board.is_uno();
    // These are prefix tests, so "ARDUINO_AVR_UNO" also gives 105. Any name not listed here gives
    // 0, even one that appears in the table.
    if (name.starts_with("ARDUINO")) return 105;
    if (name.starts_with("__AVR__")) return 1;
    if (name.starts_with("__AVR_ATMEGA168__")) return 0;
    if (name.starts_with("NUM_ANALOG_INPUTS")) return uno ? 6 : 16;
    if (name.starts_with("__AVR_ATMEGA328P__")) return uno ? 1 : 0;
    return 0;
}

namespace {

bool has_register_prefix(std::string_view name)
{
    return std::any_of(std::begin(kRegisterPrefixes), std::end(kRegisterPrefixes),
                       [&](const RegisterPrefix& prefix) { return has_prefix(name, prefix.text); });
}

bool in_table(std::string_view name)
{
    return std::any_of(PredefinedNames.begin(), PredefinedNames.end(),
                       [&](const PredefinedName& entry) { return entry.name == name; });
}

}  // namespace

bool is_predefined_name(std::string_view name) { return has_register_prefix(name) || in_table(name); }

bool is_fixed_predefined_name(std::string_view name) { return !has_register_prefix(name) && in_table(name); }

std::int64_t predefined_value(Simulator& sim, std::string_view name)
{
    ValueRegisters& registers = sim.registers;
    bool matched = false;
    std::int64_t value = 0;
    // Every matching prefix is evaluated; the last one decides.
    // Register and "defined" prefixes start with P, D or d: other names skip them.
    const bool may_have_prefix = !name.empty() && (name.front() == 'P' || name.front() == 'D' || name.front() == 'd');
    for (const RegisterPrefix& prefix : kRegisterPrefixes) {
        if (!may_have_prefix || !has_prefix(name, prefix.text)) continue;
        matched = true;
        const std::string rest = trim(name.substr(prefix.text.size()));
        registers.ResultType = 18;
        // Declined is cleared before each prefix, so only this prefix's own read decides whether
        // its text is recorded.
        registers.Declined = 0;
        if (prefix.is_defined) {
            value = defined_value(sim, rest);
            registers.ResultType = 18;  // a "##" lookup leaves the variable's type
        } else {
            value = port_register_value(sim, prefix.reg, rest);
        }
        // A declined port read leaves TextResult and ValueFound untouched but still returns its
        // -1.
        if (registers.Declined == 0) {
            registers.TextResult = std::to_string(value);
            registers.ValueFound = 1;
        }
    }
    // Once any prefix matched, the table is not consulted, even if the read declined; for example,
    // "PORTNUM" gives -1.
    if (matched) return value;
    // The index is built once, on first use. Candidates come in table order, so the first entry
    // with the name wins.
    static const FirstCharIndex index(PredefinedNames, [](const PredefinedName& entry) { return entry.name; });
    for (const std::uint16_t k : index.candidates(name))
        if (PredefinedNames[k].name == name) return table_value(sim, PredefinedNames[k]);
    // An unknown name returns 0 and leaves the registers as they were.
    return 0;
}

}  // namespace pinwright
