#include "engine/statement_executor.h"

#include "declarations/include_loader.h"
#include "engine/error_report.h"
#include "evaluation/text_scanners.h"

#include <string>

namespace pinwright {

// Recognises the statements the interpreter knows so far: the #include of
// files into tabs. Everything else is reported as unknown, never silently taken.
std::int64_t execute_statement(Simulator& sim, std::string_view statement)
{
    if (statement.empty() || statement == ";") return -1;
    if (statement.front() == ';') return execute_statement(sim, statement.substr(1));
    const std::string text = trim(statement);
    if (text.empty()) return 0;

    if (text.front() == '#') {
        const std::string directive = trim(std::string_view(text).substr(1));
        if (directive.starts_with("include")) {
            include_directive(sim, trim(std::string_view(directive).substr(7)));
            return 0;
        }
    }
    report_error(sim, "Unknown command: " + text);
    return -1;
}

}  // namespace pinwright
