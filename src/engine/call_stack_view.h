#pragma once
// What the Call Stack and View Subroutines windows show, as plain rows the
// windows copy into their grids.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pinwright {

class Simulator;

constexpr int kCallStackRows = 20;

struct GridColumn {
    std::string_view caption;
    int width;
};
inline constexpr std::array<GridColumn, 4> kCallStackColumns = {
    GridColumn{"Level", 30}, GridColumn{"Called", 100}, GridColumn{"Type", 65}, GridColumn{"Called From", 200}};

struct CallStackRow {
    int level = 0;
    std::string called;       // the call entered one level up
    std::string kind;         // the block kind's name, empty for a plain block
    std::string called_from;  // the place and text of the level's start line
};

// The name of a block kind in the Type column: "?" for a plain block is not shown.
std::string_view block_kind_name(int kind);
// Rows for levels 0 up to the one below the current level, at most 20.
std::vector<CallStackRow> call_stack_rows(const Simulator& sim);
// The caller's line as last completed with returned values (the edit box).
const std::string& completed_call_line(const Simulator& sim);

struct SubroutineRow {
    std::string number;      // from 1
    std::string name;
    std::string parameters;  // the parameter count
    std::string line;        // line + 1, four digits
    std::string tab;
};
std::vector<SubroutineRow> subroutine_rows(const Simulator& sim);

}  // namespace pinwright
