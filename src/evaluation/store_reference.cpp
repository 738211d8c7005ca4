#include "evaluation/typed_stores.h"

#include "declarations/class_objects.h"
#include "declarations/variable_table.h"
#include "evaluation/board_types.h"
#include "evaluation/char_pointers.h"
#include "evaluation/evaluator.h"
#include "evaluation/references.h"
#include "evaluation/store_internal.h"
#include "evaluation/text_scanners.h"
#include "source/string_pool.h"

#include <cctype>
#include <optional>

namespace pinwright {

namespace {

// Counts the stores in progress; a pointer or define chain that loops ends here.
class StoreDepth {
public:
    explicit StoreDepth(Simulator& sim) : sim_(sim) { ++sim_.store.depth; }
    ~StoreDepth() { --sim_.store.depth; }
    StoreDepth(const StoreDepth&) = delete;
    StoreDepth& operator=(const StoreDepth&) = delete;
    bool too_deep() const { return sim_.store.depth > kMaxStoreDepth; }

private:
    Simulator& sim_;
};

// Stores reach rows 1..14 only; reads search every row.
RowHit find_store_entry(const Simulator& sim, const std::string& reference)
{
    const RowHit hit = row_search(sim, reference);
    return hit.row <= kEnumRow ? hit : RowHit{};
}

std::string leading_name(const std::string& reference)
{
    std::size_t end = 0;
    while (end < reference.size() &&
           (std::isalnum(static_cast<unsigned char>(reference[end])) || reference[end] == '_'))
        ++end;
    return reference.substr(0, end);
}

// The define the reference starts with: an object-like one by its name, a
// function-like one by the name in front of its parameter list.
RowHit find_define(const Simulator& sim, const std::string& name)
{
    const VariableTable& table = sim.variables;
    if (const RowHit hit = table.find_in_row(kDefineRow, name); hit.found()) return hit;
    const std::string call = name + "(";
    for (int index = table.EntryCount(kDefineRow) - 1; index >= 1; --index)
        if (table.entry(kDefineRow, index).Name().starts_with(call)) return {kDefineRow, index};
    return {};
}

// A define stands for the place: its text replaces the name and the store is
// executed as a statement, so whatever the text names receives the value.
bool store_through_define(Simulator& sim, const std::string& reference, std::int64_t value)
{
    const std::string name = leading_name(reference);
    if (name.empty()) return false;
    const RowHit define = find_define(sim, name);
    if (!define.found()) return false;
    const std::string replaced =
        sim.variables.entry(kDefineRow, define.index).Replacement + reference.substr(name.size());
    execute_pooled(sim, replaced + "=" + std::to_string(value));
    return true;
}

// A char array named alone takes the characters of the text, one per element.
bool store_into_char_array(Simulator& sim, const std::string& reference, const ValueKind& kind)
{
    if (!row_search(sim, reference + "[0]").found()) return false;
    for (std::size_t k = 0; k < kind.TextResult.size(); ++k) {
        const RowHit element = row_search(sim, reference + "[" + std::to_string(k) + "]");
        if (!element.found()) continue;
        const int code = static_cast<unsigned char>(kind.TextResult[k]);
        sim.registers.ResultType = kCharRow;
        sim.registers.FloatResult = code;
        store_at_entry(sim, element.row, element.index, code);
    }
    return true;
}

void store_through_pointer(Simulator& sim, RowHit pointer, const std::string& reference,
                           std::int64_t value, const ValueKind& kind)
{
    std::string target;
    if (pointer.row == kStringRow) {
        target = sim.variables.entry(kStringRow, pointer.index).Text;
    } else {
        sim.registers.TextResult.clear();
        evaluate_argument(sim, reference);
        target = sim.registers.TextResult;
    }
    target = without_ampersand(target);
    if (target.empty()) {
        report_error(sim, "Sketch Error - Pointers not yet supported " + reference);
        return;
    }
    restore_value_kind(sim, kind);
    // A pointer passed to a function may name a local of its caller.
    const AllScopesVisible callers_too(sim.variables);
    store_reference(sim, target, value);
}

// A char pointer takes the element it is given ("&buf[3]"), or nothing for NULL.
bool store_char_pointer(Simulator& sim, RowHit hit, std::int64_t value, const ValueKind& kind,
                        const std::string& pointer)
{
    VariableEntry& entry = sim.variables.entry(kStringRow, hit.index);
    if ((entry.Flags & kFlagPointer) == 0) return false;
    if (pointer.empty() && (kind.ResultType == kStringRow || value != 0)) return false;
    entry.Text = pointer;
    entry.Value = value;
    return true;
}

void store_at_found(Simulator& sim, RowHit hit, const std::string& reference, std::int64_t value,
                    bool through_pointer, const ValueKind& kind, const std::string& pointer)
{
    restore_value_kind(sim, kind);
    if (hit.row == kStringRow && !through_pointer && store_char_pointer(sim, hit, value, kind, pointer)) return;
    if (hit.row == kFloatRow)
        store_float(sim, reference, kind.FloatResult);
    else if (through_pointer)
        store_through_pointer(sim, hit, reference, value, kind);
    else if (hit.row == kStringRow)
        store_string(sim, reference, kind.TextResult);
    else
        store_at_entry(sim, hit.row, hit.index, value);
}

}  // namespace

void store_found_variable(Simulator& sim, RowHit hit, const std::string& name, std::int64_t value_in)
{
    const StoreDepth depth(sim);
    const std::string pointer = sim.registers.ResultType == kStringRow ? sim.registers.PointerText : "";
    if (depth.too_deep()) {
        report_error(sim, "Sketch Error - store nested too deeply at " + name);
        return;
    }
    const std::int64_t value = adjust_to_value_kind(sim, value_in);
    store_at_found(sim, hit, name, value, false, save_value_kind(sim), pointer);
}

void store_integer(Simulator& sim, std::string_view target, std::int64_t value)
{
    ValueRegisters& registers = sim.registers;
    const int type = registers.ResultType;
    const double float_value = registers.FloatResult;
    registers.ResultType = kIntType;
    registers.FloatResult = static_cast<double>(value);
    store_reference(sim, target, value);
    registers.ResultType = type;
    registers.FloatResult = float_value;
}

void store_reference(Simulator& sim, std::string_view reference_text, std::int64_t value_in)
{
    const StoreDepth depth(sim);
    const std::string pointer = sim.registers.ResultType == kStringRow ? sim.registers.PointerText : "";
    std::string reference = trim(reference_text);
    if (depth.too_deep()) {
        report_error(sim, "Sketch Error - store nested too deeply at " + reference);
        return;
    }
    const std::int64_t value = adjust_to_value_kind(sim, value_in);
    const ValueKind kind = save_value_kind(sim);

    if (reference.starts_with("TCC")) return;  // timer control registers are not simulated
    if (reference.starts_with('*'))
        if (const std::string element = dereferenced_element(sim, reference); !element.empty()) {
            restore_value_kind(sim, kind);
            store_reference(sim, element, value_in);
            return;
        }
    const bool through_pointer = reference.find('*') != std::string::npos;
    if (through_pointer) reference = trim(std::string_view(reference).substr(1));

    if (reference.find('[') == std::string::npos) {
        if (write_port_register(sim, reference, value)) return;
    } else {
        reference = element_name(sim, reference);
    }

    std::optional<AllScopesVisible> callers_too;
    if (std::string member = object_member_name(sim, reference); member != reference) {
        // A member of a method's receiver may belong to a caller's local object.
        reference = std::move(member);
        callers_too.emplace(sim.variables);
    }
    RowHit hit = find_store_entry(sim, reference);
    // Library objects (Serial, SPI, ...) are marked in use here once their slots exist.
    if (!hit.found() && reference.find("->") != std::string::npos) {
        const std::string target = arrow_target(sim, reference, true);
        if (!target.empty()) {
            hit = find_store_entry(sim, target);
            if (hit.found()) reference = target;
        }
    }
    if (hit.found()) {
        store_at_found(sim, hit, reference, value, through_pointer, kind, pointer);
        return;
    }
    restore_value_kind(sim, kind);
    if (store_through_define(sim, reference, value)) return;
    if (store_into_char_array(sim, reference, kind)) return;
    // p[i] of a pointer is an element of its array, not a character of its text.
    if (const std::string element = pointed_element(sim, reference); !element.empty()) {
        restore_value_kind(sim, kind);
        const AllScopesVisible callers_too(sim.variables);
        store_reference(sim, element, value);
        return;
    }
    if (store_string_element(sim, reference, value)) return;
    if (through_pointer)
        report_error(sim, "Sketch Error - Pointers not yet supported " + reference);
    else
        report_error(sim, "Sketch Error - undefined variable: " + reference);
}

}  // namespace pinwright
