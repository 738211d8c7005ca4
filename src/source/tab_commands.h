#pragma once
// Commands on the tabs of the line store: line numbers, new tab, closing.

#include <string>
#include <vector>

namespace pinwright {

class Simulator;

// Prefixes every line with "%.4d " numbered from `first`.
void number_lines(std::vector<std::string>& lines, int first);
void unnumber_lines(std::vector<std::string>& lines);

void LineNumbers1Click(Simulator& sim);
void RefreshFile1Click(Simulator& sim);
// Adds a new tab file to the sketch; the tab that shows it, or 0 when none is free.
int InsertTab1Click(Simulator& sim);
void CloseSketch1Click(Simulator& sim);
void CloseAllOthers1Click(Simulator& sim);

}  // namespace pinwright
