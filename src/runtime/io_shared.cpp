/*
 * Serves the pin and clock built-ins with shared helpers. An argument goes through the evaluator,
 * and when the result register holds a floating value, that value rounded replaces the integer
 * one. pinMode captions come from the argument text: array elements are shown with their evaluated
 * indexes, while one-letter names and PIN_TO_DIGITAL calls are shown as the pin number. Pin setup
 * sets the mode and caption before running the interrupt test for that pin.
 */
#include "runtime/io_internal.h"

#include "board/pin_levels.h"
#include "engine/error_report.h"
#include "engine/simulator.h"
#include "evaluation/evaluator.h"
#include "evaluation/text_scanners.h"
#include "runtime/interrupt_table.h"

#include <algorithm>
#include <cmath>

namespace pinwright {

namespace {

// Result-type codes that rounded_argument treats as floating; for any other code the integer value
// stands.
bool is_float_code(int type) { return type == 6 || type == 8; }

std::string number_text(std::int64_t n) { return std::to_string(n); }

// "leds[i]" gives "leds[3]", "grid[r][c]" gives "grid[1][2]".
std::string element_caption(Simulator& sim, std::string_view text)
{
    const std::size_t open = text.find('[');
    const std::string name = trim(text.substr(0, open));
    const std::size_t close = text.find(']', open);
    // Without a closing bracket the text is used as written.
    if (close == std::string_view::npos) return std::string(text);
    const std::int64_t first = evaluate_argument(sim, text.substr(open + 1, close - open - 1));
    std::string_view rest = text.substr(close + 1);
    const std::size_t open2 = rest.find('[');
    const std::size_t close2 = rest.find(']');
    // Only one further bracket pair is expanded, and anything after it is dropped; without such a
    // pair, the rest after the first index is kept as written.
    if (open2 == std::string_view::npos || close2 == std::string_view::npos || close2 < open2)
        return name + "[" + number_text(first) + "]" + std::string(rest);
    const std::int64_t second = evaluate_argument(sim, rest.substr(open2 + 1, close2 - open2 - 1));
    return name + "[" + number_text(first) + "][" + number_text(second) + "]";
}

}  // namespace

std::int64_t rounded_argument(Simulator& sim, std::string_view text)
{
    const std::int64_t value = evaluate_argument(sim, text);
    if (!is_float_code(sim.registers.ResultType)) return value;
    // nearbyint follows the current rounding mode, so under the default 2.5 gives 2 and 3.5 gives
    // 4. A NaN fails the bound test below and comes back as the positive limit.
    const double rounded = std::nearbyint(sim.registers.FloatResult);
    // Far outside any sensible delay; kept finite rather than undefined.
    if (!(std::fabs(rounded) < 9.0e15)) return rounded < 0 ? -9000000000000000LL : 9000000000000000LL;
    return static_cast<std::int64_t>(rounded);
}

std::string pin_caption(Simulator& sim, std::string_view argument, int pin)
{
    const std::string text = trim(argument);
    if (text.find('[') != std::string::npos) return element_caption(sim, text);
    // A one-letter text whose letter sorts after 'a' is shown as the pin number, and so is a
    // PIN_TO_DIGITAL(...) argument.
    const bool loop_letter = text.size() == 1 && text[0] > 'a';
    if (loop_letter || text.rfind("PIN_TO_DIGITAL(", 0) == 0) return number_text(pin);
    return text;
}

void configure_pin(Simulator& sim, int pin, int mode, std::string_view caption)
{
    set_pin_mode(sim, pin, mode, caption);
    interrupt_test(sim, pin);
}

void report_count(Simulator& sim, std::string_view prefix, int count)
{
    report_error(sim, std::string(prefix) + number_text(count));
}

std::int64_t full_scale(int bits)
{
    // Example: bits 10 gives 1023. Bits 0 is taken as 1 (result 1) and 64 as 62, so the shift
    // never overflows.
    const int kept = std::clamp(bits, 1, 62);
    return (std::int64_t{1} << kept) - 1;
}

}  // namespace pinwright
