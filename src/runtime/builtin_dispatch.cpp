// The table scans of the built-in dispatch. The statement words of control
// flow have their handlers here; the other tables get theirs with the
// library Parts that fill them.

#include "runtime/builtin_dispatch.h"

#include "engine/control_flow.h"
#include "engine/simulator.h"
#include "evaluation/text_scanners.h"
#include "runtime/name_tables.h"

#include <array>

namespace pinwright {

namespace {

using WordHandler = std::int64_t (*)(Simulator&, std::string_view);

std::int64_t reserve_word(Simulator&, std::string_view) { return 0; }
std::int64_t initialize_word(Simulator&, std::string_view) { return 0; }

// In the order of StatementWords; words of library Parts not built yet have none.
constexpr std::array<WordHandler, StatementWords.size()> kWordHandlers = {
    else_statement,     if_statement,  while_statement, for_statement, close_block,
    open_block,         continue_statement, switch_statement, break_statement, nullptr,
    reserve_word,       return_statement, initialize_word, nullptr,   nullptr,
    nullptr,            nullptr,       do_statement,    goto_statement, nullptr,
    nullptr,
};

bool is_name_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool dispatch_statement_word(Simulator& sim, std::string_view statement, std::int64_t& result)
{
    for (std::size_t k = 0; k < StatementWords.size(); ++k) {
        const std::string_view word = StatementWords[k];
        if (!statement.starts_with(word)) continue;
        std::string_view rest = statement.substr(word.size());
        std::string text(rest);
        if (word != "{" && word != "}") {
            // "pulseInLong" is not "pulseIn", nor "do_step()" a do loop.
            if (!rest.empty() && rest.front() != ';' && is_name_char(rest.front())) continue;
            text = trim(rest);
        }
        const WordHandler handler = kWordHandlers[k];
        if (handler == nullptr) continue;
        sim.registers.Declined = 0;
        result = handler(sim, text);
        if (sim.registers.Declined == 0) return true;
    }
    return false;
}

bool dispatch_library_object(Simulator&, std::string_view, std::int64_t&) { return false; }
bool dispatch_value_function(Simulator&, std::string_view, std::int64_t&) { return false; }
bool dispatch_other_builtin(Simulator&, std::string_view, std::int64_t&) { return false; }

}  // namespace pinwright
