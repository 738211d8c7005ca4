// Declarations that other procedures carry out: structures, unions,
// enumerations, typedefs, classes and their instances, and the library objects
// (serial ports, servos, displays, network and SD objects). Those whose
// procedures do not exist yet hand over nothing and say "not declared": the
// line dispatcher and the sketch scan then report the text as unknown
// instead of passing over it.

#include "declarations/declaration_internal.h"
#include "declarations/type_keywords.h"
#include "runtime/serial_objects.h"

namespace pinwright {

bool hand_over_type_declaration(Simulator& sim, int code, std::string_view rest)
{
    if (code == type_code("SoftwareSerial")) {
        declare_software_serial(sim, rest);
        return true;
    }
    // enum (14), struct (15), union (50), typedef (39), class (33) and the
    // library types (20-30, 45, 46, 53-64, 67) end up here.
    return false;
}

bool hand_over_named_type_declaration(Simulator&, std::string_view)
{
    // A method call on a class instance, a class instantiation, and variables
    // of a declared enumeration or structure type end up here.
    return false;
}

}  // namespace pinwright
