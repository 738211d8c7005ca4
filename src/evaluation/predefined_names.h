#pragma once
// The names a sketch may use without declaring them, and reads of the AVR
// port registers (PINx, DDRx, PORTx) from the pin table.

#include <array>
#include <cstdint>
#include <string_view>

namespace pinwright {

class Simulator;

struct PredefinedName {
    std::string_view name;
    std::int64_t value;
    std::int64_t uno_value;  // the value while the Uno board is selected
    bool is_float = false;
    double float_value = 0.0;
};

extern const std::array<PredefinedName, 55> PredefinedNames;

// Whether reading the name goes to the predefined names or port registers
// before the variables: a pure function of the name.
bool is_predefined_name(std::string_view name);
// Whether the name reads as one fixed entry of PredefinedNames (true, HIGH,
// PI ...), with no port register or "defined" prefix: a pure function of the name.
bool is_fixed_predefined_name(std::string_view name);

enum class PortRegister { Pin, Ddr, Port };

// PINx and PORTx from the pin levels, DDRx from the pin modes (the pins of
// each bit as port_pin gives them); ResultType 2. A letter naming no port of
// the board sets Declined and gives -1.
std::int64_t port_register_value(Simulator& sim, PortRegister reg, std::string_view letter);

}  // namespace pinwright
