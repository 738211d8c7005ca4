// attachInterrupt, detachInterrupt and the global interrupt switch.

#include "runtime/io_builtins.h"

#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/interrupt_table.h"
#include "runtime/io_internal.h"

namespace pinwright {

std::int64_t builtin_attachInterrupt(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    // A call with one argument is accepted and does nothing; only three arguments attach a
    // routine.
    if (call.count == 1) return -1;
    if (call.count != 3) {
        report_count(sim, "Sketch Error - attachInterrupt needs 1 or3 parameters - not ", call.count);
        return -1;
    }
    const std::int64_t number = evaluate_argument(sim, call.args[0]);
    const int last = last_interrupt_number(sim);
    // The bound is the board's last interrupt, already clamped to the table, so
    // attach_interrupt_entry's own range check never rejects a number that passes here.
    if (number < 0 || number > last) {
        report_error(sim, "Sketch Error - attachInterrupt pin must be 0-" + std::to_string(last) + " not " +
                              std::to_string(number));
        return -1;
    }
    // "&isr" names the same routine as "isr".
    std::string routine = trim(call.args[1]);
    if (routine.starts_with('&')) routine = trim(std::string_view(routine).substr(1));
    // The mode is stored as written, without checking it against the known modes.
    attach_interrupt_entry(sim, static_cast<int>(number), routine, trim(call.args[2]));
    return -1;
}

std::int64_t builtin_detachInterrupt(Simulator& sim, std::string_view text)
{
    const ArgSplit call = split_call(text);
    if (call.count != 1) {
        report_count(sim, "Sketch Error - detachInterrupt needs 1 parameter - not ", call.count);
        return -1;
    }
    const std::int64_t number = evaluate_argument(sim, call.args[0]);
    const int last = last_interrupt_number(sim);
    if (number < 0 || number > last) {
        // The Uno's two lines keep the short wording.
        const std::string range = last == 1 ? "0 or 1" : "0-" + std::to_string(last);
        report_error(sim, "Sketch Error - detachInterrupt pin must be " + range + " not " + std::to_string(number));
        return -1;
    }
    // Freeing writes the free-marker texts rather than restoring "?", so a freed entry differs
    // from one never attached.
    free_interrupt_entry(sim, static_cast<int>(number));
    return -1;
}

std::int64_t builtin_interrupts(Simulator& sim, std::string_view)
{
    // Only the flag changes; these two return 0, where attach and detach return -1 on every path.
    sim.interrupts.InterruptsEnabled = 1;
    return 0;
}

std::int64_t builtin_noInterrupts(Simulator& sim, std::string_view)
{
    sim.interrupts.InterruptsEnabled = 0;
    return 0;
}

}  // namespace pinwright
