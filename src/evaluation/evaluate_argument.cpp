// The entry point of expression evaluation: constants and names are read
// directly, everything else goes through the statement evaluator.

#include "evaluation/evaluator.h"

#include "declarations/subroutine_table.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/char_pointers.h"
#include "evaluation/literals.h"
#include "evaluation/references.h"
#include "evaluation/text_scanners.h"
#include "evaluation/text_split_internal.h"
#include "runtime/library_objects.h"
#include "source/string_pool.h"

#include <string>

namespace pinwright {

namespace {

std::int64_t constant_argument(Simulator& sim, std::string_view text)
{
    ValueRegisters& reg = sim.registers;
    // A constant keeps the type its literal has: 200 is an int, 'A' a char.
    const std::int64_t value = getConstant(sim, text);
    if (reg.ValueFound == 0) report_error(sim, "Sketch Error - unable to find Constant " + std::string(text));
    return value;
}

// An array named without an index reads as its elements joined by ".":
// an int array of 1, 2, 3 gives the text 1.2.3. The value is that of the
// lookup that ended the walk, the missing element. As a pointer it points at
// its first element.
bool array_as_text(Simulator& sim, const std::string& name, std::int64_t& value)
{
    ValueRegisters& reg = sim.registers;
    value = find_var(sim, name + "[0]");
    if (reg.ValueFound == 0) return false;
    std::string joined;
    for (int k = 0; reg.ValueFound != 0 && k < kMaxRowEntries; ++k) {
        if (k > 0) value = find_var(sim, name + "[" + std::to_string(k) + "]");
        if (reg.ValueFound == 0) break;
        joined += std::to_string(value) + ".";
    }
    if (!joined.empty()) joined.pop_back();
    reg.TextResult = joined;
    reg.PointerText = char_pointer_text({name, 0});
    reg.ResultType = 7;
    reg.ValueFound = 1;
    return true;
}

std::int64_t name_argument(Simulator& sim, const std::string& text)
{
    ValueRegisters& reg = sim.registers;
    std::int64_t value = find_var(sim, text);
    if (reg.ValueFound == 0) {
        // Library objects (if (Serial) ...) read as their in-use flag; an
        // element of one (EEPROM[3]) through the object's handler.
        bool found = false;
        if (text.back() == ']') {
            library_object_in_use(sim, text.substr(0, text.find('[')), found);
            if (found) return execute_pooled(sim, text);
        }
        const int in_use = library_object_in_use(sim, text, found);
        if (found) {
            reg.ValueFound = 1;
            reg.ResultType = 4;
            return in_use;
        }
        // Bare member names of class instances (CurrentObject, then each
        // instance slot) are tried here once the object table exists.
        if (!array_as_text(sim, text, value)) {
            // A sketch function's name among the first 51 reads as its line.
            const int number = sim.subroutines.find(text);
            if (number >= 0 && number < kNamedFunctions) {
                reg.ValueFound = 1;
                reg.ResultType = 4;
                return sim.subroutines.entry(number).line;
            }
            report_error(sim, "Sketch Error - unable to find " + text);
            return 0;
        }
    }
    // A function-like define: the whole text is a macro use to execute.
    if (reg.ResultType == 18 && reg.TextResult.find('(') != std::string::npos)
        return execute_pooled(sim, text);
    return value;
}

}  // namespace

std::int64_t evaluate_argument(Simulator& sim, std::string_view argument)
{
    ValueRegisters& reg = sim.registers;
    const std::string_view text = trim_view(argument);
    if (text.empty()) {
        report_error(sim, "Sketch Error - no argument found");
        reg.ResultType = 4;
        return 0;
    }
    reg.ValueFound = 0;
    reg.PointerText.clear();
    if (text.front() == '*')
        if (const std::string element = dereferenced_element(sim, text); !element.empty())
            return evaluate_argument(sim, element);
    if (is_constant(text)) return constant_argument(sim, text);
    // A copy: the lookup may evaluate an index, which may change the text viewed.
    if (is_name(text)) return name_argument(sim, std::string(text));
    return execute_pooled(sim, text);
}

}  // namespace pinwright
