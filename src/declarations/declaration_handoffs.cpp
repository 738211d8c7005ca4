// Declarations that other procedures carry out: structures, unions,
// enumerations, typedefs, classes and their instances, and the library
// objects whose procedures exist (serial ports, servos, the stepper). The remaining library types
// hand over nothing and say "not declared": the line dispatcher and the
// sketch scan then report the text as unknown instead of passing over it.

#include "declarations/class_objects.h"
#include "declarations/compound_types.h"
#include "declarations/declaration_internal.h"
#include "declarations/type_keywords.h"
#include "engine/simulator.h"
#include "runtime/motor_objects.h"
#include "runtime/graphics_object.h"
#include "runtime/lcd_object.h"
#include "runtime/library_declarations.h"
#include "runtime/serial_objects.h"

namespace pinwright {

bool hand_over_type_declaration(Simulator& sim, int code, std::string_view rest)
{
    if (code == type_code("SoftwareSerial")) {
        declare_software_serial(sim, rest);
        return true;
    }
    if ((code == type_code("Servo") || code == type_code("Stepper")) && !sim.includes.LibraryCode) {
        (code == type_code("Servo") ? declare_servo : declare_stepper)(sim, rest);
        return true;
    }
    if (code == type_code("LiquidCrystal")) {
        declare_liquid_crystal(sim, rest);
        return true;
    }
    if (code == type_code("Graphics")) {
        declare_graphics(sim, rest);
        return true;
    }
    if (code == type_code("TFT")) return declare_tft(sim, rest);
    if (code == type_code("enum")) {
        declare_enum(sim, rest);
        return true;
    }
    if (code == type_code("struct") || code == type_code("union")) {
        declare_struct(sim, rest, code == type_code("union"));
        return true;
    }
    if (code == type_code("typedef")) {
        declare_typedef(sim, rest);
        return true;
    }
    if (code == type_code("class")) {
        declare_class(sim, rest);
        return true;
    }
    if (declare_network_or_card_object(sim, type_word(code), rest)) return true;
    // The other library types end up here.
    return false;
}

bool hand_over_named_type_declaration(Simulator& sim, std::string_view text)
{
    return declare_liquid_crystal_i2c(sim, text) || declare_struct_variable(sim, text) || declare_enum_variable(sim, text) || declare_objects(sim, text);
}

}  // namespace pinwright
