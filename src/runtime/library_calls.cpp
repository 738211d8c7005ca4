// Helpers of the network and card handlers.

#include "runtime/library_calls.h"

#include "board/port_panes.h"
#include "declarations/preprocessor.h"
#include "declarations/variable_table.h"
#include "engine/simulator.h"
#include "evaluation/board_types.h"
#include "runtime/serial_input.h"
#include "runtime/serial_output.h"

namespace pinwright {

// Any index outside 0 to count()-1, negative included, yields one shared empty string, so a
// handler may read an optional argument without checking count() first.
const std::string& MethodCall::arg(int k) const
{
    static const std::string none;
    return k >= 0 && k < args.count ? args.args[static_cast<std::size_t>(k)] : none;
}

// The text is trimmed and loses one ';'. It must start with '.' and hold a '('. close is just past
// the ')' that match_paren pairs with it: for ".localIP()[0];" the '(' is at 8, close is 10 and
// the tail is "[0]".
std::optional<MethodCall> take_method_call(std::string_view rest)
{
    std::string text = trim(rest);
    if (!text.empty() && text.back() == ';') text = trim(std::string_view(text).substr(0, text.size() - 1));
    if (text.empty() || text.front() != '.') return std::nullopt;
    const std::size_t open = text.find('(');
    // A method without brackets is no call of ours ("client.connected" as a value is).
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = open + static_cast<std::size_t>(match_paren(std::string_view(text).substr(open)));
    if (close > text.size()) return std::nullopt;
    MethodCall call;
    call.tail = trim(std::string_view(text).substr(close));
    // Only an element of the value may follow ("localIP()[0]"); anything else
    // is an operator's.
    if (!call.tail.empty() && call.tail.front() != '[') return std::nullopt;
    // Only the text up to the ')' is split, so the tail never reaches the arguments.
    call.args = split_call(std::string_view(text).substr(0, close));
    call.method = trim(call.args.head);
    return call;
}

std::int64_t typed_result(Simulator& sim, std::int64_t value, int type)
{
    sim.registers.ResultType = type;
    return value;
}

std::int64_t text_result(Simulator& sim, std::string text)
{
    sim.registers.TextResult = std::move(text);
    return typed_result(sim, 0, kStringType);
}

void define_on_first_use(Simulator& sim, std::string_view name, std::int64_t value)
{
    // A row_search hit means the sketch's own define, or an earlier call, already set the name,
    // and it is left as it is; otherwise the name goes through define_directive as a "NAME value"
    // line.
    if (row_search(sim, name).found()) return;
    define_directive(sim, std::string(name) + " " + std::to_string(value));
}

std::int64_t pane_input_count(Simulator& sim, int pane)
{
    // This is set before the pane check, so the 0 for a missing pane is typed int too.
    sim.registers.ResultType = kIntType;
    if (!PortPanes::valid(pane)) return 0;
    return sim.panes.pane[static_cast<std::size_t>(pane)].input.characters(count_input_chars);
}

std::int64_t read_pane_input(Simulator& sim, int pane, bool consume)
{
    std::int64_t value = -1;
    if (PortPanes::valid(pane)) {
        InputBox& box = sim.panes.pane[static_cast<std::size_t>(pane)].input;
        // The & 0xFF keeps a read character within 0 to 255, so -1 only ever means an empty box or
        // no pane.
        if (!box.empty()) value = read_input_char(sim, box, consume) & 0xFF;
    }
    return typed_result(sim, value, kIntType);
}

int show_library_pane(Simulator& sim, int& pane, const std::string& caption)
{
    // The caller's pane is updated through the reference, so a later call reopens the same pane; a
    // negative result returns before any pane entry is touched.
    pane = open_port_pane(sim, pane);
    if (pane < 0) return pane;
    PortPane& shown = sim.panes.pane[static_cast<std::size_t>(pane)];
    shown.shown = true;
    shown.caption = caption;
    shown.black_on_white = true;
    auto_show(sim);
    return pane;
}

}  // namespace pinwright
