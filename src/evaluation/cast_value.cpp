// Casts: "(type) value" and "type(value)" convert a value to a type's range.

#include "evaluation/evaluator.h"

#include "engine/simulator.h"
#include "evaluation/operators.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

std::int64_t wrap_to_type(std::int64_t value, int type_code)
{
    // The remainder keeps the sign of the value: (byte)-1 stays -1.
    switch (type_code) {
        case 1: case 12: return value % 2;
        case 2: case 3: case 9: return value % 256;
        case 4: case 10: case 13: case 31: return value % 65536;
        case 5: case 11: return static_cast<std::int64_t>(static_cast<std::uint32_t>(value));
        default: return value;
    }
}

std::int64_t convert_to_type(Simulator& sim, std::int64_t value, int cast_type)
{
    ValueRegisters& reg = sim.registers;
    const bool from_float = is_float_type(reg.ResultType);
    const double source_float = reg.FloatResult;
    if (from_float) value = truncate_to_int(source_float);
    value = wrap_to_type(value, cast_type);
    reg.ResultType = cast_type;
    // A float cast of a float keeps its fraction; of an integer it is that integer.
    if (is_float_type(cast_type)) reg.FloatResult = from_float ? source_float : static_cast<double>(value);
    if (cast_type == 7) reg.TextResult = std::to_string(value);
    reg.CastType = 0;
    return value;
}

std::int64_t cast_value(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    const int cast_type = reg.CastType;
    const ArgSplit call = split_call(text);
    if (call.count == 0) {
        reg.ResultType = 7;
        reg.CastType = 0;
        return -1;
    }
    reg.CastType = 0;
    const std::int64_t value = evaluate_argument(sim, call.args[0]);
    return convert_to_type(sim, value, cast_type);
}

}  // namespace pinwright
