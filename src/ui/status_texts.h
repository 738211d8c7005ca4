#pragma once
// The texts of the status bar's panels.

#include <string>

namespace pinwright {
class Simulator;
}

namespace pinwright::ui {

constexpr const char* kErrorsEnabledPrefix = "(ErrEN) ";

// Each panel's caption comes from the language table ("Line", "Next", "Loop Level").

// Panel 0 after a step: "Line: 012/040" on the main tab, "Tab2: 013/040" on others.
std::string line_panel_text(const Simulator& sim, const std::string& caption);
// Panel 0 when the user shows another tab.
std::string tab_change_text(const Simulator& sim, const std::string& caption);
// Panel 2: "Next: " and the statement the next step executes.
std::string next_statement_text(const Simulator& sim, const std::string& caption);
// Panel 3: the nesting depth.
std::string level_panel_text(const Simulator& sim, const std::string& caption);

}  // namespace pinwright::ui
