#pragma once
// Commands on the tabs of the line store: line numbers, new tab, closing.

#include <string>
#include <vector>

namespace pinwright {

class Simulator;

// Prefixes every line with "%.4d " numbered from `first`.
void number_lines(std::vector<std::string>& lines, int first);
void unnumber_lines(std::vector<std::string>& lines);

void switch_line_numbers(Simulator& sim);
void refresh_file(Simulator& sim);
// Adds a new tab file to the sketch; the tab that shows it, or 0 when none is free.
int insert_new_tab(Simulator& sim);
void close_current_sketch(Simulator& sim);
void close_all_other_tabs(Simulator& sim);

}  // namespace pinwright
